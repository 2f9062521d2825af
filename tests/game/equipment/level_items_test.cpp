/*
 * Loads the real level and checks that it can be finished and read. For the difficulties and both
 * sets of copy counts, enough of the needed items must lie in the area open before they are
 * needed; in the different layouts, copies must lie apart and within reach. load_level prepares
 * the scene, and the helpers then search it for nameId copies, so they work only after it has run.
 * The remaining tests walk the player past the tutorial cards and look for text that does not fit
 * in the available languages.
 */
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "game/core/object_pool.h"
#include "game/core/placement.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/items/name_id.h"
#include "game/network/relays/simulate_view.h"
#include "game/player/controller.h"
#include "game/world/machines/fuel.h"
#include "game/world/machines/fuse_box.h"
#include "game/world/props/notes.h"
#include "support/hands.h"
#include "support/items.h"
#include "support/match.h"
#include "support/player.h"

namespace game {
namespace {

using namespace support;

/// The part of the building that is open before the item is needed.
struct Need {
    int id;
    int count;
    // Opposite corners of an upright box in world space; a copy lying exactly on a face still
    // counts.
    Vec3 min;
    Vec3 max;
};

// Reads the fuse and fuel totals from the loaded scene, so the level must be loaded first. The
// counts then follow the machines if their settings change.
std::vector<Need> needs_of_this_match() {
    const int fuses = world().root().get_in_children<fusible>()->maxFuse;
    const int cans = world().root().get_in_children<GeneratorGas>()->MaxGas + 1;  // one for the second generator
    return {
        {item::lockpick, 1, {-62, 0, 3}, {-34, 6, 27}},       {item::battery, 1, {-32, -6.6F, 0}, {32, 0, 50}},
        {item::fuel_can, cans, {-32, -6.6F, 0}, {32, 6, 50}}, {item::fuse, fuses, {-32, -6.6F, 0}, {32, 6, 50}},
        {item::valve_handle, 1, {-32, 6.4F, 0}, {4, 12, 50}}, {item::keycard, 1, {4, 6.4F, 0}, {20, 12, 12}},
        {item::key, 1, {20, 6.4F, 0}, {32, 12, 12}},          {item::code_drive, 1, {4, 6.4F, 18}, {18, 12, 32}},
    };
}

// The order matters: the difficulty is set before the load, while the layout and the counts live
// on objects that the load creates. Both must be written before the first step, and the steps then
// let the pool settle.
void load_level(support::Stage& stage, int layout, int difficulty, bool online_counts) {
    SaveLoad::dificultad = difficulty;
    scenes().load_now("level");
    mp->randomIndex = layout;
    for (TypeObjectPool& group : mp->pool->get<PoolObject>()->objetos) {
        // Two types are called Stage here, the pool's and the test's, so both are written with
        // their namespace.
        for (game::Stage& floor : group.stages) {
            // Lets this offline stage put out the number of copies that an online match would
            // have.
            if (online_counts) floor.ObjPorDificultadOffline = floor.ObjPorDificultadOnline;
        }
    }
    stage.step(3);
}

std::vector<Ref<nameId>> copies_on_show() {
    std::vector<Ref<nameId>> copies = world().root().all_in_children<nameId>();
    // The search also returns copies that are switched off, and one under an inactive parent is
    // just as absent for the player.
    std::erase_if(copies, [](const auto& copy) { return !copy->object().is_active_in_scene(); });
    return copies;
}

int count_in_time(const Need& need) {
    return std::ranges::count_if(copies_on_show(), [&](const Ref<nameId>& copy) {
        const Vec3 place = copy->object().position();
        // Clamping leaves a point unchanged only if it is already inside the box. A battery at
        // height 1 would be clamped to 0, differ from its place and not be counted.
        return copy->id == need.id && glm::clamp(place, need.min, need.max) == place;
    });
}

/// A player can stand somewhere from which the pick-up ray hits it.
bool can_be_taken(const Object& item) {
    constexpr float eye_height = 3.15F, reach = 3.5F;
    // Twelve bearings on two rings give 24 places to try. For an item level with the feet, the eye
    // is about 3.45 from its centre on the near ring, just within reach, but 3.84 on the far one.
    // The far ring helps with raised items: at 0.8 above the floor the distance is about 3.2.
    for (const float range : {1.4F, 2.2F}) {
        for (float bearing = 0; bearing < 360; bearing += 30) {
            const Vec3 beside = item.position() + from_euler({0, bearing, 0}) * Vec3(0, -0.8F, range);
            const std::optional<Vec3> feet = navigation().sample(beside, 1.6F);
            // No floor nearby, or a floor more than half a unit above the item, such as the top of
            // the furniture it lies under, is no fair place to stand.
            if (!feet || feet->y > item.position().y + 0.5F) continue;
            const Vec3 eye = *feet + Vec3(0, eye_height, 0);
            const auto hit = cast_ray(eye, item.position() - eye, reach, mp->controller().layerPickUp);
            // The first thing hit must be the item itself; a wall or a neighbouring item in front
            // of it makes this place fail.
            if (hit && &hit->object() == &item) return true;
        }
    }
    return false;
}

GAME_TEST(LevelItems, EveryMatchHasWhatTheWayOutNeedsBeforeItIsNeeded) {
    support::Stage stage;
    // Which copies are present does not depend on the layout, so the layouts can take turns.
    int layout = 0;
    for (int difficulty = 0; difficulty < difficulty_count; ++difficulty) {
        for (const bool online : {false, true}) {
            // Each load moves on to the next layout and wraps round when they run out.
            load_level(stage, layout++ % layout_count, difficulty, online);
            for (const Need& need : needs_of_this_match()) {
                EXPECT_GE(count_in_time(need), need.count) << "item " << need.id << ", difficulty " << difficulty;
            }
        }
    }
}

GAME_TEST(LevelItems, EachCopyLiesApartAndInReachInEveryLayout) {
    support::Stage stage;
    for (int layout = 0; layout < layout_count; ++layout) {
        SCOPED_TRACE(layout);
        load_level(stage, layout, 0, true);
        const auto copies = world().root().all_in_children<nameId>();
        // Copies that this match left out are switched on too, so their places are checked as
        // well.
        for (const Ref<nameId>& copy : copies) copy->object().set_active(true);
        stage.step(2);
        for (const Ref<nameId>& copy : copies) {
            const Object& item = copy->object();
            const auto crowds_it = [&](const auto& other) {
                return distance(item.position(), other->object().position()) < 0.9F;
            };
            // Copies that do not hang directly under the pool, and the keycard, must not be
            // reachable yet. The comparison below works both ways, so finding one of them within
            // reach is also a failure.
            const bool shut_away = item.parent() != mp->pool || copy->id == item::keycard;
            // Each copy is at distance 0 from itself, so a count of 1 means that no other lies
            // closer than 0.9.
            EXPECT_EQ(std::ranges::count_if(copies, crowds_it), 1) << item.name;
            EXPECT_EQ(can_be_taken(item), !shut_away) << item.name;
            // The kind and the view number together must lead back to this very copy; two copies
            // sharing both would fail here.
            EXPECT_EQ(pooled_copy(copy->id, item.get<SimulateView>()->idView), copy) << item.name;
        }
    }
}

GAME_TEST(LevelItems, TheFirstStepsBringTheirLessons) {
    support::Stage stage;
    Hands hands([&] { stage.step(); });
    scenes().load_now("level");
    stage.step();
    // The player has to break free first, before the movement lesson is expected.
    ASSERT_TRUE(break_free(hands, [&] { stage.step(); }));
    EXPECT_TRUE(stage.run_until([&] { return stage.object("/Hud/Tutorials/Move").is_active(); }));
    EXPECT_FALSE(stage.object("/Hud/Tutorials/Stealth").is_active());
    // This place calls for the stealth card while the first card is still up, so it has to wait
    // its turn.
    place_player({-29, 0, 15}, 90);
    stage.run_for(0.2F);
    EXPECT_FALSE(stage.object("/Hud/Tutorials/Stealth").is_active()) << "one card at a time";
    EXPECT_TRUE(stage.run_until([&] { return stage.object("/Hud/Tutorials/Stealth").is_active(); }, 20));
}

GAME_TEST(LevelItems, EachMoveOnTheWayOutIsTaughtWhereItIsFirstMet) {
    struct Stop {
        Vec3 place;
        float yaw;
        std::string card;
    };
    // In front of the corridor's barricade, and on the terrace at the top of the alley's climb, facing the ledge.
    const Stop stops[] = {{{21, 0, 29}, 180, "Vault"}, {{29, 3.2F, -28.3F}, 160, "Ledge"}};
    support::Stage stage;
    Hands hands([&] { stage.step(); });
    scenes().load_now("level");
    stage.step();
    ASSERT_TRUE(break_free(hands, [&] { stage.step(); }));
    const auto card_is_up = [&] {
        return std::ranges::any_of(stage.object("/Hud/Tutorials").children(), &Object::is_active);
    };
    // Cards that wait their turn come up one after another.
    const auto all_cards_gone = [&] {
        for (int card = 0; card < 8; ++card) {
            // The cards are gone only if none follows within half a second. Otherwise another one
            // was waiting, and the wait starts again, up to eight times.
            if (stage.run_until(std::not_fn(card_is_up), 30) && !stage.run_until(card_is_up, 0.5F)) return true;
        }
        return false;
    };
    for (const Stop& stop : stops) {
        // A clear screen ensures that the card seen next comes from this stop and was not left
        // over from the way here.
        ASSERT_TRUE(all_cards_gone());
        place_player(stop.place, stop.yaw);
        EXPECT_TRUE(stage.run_until([&] { return stage.object("/Hud/Tutorials/" + stop.card).is_active(); }, 1))
            << stop.card;
    }
}

GAME_TEST(LevelItems, NotesAndLessonsFitInEveryLanguage) {
    support::Stage stage;
    for (int language = 0; language < std::ssize(language_codes); ++language) {
        scenes().load_now("level");
        SaveLoad::idioma = language;
        stage.step();
        // Shows the whole set of cards at once, so that the fault search below also covers cards
        // that play would show one at a time.
        for (const auto& card : stage.object("/Hud/Tutorials").children()) card->set_active(true);
        for (const Ref<Notas>& note : stage.object("/Items").all_in_children<Notas>()) {
            note->object().send("Interactuar");
            EXPECT_THAT(text_faults(), testing::IsEmpty()) << note->object().name;
        }
        for (const Item& record : Inventory::datos().listaObjetos) {
            // The descriptions go through the real description field one after another, because
            // fitting depends on its size and font.
            mp->iv->descripcion->set_text(localized(record.descripcion));
            EXPECT_FALSE(mp->iv->descripcion->overflows() || mp->iv->descripcion->lacks_glyph()) << record.name;
        }
    }
}

}  // namespace
}  // namespace game
