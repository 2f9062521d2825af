/*
 * Finds the interface's typeface through fontconfig and reads it with FreeType. `measure` looks up
 * a character's glyph index and advance once and keeps them, for layout at any size. `rasterise`
 * uses the same index to render coverage at a given pixel size, which changes the size set on the
 * shared face.
 */
#include "engine/ui/text/font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr char family_name[] = "WenQuanYi Micro Hei";

// A unique_ptr whose deleter type carries the release function, so it takes no extra room; a null
// pointer is not released.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

struct FontFile {
    std::string path;
    int index = 0;
};

// The path is empty if nothing matches. It is copied into a string because fontconfig's pointer
// dies with `found`.
FontFile find_font_file() {
    const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Owned<FcPattern, FcPatternDestroy> family(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family_name, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), family.get(), wanted.get()));

    FontFile file;
    FcChar8* path = nullptr;
    if (found && found->nfont > 0 && FcPatternGetString(found->fonts[0], FC_FILE, 0, &path) == FcResultMatch) {
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &file.index);
    }
    return file;
}

/// The typeface's curly quotes are as wide as a Chinese character, which would tear a French or Italian word apart.
char32_t narrow_form(char32_t character) {
    if (character == U'‘' || character == U'’') return U'\'';
    if (character == U'“' || character == U'”') return U'"';
    return character;
}

}  // namespace

struct Font::Face {
    // FT_Done_FreeType also frees the faces opened from the library, so `face` needs no release of
    // its own.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;  ///< owns `face`
    FT_Face face = nullptr;
};

Font::Font() : face_(std::make_unique<Face>()) {
    // The search runs once for the whole process, and later fonts reuse its result, even an empty
    // one.
    static const FontFile file = find_font_file();
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    face_->library.reset(library);
    if (FT_New_Face(library, file.path.c_str(), file.index, &face_->face) != 0) {
        throw std::runtime_error(fmt::format("the font \"{}\" is not installed (fonts-wqy-microhei)", family_name));
    }
}

// Defined here, where `Face` is complete, as the unique_ptr needs that to delete it.
Font::~Font() = default;

// A missing character gets index 0 and is remembered like the others. The reference outlives later
// insertions, since an unordered_map does not move its elements.
const Font::Measure& Font::measure(char32_t character) {
    const auto [entry, is_new] = measures_.try_emplace(character);
    if (is_new) {
        const unsigned index = FT_Get_Char_Index(face_->face, narrow_form(character));
        FT_Fixed advance = 0;
        FT_Get_Advance(face_->face, index, FT_LOAD_NO_SCALE, &advance);
        // Unscaled advances are in font units: 1024 in an em of 2048 gives 0.5 of the font size.
        entry->second = {index, static_cast<float>(advance) / face_->face->units_per_EM};
    }
    return entry->second;
}

GlyphBitmap Font::rasterise(char32_t character, int pixel_size) {
    const FT_Face face = face_->face;
    if (FT_Set_Pixel_Sizes(face, 0, pixel_size) != 0 ||
        FT_Load_Glyph(face, measure(character).index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap glyph{static_cast<int>(source.width), static_cast<int>(source.rows), face->glyph->bitmap_left,
                      face->glyph->bitmap_top};
    for (int row = 0; row < glyph.height; ++row) {
        // FreeType may pad its rows, so each starts `pitch` bytes after the last; the copy is
        // packed tightly.
        std::copy_n(source.buffer + row * source.pitch, glyph.width, std::back_inserter(glyph.pixels));
    }
    return glyph;
}

}  // namespace engine
