#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/scene/scenes.h"
#include "game/core/object_pool.h"
#include "game/core/placement.h"
#include "game/core/settings/save_load.h"
#include "game/equipment/items/name_id.h"
#include "game/network/relays/simulate_view.h"
#include "game/world/props/notes.h"
#include "support/hands.h"
#include "support/items.h"
#include "support/match.h"

namespace game {
namespace {

using namespace support;

/// The part of the building that is open before the item is needed.
struct Need {
    int id;
    int count;
    Vec3 min;
    Vec3 max;
};

const Need needs[] = {
    {item::lockpick, 1, {-62, 0, 3}, {-34, 6, 27}},     {item::fuel_can, 3, {-32, -6.6F, 0}, {32, 6, 50}},
    {item::fuse, 3, {-32, -6.6F, 0}, {32, 6, 50}},      {item::valve_handle, 1, {-32, 6.4F, 0}, {4, 12, 50}},
    {item::keycard, 1, {4, 6.4F, 0}, {20, 12, 12}},     {item::key, 1, {20, 6.4F, 0}, {32, 12, 12}},
    {item::code_drive, 1, {4, 6.4F, 18}, {18, 12, 32}}, {item::battery, 1, {-32, -6.6F, 0}, {32, 0, 50}},
};

void load_level(support::Stage& stage, int layout, int difficulty, bool online_counts) {
    scenes().load_now("level");
    mp->randomIndex = layout;
    mp->dificultad = difficulty;
    for (TypeObjectPool& group : mp->pool->get<PoolObject>()->objetos) {
        for (game::Stage& floor : group.stages) {
            if (online_counts) floor.ObjPorDificultadOffline = floor.ObjPorDificultadOnline;
        }
    }
    stage.step(3);
}

std::vector<Ref<nameId>> copies_on_show() {
    std::vector<Ref<nameId>> copies = mp->pool->all_in_children<nameId>();
    std::erase_if(copies, [](const auto& copy) { return !copy->object().is_active_in_scene(); });
    return copies;
}

GAME_TEST(LevelItems, EveryMatchHasWhatTheWayOutNeedsBeforeItIsNeeded) {
    support::Stage stage;
    for (int setting = 0; setting < 2 * difficulty_count; ++setting) {
        SCOPED_TRACE(setting);
        // Which copies are present does not depend on the layout, so the layouts can take turns.
        load_level(stage, setting % layout_count, setting / 2, setting % 2 != setting / layout_count % 2);
        for (const Need& need : needs) {
            const auto serves = [&](const Ref<nameId>& copy) { return copy->id == need.id; };
            const auto in_reach = [&](const Ref<nameId>& copy) {
                return serves(copy) &&
                       glm::clamp(copy->object().position(), need.min, need.max) == copy->object().position();
            };
            const auto copies = copies_on_show();
            EXPECT_GE(std::ranges::count_if(copies, in_reach), need.count) << need.id;
        }
    }
}

GAME_TEST(LevelItems, EachCopyHasASurfaceOfItsOwnInEveryLayout) {
    support::Stage stage;
    for (int layout = 0; layout < layout_count; ++layout) {
        load_level(stage, layout, 0, true);
        const auto copies = copies_on_show();
        EXPECT_EQ(copies.size(), mp->pool->all_in_children<nameId>().size());
        for (const Ref<nameId>& copy : copies) {
            const Object& item = copy->object();
            EXPECT_EQ(pooled_copy(copy->id, item.get<SimulateView>()->idView), copy) << item.name;
            for (const Ref<nameId>& other : copies) {
                if (other == copy) continue;
                EXPECT_GT(distance(item.position(), other->object().position()), 0.9F) << item.name;
            }
        }
    }
}

GAME_TEST(LevelItems, NotesAndLessonsFitInEveryLanguage) {
    support::Stage stage;
    for (int language = 0; language < std::ssize(language_codes); ++language) {
        scenes().load_now("level");
        SaveLoad::idioma = language;
        stage.step();
        for (const auto& card : stage.object("/Hud/Tutorials").children()) card->set_active(true);
        for (const Ref<Notas>& note : stage.object("/Items").all_in_children<Notas>()) {
            note->object().send("Interactuar");
            EXPECT_THAT(text_faults(), testing::IsEmpty()) << note->object().name;
        }
        for (const Item& record : Inventory::datos().listaObjetos) {
            mp->iv->descripcion->set_text(localized(record.descripcion));
            EXPECT_FALSE(mp->iv->descripcion->overflows() || mp->iv->descripcion->lacks_glyph()) << record.name;
        }
    }
}

}  // namespace
}  // namespace game
