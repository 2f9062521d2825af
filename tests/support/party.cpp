/*
 * Runs several clients against one room service and moves them on together. Each frame first
 * advances the simulated network, or waits on the real clock when a server is set, then steps the
 * clients in number order. Joining and waiting are built on `step`, so time passes for everyone
 * while one player is awaited. Anything that touches a client's session or world goes through its
 * `run`, because `session()` belongs to the calling thread. A player who quits leaves a null slot,
 * which loops over the clients have to skip.
 */
#include "support/party.h"

#include "engine/net/session.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "rooms/transport/udp_host.h"

namespace support {

using engine::session;

// `network_` reads the member, not the parameter, which has been moved from by then. This relies
// on `settings_` being declared first.
Party::Party(PartySettings settings) : settings_(std::move(settings)), network_(settings_.network) {
    if (!settings_.assets) settings_.assets = test_assets();
    while (size() < settings_.players) add_player();
}

Client& Party::operator[](int player) const {
    // A number never given out throws from `at` inside `is_present`; this line catches one whose
    // slot is now null.
    if (!is_present(player)) throw std::invalid_argument(fmt::format("player {} has quit", player));
    return *clients_[player];
}

void Party::each(const std::function<void(int)>& work) {
    for (int player = 0; player < size(); ++player) {
        if (is_present(player)) clients_[player]->run([&] { work(player); });
    }
}

int Party::add_player() {
    const int player = size();
    // The network's seed fills the high half and the player the low half, so clients differ: seed
    // 7 and player 2 give 7 * 2^32 + 2.
    const std::uint64_t seed = std::uint64_t{settings_.network.seed} << 32 | player;
    clients_.push_back(std::make_unique<Client>(engine::WorldSettings{.assets = settings_.assets, .seed = seed}));
    clients_.back()->run([&] {
        if (!settings_.server) {
            // The dialer uses `network_` through `this`. Members are destroyed in reverse order,
            // so the clients go before the network they dial.
            session().use_dialer([this, player](std::string_view) { return network_.connect(player); });
        } else if (!session().use_server(*settings_.server)) {
            throw std::invalid_argument(*settings_.server + " is not HOST:PORT");
        }
    });
    return player;
}

void Party::plug_in_guest() {
    constexpr int guest = 1000;
    session().use_dialer([this](std::string_view) { return network_.connect(guest); });
}

void Party::quit(int player) {
    // The log goes with the client, so its errors are saved first for the next `take_errors`.
    collect_errors(player);
    clients_[player].reset();
}

std::string Party::nickname(int player) {
    constexpr std::array names{"Ana", "Bo", "Cy", "Di"};
    constexpr int first_suffix = 500;
    // The number keeps names distinct once the list wraps round: player 5 is "Bo505".
    return fmt::format("{}{}", names[player % names.size()], first_suffix + player);
}

void Party::join(int player, const engine::RoomOptions& options) {
    Client& client = (*this)[player];
    client.run([&] {
        session().connect(nickname(player));
        session().join_random_room(options);
    });
    if (!run_until([&] { return client.run([] { return session().in_room(); }); })) {
        throw std::runtime_error(fmt::format("player {} did not get into the room", player));
    }
}

void Party::join_all(const engine::RoomOptions& options) {
    for (int player = 0; player < size(); ++player) join(player, options);
    if (!run_until_all([&] { return std::ssize(session().room().players) == size(); })) {
        throw std::runtime_error("the players are not all in one room");
    }
}

void Party::load(const std::string& scene) {
    // A fresh name for each load, "party1", then "party2", keeps a new scene apart from those
    // already in the shared assets.
    const std::string name = fmt::format("party{}", ++scenes_given_);
    assets().add_file("scenes/" + name + ".yaml", scene);
    each([&](int) { engine::scenes().load_now(name); });
}

void Party::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        settings_.server ? keep_real_pace() : network_.advance(rooms::Seconds(frame_time));
        for (const auto& client : clients_) {
            if (client) client->step(frame_time);
        }
    }
}

void Party::run_for(float seconds) {
    step(engine::round_to_int(seconds / frame_time));
}

bool Party::run_until(const std::function<bool()>& done, float seconds) {
    const int frames = engine::round_to_int(seconds / frame_time);
    for (int frame = 0; frame < frames && !done(); ++frame) step();
    // Asked once more, so a condition met by the last frame counts. `done` can thus be asked again
    // after it has held, and must not change what it checks.
    return done();
}

bool Party::run_until_all(const std::function<bool()>& done, float seconds) {
    const auto all_done = [&] {
        return std::ranges::all_of(clients_, [&](const auto& client) { return !client || client->run(done); });
    };
    return run_until(all_done, seconds);
}

std::vector<std::string> Party::take_errors() {
    for (int player = 0; player < size(); ++player) {
        if (is_present(player)) collect_errors(player);
    }
    return std::exchange(errors_, {});
}

void Party::collect_errors(int player) {
    for (const std::string& error : std::exchange((*this)[player].log().errors, {})) {
        errors_.push_back(fmt::format("player {}: {}", player, error));
    }
}

void Party::keep_real_pace() {
    // A late frame gives a negative wait, which does not sleep.
    std::this_thread::sleep_for(frame_due_ - rooms::steady_now());
    // Counted from now and not from the last due time, so lost time is not made up in a burst. A
    // `frame_time` of 0.02 at pace 4 allows 0.005 s.
    frame_due_ = rooms::steady_now() + rooms::Seconds(frame_time / settings_.pace);
}

}  // namespace support
