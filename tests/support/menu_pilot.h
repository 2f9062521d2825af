#pragma once

#include <optional>

#include "support/hands.h"

namespace support {

struct MatchChoices {
    std::optional<int> character;  ///< its id, 0 to 3
    std::optional<int> difficulty;
};

/// Takes one client through the menus by taps and typing alone. Whatever does not happen in time throws
/// `std::runtime_error`.
class MenuPilot {
public:
    /// For this thread's world. `step` runs one frame.
    explicit MenuPilot(std::function<void()> step) : hands(step), step_(std::move(step)) {}
    /// For a client on its own thread. `step` runs one frame of all the clients.
    MenuPilot(Client& client, std::function<void()> step)
        : hands(client, step), client_(&client), step_(std::move(step)) {}

    Hands hands;

    /// Loads the first scene, as the program does, and waits for the title screen.
    void start_game();

    // From the title screen.
    /// Ends in the match's first frame.
    void play_alone(const MatchChoices& choices = {});
    /// Ends in the lobby.
    void go_online(const std::string& name, std::optional<int> character = {});
    /// Only as far as tapping Connect.
    void connect(const std::string& name, std::optional<int> character = {});

    // From the lobby into a match.
    void create_room(const std::string& room, int players = 4, std::optional<int> difficulty = {});
    void join_room(const std::string& room);
    void quick_match();

    /// From a match, through the pause menu, to the title screen.
    void leave_match();
    /// Waits for the loading screen's prompt, and taps.
    void pass_loading_screen();

    /// Replaces what a text field holds.
    void fill_in(const std::string& field, const std::string& text);
    /// The object at that path is on.
    bool shows(const std::string& path) const;
    void wait_for(const std::string& path);

private:
    void choose_character(std::optional<int> id);
    void in_world(const std::function<void()>& work) const;

    Client* client_ = nullptr;
    std::function<void()> step_;
};

}  // namespace support
