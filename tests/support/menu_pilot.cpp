/*
 * Plays through the menus by tapping controls by name and then stepping frames until the object
 * that marks the next screen is active. `wait_for` does the stepping and sets the time limit,
 * while `shows` looks into the world, on the client's thread if there is one. Each public step
 * expects the screen on which the one before it ended.
 */
#include "support/menu_pilot.h"

#include "engine/scene/scenes.h"
#include "support/client.h"

namespace support {

using namespace engine;

namespace {

// Half a minute at 60 frames a second.
constexpr int most_frames = 30 * 60;
// Bounds what `fill_in` can erase: of a longer text, the beginning would stay.
constexpr int longest_field = 16;
constexpr const char* title_screen = "/Menu/Title";
constexpr const char* match = "/Multiplayer";

}  // namespace

void MenuPilot::start_game() {
    in_world([] { scenes().load_now(scenes().name_at(0)); });
    wait_for(title_screen);
}

void MenuPilot::play_alone(const MatchChoices& choices) {
    hands.tap("Choices/Play");
    choose_character(choices.character);
    // Without a choice the dropdown is not touched, and the menu's own setting holds.
    if (choices.difficulty) hands.choose("Difficulty", *choices.difficulty);
    hands.tap("Solo/Start");
    pass_loading_screen();
    wait_for(match);
}

void MenuPilot::go_online(const std::string& name, std::optional<int> character) {
    connect(name, character);
    wait_for("/Menu/Lobby");
}

void MenuPilot::connect(const std::string& name, std::optional<int> character) {
    hands.tap("PlayOnline");
    choose_character(character);
    fill_in("Name", name);
    hands.tap("Connect");
}

void MenuPilot::create_room(const std::string& room, int players, std::optional<int> difficulty) {
    hands.tap("CreateRoom");
    fill_in("RoomName", room);
    // The options start at two players, so a room for 4 is option 2.
    hands.choose("Size", players - 2);
    if (difficulty) hands.choose("Difficulty", *difficulty);
    hands.tap("Confirm");
    wait_for(match);
}

void MenuPilot::join_room(const std::string& room) {
    hands.tap("JoinRoom");
    fill_in("RoomName", room);
    hands.tap("Confirm");
    wait_for(match);
}

void MenuPilot::quick_match() {
    hands.tap("QuickMatch");
    wait_for(match);
}

void MenuPilot::leave_match() {
    hands.tap("Pause/Open");
    hands.tap("Leave");
    hands.tap("Leaving/Confirm");
    pass_loading_screen();
    wait_for(title_screen);
}

void MenuPilot::pass_loading_screen() {
    wait_for("/Loading/Prompt");
    hands.tap("/Loading");
}

void MenuPilot::choose_character(std::optional<int> id) {
    // Indexed by id: 0 and 1 are under the first tab, 2 and 3 under the second. For 2 it taps
    // "Tabs/Women" and then the third box; an id above 3 makes `at` throw.
    static constexpr std::array boxes{"Men/Elias", "Men/Tomas", "Women/Mara", "Women/Ines"};
    if (!id) return;
    hands.tap(*id < 2 ? "Tabs/Men" : "Tabs/Women");
    hands.tap(std::string("Screen/") + boxes.at(*id));
}

void MenuPilot::fill_in(const std::string& field, const std::string& text) {
    hands.tap(field);
    // Backspace erases what is before the cursor, so the cursor must first be at the end.
    hands.hit(Key::End);
    for (int i = 0; i < longest_field; ++i) hands.hit(Key::Backspace);
    hands.type(text);
}

bool MenuPilot::shows(const std::string& path) const {
    bool shown = false;
    in_world([&] {
        const Ref<Object> found = world().find(path);
        shown = found && found->is_active_in_scene();
    });
    return shown;
}

void MenuPilot::wait_for(const std::string& path) {
    // Looks before it steps, so an object that is already there costs no frame. Otherwise it runs
    // up to `most_frames` frames and looks once more after the last.
    for (int frame = 0; !shows(path); ++frame) {
        if (frame == most_frames) throw std::runtime_error(path + " did not appear");
        step_();
    }
}

void MenuPilot::in_world(const std::function<void()>& work) const {
    client_ ? client_->run(work) : work();
}

}  // namespace support
