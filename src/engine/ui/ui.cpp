/*
 * Walks the canvases' object trees for two purposes: to find what lies under a point, and to paint
 * the quads of a frame. Both use the same `walk`, so what is clipped away can be neither seen nor
 * hit. Each frame `handle_input` feeds the pointers into gestures, then the wheel to a scroll
 * view, and then raises `reading_keys`. Painting also fills the glyph atlas, which the draw list
 * points to.
 */
#include "engine/ui/ui.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/painter.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text/font.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

/// Calls `visit(graphic, surroundings)` for what shows of one canvas, back to front.
template <class Visit>
void walk(const Object& object, Surroundings around, const Control* hovered, Visit& visit) {
    // `around` is a copy, so opacity, clip and tint pass down to the children but never across to
    // siblings. An opacity of 0.5 below another 0.5 shows at 0.25. The clip also holds for the
    // object's own graphics.
    if (const UiRect* rect = object.find_component<UiRect>()) {
        around.tint.w *= rect->opacity;
        if (rect->clips) around.clip = intersection(around.clip, around.frame.bounds());
    }
    if (const Control* control = object.find_component<Control>()) around.tint *= control->tint(control == hovered);
    for (const auto& component : object.components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->is_running()) visit(*graphic, around);
    }
    for (const auto& child : object.children()) {
        // A nested canvas is left out, because the callers walk each registered canvas from its
        // own object and would otherwise meet its graphics twice.
        if (!child->is_active() || child->find_component<Canvas>()) continue;
        walk(*child, {around.frame.of_child(*child), around.clip, around.tint}, hovered, visit);
    }
}

template <class Visit>
void walk(const Canvas& canvas, const Control* hovered, Visit visit) {
    walk(canvas.object(), {canvas.frame(), rect_between({0, 0}, input().screen_size())}, hovered, visit);
}

// Looks upwards from the hit object, so that a label inside a control counts for that control. No
// hit gives null.
template <class T>
Ref<T> owning(const Ref<Object>& hit) {
    return hit ? hit->get_in_parents<T>() : nullptr;
}

}  // namespace

Ui::Ui() {
    input();
    world().on(Phase::UiEvents, [this] { handle_input(); });
    world().on(Phase::UiLayout, [this] { laying_out.raise(); });
}

Ui::~Ui() = default;

Font& Ui::font() {
    if (!font_) font_ = std::make_unique<Font>();
    return *font_;
}

AudioSource& Ui::speaker() {
    if (!speaker_) {
        speaker_ = world().create("InterfaceSounds").add<AudioSource>();
        speaker_->group = world().assets().load<MixerGroup>("Interface");
        speaker_->object().keep_across_scenes();
    }
    return *speaker_;
}

// Collects back to front, as `walk` goes, and reverses at the end. Opacity plays no part, so a hit
// target that is faded out still counts. Canvases in the world are passed over.
List<Ref<Object>> Ui::hits(Vec2 point) const {
    List<Ref<Object>> found;
    for (const Canvas* canvas : back_to_front()) {
        if (canvas->is_in_world()) continue;
        walk(*canvas, nullptr, [&](const Graphic& graphic, const Surroundings& around) {
            if (graphic.hit_target && around.clip.contains(point) && around.frame.covers(point)) {
                found.emplace_back(graphic.object());
            }
        });
    }
    std::ranges::reverse(found);
    return found;
}

Ref<Object> Ui::front_hit(Vec2 point) const {
    const List<Ref<Object>> all = hits(point);
    return all.empty() ? nullptr : all.front();
}

const DrawList& Ui::draw() {
    paint_canvases();
    // Clearing the atlas makes the places of glyphs in the quads already painted out of date, so
    // everything is painted again. This happens once per call: if one frame needs more than a
    // whole atlas, the glyphs without room stay blank.
    if (atlas_.is_full()) {
        atlas_.clear();
        paint_canvases();
    }
    return list_;
}

void Ui::paint_canvases() {
    list_.atlas = &atlas_;
    list_.labels.clear();
    list_.quads.clear();
    // A finger does not hover, so with touch no control gets the hovered tint.
    const Ref<Control> hovered = input().uses_touch() ? nullptr : owning<Control>(front_hit(input().mouse_position()));
    for (const Canvas* canvas : back_to_front()) {
        if (canvas->is_in_world()) list_.labels.push_back({canvas->object().position()});
        // Taken after the push, since adding a label may move the ones before it. The reference is
        // used only until the next turn of the loop.
        std::vector<UiQuad>& quads = canvas->is_in_world() ? list_.labels.back().quads : list_.quads;
        walk(*canvas, hovered.get(), [&](Graphic& graphic, const Surroundings& around) {
            Painter painter(around, atlas_, quads);
            if (graphic.color.a * around.tint.w > 0) graphic.paint(painter);
        });
        if (!canvas->is_in_world()) continue;
        // Brings a label's corners from canvas units to world units: with a `world_unit` of 0.01,
        // a corner at 200 ends up at 2.
        for (UiQuad& quad : quads) {
            for (Vec2& corner : quad.corners) corner *= canvas->world_unit;
        }
    }
}

std::vector<Canvas*> Ui::back_to_front() const {
    std::vector<Canvas*> sorted = canvases_;
    // A stable sort, so canvases of equal order keep the order in which they were added.
    std::ranges::stable_sort(sorted, {}, &Canvas::order);
    return sorted;
}

void Ui::set_focus(const Ref<InputField>& field) {
    if (field == focus_) return;
    focus_ = field;
    field ? input().keyboard().start_typing() : input().keyboard().stop_typing();
}

void Ui::clear_focus() {
    set_focus(nullptr);
}

// The pointers come first, so that a press that changes the focus already decides who reads the
// keys of the same frame.
void Ui::handle_input() {
    for (const Touch& touch : input().pointers()) follow(touch);
    if (input().wheel() != 0) {
        const Ref<ScrollView> view = owning<ScrollView>(front_hit(input().mouse_position()));
        if (view) guarded(*view, [&] { view->turn_wheel(input().wheel()); });
    }
    reading_keys.raise();
}

void Ui::follow(const Touch& touch) {
    const PointerEvent pointer{touch.id, touch.position, touch.delta};
    if (touch.phase == TouchPhase::Began) {
        const Ref<Object> hit = front_hit(touch.position);
        // A press anywhere but on the focused field takes the focus away, before the new gesture
        // begins.
        if (owning<InputField>(hit) != focus_) clear_focus();
        // Replaces a gesture left under the same id, so a new press never continues an old one.
        gestures_.insert_or_assign(touch.id, Gesture(pointer, hit));
    } else if (const auto gesture = gestures_.find(touch.id); gesture != gestures_.end()) {
        // Pointers that began no gesture, such as a mouse moving without a press, do not get this
        // far.
        gesture->second.move(pointer);
        if (!touch.is_over()) return;
        // Only a touch that `Ended` is released on an object; one that is over for another reason
        // ends on nothing.
        gesture->second.end(pointer, touch.phase == TouchPhase::Ended ? front_hit(touch.position) : nullptr);
        gestures_.erase(gesture);
    }
}

}  // namespace engine
