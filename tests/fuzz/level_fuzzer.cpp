#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/net/session.h"
#include "game/core/game_manager.h"
#include "playtest/monkey/hostile_peer.h"
#include "playtest/monkey/noise.h"
#include "support/party.h"
#include "support/player.h"

namespace {

using namespace engine;

constexpr float frame_time = 1.0F / 30;
/// Each input's messages, at most; up to a few frames go by after each.
constexpr int most_attacks = 64;
constexpr int most_frames_between = 3;
/// Enough for the last message to arrive and be dealt with.
constexpr int frames_after = 4;
/// Well below the service's 200 requests a second, beyond which it drops the attacker.
constexpr int most_attacks_a_second = 100;

/// The fuzzer's input as the peer's choices. Past its end, each is the lowest.
class InputChoices final : public playtest::Choices {
public:
    InputChoices(const std::uint8_t* data, std::size_t size) : input_(data, size) {}

    bool is_empty() { return input_.remaining_bytes() == 0; }

    int integer(int low, int high) override { return high <= low ? low : input_.ConsumeIntegralInRange(low, high - 1); }
    float real(float low, float high) override {
        return share_of(low, high, static_cast<float>(input_.ConsumeIntegral<std::uint16_t>()) / 0x1p16F);
    }
    std::string bytes() override { return input_.ConsumeRandomLengthString(24); }

private:
    FuzzedDataProvider input_;
};

[[noreturn]] void fail(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) fmt::print(stderr, "{}\n", fault);
    std::abort();
}

/// The player who sends whatever the input says: 1, between the master and a bystander, or with `--master` 0, the
/// master, whom the others trust with more.
int attacker = 1;

/// The finished level online for three, with the players out of their chairs.
class Level {
public:
    Level() : party_({.players = 3, .network = {.seed = 1}}) {
        party_.frame_time = frame_time;
        support::begin_level_match(party_);
        party_.run_for(1);
        check();
        party_[attacker].run([&] {
            const RoomState& room = session().room();
            room_properties_ = room.properties;
            own_properties_ = std::ranges::find(room.players, session().nickname(), &NetPlayer::nickname)->properties;
        });
        fmt::print(stderr, "The level is loaded for {} players\n", party_.size());
    }

    /// What makes this level of no more use: anyone out of the room or out of the match. Empty while it is whole.
    std::string damage() {
        std::string damage;
        party_.each([&](int player) {
            if (damage.empty() && !(session().in_room() && game::mp)) {
                damage = fmt::format("player {} is out of the {}", player, session().in_room() ? "match" : "room");
            }
        });
        return damage;
    }

    /// Between its messages, one of the others may touch and press whatever the input says, as the monkey does.
    void attack(InputChoices& choices) {
        std::optional<playtest::HostilePeer> peer;
        party_[attacker].run([&] { peer.emplace(choices); });
        std::vector<std::pair<int, playtest::Noise>> victims;
        for (int player = 0; player < party_.size(); ++player) {
            if (player != attacker) victims.emplace_back(player, playtest::Noise(choices));
        }
        int attacks = 0;
        int frames = 0;
        for (; attacks < most_attacks && !choices.is_empty(); ++attacks) {
            party_[attacker].run([&] { peer->attack(); });
            const int noisy = choices.integer(-1, static_cast<int>(victims.size()));
            frames += step(choices.integer(0, most_frames_between), noisy < 0 ? nullptr : &victims[noisy]);
        }
        for (const auto& [player, noise] : victims) party_[player].run([] { input().feed(FocusLostEvent{}); });
        party_[attacker].run([&] {
            peer.reset();
            // What is shared for good goes back to how it was, so that an input does much the same on its own.
            session().set_room_properties(room_properties_);
            session().set_own_properties(own_properties_);
        });
        const int frames_due = round_to_int(static_cast<float>(attacks) / most_attacks_a_second / frame_time);
        step(std::max(frames_after, frames_due - frames));
    }

private:
    int step(int frames, std::pair<int, playtest::Noise>* noisy = nullptr) {
        for (int frame = 0; frame < frames; ++frame) {
            if (noisy) party_[noisy->first].run([&] { noisy->second.make(); });
            party_.step();
            check();
        }
        return frames;
    }

    void check() {
        if (std::vector<std::string> errors = party_.take_errors(); !errors.empty()) fail(errors);
        // Only the errors are kept for the whole run.
        party_.each([&](int player) { party_[player].log().others.clear(); });
    }

    support::Party party_;
    PropertyTable room_properties_;
    PropertyTable own_properties_;
};

std::optional<Level> level;

}  // namespace

/// Takes `--master` out, and puts these before the options given. Inputs are long from the start: as the level's state
/// carries over, short ones keep finding something new, which would hold the length down for good.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::array defaults{std::string("-len_control=0"), std::string("-max_len=1024")};
    static std::vector<char*> arguments{**argv};
    for (std::string& option : defaults) arguments.push_back(option.data());
    for (char* given : std::span(*argv + 1, *argv + *argc)) {
        if (std::string_view(given) == "--master") {
            attacker = 0;
        } else {
            arguments.push_back(given);
        }
    }
    *argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        if (const std::string damage = level ? level->damage() : ""; !level || !damage.empty()) {
            if (level) fmt::print(stderr, "The level is loaded anew, as {}\n", damage);
            level.reset();
            level.emplace();
        }
        InputChoices choices(data, size);
        level->attack(choices);
    } catch (const std::exception& problem) {
        fail({problem.what()});
    }
    return 0;
}
