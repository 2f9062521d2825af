/*
 * Turns an animator's YAML into an AnimatorController in which clips, channels, parameters and
 * states refer to each other by index. Parameters are read first, then the clips on offer, then
 * events and layers, because each part looks up names from the earlier ones. A clip enters the
 * controller only when an event or a motion first uses it, so a large library costs nothing for
 * the clips left out. Mistakes are reported at the node that holds them, often with the names that
 * would have been valid.
 */
#include <map>

#include "engine/animation/controller.h"
#include "engine/animation/keyed_clip.h"
#include "engine/model/model.h"
#include "engine/scene/values.h"

namespace engine {
namespace {

using Kind = AnimatorTransition::Kind;

// The last resort for fades: a transition's own fade goes before that of the state it leads to,
// which goes before the layer's, which goes before this.
constexpr float default_fade = 0.15F;

/// A key that is left out reads as an empty list or map.
const Node& optional_part(const Node& node, std::string_view key) {
    // Static because it is returned by reference and has to outlive the call.
    static const Node nothing;
    const Node* found = node.find(key);
    return found ? *found : nothing;
}

// The views point into the list's own strings, so they must be used before the list changes.
template <class Named>
std::vector<std::string_view> names_of(const std::vector<Named>& list) {
    std::vector<std::string_view> names;
    for (const Named& each : list) names.push_back(each.name);
    return names;
}

class ControllerReader {
public:
    ControllerReader(Assets& assets, const Node& file) : context_{assets} {
        file.allow_keys({"clips", "shares", "keyed", "parameters", "events", "layers", "states", "fade"});
        read_parameters(optional_part(file, "parameters"));
        read_clips(file);
        for (const auto& [clip, events] : optional_part(file, "events").entries()) read_events(clip, events);
        if (const Node* layers = file.find("layers")) {
            if (layers->items().empty() || file.find("states")) file.fail("expected either some layers or states");
            for (const Node& layer : layers->items()) {
                layer.allow_keys({"name", "weight", "mask", "fade", "states"});
                read_layer(layer);
            }
        } else {
            // Without a list of layers, the file itself is read as the only one. Its allowed keys
            // include neither weight nor mask, so such a layer has weight 1 and the default mask.
            read_layer(file);
        }
    }

    // Empties the reader, so it can be called only once.
    AnimatorController take() { return std::move(controller_); }

private:
    // A clip that states may name. Its index stays at none until use_clip copies it into the
    // controller.
    struct OfferedClip {
        std::shared_ptr<const Clip> clip;
        const Node* source = nullptr;  ///< of a keyed clip
        int index = Motion::none;      ///< in the controller, once used
    };

    template <class T>
    T value_or(const Node& node, std::string_view key, T fallback) const {
        const Node* value = node.find(key);
        return value ? read_as<T>(*value, context_) : fallback;
    }

    // Each kind holds either a list of names, which start at 0, or a map from names to starting
    // values. All kinds are stored as floats: a bool given as true starts at 1. Only triggers are
    // marked, as they are the ones a transition uses up.
    void read_parameters(const Node& kinds) {
        kinds.allow_keys({"float", "int", "bool", "trigger"});
        for (const auto& [kind, list] : kinds.entries()) {
            const bool is_trigger = kind == "trigger";
            if (list.is_list()) {
                for (const Node& name : list.items()) add_parameter({name.text(), 0, is_trigger}, name);
                continue;
            }
            const bool is_flag = is_trigger || kind == "bool";
            for (const auto& [name, value] : list.entries()) {
                add_parameter({name, is_flag ? static_cast<float>(value.flag()) : value.number(), is_trigger}, value);
            }
        }
    }

    void add_parameter(AnimatorParameter parameter, const Node& where) {
        // All kinds share one list, so a float and a bool of the same name clash too.
        if (find_parameter(controller_.parameters, parameter.name) >= 0) where.fail("the parameter is given twice");
        controller_.parameters.push_back(std::move(parameter));
    }

    int parameter_named(const Node& name) const {
        const int index = find_parameter(controller_.parameters, name.text());
        if (index < 0) name.fail_unknown("parameter", name.text(), names_of(controller_.parameters));
        return index;
    }

    // A later clip replaces an earlier one of the same name, in the order models, shared files,
    // this file's own keyed clips. All of this has to be done before the first use_clip, since
    // replacing an offer would also forget its index.
    void read_clips(const Node& file) {
        for (const Node& name : optional_part(file, "clips").items()) {
            const auto library = read_as<Asset<Model>>(name, context_);
            // The pointer leads to the clip but shares ownership of the whole model, so the clip
            // cannot outlive the memory it lies in.
            for (const Clip& clip : library->clips) offered_[clip.name] = {{library, &clip}};
        }
        for (const Node& name : optional_part(file, "shares").items()) {
            // Only the keyed clips of a shared file are taken; shares that it names in turn are
            // not followed.
            read_keyed_clips(
                *asked_by(name, [&] { return &context_.assets.yaml("animators/" + name.text() + ".yaml"); }));
        }
        read_keyed_clips(file);
    }

