#pragma once

#include "engine/net/room.h"
#include "rooms/transport/simulated_network.h"
#include "support/client.h"

namespace support {

struct PartySettings {
    int players = 2;
    /// Its seed also seeds the clients, each differently.
    rooms::Conditions network;
    /// Shared by all the clients; `test_assets` when none.
    std::shared_ptr<engine::Assets> assets;
    /// "HOST:PORT" of a real server to use instead of the simulated one. Frames then take real time.
    std::optional<std::string> server;
    /// With a real server, the game's seconds to each real one. The link's delays grow by as much.
    float pace = 1;
};

/// Several whole clients and the room service, stepped in turn on one simulated clock. The same settings give the
/// same run. Players are numbered from 0 and keep their numbers when others quit.
class Party {
public:
    explicit Party(PartySettings settings = {});

    float frame_time = frame_60;

    engine::Assets& assets() const { return *settings_.assets; }
    int size() const { return static_cast<int>(clients_.size()); }
    bool is_present(int player) const { return clients_.at(player) != nullptr; }
    /// `party[1].run([] { ... })` acts, or looks, as that player.
    Client& operator[](int player) const;
    /// Does `work` on each present player's thread, in order.
    void each(const std::function<void(int player)>& work);

    /// Starts one more client, not yet connected, and returns its number.
    int add_player();
    /// Lets the calling thread's world, which the caller steps, reach the party's service.
    void plug_in_guest();
    /// Ends that player's program, which closes its connections in good order.
    void quit(int player);
    /// Pulls that player's cable, or puts it back. Either end notices a cut after 10 s. Not with a real server.
    void set_reachable(int player, bool reachable) { network_.set_reachable(player, reachable); }

    std::size_t bytes_sent() const { return network_.bytes_sent(); }

    // Shortcuts past the game's own menus.

    /// "Ana500", "Bo501", "Cy502", "Di503", ...
    static std::string nickname(int player);
    /// Connects the player and puts them in the party's room, which the first to come creates.
    void join(int player, const engine::RoomOptions& options = {});
    /// Joins everyone in order, so that player 0 is the master.
    void join_all(const engine::RoomOptions& options = {});
    /// Gives everyone the scene written in YAML, within one frame.
    void load(const std::string& scene);

    void step(int frames = 1);
    void run_for(float seconds);
    /// `done` is asked on the caller's thread. False if the time ran out first.
    [[nodiscard]] bool run_until(const std::function<bool()>& done, float seconds = 10);
    /// Until `done`, asked on each present player's thread, holds for all at once.
    [[nodiscard]] bool run_until_all(const std::function<bool()>& done, float seconds = 10);

    /// The errors that any client has logged since the last time, each with the player's number.
    std::vector<std::string> take_errors();

private:
    void collect_errors(int player);
    void keep_real_pace();

    PartySettings settings_;
    rooms::SimulatedNetwork network_;
    std::vector<std::unique_ptr<Client>> clients_;
    std::vector<std::string> errors_;
    rooms::Seconds frame_due_{};
    int scenes_given_ = 0;
};

}  // namespace support
