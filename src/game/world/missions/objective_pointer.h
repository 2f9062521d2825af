#pragma once

#include "game/core/common.h"

namespace game {

/// Names a place, so that finishing it can cancel a pointer that aims there.
class Location : public Behaviour {
public:
    std::string idLocation;
};

/// Guides the player to a target: a marker above it, or an arrow at the edge of the screen. The arrow is the first
/// child, and points right when it is not turned.
///
/// Neither it nor the distance lies under what `keep_clear` shows. Where a marker would, or would not be all on the
/// screen, an arrow points at the target instead; and an arrow draws in from the edge, along its own line, as far as
/// it needs to clear the buttons.
class pointer : public Behaviour {
public:
    Ref<Object> target;
    Ref<Text> texto;               ///< the distance
    List<Ref<Object>> keep_clear;  ///< all that shows on or below these

    void StartTargetPointer();
    void StopTargetPointer();
    void PointerTarget(const Ref<Object>& tar) { target = tar; }
    void CheckPointer(const Ref<Object>& location);

private:
    void enabled() override;

    bool has_target() const { return target && target->is_active(); }
    void show(bool shown) const;
    void place_arrow() const;
    /// The places on the screen of all that shows of `keep_clear`.
    std::vector<Rect> kept_clear() const;
    Routine targetPoint();
};

}  // namespace game