    void read_keyed_clips(const Node& file) {
        for (const auto& [name, tracks] : optional_part(file, "keyed").entries()) {
            offered_[name] = {std::make_shared<Clip>(read_keyed_clip(name, tracks, context_)), &tracks};
        }
    }

    // Returns the clip's index in the controller, adding the clip at its first use. Later uses get
    // the same index, so two states that play one clip share its channels and events.
    int use_clip(const std::string& name, const Node& where) {
        const auto found = offered_.find(name);
        if (found == offered_.end()) {
            std::vector<std::string_view> known;
            for (const auto& each : offered_) known.push_back(each.first);
            where.fail_unknown("clip", name, known);
        }
        OfferedClip& offer = found->second;
        if (offer.index != Motion::none) return offer.index;

        offer.index = static_cast<int>(controller_.clips.size());
        // The clips and their lengths are parallel lists, so they must grow together.
        controller_.clips.push_back({offer.clip});
        controller_.clip_lengths.push_back(offer.clip->length);
        for (std::size_t i = 0; i < offer.clip->tracks.size(); ++i) {
            // A keyed clip's tracks match the entries of its node by position, so entry i is where
            // track i was written.
            const Node* source = offer.source ? &offer.source->entries()[i].value : nullptr;
            controller_.clips.back().channels.push_back(use_channel(offer.clip->tracks[i].channel, source));
        }
        return offer.index;
    }

    // Gives equal channels of different clips one index. If one clip moves channels A and B and
    // the next B and C, the controller lists A, B, C and the second clip's tracks get 1 and 2. The
    // source kept is that of the first clip to bring the channel in.
    int use_channel(const Channel& channel, const Node* source) {
        std::vector<Channel>& channels = controller_.channels;
        const auto index = std::ranges::find(channels, channel) - channels.begin();
        if (index == std::ssize(channels)) {
            channels.push_back(channel);
            controller_.channel_sources.push_back(source);
        }
        return static_cast<int>(index);
    }

    // Events may name a clip that no state plays, which is then added to the controller as well.
    // The reference stays valid because no clip is added while the events are read.
    void read_events(const std::string& clip_name, const Node& events) {
        AnimatorController::UsedClip& used = controller_.clips[use_clip(clip_name, events)];
        const float length = used.clip->length;
        for (const Node& event : events.items()) {
            if (event.items().size() < 2) event.fail("expected [seconds, call, arguments...]");
            const float time = event.items()[0].number();
            // A baked clip's length is rounded to whole frames.
            constexpr float slack = 0.05F;
            if (time < 0 || time > length + slack) event.fail(fmt::format("the clip lasts {} s", length));
            const auto [path, call] = split_target(event.items()[1].text());
            // Times are stored as shares of the clip: 0.5 s into a clip of 2 s becomes 0.25. The
            // event points to its node in the document and does not copy it.
            used.events.push_back({inverse_lerp(0, length, time), path, call, &event});
        }
        // Stable, so events at the same moment fire in the order in which they were written.
        std::ranges::stable_sort(used.events, {}, &AnimationEvent::share);
    }

    // A plain word is the name of a clip; a map gives a clip or a blend, with an optional speed. A
    // map with neither is accepted and leaves the motion without either.
    Motion read_motion(const Node& node) {
        if (node.is_scalar()) return {use_clip(node.text(), node)};
        Motion motion{.speed = value_or(node, "speed", 1.0F)};
        if (const Node* clip = node.find("clip")) {
            if (node.find("blend")) node.fail("expected either a clip or a blend");
            motion.clip = use_clip(clip->text(), *clip);
        } else if (const Node* axes = node.find("blend")) {
            read_blend(motion, *axes, node.at("of"));
        }
        return motion;
    }

    // A blend over one parameter is a map from numbers to motions: the keys 0 and 2 give the
    // points (0, 0) and (2, 0). A blend over two is a list of [x, y, motion].
    void read_blend(Motion& motion, const Node& axes, const Node& children) {
        if (axes.is_scalar()) {
            motion.axes[0] = parameter_named(axes);
            for (const auto& [at, child] : children.entries()) add_child(motion, {key_as_number(at, child), 0}, child);
            return;
        }
        if (axes.items().size() != 2) axes.fail("expected a parameter or a list of two");
        motion.axes = {parameter_named(axes.items()[0]), parameter_named(axes.items()[1])};
        for (const Node& child : children.items()) {
            const std::vector<Node>& words = child.items();
            if (words.size() != 3) child.fail("expected [x, y, motion]");
            add_child(motion, {words[0].number(), words[1].number()}, words[2]);
        }
    }

