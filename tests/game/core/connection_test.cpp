/*
 * Connects several players, brings them into rooms and checks what mp shows each of them there.
 * Lobby does the waiting: connect starts a connection and awaits its success, while ask sends a
 * request, awaits its outcome and then the level. A lambda passed to run or each is carried out
 * for one player, whose state it sees.
 */
#include "game/network/connection/connection.h"

#include "engine/net/session.h"
#include "engine/scene/scenes.h"
#include "game/core/game_manager.h"
#include "game/core/notice.h"
#include "game/core/settings/save_load.h"
#include "support/match.h"

namespace game {
namespace {

Multijugador& connection() {
    return *Multijugador::instancia;
}

/// Players who have just started the game, whose level is a bare match.
class Lobby : public support::OnlineStage {
public:
    explicit Lobby(int players) : OnlineStage({.players = players}) {
        assets().add_file("scenes/level.yaml", support::match_scene());
        load("[include: lasting]");
        for (int player = 0; player < players; ++player) connect(player);
    }

    void connect(int player) {
        (*this)[player].run([] {
            SaveLoad::isMultiplayer = true;
            SaveLoad::nombre = "Ana";
            connection().Conectar();
        });
        await(player, [] { return connection().exitoAlConectar; });
    }

    void await(int player, const std::function<bool()>& done) {
        // EXPECT, not ASSERT: a wait that runs out is recorded and the caller goes on.
        EXPECT_TRUE(run_until([&] { return (*this)[player].run(done); }, 20)) << "player " << player;
    }

    /// Whether the request led into a room, and then into its level.
    bool ask(int player, const std::function<void()>& request) {
        (*this)[player].run(request);
        await(player, [] { return connection().exitoAlUnirse || connection().falloAlUnirse; });
        if (!(*this)[player].run([] { return connection().exitoAlUnirse; })) return false;
        // mp can still be null at this point, and the comparison of names waits until it carries
        // the nickname of this session.
        await(player, [] { return !scenes().is_loading() && mp && mp->playerName == session().nickname(); });
        return true;
    }
};

void quick_match() {
    connection().CrearUniserPartida();
}

TEST(Connection, QuickMatchSharesALevelAndSurvivesTheMaster) {
    Lobby lobby(3);
    lobby.each([](int) { SaveLoad::dificultad = 4; });
    // One after another, each in the level before the next asks, which makes player 0 the master.
    for (int player = 0; player < 3; ++player) ASSERT_TRUE(lobby.ask(player, quick_match));
    ASSERT_TRUE(lobby.run_until_all([] { return mp->PlayerNumber() == 3; }));
    const int layout = lobby[0].run([] { return mp->randomIndex; });
    lobby.each([&](int player) {
        // The 4 set above is not used by a quick match; the named room in the next test does take
        // it.
        EXPECT_EQ(mp->dificultad, 2);
        EXPECT_EQ(mp->randomIndex, layout);
        EXPECT_EQ(mp->IsMasterClient(), player == 0);
        EXPECT_EQ(ShownName(mp->playerName), "Ana");
        EXPECT_EQ(mp->GetPlayerByName(mp->playerName), mp->jugador);
    });

    lobby.quit(0);
    lobby.await(1, [] { return mp->IsMasterClient() && mp->PlayerNumber() == 2; });
}

TEST(Connection, ANamedRoomCarriesItsSettingsAndItsLimit) {
    Lobby lobby(3);
    const auto join = [] { connection().UnirsePartida("ward"); };
    // There is no such room yet, so the request has to fail rather than create one.
    EXPECT_FALSE(lobby.ask(1, join));
    ASSERT_TRUE(lobby.ask(0, [] {
        SaveLoad::nombreSala = "ward";
        SaveLoad::dificultad = 4;
        // With sala 1 the room takes two players: player 1 gets in and player 2 is refused.
        SaveLoad::sala = 1;
        connection().CrearSala();
    }));
    lobby.await(2, [] { return connection().AvailableRoom("ward"); });
    ASSERT_TRUE(lobby.ask(1, join));
    EXPECT_EQ(lobby[1].run([] { return mp->dificultad; }), 4);
    EXPECT_FALSE(lobby.ask(2, join));
    lobby.await(2, [] { return !connection().AvailableRoom("ward"); });
}

TEST(Connection, ALostConnectionIsAFailureAndAnotherRoomCanBeJoined) {
    Lobby lobby(1);
    lobby[0].run([] { connection().Desconectar(); });
    lobby.run_for(1);
    // A disconnection that was asked for does not count as a failure.
    lobby[0].run([] {
        EXPECT_FALSE(connection().falloAlConectar);
        connection().Desconectar();
        EXPECT_FALSE(connection().abortar) << "nothing was connected";
    });
    lobby.connect(0);
    ASSERT_TRUE(lobby.ask(0, quick_match));

    lobby.set_reachable(0, false);
    // Losing the network inside a room has to raise the failure and leave isJoiningOrCreating
    // cleared.
    lobby.await(0, [] { return connection().falloAlConectar && !connection().isJoiningOrCreating; });
    lobby.set_reachable(0, true);
    lobby.run_for(1);
    lobby[0].run([] { scenes().load_now("lasting"); });
    lobby.connect(0);
    EXPECT_TRUE(lobby.ask(0, quick_match));
}

TEST(Connection, ATakenNicknameIsDrawnAgain) {
    Lobby lobby(2);
    for (int player = 0; player < 2; ++player) {
        // The same seed makes both draw the same nickname; the constructor had already connected
        // them, so they connect again.
        lobby[player].run([] { world().random() = Random(7); });
        lobby.connect(player);
    }
    const auto nickname = [&](int player) { return lobby[player].run([] { return session().nickname(); }); };
    // Without this clash the rest would prove nothing.
    ASSERT_EQ(nickname(0), nickname(1));
    EXPECT_TRUE(lobby.ask(0, [] {
        SaveLoad::nombreSala = "ward";
        connection().CrearSala();
    }));
    EXPECT_TRUE(lobby.ask(1, [] { connection().UnirsePartida("ward"); }));
    EXPECT_NE(nickname(0), nickname(1));
    lobby.await(0, [] { return mp->PlayerNumber() == 2; });
}

TEST(Connection, WildRoomPropertiesAndAnUnknownCharacterFallBack) {
    support::OnlineStage party({.players = 1});
    // One value is beyond the range and the other has the wrong type; the match starts with
    // difficulty 2 and layout 0 instead.
    party.join(0, {.properties = {{"D", 9}, {"R", "three"}}});
    party.each([](int) {
        SaveLoad::isMultiplayer = true;
        SaveLoad::lastSelectCharacter = 77;
    });
    party.load(support::match_scene());
    party.each([](int) {
        EXPECT_TRUE(mp->jugador);
        EXPECT_EQ(std::tuple(mp->dificultad, mp->randomIndex, mp->playerScape), std::tuple(2, 0, 0));
    });
}

}  // namespace
}  // namespace game
