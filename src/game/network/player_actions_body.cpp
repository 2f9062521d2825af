// A copy's walk to the spot of an action, and its death and revival.

#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/core/glide.h"
#include "game/network/peer_checks.h"
#include "game/network/player_actions.h"
#include "game/player/controller.h"

namespace game {

namespace {

// Used as Glide's speedPos, so a change alters how every copy's walk looks, and with longest_walk
// also how far it can get before the deadline.
constexpr float walk_speed = 0.6F;
constexpr float turn_speed = 0.3F;
constexpr float arrival = 0.1F;
// Compared with now(), so a copy that cannot reach its spot is still handed back to the stream.
constexpr float longest_walk = 2;

constexpr float whole = 1;
constexpr float gone = 0;

}  // namespace

void AnimPun::AjustarSeguir(Vec3 targetPos, Vec3 angle, float fuerzaAnim, std::string_view texto) {
    if (const auto code = CloneActionCode::parse(texto)) return AjustarSeguir(targetPos, angle, fuerzaAnim, *code);
    log::warning("dropped a walk with a malformed action code");
}

void AnimPun::AjustarSeguir(Vec3 targetPos, Vec3 angle, float fuerzaAnim, const CloneActionCode& code) {
    // The stream must let go of the position before the walk starts, or both would move the body.
    // Rotation stays with the stream unless the code turns the body, because Glide then leaves it
    // alone. follow_stream switches both back on.
    control_->transmitirPos = false;
    control_->transmitirRot = !code.turns;
    control_->conRotacion = code.root_rotation;
    control_->fuerzaRootPosition = fuerzaAnim;
    if (code.plays) control_->set_action(code.action);
    // All walks share one routine name, so a new one replaces the walk under way and two never
    // pull at the body together.
    restart("SetPosRot", SetPosRot(targetPos, angle.y, code));
}

Routine AnimPun::SetPosRot(Vec3 target, float yaw, CloneActionCode code) {
    Glide glide(
        object(), object().position(), yaw,
        {.speedPos = walk_speed, .speedRot = turn_speed, .conRotacion = code.turns, .useVectorY = code.vertical});
    const float deadline = now() + longest_walk;
    while (true) {
        // Set on each frame of a vertical walk; follow_stream clears it however the walk ends.
        if (code.vertical) anim_->set_bool(body::force_to_stand, true);
        // Decided before the step, so the frame that ends the walk still takes one. At a distance
        // of 0.05, below the arrival limit of 0.1, the body glides once more and the loop ends
        // without waiting for another frame.
        const bool is_over = glide.distance_to(target) < arrival || now() > deadline;
        glide.step(object(), target, yaw);
        if (is_over) break;
        co_await next_frame();
    }
    follow_stream();
}

// Gives position and rotation back to the stream. It ends a walk from three sides: its own arrival
// or deadline, the owner's StopAjustarPosRot, and a clip that resets the action to 0. In the first
// case it stops the very routine that called it, so it must stay the last statement of SetPosRot.
void AnimPun::follow_stream() {
    anim_->set_bool(body::force_to_stand, false);
    control_->transmitirPos = control_->transmitirRot = true;
    DetenerCorutinas();
}

void AnimPun::DetenerCorutinas() {
    stop("SetPosRot");
}

void AnimPun::SetPosCloneEdgePun(Vec3 pos, Vec2 v, const Sender& sender) {
    constexpr std::string_view call = "SetPosCloneEdgePun";
    // The yaw and strength are padded to a Vec3 to pass the same range check. A v of (90, 0.5)
    // becomes the angle (0, 90, 0) and the strength 0.5.
    if (!is_from_owner(sender, call) || !is_in_range(pos, call) || !is_in_range(Vec3(v, 0), call)) return;
    AjustarSeguir(pos, {0, v.x, 0}, v.y, CloneActionCode{.action = Action::Ledge});
}

void AnimPun::StopAjustarPosRot(const Sender& sender) {
    if (is_from_owner(sender, "StopAjustarPosRot")) follow_stream();
}

void AnimPun::SetIntByAnimation(int estado) {
    if (!is_copy()) return;
    anim_->set_int(body::action, estado);
    if (estado == 0) follow_stream();
}

// The body stays whole for 1.3 seconds, then fades for 3, and only then moves to pos, unseen. The
// point is stored at once because a revival may come before those 4.3 seconds are over.
void AnimPun::Mte(Vec3 pos, const Sender& sender) {
    if (!is_from_owner(sender, "Mte") || !is_in_range(pos, "Mte")) return;
    control_->set_action(Action::Die);
    respawn_point_ = pos;
    set_solidity(whole);
    restart("AplicarMaterial", AplicarMaterial(gone, 1.3F, 3));
}

void AnimPun::Resucitar(const Sender& sender) {
    if (!is_from_owner(sender, "Resucitar")) return;
    // The owner gets up before the body has quite dissolved here, and the stream cannot move a body that is getting up.
    go_to_respawn_point();
    // A death fade that ran to its end has switched the renderer off.
    control_->renderBody->set_enabled(true);
    control_->canvasName->set_active(true);
    control_->set_action(Action::None);
    // Starts from nothing even if the death fade was cut short. The restart below also drops that
    // fade, whose ending would otherwise hide the revived body.
    set_solidity(gone);
    restart("AplicarMaterial", AplicarMaterial(whole, 0.1F, 2));
}

void AnimPun::go_to_respawn_point() {
    // The exchange empties the point, so each death moves the body once, by the end of the fade or
    // by the revival, whichever comes first.
    if (respawn_point_) object().set_position(*std::exchange(respawn_point_, std::nullopt));
}

void AnimPun::set_solidity(float solidity) {
    // Dissolve runs opposite to solidity: 0.25 gives a dissolve of 0.75 and a label alpha of 0.25.
    control_->renderBody->dissolve = 1 - solidity;
    control_->name_label().set_alpha(solidity);
}

Routine AnimPun::AplicarMaterial(float goal, float delay, float duration) {
    const Ref<MeshRenderer> skin = control_->renderBody;
    skin->material = deadMat;
    co_await seconds(delay);

    // Read after the delay, so the fade starts from what is on screen then.
    const float from = 1 - skin->dissolve;
    co_await tween(duration, [&](float t) { set_solidity(lerp(from, goal, t)); });

    // After a death the position stays off the stream, so the body keeps its respawn point until a
    // revival's fade has ended.
    control_->transmitirPos = goal == whole;
    if (goal == whole) {
        skin->material = normalMat;
    } else {
        skin->set_enabled(false);
        go_to_respawn_point();
    }
}

}  // namespace game