    // Reads the child through read_motion, so blends can be nested. Points and children are
    // parallel lists and grow together.
    void add_child(Motion& blend, Vec2 point, const Node& node) {
        if (node.is_map()) node.allow_keys({"clip", "blend", "of", "speed"});
        // Two motions at one point would leave no way to divide the weight between them by
        // distance.
        if (std::ranges::count(blend.points, point) > 0) node.fail("another motion of the blend has the same place");
        if (blend.children.size() == Motion::max_children) node.fail("the blend has too many motions");
        blend.points.push_back(point);
        blend.children.push_back(read_motion(node));
    }

    void read_layer(const Node& node) {
        // The reference holds until another layer is added, which happens only after this call.
        AnimatorLayer& layer = controller_.layers.emplace_back();
        layer.weight = value_or(node, "weight", 1.0F);
        layer.mask = value_or(node, "mask", layer.mask);
        const std::vector<Node::Entry>& states = node.at("states").entries();
        if (states.empty()) node.fail("a layer needs a state");

        const float fade = value_or(node, "fade", default_fade);
        // Three passes, because transitions store the index of their target and may name a state
        // written further down. They also fix the order in each state's list: first the ways into
        // other states, in the order of those states, then its own ways out.
        for (const auto& [name, state] : states) layer.states.push_back(read_state(name, state, fade));
        for (int i = 0; i < std::ssize(states); ++i) read_way_in(layer, i, states[i].value);
        for (int i = 0; i < std::ssize(states); ++i) read_ways_out(layer, i, states[i].value);
    }

    AnimatorState read_state(const std::string& name, const Node& node, float layer_fade) {
        node.allow_keys({"clip", "blend", "of", "loop", "speed", "speed_by", "tag", "fade", "enter", "from", "restart",
                         "to", "then"});
        // The motion's keys lie in the same map as the state's, so a state's speed becomes that of
        // its motion.
        AnimatorState state{name, value_or<std::string>(node, "tag", ""), read_motion(node)};
        state.loop = value_or(node, "loop", false);
        state.fade = value_or(node, "fade", layer_fade);
        if (const Node* parameter = node.find("speed_by")) state.speed_by = parameter_named(*parameter);
        return state;
    }

    // Turns a state's enter condition into a transition in each state it may be entered from. A
    // state without that key can be reached only by the ways out of others or by a direct play.
    void read_way_in(AnimatorLayer& layer, int target, const Node& node) const {
        const Node* condition = node.find("enter");
        if (!condition) return;
        const AnimatorTransition transition{Kind::Enter, target, layer.states[target].fade, 0,
                                            read_condition(*condition)};
        const Node* from = node.find("from");
        // Without from, every state starts as a source; with it, only the named ones become so.
        std::vector<bool> is_source(layer.states.size(), !from);
        for (const Node& name : optional_part(node, "from").items())
            is_source[state_named(layer, name.text(), name)] = true;
        // Set last, so it overrides both cases above: a state enters itself anew only with
        // restart, even if from names it. Otherwise a condition that stays true would keep
        // starting it over.
        is_source[target] = value_or(node, "restart", false);
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (is_source[i]) layer.states[i].transitions.push_back(transition);
        }
    }

    void read_ways_out(AnimatorLayer& layer, int source, const Node& node) const {
        // The transition begins with the fade of the state it leads to. The reference returned is
        // good only until the next one is added.
        const auto add = [&](Kind kind, const std::string& name, const Node& where) -> AnimatorTransition& {
            const int target = state_named(layer, name, where);
            return layer.states[source].transitions.emplace_back(kind, target, layer.states[target].fade);
        };
        for (const auto& [name, way] : optional_part(node, "to").entries()) {
            AnimatorTransition& transition = add(Kind::To, name, way);
            // The value is either the condition itself or a map with further settings. A map
            // without when leaves the transition with its default condition.
            if (const Node* when = way.is_map() ? way.find("when") : &way) transition.when = read_condition(*when);
            if (!way.is_map()) continue;
            way.allow_keys({"when", "fade", "after"});
            transition.fade = value_or(way, "fade", transition.fade);
            transition.after = value_or(way, "after", 0.0F);
        }
        // Added after the ways under to, and without a condition.
        if (const Node* next = node.find("then")) add(Kind::Then, next->text(), *next);
    }

    static int state_named(const AnimatorLayer& layer, const std::string& name, const Node& where) {
        const int index = layer.find_state(name);
        if (index < 0) where.fail_unknown("state", name, names_of(layer.states));
        return index;
    }

    AnimatorCondition read_condition(const Node& node) const {
        const std::string& text = node.text();
        // Names in the condition are looked up in the parameters right here, so a misspelt one is
        // found while loading and not in play.
        return asked_by(node, [&] { return AnimatorCondition(text, controller_.parameters); });
    }

    ReadContext context_;
    AnimatorController controller_;
    std::map<std::string, OfferedClip> offered_;
};

}  // namespace

// The result points into the YAML document, for its events and for the sources of keyed channels,
// so that document has to live as long as the controller.
AnimatorController AnimatorController::load(Assets& assets, const std::string& name) {
    return ControllerReader(assets, assets.yaml("animators/" + name + ".yaml")).take();
}

}  // namespace engine
