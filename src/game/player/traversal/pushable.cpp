/*
 * Lets one player at a time claim an object, walk up to it and push it. `Accion` sends a claim,
 * `apply` turns each message into `take` or `release`, and the client whose claim wins runs
 * `Interactuar`. That routine walks the player to `pos`, hangs the object on the player in `grab`,
 * waits in `push_along` until the push ends, and puts the object back in `let_go`. A last message
 * frees the claim, unless `Destruir` ended the push for good.
 */
#include "game/player/traversal/pushable.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/audio/volume.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/network/player_actions.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/joystick.h"
#include "game/player/motor.h"
#include "game/player/walk_to_spot.h"

namespace game {

DESCRIBE(empujar, FIELDS(pick, pos, rpcTarget, enterPush, ExitPush, push, volumen, eventos, botones),
         CALLS(Accion, Destruir), REMOTE_CALLS(Ocupado));

namespace {

constexpr const char* taking = "0";
constexpr const char* freeing = "1";

constexpr float walk_speed = 0.5F;
constexpr float turn_speed = 0.4F;
constexpr float view_pitch = 35;
constexpr float facing_tolerance = 0.1F;
constexpr float silencing_seconds = 0.2F;

// The first argument is the fade time, the second the volume: a stick at 0.6 fades to 0.7 in half
// a second, at 0.3 to 0.4, and at 0.2 or less, or pulled back, to silence.
void scrape(VolumeControl& sound, float effort) {
    if (effort > 0.5F) {
        sound.SetVolumen(0.5F, 0.7F);
    } else if (effort > 0.2F) {
        sound.SetVolumen(0.8F, 0.4F);
    } else {
        sound.SetVolumen(silencing_seconds, 0);
    }
}

}  // namespace

void empujar::enabled() {
    // The qualifier is needed, because the member `eventos` hides the hub of that name.
    game::eventos->PlayerLeftRoom.listen(this, &empujar::CheckOwnerStatus);
    game::eventos->PlayerIsDead.listen(this, &empujar::PlayerDead);
}

void empujar::Accion() {
    if (!Takeover::may_begin()) return;
    // Held before sending, since `take` may run within the send and must find the hold in place to
    // drop it on a refusal.
    if (mp->multijugador) Takeover::hold(true);
    SendDataAcrossNetwork({mp->playerName, taking});
}

void empujar::Destruir(bool b) {
    pick->set_active(false);
    // Clearing this flag ends the loop in `push_along`. With `b` false the claim is then freed as
    // usual and the prompt returns.
    mp->controller().mot->empujar = false;
    destruir_ = b;
}

void empujar::SendDataAcrossNetwork(const DeviceMessage& message) {
    // With `AllViaServer` the message is applied when it arrives through `Ocupado`, so it is not
    // applied here as well.
    if (!mp->multijugador || rpcTarget != SendTarget::AllViaServer) apply(message);
    if (mp->multijugador) get<NetView>()->call("Ocupado", rpcTarget, message.text());
}

void empujar::Ocupado(const std::string& parametros, const Sender& sender) {
    if (const auto message = DeviceMessage::parse(parametros, sender)) apply(*message);
}

void empujar::apply(const DeviceMessage& message) {
    // Any body that does not start with "0" counts as a release.
    message.body.starts_with(taking) ? take(message.nickname) : release(message.nickname);
}

// The prompt disappears whatever the verdict. A refusal drops the hold from `Accion`, a win starts
// the push, and any other verdict does nothing more.
void empujar::take(const std::string& nickname) {
    const OwnerClaim::Verdict verdict = claim_.take(nickname);
    pick->set_active(false);
    if (verdict == OwnerClaim::Verdict::Refused) Takeover::hold(false);
    if (verdict != OwnerClaim::Verdict::Won) return;
    if (mp->multijugador) get<NetView>()->request_ownership();
    start(Interactuar());
}

void empujar::release(const std::string& nickname) {
    if (claim_.release(nickname)) pick->set_active(!destruir_);
}

Routine empujar::Interactuar() {
    // Clears what an earlier death left behind. A death during the walk sets it again, and
    // `push_along` then ends before its first pass.
    endInteraction_ = false;
    takeover_.begin(botones, {.stills_head = false});
    co_await Takeover::free_hands(false);

    mp->posicionar->Parametros(pos, walk_speed, {view_pitch, pos->angles().y}, turn_speed);
    mp->posicionar->AjustarPosicion(false);
    while (!is_braced()) co_await next_frame();

    grab();
    co_await seconds(0.7F);
    co_await push_along();
    let_go();
    co_await seconds(0.6F);

    Takeover::give_back();
    takeover_.restore_prompts();
    co_await seconds(0.3F);

    if (!destruir_) SendDataAcrossNetwork({owner(), freeing});
}

bool empujar::is_braced() const {
    const controlador& player = mp->controller();
    // `listo` also turns true when the walk runs out of time, so the angle is checked separately.
    return std::abs(delta_angle(player.object().angles().y, pos->angles().y)) <= facing_tolerance &&
           mp->posicionar->listo && !player.holds_item() && !player.manoDerechaEnUso;
}

void empujar::grab() {
    eventos[0].fire();
    play(enterPush);
    AnimPun::animPun->send_action(Action::Push);
    Takeover::act(Action::Push);
    Takeover::stop_gliding();
    // Online, it may have reached the end of its way here only after this player claimed it.
    mp->controller().mot->empujar = !destruir_;
    // The old parent has to be saved before the next line replaces it.
    home_ = object().parent();
    object().set_parent(mp->jugador);
}

Routine empujar::push_along() {
    const Ref<motor> legs = mp->controller().mot;
    const Ref<VolumeControl> sound = make_scraping_sound();
    while (legs->empujar && !endInteraction_) {
        // Set again on each frame of the push and cleared once after it.
        mp->ph->ForceDamage = true;
        scrape(*sound, mp->joystick->position.y);
        co_await next_frame();
    }
    mp->ph->ForceDamage = legs->empujar = false;
    // Forced, because a fader that is silent already would not destroy itself.
    sound->SetVolumen(silencing_seconds, 0, false, true, true);
}

void empujar::let_go() {
    eventos[1].fire();
    play(ExitPush);
    object().set_parent(home_);
    Takeover::end_action();
}

void empujar::play(const Asset<AudioClip>& clip) const {
    mp->sm->PlayClipAtPoint({.pos = object().position(), .volumen = volumen, .effectName = "efectos", .sonido = clip});
}

VolumeControl& empujar::make_scraping_sound() const {
    const Ref<Object> sound = mp->sm->PlayClipAtPointOut(
        {.pos = mp->MainCamara->position(), .volumen = 0.5F, .effectName = "efectos", .sonido = push}, false);
    AudioSource& source = *sound->get<AudioSource>();
    // Starts silent and loops; `scrape` raises it, and the last fade in `push_along` ends it.
    source.volume = 0;
    source.loop = true;
    return sound->add<VolumeControl>();
}

}  // namespace game
