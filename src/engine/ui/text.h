#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/paragraph.h"
#include "engine/ui/ui_rect.h"

namespace engine {

/// UTF-8 with colour tags. Pass whatever a player typed through `literal`, or switch `tags` off.
class Text : public Graphic {
public:
    std::string text;
    int size = 24;  ///< of the font, in canvas units
    Anchor align = Anchor::center;
    bool wraps = true;
    bool tags = true;
    float shrink = 0.7F;  ///< it goes down to this fraction of `size` to fit its rectangle
    bool grows = false;   ///< in a `LayoutList`, the rectangle takes the text's height instead
    Color shadow{0, 0, 0, 0};
    Color outline{0, 0, 0, 0};
    Color backing{0, 0, 0, 0};  ///< a flat plate behind the lines, a little larger than they are, while there are any

    Text() { color = {0.9F, 0.87F, 0.8F}; }

    void set_text(std::string value) { text = std::move(value); }

    /// The lines as they show in the rectangle as it is now.
    const Paragraph& paragraph() const { return paragraph_in(Frame::of(object()).area.size()); }
    /// Even at its smallest it is larger than its rectangle, or has to split a word.
    bool overflows() const;
    /// The width of its longest line at its full size, broken only where it has line feeds.
    float natural_width() const;
    bool lacks_glyph() const;

    void paint(Painter& painter) override;

private:
    /// All that the lines depend on, but for the text.
    struct Setting {
        Vec2 box;
        int size = -1;
        float shrink = 0;
        bool wraps = false;
        bool tags = false;

        bool operator==(const Setting&) const = default;
    };

    const Paragraph& paragraph_in(Vec2 box) const;
    /// Where the lines laid out last show in `box`, with a margin round them.
    Rect backing_area(const Rect& box) const;
    /// In the letters' own colours, unless one is given for all.
    void paint_letters(Painter& painter, Vec2 shift, std::optional<Color> overall) const;

    mutable Paragraph paragraph_;
    mutable Setting set_with_;
    mutable std::string set_text_;
};

}  // namespace engine
