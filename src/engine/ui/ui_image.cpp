/*
 * Paints a picture as up to nine cells, so that its border can keep its size while the middle
 * stretches. `paint` first fits the picture into the box, then works out the part that `fill`
 * leaves, and draws each cell only where it overlaps that part. With no border only the middle
 * cell has any area, and the same loop draws a plain picture.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "engine/ui/painter.h"

namespace engine {
namespace {

Vec2 size_of(const Texture& texture) {
    return Vec2(texture.width(), texture.height());
}

/// One of the nine cells that a border cuts a rectangle into.
Rect cell_of(const Rect& whole, Vec2 border, int column, int row) {
    const std::array<Vec2, 4> cuts{whole.min(), whole.min() + border, whole.max() - border, whole.max()};
    return rect_between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

DESCRIBE_ENUM(Side, left, right, bottom, top);
DESCRIBE(UiImage, BASE(Graphic), FIELDS(texture, fill, fill_from, slice, keep_aspect), SHORT_FORM(texture),
         CALLS(set_fill));

void UiImage::paint(Painter& painter) {
    const Rect whole = picture_area(painter.area());
    const Rect shown = filled_part(whole);
    // At most half of the shorter side, so that opposite borders never overlap.
    const Vec2 border(texture ? std::min({slice, whole.width / 2, whole.height / 2}) : 0);
    // The same border as a fraction of the texture: a slice of 10 on a texture 40 wide gives 0.25,
    // so the middle cell samples from 0.25 to 0.75.
    const Vec2 source_border = slice > 0 && texture ? slice / size_of(*texture) : Vec2(0);
    for (int index = 0; index < 9; ++index) {
        const Rect cell = cell_of(whole, border, index % 3, index / 3);
        const Rect part = intersection(cell, shown);
        if (part.width <= 0 || part.height <= 0) continue;
        const Rect source = cell_of({0, 0, 1, 1}, source_border, index % 3, index / 3);
        // Maps a point of the cell to its place in the texture, so a partial fill cuts the picture
        // off instead of squeezing it. Cells without area were skipped above, so the division has
        // a size to work with.
        const auto in_source = [&](Vec2 point) { return point_in(source, (point - cell.min()) / cell.size()); };
        painter.picture(part, texture.get(), rect_between(in_source(part.min()), in_source(part.max())), color);
    }
}

Rect UiImage::picture_area(const Rect& box) const {
    if (!keep_aspect || !texture) return box;
    const Vec2 ratio = box.size() / size_of(*texture);
    // The smaller ratio is the one that fits: a 50 by 50 texture in a 200 by 100 box has ratios 4
    // and 2, and shows at 100 by 100 in the centre.
    const Vec2 half = size_of(*texture) * std::min(ratio.x, ratio.y) / 2.0F;
    return rect_between(box.center() - half, box.center() + half);
}

Rect UiImage::filled_part(const Rect& whole) const {
    // Clamped again, because `fill` is public and can be set without `set_fill`. A width of 200 at
    // 0.25 leaves 150 empty; filling from the left takes that off the right side.
    const Vec2 empty = whole.size() * (1 - clamp01(fill));
    const Vec2 skipped(fill_from == Side::right ? empty.x : 0, fill_from == Side::top ? empty.y : 0);
    const Vec2 spared(fill_from == Side::left ? empty.x : 0, fill_from == Side::bottom ? empty.y : 0);
    return rect_between(whole.min() + skipped, whole.max() - spared);
}

}  // namespace engine
