/*
 * Turns images into GL textures with full mipmap chains and keeps them by the address of their
 * source. Decoding and shrinking can run ahead on other threads through prepare, while each upload
 * happens on the thread that calls in, which needs the GL context. A pending image moves from
 * decoding_ to textures_ when it is asked for, when the queue is full or when upload_prepared
 * empties it. What was never prepared is decoded on the spot by get. Glyphs and lookup tables take
 * paths of their own, without mipmaps.
 */
#include "engine/render/passes/texture_cache.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine::render {
namespace {

constexpr std::size_t most_decoding = 2;  ///< each costs some megabytes at the peak

/// Each level half the one before, down to one pixel, as the graphics library sizes them. Made here rather than by
/// the driver, which a software rasteriser does slowly and on the client's own thread.
Mipmaps with_mipmaps(Image image) {
    Mipmaps levels;
    levels.push_back(std::move(image));
    while (levels.back().width > 1 || levels.back().height > 1) {
        const Image& above = levels.back();
        Image level{std::max(above.width / 2, 1), std::max(above.height / 2, 1)};
        level.pixels.reserve(static_cast<std::size_t>(level.width) * level.height);
        // An odd last row or column is left out: 5 by 3 shrinks to 2 by 1 and then 1 by 1. At a
        // side of one pixel the clamp reads that pixel twice, so the divisor stays four.
        for (int y = 0; y < level.height; ++y) {
            const int top = 2 * y, bottom = std::min(2 * y + 1, above.height - 1);
            for (int x = 0; x < level.width; ++x) {
                const int left = 2 * x, right = std::min(2 * x + 1, above.width - 1);
                const glm::uvec4 sum = glm::uvec4(above.at(left, top)) + glm::uvec4(above.at(right, top)) +
                                       glm::uvec4(above.at(left, bottom)) + glm::uvec4(above.at(right, bottom));
                // Adding two rounds to nearest: 0, 0, 1, 1 gives 1 rather than 0. The sum can
                // reach 1020, hence the wider integers.
                level.pixels.emplace_back((sum + 2U) / 4U);
            }
        }
        // Comes after the last use of above, which refers into levels.
        levels.push_back(std::move(level));
    }
    return levels;
}

// Runs on a worker thread, so it must make no GL calls.
std::optional<Mipmaps> decode_with_mipmaps(const Texture& texture) {
    auto image = texture.try_decode();
    if (!image) return std::nullopt;
    return with_mipmaps(std::move(*image));
}

gl::Texture upload(const Mipmaps& levels) {
    const Image& base = levels.front();
    gl::Texture texture = gl::make_texture({base.width, base.height}, GL_RGBA8, static_cast<int>(levels.size()));
    // Writes to the bound texture, which make_texture has to leave bound.
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Image& image = levels[level];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, image.width, image.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data());
    }
    return texture;
}

/// Larger than one pixel, so that it has mipmaps and a software rasteriser samples it with the usual code.
Image plain(Pixel color) {
    constexpr int side = 4;
    return {side, side, std::vector(side * side, color)};
}

Image soft_dot() {
    constexpr int side = 64;
    Image image{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float radius = glm::length((glm::vec2(x, y) + 0.5F) / (side / 2.0F) - 1.0F);
            // Without the clamp, squaring would light the corners again: radius 1.39 there would
            // give alpha 39 instead of 0. The middle pixels get 243.
            const float fade = std::max(1 - radius, 0.0F);
            image.pixels.emplace_back(255, 255, 255, 255 * fade * fade);
        }
    }
    return image;
}

}  // namespace

TextureCache::TextureCache()
    : white_(upload(with_mipmaps(plain({255, 255, 255, 255})))),
      flat_(upload(with_mipmaps(plain({128, 128, 255, 255})))),
      dot_(upload(with_mipmaps(soft_dot()))),
      glyphs_(gl::make_texture(glm::ivec2(GlyphAtlas::side), GL_R8)) {
    // Glyphs have one channel, read here as the alpha of plain white. This reaches whichever
    // texture is bound, so glyphs_ must be the last one made.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

bool TextureCache::is_known(const Texture& texture) const {
    return textures_.contains(&texture) || std::ranges::count(decoding_, &texture, &Decoding::texture) > 0;
}

// With two already pending, a third call waits for the oldest and uploads it. The task holds only
// a reference, so the texture must outlive it.
void TextureCache::prepare(const Texture& texture) {
    if (is_known(texture)) return;
    if (decoding_.size() == most_decoding) {
        take_in(decoding_.front());
        decoding_.pop_front();
    }
    decoding_.push_back({&texture, std::async(std::launch::async, decode_with_mipmaps, std::cref(texture))});
}

// Waits for the task if need be and takes its result out, so callers then drop the entry.
void TextureCache::take_in(Decoding& decoding) {
    // A damaged one is left to `get`, which reports it on the client's own thread.
    if (const auto levels = decoding.levels.get()) textures_.emplace(decoding.texture, upload(*levels));
}

void TextureCache::clear() {
    // Dropping a future from std::async waits for its task, so no worker still reads a texture
    // after this.
    decoding_.clear();
    textures_.clear();
}

void TextureCache::upload_prepared() {
    for (Decoding& decoding : decoding_) take_in(decoding);
    decoding_.clear();
}

const gl::Texture& TextureCache::get(const Texture& texture) {
    // Pending work is taken in before the lookup, so that nothing is decoded twice. If it failed,
    // the lookup finds nothing and decode runs here.
    if (const auto decoding = std::ranges::find(decoding_, &texture, &Decoding::texture); decoding != decoding_.end()) {
        take_in(*decoding);
        decoding_.erase(decoding);
    }
    if (const auto found = textures_.find(&texture); found != textures_.end()) return found->second;
    return textures_.emplace(&texture, upload(with_mipmaps(texture.decode()))).first->second;
}

const gl::Texture& TextureCache::get(const GlyphAtlas& atlas) {
    // Only a changed revision uploads, and then only the rows in use; that also binds the atlas to
    // the active unit.
    if (std::exchange(glyph_revision_, atlas.revision()) != atlas.revision()) {
        glBindTexture(GL_TEXTURE_2D, glyphs_.id());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GlyphAtlas::side, atlas.rows(), GL_RED, GL_UNSIGNED_BYTE,
                        atlas.pixels().data());
    }
    return glyphs_;
}

const gl::Texture& TextureCache::lookup_table(const Texture& texture) {
    const auto [entry, is_new] = tables_.try_emplace(&texture);
    if (!is_new) return entry->second;

    const Image strip = texture.decode();
    const int size = strip.height;
    glBindTexture(GL_TEXTURE_3D, entry->second.id());
    glTexStorage3D(GL_TEXTURE_3D, 1, GL_RGBA8, size, size, size);
    // The slices lie side by side, so each row of one steps over the whole strip. In a strip of
    // 256 by 16, slice 3 starts at pixel 48 and its next row at 304.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, strip.width);
    for (int slice = 0; slice < std::min(size, strip.width / size); ++slice) {
        glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, slice, size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        &strip.pixels[slice * size]);
    }
    // Left set, this would make later uploads step by the strip's width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    return entry->second;
}

}  // namespace engine::render
