#pragma once

#include "engine/scene/component.h"
#include "engine/ui/frame.h"

namespace engine {

/// The top of a piece of interface. It covers the screen wherever it is in the scene, even below another canvas.
class Canvas : public Component {
public:
    int order = 0;              ///< higher is in front; at the same number, the one switched on later
    Vec2 reference{1280, 720};  ///< the canvas has at least this many units each way, on any screen
    /// Above 0 the canvas is a label at its object's place in the world instead, exactly `reference` large, and this
    /// is one canvas unit in world units.
    float world_unit = 0;

    bool is_in_world() const { return world_unit > 0; }
    /// Pixels for one canvas unit.
    float scale() const;
    Frame frame() const;

private:
    void enabled() override;
    void disabled() override;
};

}  // namespace engine
