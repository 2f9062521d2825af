#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;
class UiRect;

/// Something that shows in its object's rectangle, while it is enabled.
class Graphic : public Component {
public:
    Color color;
    bool hit_target = false;  ///< pointers stop here, however transparent it is

    UiRect& rect() const;
    void set_color(Color value) { color = value; }
    void set_alpha(float alpha) { color.a = alpha; }

    virtual void paint(Painter& painter) = 0;
};

}  // namespace engine
