#pragma once

#include "engine/scene/component.h"
#include "engine/ui/frame.h"

namespace engine {

class Node;
struct ReadContext;

/// One of a rectangle's nine points.
enum class Anchor { bottom_left, bottom, bottom_right, left, center, right, top_left, top, top_right };

/// From (0, 0) at the bottom left to (1, 1).
Vec2 fraction_of(Anchor anchor);

/// A rectangle in terms of its parent's, in canvas units with y up. By default it fills the parent.
struct RectLayout {
    Vec2 anchor_min{0, 0};  ///< fractions of the parent
    Vec2 anchor_max{1, 1};
    Vec2 pivot{0.5F, 0.5F};  ///< fraction of itself; it turns and scales about this
    Vec2 offset;             ///< of the pivot from the anchors
    Vec2 size;               ///< added to the distance between the anchors

    Vec2 extent_in(const Rect& parent) const { return parent.size() * (anchor_max - anchor_min) + size; }
    Vec2 pivot_in(const Rect& parent) const {
        return point_in(parent, glm::mix(anchor_min, anchor_max, pivot)) + offset;
    }
};

/// The short forms of docs/engine/ui.md, such as `[top_left, 20, -20, 200, 50]`.
void read_value(RectLayout& layout, const Node& node, const ReadContext& context);

/// Places an object of the interface. The object's own roll and scale show too; its position does not count.
/// Every answer is worked out when asked, so it holds at once after any change, and for inactive objects.
class UiRect : public Component, public RectLayout {
public:
    float opacity = 1;   ///< fades the object and all below it
    bool clips = false;  ///< nothing of the object or below it shows, or is hit, outside the rectangle

    /// The object's rectangle; one that fills the parent is added if it has none.
    static UiRect& of(Object& object);

    Frame frame() const { return Frame::of(object()); }
    /// Width and height in canvas units, before the object's scale.
    Vec2 extent() const { return frame().area.size(); }
    void set_extent(Vec2 wanted) { size += wanted - extent_in(Frame::of_parent(object()).area); }

    /// The pivot, in canvas units from the parent's pivot.
    Vec2 local_position() const { return pivot_in(Frame::of_parent(object()).area); }
    void set_local_position(Vec2 position) { offset += position - local_position(); }

    // In pixels from the bottom left of the screen.
    Vec2 screen_position() const { return frame().origin; }  ///< of the pivot
    void set_screen_position(Vec2 point) { set_local_position(Frame::of_parent(object()).to_local(point)); }
    Vec2 screen_center() const { return screen_rect().center(); }
    void set_screen_center(Vec2 point) { set_screen_position(point + screen_position() - screen_center()); }
    Rect screen_rect() const { return frame().bounds(); }
    /// A screen point in canvas units from the pivot.
    Vec2 to_local(Vec2 point) const { return frame().to_local(point); }

    /// Takes the other's anchors, pivot, offset, size, rotation and scale.
    void copy_layout(const UiRect& other);
    /// Shifts the rectangle by as little as brings it inside `bounds`, in pixels.
    void keep_inside(const Rect& bounds);
};

}  // namespace engine
