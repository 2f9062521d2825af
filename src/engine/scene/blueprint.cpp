/*
 * Reads templates and scenes from YAML into trees of blueprints. An object starts as a copy of its
 * base, if it names one, then takes its own keys, and its overrides last, so the later step wins.
 * Templates and scenes are cached in Assets and reach each other through that cache. Fields are
 * kept as pointers to their YAML nodes, so those nodes have to live as long as the blueprints.
 */
#include "engine/scene/blueprint.h"

#include "engine/scene/template_source.h"
#include "engine/scene/values.h"

namespace engine {
namespace {

constexpr std::string_view template_key = "template";

// Built on first use, so sources can be registered from static initialisers of other files. The
// keys are views, whose text has to last as long as the map.
std::map<std::string_view, TemplateSource, std::less<>>& template_sources() {
    static std::map<std::string_view, TemplateSource, std::less<>> sources;
    return sources;
}

bool names_a_base(std::string_view key) {
    return key == template_key || template_sources().contains(key);
}

/// The first match of a path with "**" steps, and how deep it lies.
std::pair<Blueprint*, int> find_below(Blueprint& from, std::string_view path) {
    if (path.empty()) return {&from, 0};
    const auto [step, rest] = split_path(path);
    const bool any_depth = step == "**";
    if (any_depth) {
        if (const auto here = find_below(from, rest); here.first) return here;
    }
    for (Blueprint& child : from.children) {
        if (!any_depth && child.name != step) continue;
        if (const auto [found, depth] = find_below(child, any_depth ? path : rest); found) return {found, depth + 1};
    }
    return {nullptr, 0};
}

void collect_names(const Blueprint& from, std::vector<std::string_view>& names) {
    for (const Blueprint& child : from.children) {
        names.push_back(child.name);
        collect_names(child, names);
    }
}

/// Reads one file. `depth` is how far an object lies below the file's top object.
class BlueprintReader {
public:
    explicit BlueprintReader(Assets& assets) : context_{assets} {}

    Blueprint read_object(const Node& node, int depth) const {
        Blueprint object = read_base(node);
        apply(object, node, depth);
        return object;
    }

    void read_children(Blueprint& parent, const Node& list, int depth) const {
        for (const Node& item : list.items()) {
            if (const Node* file = item.find("include")) {
                item.allow_keys({"include", "overrides"});
                // A copy, so the overrides below leave the cached scene as it was.
                Blueprint included = asked_by(item, [&] { return scene_blueprint(context_.assets, file->text()); });
                // The included top takes the place of the parent, one level above this list.
                // Directly in a scene that is -1, and a child one below it gets 0 again.
                apply_overrides(included, item, depth - 1);
                parent.children.insert(parent.children.end(), included.children.begin(), included.children.end());
            } else {
                parent.children.push_back(read_object(item, depth));
            }
        }
    }

private:
    Blueprint read_base(const Node& node) const;

    void apply(Blueprint& object, const Node& node, int depth) const {
        for (const auto& [key, value] : node.entries()) {
            if (key == "children") {
                read_children(object, value, depth + 1);
            } else if (key != "overrides" && !names_a_base(key) && !apply_property(object, key, value)) {
                apply_component(object, key, value, depth);
            }
        }
        // Runs after all other keys, so an override reaches the children whatever the order of the
        // keys.
        apply_overrides(object, node, depth);
    }

    void apply_overrides(Blueprint& object, const Node& node, int depth) const {
        if (const Node* overrides = node.find("overrides")) {
            for (const auto& [path, changes] : overrides->entries()) apply_override(object, path, changes, depth);
        }
    }

    bool apply_property(Blueprint& object, std::string_view key, const Node& value) const {
        const auto read = [&](std::string_view name, auto& property) {
            if (key == name) read_value(property, value, context_);
            return key == name;
        };
        if (key == "layer") object.layer = read_layer(value, context_.assets);
        return key == "layer" || read("name", object.name) || read("tag", object.tag) ||
               read("active", object.active) || read("at", object.position) || read("yaw", object.angles.y) ||
               read("angles", object.angles) || read("scale", object.scale);
    }

