#pragma once

#include <deque>
#include <future>
#include <unordered_map>

#include "engine/render/gl/objects.h"
#include "engine/render/image.h"

namespace engine {
class GlyphAtlas;
class Texture;
}  // namespace engine

namespace engine::render {

/// An image and its smaller copies, the largest first.
using Mipmaps = std::vector<Image>;

/// The graphics card's copies of images, made on first use. A `Texture` lives as long as its `Assets`, so its
/// address identifies it.
class TextureCache {
public:
    TextureCache();

    /// Starts decoding it on another thread: a new scene's pictures are much of its loading time.
    void prepare(const Texture& texture);
    /// Uploads all that are being decoded.
    void upload_prepared();
    /// Lets all go but the built-in ones, as when a new scene may need few of the old one's.
    void clear();
    /// Waits for its own decoding only.
    const gl::Texture& get(const Texture& texture);
    /// White, with the glyphs as its alpha.
    const gl::Texture& get(const GlyphAtlas& atlas);
    /// The texture is a row of square slices; red runs across a slice, green down it, blue from slice to slice.
    const gl::Texture& lookup_table(const Texture& texture);

    const gl::Texture& white() const { return white_; }
    /// A normal map without bumps.
    const gl::Texture& flat() const { return flat_; }
    /// A white dot that fades towards its rim.
    const gl::Texture& dot() const { return dot_; }
    /// The glyphs as the last `get` of an atlas left them.
    const gl::Texture& glyphs() const { return glyphs_; }

private:
    struct Decoding {
        const Texture* texture;
        std::future<std::optional<Mipmaps>> levels;
    };

    bool is_known(const Texture& texture) const;
    void take_in(Decoding& decoding);

    std::deque<Decoding> decoding_;
    gl::Texture white_;
    gl::Texture flat_;
    gl::Texture dot_;
    gl::Texture glyphs_;
    unsigned glyph_revision_ = 0;
    std::unordered_map<const Texture*, gl::Texture> textures_;
    std::unordered_map<const Texture*, gl::Texture> tables_;
};

}  // namespace engine::render
