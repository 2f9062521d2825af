/*
 * Declares the makers of sprite lists for the scene's effects, for labels in the world and for the
 * flat interface. The sprites point at textures, which must outlive them.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/render/passes/sprite_pass.h"

namespace engine {
struct DrawList;
}

namespace engine::render {

class Lighting;
class RoomGraph;
class TextureCache;

/// The scene's particles, lines and flares, back to front.
std::vector<Sprite> effect_sprites(const View& view, const RoomGraph& rooms, const Lighting& lighting,
                                   TextureCache& textures);
std::vector<Sprite> label_sprites(const DrawList& list, const View& view, TextureCache& textures);
std::vector<Sprite> interface_sprites(const DrawList& list, TextureCache& textures);

}  // namespace engine::render
