#pragma once

#include <vector>

#include "engine/ui/text/markup.h"

namespace engine {

class Font;

/// Letters broken into lines at one font size.
struct Paragraph {
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    std::vector<Line> lines;
    float font_size = 0;
    bool splits_word = false;  ///< a word is wider than a whole line

    float width() const;
    float height() const;
};

/// Breaks at line feeds and, to keep within `max_width`, at spaces, after hyphens and between Chinese characters.
Paragraph wrap(Font& font, const std::vector<Letter>& letters, float font_size, float max_width);

}  // namespace engine
