/*
 * Checks how window sizes are read from text, and how SDL's mouse and finger events become the
 * engine's own.
 */
#include "engine/window/window.h"

#include <SDL2/SDL_events.h>

#include "engine/render/studio.h"
#include "engine/window/sdl_events.h"

namespace {

using namespace engine;

TEST(Window, RefusesSizesThatNoWindowCanHave) {
    EXPECT_EQ(parse_window_size("960x540"), glm::ivec2(960, 540));
    // Covers missing, zero and negative sides, trailing text, spaces, and a number too large for
    // an int.
    for (const char* text : {"", "x", "960", "0x540", "-5x5", "960x540x2", "99999999999x1", "960 x 540"}) {
        EXPECT_FALSE(parse_window_size(text)) << text;
    }
}

TEST(Window, CountsTheMouseAndFingersFromTheBottomLeft) {
    const support::Studio video_running("[]");
    const Vec2 size(800, 600);
    const SDL_Event click{
        .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 100}};
    const auto mouse = std::get<MouseEvent>(translate_event(click, size).value());
    EXPECT_EQ(mouse.stroke, Stroke::Press);
    // SDL counts y from the top, so 100 becomes 600 - 100 = 500.
    EXPECT_EQ(mouse.position, Vec2(10, 500));

    const SDL_Event lift{.tfinger = {.type = SDL_FINGERUP, .fingerId = 7, .x = 0.5F, .y = 0.25F}};
    const auto touch = std::get<TouchEvent>(translate_event(lift, size).value());
    EXPECT_EQ(touch.finger, 7);
    EXPECT_EQ(touch.stroke, Stroke::Release);
    // SDL gives fingers as fractions of the window: 0.5 * 800 = 400, and (1 - 0.25) * 600 = 450
    // from the bottom.
    EXPECT_EQ(touch.position, Vec2(400, 450));
}

}  // namespace
