#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/world.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/gesture.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {

class AudioSource;
class Canvas;
class Font;
class InputField;
struct Touch;

/// Hands the pointers to the canvases' controls, and lists what there is to draw. It needs no window.
class Ui : public System {
public:
    Ui();
    ~Ui() override;

    /// The objects whose graphic is a hit target under a screen point, frontmost first.
    List<Ref<Object>> hits(Vec2 point) const;
    Ref<Object> front_hit(Vec2 point) const;

    /// Valid until the next call, or until an object changes.
    const DrawList& draw();

    /// The text field that gets the keys, or none.
    const Ref<InputField>& focus() const { return focus_; }
    void set_focus(const Ref<InputField>& field);
    void clear_focus();

    /// Opened on first use; see its constructor.
    Font& font();

    // For the interface's own components.
    Event<> reading_keys;  ///< each frame, after the pointers
    Event<> laying_out;    ///< each frame, after `late_update`
    /// Outlasts the scene, since a click often closes the screen it was on.
    AudioSource& speaker();
    void add(Canvas& canvas) { canvases_.push_back(&canvas); }
    void remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

private:
    void handle_input();
    void follow(const Touch& touch);
    std::vector<Canvas*> back_to_front() const;
    void paint_canvases();

    std::vector<Canvas*> canvases_;
    std::map<int, Gesture> gestures_;  ///< by pointer
    Ref<InputField> focus_;
    Ref<AudioSource> speaker_;
    std::unique_ptr<Font> font_;
    GlyphAtlas atlas_;
    DrawList list_;
};

inline Ui& ui() {
    return world().system<Ui>();
}

}  // namespace engine