    static void apply_component(Blueprint& object, std::string_view type_name, const Node& node, int depth) {
        const TypeInfo& type = type_named(type_name, node);
        if (!type.create) node.fail(fmt::format("{} cannot be placed in a scene", type_name));
        // A type occurs once per object, so a node adds to the part that a base brought along.
        auto part = std::ranges::find(object.components, &type, &Blueprint::Part::type);
        if (part == object.components.end()) part = object.components.insert(part, {&type});

        const auto set_field = [&](std::string_view name, const Node& value) {
            const FieldInfo* field = &type.field(name, value);
            // A newer value replaces the older one of the same field, and brings its own depth.
            std::erase_if(part->fields, [&](const Blueprint::Field& older) { return older.info == field; });
            part->fields.push_back({field, &value, depth});
        };
        if (!type.short_form.empty() && (node.is_scalar() || node.is_list())) return set_field(type.short_form, node);
        for (const auto& [name, value] : node.entries()) {
            if (name == "enabled") {
                part->enabled = value.flag();
            } else {
                set_field(name, value);
            }
        }
    }

    void apply_override(Blueprint& object, const std::string& path, const Node& changes, int depth) const {
        const auto [target, below] = find_below(object, path);
        if (!target) {
            std::vector<std::string_view> known;
            collect_names(object, known);
            changes.fail_unknown("object", path, known);
        }
        for (const auto& [key, value] : changes.entries()) {
            // apply passes over these keys, so without this check the change would be lost in
            // silence.
            if (names_a_base(key)) value.fail(fmt::format("an override cannot change the {}", key));
        }
        // An override in an object at depth 1 that finds its target 2 below applies at depth 3.
        apply(*target, changes, depth + below);
    }

    ReadContext context_;
};

/// Named "KEY:NAME", where KEY is `template` or that of a template source.
struct CachedTemplate {
    // Holds the nodes that the object's fields point to, at an address that stays the same when
    // the result is moved. Empty for a template from a file, whose nodes Assets keeps.
    std::unique_ptr<const Node> generated;
    Blueprint object;

    static CachedTemplate load(Assets& assets, const std::string& id) {
        // The first colon splits: template:doors/oak gives template and doors/oak, and the object
        // is called oak unless its node has a name.
        const std::string key = id.substr(0, id.find(':'));
        const std::string name = id.substr(key.size() + 1);
        CachedTemplate result;
        if (key != template_key) result.generated = std::make_unique<Node>(template_sources().at(key)(assets, name));
        const Node& node = result.generated ? *result.generated : assets.yaml("templates/" + name + ".yaml");
        result.object = BlueprintReader(assets).read_object(node, 0);
        if (!node.find("name")) result.object.name = name.substr(name.rfind('/') + 1);
        return result;
    }
};

struct CachedScene {
    Blueprint top;

    static CachedScene load(Assets& assets, const std::string& name) {
        CachedScene result;
        BlueprintReader(assets).read_children(result.top, assets.yaml("scenes/" + name + ".yaml"), 0);
        return result;
    }
};

Blueprint BlueprintReader::read_base(const Node& node) const {
    std::optional<Blueprint> base;
    for (const Node::Entry& entry : node.entries()) {
        if (!names_a_base(entry.key)) continue;
        if (base) entry.value.fail(fmt::format("\"{}\" needs an object of its own; make it a child", entry.key));
        const std::string id = entry.key + ":" + entry.value.text();
        // The load goes through the cache, so a template that is its own base, even by way of
        // others, ends in an error instead of endless recursion. The object is copied, and the
        // cached one stays as it was.
        base = asked_by(entry.value, [&] { return context_.assets.load<CachedTemplate>(id); })->object;
    }
    return base ? std::move(*base) : Blueprint{};
}

}  // namespace

bool register_template_source(std::string_view key, TemplateSource source) {
    // A key that is taken keeps its first source, and the result is false.
    return template_sources().emplace(key, source).second;
}

const Blueprint& template_blueprint(Assets& assets, const std::string& name) {
    // The cache in assets keeps the object, so the reference outlives the handle that is dropped
    // here.
    return assets.load<CachedTemplate>(fmt::format("{}:{}", template_key, name))->object;
}

const Blueprint& scene_blueprint(Assets& assets, const std::string& name) {
    return assets.load<CachedScene>(name)->top;
}

}  // namespace engine
