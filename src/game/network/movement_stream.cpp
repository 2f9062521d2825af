/*
 * Sends a player's movement as records and eases copies towards the last one accepted. Reading
 * only stores a record; update applies it over the following frames, so motion stays smooth
 * between arrivals. write_record and read_record must keep the same order of fields.
 */
#include "game/network/movement_stream.h"

#include "engine/net/net_view.h"
#include "engine/scene/describe.h"
#include "game/core/settings/save_load.h"
#include "game/network/peer_checks.h"
#include "game/player/controller.h"

namespace game {

DESCRIBE(SmoothSyncMovement, FIELDS(SmoothingDelay));
DESCRIBE(PlayerLag, FIELDS(RemotePlayerPosition));
DESCRIBE(SmoothPosRot, FIELDS(SmoothingDelay));

void SmoothSyncMovement::created() {
    if (!SaveLoad::isMultiplayer) return destroy_now();
    control_ = get<controlador>();
    if (!get<NetView>()) log::warning("SmoothSyncMovement on {} is not observed by a view", object().path());
}

void SmoothSyncMovement::write_record(RecordWriter& record) {
    const Animator& anim = *control_->anim;
    record.write(anim.get_float(body::gait), anim.get_float(body::horizontal), anim.get_float(body::vertical),
                 anim.get_float(body::run), object().position(), object().angles().y);
}

void SmoothSyncMovement::read_record(RecordReader& record) {
    constexpr std::string_view what = "a movement record";
    Record read;
    // The fields go into a local record first, so one that is incomplete or out of range leaves
    // the last good one in force.
    if (record.read(read.rotCaminar, read.hori, read.verti, read.run, read.CorrectPos, read.angle) &&
        is_in_range(read.CorrectPos, what) && is_in_range({read.rotCaminar, read.hori, read.verti}, what) &&
        is_in_range({read.run, read.angle, 0}, what)) {
        received_ = read;
    }
}

void SmoothSyncMovement::update() {
    if (!received_) return;
    // With a delay of 5 and a frame of 0.02 s the share is 0.1, a tenth of what remains. The clamp
    // keeps a frame longer than 0.2 s from overshooting.
    const float share = clamp01(delta_time() * SmoothingDelay);
    if (control_->transmitir && control_->transmitirPos) {
        object().set_position(lerp(object().position(), received_->CorrectPos, share));
    }
    if (control_->transmitir && control_->transmitirRot) {
        const Vec3 angles = object().angles();
        // The turn is taken as an angle, so going from 350 to 10 adds 20 instead of turning back
        // by 340.
        object().set_angles(angles + axis::up * delta_angle(angles.y, received_->angle) * share);
    }

    Animator& anim = *control_->anim;
    // The animator's values are eased whatever the transmitir switches say; those hold back just
    // the position and the yaw.
    const auto ease = [&](std::string_view name, float to) {
        anim.set_float(name, lerp(anim.get_float(name), to, share));
    };
    ease(body::gait, received_->rotCaminar);
    ease(body::horizontal, received_->hori);
    ease(body::vertical, received_->verti);
    ease(body::run, received_->run);
}

void PlayerLag::update() {
    constexpr float furthest = 5;
    if (!RemotePlayerPosition || get<NetView>()->is_mine()) return;
    if (distance(object().position(), *RemotePlayerPosition) > furthest) object().set_position(*RemotePlayerPosition);
}

}  // namespace game
