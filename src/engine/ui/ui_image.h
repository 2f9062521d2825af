#pragma once

#include "engine/scene/asset.h"
#include "engine/ui/graphic.h"

namespace engine {

class Texture;

enum class Side { left, right, bottom, top };

/// A picture, or without one a plain colour.
class UiImage : public Graphic {
public:
    Asset<Texture> texture;
    float fill = 1;  ///< the fraction that shows
    Side fill_from = Side::left;
    float slice = 0;           ///< a border of this many texture pixels keeps its size, in canvas units
    bool keep_aspect = false;  ///< as large as fits without being stretched

    UiImage() { hit_target = true; }

    void set_fill(float fraction) { fill = clamp01(fraction); }
    void paint(Painter& painter) override;

private:
    Rect picture_area(const Rect& box) const;
    Rect filled_part(const Rect& whole) const;
};

}  // namespace engine
