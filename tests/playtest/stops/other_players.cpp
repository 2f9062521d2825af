/*
 * Shows how other clients look to the visitor. A party of three joins the visitor's session, and
 * code run in one of them acts on that client's own game, while the pictures come from the
 * visitor's. Time must pass for everybody together, so waiting goes through one loop that steps
 * the party and the visitor in turn.
 */
#include "engine/net/session.h"
#include "game/core/game_manager.h"
#include "game/network/player_actions.h"
#include "game/network/spawn_cells.h"
#include "game/player/health.h"
#include "game/player/seated_opening.h"
#include "playtest/tour.h"
#include "support/guest.h"
#include "support/player.h"

namespace {

using namespace game;
using support::Hands;

constexpr int companions = 3;

/// The visitor in the cell corridor, facing three other clients who each play another character.
class Company {
public:
    explicit Company(playtest::Visit& visit) : visit_(visit), party_({.players = companions}) {
        support::enter_level_as_guest(party_, [this] { visit_.step(); });

        support::place_player({-59, 0, 15}, 90, 5);
        // The three stand 8 units ahead of the visitor and face him, at z 13.4, 15 and 16.6, so
        // the middle one is straight in front.
        party_.each([](int player) { support::place_player({-51, 0, 13.4F + 1.6F * player}, 270); });
        run_for(2);
    }

    // Runs before party_ is destroyed, so the session ends while the other clients still exist.
    ~Company() { session().disconnect(); }

    support::Party& party() { return party_; }
    // These hands act in another client, but their waiting advances everybody by a frame, so that
    // the clients keep pace.
    Hands hands_of(int player) {
        return {party_[player], [this] { run_for(support::frame_60); }};
    }

    void photograph_after(float seconds, const std::string& name) {
        run_for(seconds);
        visit_.photograph("player_others_" + name);
        // Errors of the other clients are passed on to the log here, since the visitor's own log
        // wouldn't hold them.
        for (const std::string& error : party_.take_errors()) log::error("{}", error);
    }

private:
    void run_for(float seconds) {
        // Time is rounded to whole frames, so a wait of less than half a frame does nothing.
        for (int frame = round_to_int(seconds / support::frame_60); frame > 0; --frame) {
            party_.step();
            visit_.step();
        }
    }

    playtest::Visit& visit_;
    support::Party party_;
};

}  // namespace

TOUR_STOP(captive) {
    Company company(visit);
    // Inside run(), mp is the second client's. The cell number is returned because it means the
    // same on both sides, which an object of that client would not.
    const int cell = company.party()[1].run([] {
        const int own = mp->jugador->get<RoomControl>()->indexPoint;
        const Object& chair = mp->rooms[own]->object();
        chair.get<Sit>()->Accion();
        support::place_player(chair.position(), chair.angles().y);
        return own;
    });
    // Here mp is the visitor's again, so this is his own copy of that chair.
    const Object& chair = mp->rooms[cell]->object();
    support::place_player(chair.point_to_world({1.2F, 0, 4}), chair.angles().y + 197, 15);
    company.photograph_after(7, "seated");
}

TOUR_STOP(other_players) {
    Company company(visit);
    Hands walker = company.hands_of(0);
    Hands sneaker = company.hands_of(1);
    // Tapped before the stick is pushed so that this one sneaks, and again afterwards to stand up
    // for the next pictures.
    sneaker.tap("agacharse");
    const Hands::Finger walking = support::push_stick(walker, {0, 1});
    const Hands::Finger sneaking = support::push_stick(sneaker, {0, 1});
    company.photograph_after(0.9F, "walking");
    walker.release(walking);
    sneaker.release(sneaking);
    sneaker.tap("agacharse");

    company.party().each([](int player) {
        // Indexed by player, so it needs an entry for each companion.
        constexpr std::array held{HeldObjectId::shotgun, HeldObjectId::camera, HeldObjectId::pistol};
        AnimPun::animPun->SetGunOrCam(held[player]);
    });
    company.photograph_after(2, "armed");
    company.party().each([](int) { AnimPun::animPun->SetShoot(); });
    company.photograph_after(0.13F, "firing");

    company.party()[1].run([] { mp->ph->Damage(PlayerHealth::fatal_wounds); });
    company.photograph_after(2.7F, "dying");
}
