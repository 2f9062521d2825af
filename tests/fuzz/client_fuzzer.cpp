/*
 * Lets the fuzzer's input play the server and aborts when the client's state contradicts a notice
 * it has just handed out. One client connects again and again until the input is used up, so state
 * left from one connection meets the next. All the links draw on the same source.
 */
#include <cstdlib>

#include "fuzz/message_source.h"
#include "rooms/client/client.h"
#include "rooms/protocol/codec.h"

namespace rooms::testing {
namespace {

/// A server that may behave for its first notices, and then says whatever the fuzzer likes.
class HostileLink : public Link {
public:
    explicit HostileLink(MessageSource& source) : source_(source) {
        const RoomState room{.name = "cellar", .max_players = 4, .master = 1, .players = {{1, "Ana"}, {2, "Bo"}}};
        opening_ = {Welcome{}, RoomJoined{false, 2, room}};
        // Keeps none, one or both of the notices, so the input also decides how far a proper start
        // gets.
        opening_.resize(source.below(opening_.size() + 1));
    }

    std::optional<Bytes> receive() override {
        // The opening is sent even if the input has run out meanwhile.
        if (spoken_ < opening_.size()) return encode_notice(opening_[spoken_++]);
        if (ended()) return std::nullopt;
        return source_.notice();
    }

    void send(const Bytes&, Delivery) override {}
    bool ended() const override { return source_.is_empty(); }
    Seconds round_trip() const override { return {}; }

private:
    MessageSource& source_;
    std::vector<Notice> opening_;
    std::size_t spoken_ = 0;
};

/// What the client promises its user, however the server behaves.
bool is_consistent(const Client& client, const Notice& notice) {
    const RoomState* room = client.room();
    // Whoever is in a room must know its own player, and the master must be among the members.
    if (room && !(client.local_player() && room->find(room->master))) return false;
    const Overloaded checks{
        [&](const Called& call) { return room && room->find(call.sender); },
        [&](const PlayerPropertiesSet& set) { return room && room->find(set.player); },
        [&](const Spawn& spawn) { return client.owner_of(spawn.view) != nullptr; },
        [&](const ViewClaimed& claim) { return client.owner_of(claim.view) != nullptr; },
        [](const auto&) { return true; },
    };
    return std::visit(checks, notice);
}

// The links refer to `source`, which outlives them: as a parameter, it is destroyed after the
// client that owns them.
void run(MessageSource source) {
    Client client([](std::string_view) {});
    while (!source.is_empty()) {
        client.connect(std::make_unique<HostileLink>(source), "Bo");
        while (const std::optional<Notice> notice = client.next()) {
            if (!is_consistent(client, *notice)) std::abort();
            if (source.below(32) == 1) client.send(LeaveRoom{});
        }
    }
}

}  // namespace
}  // namespace rooms::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rooms::testing::run({data, size});
    return 0;
}
