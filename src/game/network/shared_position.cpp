#include "game/network/shared_position.h"

#include "engine/scene/describe.h"
#include "game/network/peer_checks.h"

namespace game {

DESCRIBE(SharedPosition);

void SharedPosition::read_record(RecordReader& record) {
    Vec3 target{0};
    if (record.read(target) && is_in_range(target, "a position record") && target != object().position()) {
        restart("slide_to", slide_to(target));
    }
}

Routine SharedPosition::slide_to(Vec3 target) {
    constexpr float duration = 0.15F;  // a little over the time between two records, so that it never waits for one
    return tween(duration,
                 [this, from = object().position(), target](float t) { object().set_position(lerp(from, target, t)); });
}

}  // namespace game
