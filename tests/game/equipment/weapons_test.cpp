/*
 * Fires, reloads, swaps and drops weapons, first alone on a Range and then between players online.
 * The Range tests follow the ammunition text, rounds in the weapon before the slash and spare ones
 * after it, along with the number of noises and the marks left by hits. Their numbers build on one
 * another, so an extra shot early in a test changes the later expectations. The online tests
 * compare what one player does with what the other one sees.
 */
#include "armoury.h"
#include "engine/net/net_view.h"
#include "engine/render/camera.h"
#include "game/core/settings/save_load.h"
#include "game/enemy/health.h"
#include "game/equipment/inert.h"
#include "game/equipment/items/name_id.h"
#include "game/equipment/weapons/weapon_pickup.h"
#include "game/network/player_actions.h"

namespace {

using namespace armoury;
using support::held;
using support::pooled;

// The item id under which held() counts the spare pistol cartridges.
constexpr int pistol_ammo = 4;

float field_of_view() {
    return Camera::main()->field_of_view;
}

/// What player 0 holds, as player 1 sees it.
int seen_in_hand(support::OnlineMatch& party) {
    return party[1].run([] { return mp->GetPlayerByName(support::Party::nickname(0))->get<AnimPun>()->actualWeapon; });
}

GAME_TEST(Weapons, APistolFiresAtItsRateRunsDryAndReloadsWhatThereIs) {
    Range range;
    range.take("Pistol");
    EXPECT_EQ(range.ammo(), "6/0");
    // No time passes after the first pull, so the second comes too early for the fire rate, and
    // only one of the six rounds is spent.
    range.fire(0);
    range.fire(1);
    EXPECT_EQ(range.ammo(), "5/0");
    EXPECT_EQ(loose("stone"), 1);
    range.run_for(0.7F);
    EXPECT_EQ(loose("stone"), 0);

    support::place_player({0, 0, 0}, 180);
    // Five rounds are left for seven pulls. The last two make no noise, which leaves six noises in
    // all, and with no spare rounds they do not start a reload either.
    for (int i = 0; i < 7; ++i) range.fire(0.4F);
    EXPECT_EQ(range.ammo(), "0/0");
    EXPECT_EQ(range.noises, 6);
    EXPECT_FALSE(weapon().recargando);

    range.take("Cartridges");
    range.fire(1);  // an empty gun reloads instead
    // This pull falls into the reload, so all eight new rounds end up in the pistol and the noise
    // count stays at six.
    range.fire(1);
    EXPECT_EQ(range.ammo(), "8/0");
    EXPECT_EQ(range.noises, 6);
}

GAME_TEST(Weapons, AnAutomaticKeepsItsRateUnderAHeldTriggerAndDoesNotReloadItself) {
    Range range;
    range.take("Cartridges");
    range.take("Pistol");
    weapon().typeShoot = TypeShoot::Automatic;
    const auto shows_fire_after = [&](float duration) {
        // Pulls the trigger anew on every step, as a held button does. The extra pull after the
        // loop means that the animation flag is read straight after a pull.
        for (const auto end = now() + duration; now() < end; range.step()) eventos->shoot.raise();
        eventos->shoot.raise();
        return weapon().anim->get_bool("fire");
    };
    // Two and a half intervals hold three shots, at 0, 1 and 2 intervals, which takes six rounds
    // down to three.
    EXPECT_TRUE(shows_fire_after(2.5F * weapon().fireRate));
    EXPECT_EQ(range.ammo(), "3/8");
    EXPECT_FALSE(shows_fire_after(4));
    // The spare eight stay untouched although the trigger is held long after the last round.
    EXPECT_EQ(range.ammo(), "0/8");
    EXPECT_EQ(range.noises, 6);
}

GAME_TEST(Weapons, AShotgunLoadsShellByShellUntilItIsFullOrThereAreNoMore) {
    Range range;
    range.take("Shells");
    range.take("Shotgun");
    range.fire();
    range.tap("recargar", 0.7F);
    // Five shells remain after the shot, and 0.7 seconds is enough to load one of them.
    EXPECT_EQ(range.ammo(), "2/3");
    // A pull during loading does not fire: there are still five shells, now four in the gun, which
    // is full, and one spare.
    range.fire(2.5F);
    EXPECT_EQ(range.ammo(), "4/1");
    range.fire();
    range.fire();
    range.tap("recargar", 2);
    // Two shots leave 2/1, and the one spare shell ends the reload before the gun is full.
    EXPECT_EQ(range.ammo(), "3/0");
    EXPECT_FALSE(weapon().recargando);
}

GAME_TEST(Weapons, AimingZoomsAndEndsWithAReloadOrADrop) {
    Range range;
    range.take("Cartridges");
    range.take("Pistol");
    range.tap("apuntar", 0.6F);
    EXPECT_TRUE(player().is_aiming());
    EXPECT_LT(field_of_view(), 50);
    range.tap("recargar", 0.1F);
    // The reload has ended the aiming, and this tap comes while it is still running, so it must
    // not start the aiming again.
    range.tap("apuntar", 2);
    EXPECT_FALSE(player().is_aiming());

    range.tap("apuntar", 0.6F);
    range.tap("soltar", 1);
    EXPECT_FALSE(player().is_aiming());
    // The view has to return to its normal 60 after the drop, not just lose the aiming flag.
    EXPECT_NEAR(field_of_view(), 60, 0.1);
}

GAME_TEST(Weapons, BulletsWoundFromAfarAndThePipeOnlyWithinReach) {
    Range range;
    const EnemyHealth& target = range.get<EnemyHealth>("/Target");
    support::place_player({0, 0, 0}, 90);
    range.take("Pistol");
    range.fire();
    EXPECT_EQ(target.Health, 80);
    EXPECT_EQ(loose("blood"), 1);

    SaveLoad::blood = false;
    range.take("Pipe");
    EXPECT_EQ(range.ammo(), "");
    // From the starting point the target is beyond the pipe's reach, so its health stays at 80.
    range.fire();
    EXPECT_EQ(target.Health, 80);
    support::place_player({2.5F, 0, 0}, 90);
    range.fire(0.1F);
    EXPECT_EQ(target.Health, 80) << "the blow has not landed yet";
    // The blow lands between 0.1 and 0.4 seconds after the tap and takes 15.
    range.run_for(0.3F);
    EXPECT_EQ(target.Health, 65);
    // The mark from the earlier bullet is gone by now, and with blood turned off the pipe adds
    // none.
    EXPECT_EQ(loose("blood"), 0);
}

GAME_TEST(Weapons, AnotherWeaponReplacesTheOneInHandWhichKeepsItsCartridges) {
    Range range;
    range.take("Pistol");
    range.fire();
    range.take("SparePistol");
    // A second pistol is refused while one is in hand, so it stays in the world.
    EXPECT_TRUE(pooled("SparePistol").is_active());

    range.take("Shotgun");
    EXPECT_EQ(range.ammo(), "2/0");
    EXPECT_TRUE(pooled("Pistol").is_active());
    EXPECT_LT(length(pooled("Pistol").position()), 6);
    // Five boxes of eight would make 40, but the spare cartridges stop at 32.
    for (int i = 0; i < 5; ++i) range.take("Cartridges");
    EXPECT_EQ(held(pistol_ammo), 32);

    range.tap("soltar", 1);
    EXPECT_EQ(range.ammo(), "");
    EXPECT_FALSE(range.hands.can_reach("dispararDerecha"));
    range.take("Pistol");
    // The dropped pistol has kept its five rounds; only the spare ones are counted with the
    // player.
    EXPECT_EQ(range.ammo(), "5/32");
}

TEST(Weapons, OthersSeeTheWeaponInHandAndItsShots) {
    support::OnlineMatch party(2, scene);
    support::Hands hands(party[0], [&] { party.step(); });
    // With room for two weapons, the pistol joins the shotgun instead of replacing it, and the one
    // taken last is in hand.
    party[0].run([] { player().pwm->maxWeapon = 2; });
    for (const char* name : {"Shotgun", "Pistol"}) {
        party[0].run([&] { support::take(name); });
        party.run_for(1);
    }
    EXPECT_EQ(seen_in_hand(party), HeldObjectId::pistol);
    hands.tap("dispararDerecha");
    // The flash is looked for in player 1's world, where nobody fired.
    EXPECT_TRUE(party.run_until([&] { return party[1].run([] { return bool(world().find_named("Flash")); }); }, 1));

    hands.hit(Key::Right);
    party.run_for(1.5F);
    EXPECT_EQ(seen_in_hand(party), HeldObjectId::shotgun);
    hands.tap("soltar");
    party.run_for(1);
    // Dropping the shotgun brings the remaining pistol back into the hand.
    EXPECT_EQ(seen_in_hand(party), HeldObjectId::pistol);
    EXPECT_TRUE(party[1].run([] { return pooled("Shotgun").is_active(); }));
    hands.tap("soltar");
    party.run_for(1);
    EXPECT_EQ(seen_in_hand(party), HeldObjectId::nothing);
}

TEST(Weapons, OfTwoPistolsClaimedAtOnceTheSecondIsFreeAgainForEveryone) {
    support::OnlineMatch party(2, scene);
    // The second claim goes out before the first is answered, when the hand still looks empty.
    // Once the answers are in, the spare must be active and without an owner for both players.
    party[0].run([] {
        support::take("Pistol");
        support::take("SparePistol");
    });
    party.run_for(1);
    party.each([](int) {
        EXPECT_FALSE(pooled("Pistol").is_active());
        EXPECT_TRUE(pooled("SparePistol").is_active());
        EXPECT_EQ(pooled("SparePistol").get<nameId>()->owner, "");
    });
}

TEST(Weapons, AWeaponWithItsOwnViewGoesToTheFirstHonestClaim) {
    support::OnlineMatch party(2, R"(
- name: Rack
  template: items/pipe
  NetView:
  nameId: {id: 99, type: Important}
  PickUpWeapon: {escala: 0.5, tiempoEscala: 0.2})");
    party[1].run([] {
        // Player 1 calls in player 0's name, so neither of them may end up with the weapon.
        world().find("/Rack")->get<NetView>()->call("PickUp", SendTarget::AllViaServer, support::Party::nickname(0));
    });
    party.run_for(0.5F);
    party.each([](int) {
        EXPECT_EQ(player().weaponCount, 0);
        EXPECT_EQ(world().find("/Rack")->local_scale().x, 1.5F);
        // Now both reach for it at the same moment, and just one weapon may be carried between
        // them.
        world().find("/Rack")->get<PickUpWeapon>()->Interactuar();
    });
    party.run_for(1);
    int carried = 0;
    party.each([&](int) { carried += player().weaponCount; });
    EXPECT_EQ(carried, 1);
}

GAME_TEST(Weapons, InertEquipmentLoadsAndTheGlassesRemoveThemselves) {
    support::Stage stage(R"(
- name: Kit
  PlayerGlassesManager: {typeGlasses: [{camara: ., baterias: 2}], onCam: camera/on}
  PlayerGrenadeManager: {grenades: [.], Ammo: [1, 3]}
  GrenadeController:
  GrenadeMovement:
  ThorwMovement:)");
    stage.step(2);
    // The glasses component takes itself off the object within the first two steps, while the
    // grenade component stays.
    EXPECT_FALSE(stage.object("/Kit").get<PlayerGlassesManager>());
    EXPECT_TRUE(stage.object("/Kit").get<Granadas::PlayerGrenadeManager>());
}

}  // namespace
