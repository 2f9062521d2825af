/*
 * Turns particles, lines, flares, labels and interface quads into lists of sprites, in the order
 * in which they are to be drawn. Scene effects are culled by room, and particle systems by the
 * view too, before their corners are worked out in the world. Labels and interface quads share
 * `flat_sprite`; labels are then turned to the eye and placed, while interface quads stay flat and
 * get a clip rectangle. Sprites point at their textures and do not own them.
 */
#include "engine/render/gather/sprites.h"

#include <limits>

#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/passes/colors.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/texture_cache.h"
#include "engine/render/texture.h"
#include "engine/ui/draw_list.h"

namespace engine::render {
namespace {

constexpr float flare_lead = 0.6F;  ///< towards the eye, so that the lamp does not hide its own flare
const Vec2 flare_streak{2.5F, 0.12F};

std::array<Vec3, 4> facing_eye(const View& view, Vec3 middle, Vec2 size, float roll = 0) {
    // Both half axes turn by the same roll, so the quad stays a rectangle in the plane of the
    // view. A size of 2 reaches 1 to each side of the middle.
    const Vec3 right = (view.axes[0] * std::cos(roll) + view.axes[1] * std::sin(roll)) * (size.x / 2);
    const Vec3 up = (view.axes[1] * std::cos(roll) - view.axes[0] * std::sin(roll)) * (size.y / 2);
    return {middle - right - up, middle + right - up, middle + right + up, middle - right + up};
}

Vec4 fogged(Vec4 color, const View& view, Vec3 position) {
    // Only the alpha fades with the fog, after it is clamped, so an alpha of 1.5 in half fog gives
    // 0.5 and not 0.75.
    return {Vec3(color), clamp01(color.w) * (1 - view.fog_at(position))};
}

void add_particles(const ParticleSystem& system, const View& view, Vec3 light, TextureCache& textures,
                   std::vector<Sprite>& sprites) {
    // Additive particles ignore the room's light. Others take the square root of the exposed
    // light, capped at 1: a light of 0.25 shades by 0.5, and one of 4 by 1.
    const Vec4 shade(system.additive ? Vec3(1) : glm::min(glm::sqrt(light * view.exposure), 1.0F), 1);
    const gl::Texture& texture = system.texture ? textures.get(*system.texture) : textures.dot();
    for (const auto& [position, size, roll, color] : system.particles()) {
        // One at the lens would fill the screen, and be cut off by the near plane.
        const float clear_of_lens = clamp01(dot(position - view.eye, view.axes[2]) / size - 0.5F);
        // The fade depends on the depth measured in sizes: nothing shows up to half a size ahead
        // of the eye, and all of it from one and a half. A particle of size 2 at depth 2 gets 0.5.
        // Those behind the eye clamp to 0 and are skipped here too.
        if (clear_of_lens == 0) continue;
        const Vec4 tint = rgba(color.with_alpha(color.a * clear_of_lens)) * shade;
        sprites.push_back(
            {facing_eye(view, position, Vec2(size), roll), &texture, fogged(tint, view, position), system.additive});
    }
}

void add_line(const LineRenderer& line, const View& view, TextureCache& textures, std::vector<Sprite>& sprites) {
    // Each pair of neighbouring points makes one quad, so a line with fewer than two points adds
    // nothing.
    for (int i = 1; i < line.points.count(); ++i) {
        const Vec3 from = line.points[i - 1];
        const Vec3 to = line.points[i];
        // At right angles to both the segment and the sight line, so the flat strip turns its
        // width to the eye. Half the width goes to each side.
        const Vec3 side = normalized(cross(to - from, from - view.eye)) * (line.width / 2);
        // The whole quad takes the fog at its starting point.
        sprites.push_back({{from - side, from + side, to + side, to - side},
                           &textures.white(),
                           fogged(rgba(line.color), view, from)});
    }
}

void add_flare(const Flare& flare, const View& view, TextureCache& textures, std::vector<Sprite>& sprites) {
    const Vec3 source = flare.object().position();
    // The lead is at most half the way to the eye, so a flare close by cannot be carried past it:
    // at a distance of 1 it moves 0.5, not 0.6.
    const Vec3 middle = move_towards(source, view.eye, std::min(flare_lead, distance(source, view.eye) / 2));
    const Vec4 color = fogged(rgba(flare.color.with_alpha(flare.color.a * flare.brightness)), view, middle);
    // A square glow and a wide, thin streak share one middle and colour. For a flare of size 2 the
    // streak is 5 by 0.24.
    for (const Vec2& shape : {Vec2(1), flare_streak}) {
        sprites.push_back({facing_eye(view, middle, shape * flare.size), &textures.dot(), color, true});
    }
}

Sprite flat_sprite(const UiQuad& quad, const DrawList& list, TextureCache& textures) {
    // A glyph takes the list's atlas whatever else the quad says. A quad with no texture gets
    // plain white, which leaves its own colour unchanged.
    const gl::Texture& texture = quad.is_glyph  ? textures.get(*list.atlas)
                                 : quad.texture ? textures.get(*quad.texture)
                                                : textures.white();
    Sprite sprite{.texture = &texture, .color = quad.color, .uvs = quad.uvs};
    std::ranges::transform(quad.corners, sprite.corners.begin(), [](Vec2 corner) { return Vec3(corner, 0); });
    return sprite;
}

}  // namespace

std::vector<Sprite> effect_sprites(const View& view, const RoomGraph& rooms, const Lighting& lighting,
                                   TextureCache& textures) {
    // The pointers are copied so that sorting leaves the running list as it is. The farthest
    // system comes first, because nearer ones must blend over it, and the stable sort keeps
    // systems at equal distances from swapping places.
    std::vector<const ParticleSystem*> systems(ParticleSystem::running().begin(), ParticleSystem::running().end());
    std::ranges::stable_sort(systems, std::greater(),
                             [&](const auto* system) { return distance(system->object().position(), view.eye); });

    std::vector<Sprite> sprites;
    for (const ParticleSystem* system : systems) {
        const Vec3 source = system->object().position();
        // A cube of the system's reach around its source stands in for the particles, so a system
        // out of sight is dropped without visiting them.
        const Bounds cloud{source - system->reach(), source + system->reach()};
        const int room = rooms.room_at(source);
        if (!lighting.matters(room) || !ClipRect::whole().may_show(cloud, view.view_projection)) continue;
        add_particles(*system, view, lighting.light_at(source, room), textures, sprites);
    }
    for (const LineRenderer* line : LineRenderer::running()) add_line(*line, view, textures, sprites);
    for (const Flare* flare : Flare::running()) {
        if (flare->brightness > 0 && lighting.matters(rooms.room_at(flare->object().position()))) {
            add_flare(*flare, view, textures, sprites);
        }
    }
    return sprites;
}

std::vector<Sprite> label_sprites(const DrawList& list, const View& view, TextureCache& textures) {
    std::vector<Sprite> sprites;
    for (const WorldLabel& label : list.labels) {
        // Marks where this label's sprites start, so that dropping it leaves earlier labels alone.
        // A label with no quads keeps an infinite `nearest`, and there is nothing to drop.
        const std::size_t first = sprites.size();
        float nearest = std::numeric_limits<float>::infinity();
        for (const UiQuad& quad : label.quads) {
            Sprite& sprite = sprites.emplace_back(flat_sprite(quad, list, textures));
            for (Vec3& corner : sprite.corners) {
                // The flat corner is an offset along the view's axes, which keeps the label
                // upright and facing the viewer wherever it hangs.
                corner = label.position + view.axes * corner;
                nearest = std::min(nearest, distance(corner, view.eye));
            }
        }
        // The fog hides a label wholly past its end, as it does the walls there, which are not drawn to hide it.
        if (view.fog_hides(nearest)) sprites.resize(first);
    }
    return sprites;
}

std::vector<Sprite> interface_sprites(const DrawList& list, TextureCache& textures) {
    std::vector<Sprite> sprites;
    for (const UiQuad& quad : list.quads) {
        const glm::ivec2 corner = glm::round(quad.clip_min);
        // Both edges are rounded before they are subtracted, so clips that share an edge still
        // meet: 10.4 to 20.6 becomes 10 to 21, a size of 11. An inverted clip gives a size of 0,
        // since a scissor box must not be negative.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(quad.clip_max)) - corner, 0);
        sprites.emplace_back(flat_sprite(quad, list, textures)).scissor = glm::ivec4(corner, size);
    }
    return sprites;
}

}  // namespace engine::render
