/*
 * The player starts the machine by pulling its chain in time with a bar, `MaxPullingChain` hits in
 * a row. `Ejecutar` leads through it: take the chain, pull until it is decided, step back, then
 * send either the number of hits or the body for giving up. `decode` turns that message into a
 * step, and `finished` either powers up or makes the generator usable again. Both outcomes are
 * raised on the hub as a `PowerText`, which levers and buttons listen to.
 */
#include "game/world/machines/generator.h"

#include <cctype>

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/core/scripting/delayed_events.h"
#include "game/network/player_actions.h"
#include "game/player/camera.h"
#include "game/player/controller.h"
#include "game/player/health.h"
#include "game/player/joystick.h"
#include "game/world/machines/fuel.h"
#include "game/world/machines/timing_bar.h"

namespace game {

DESCRIBE(Generator, BASE(WalkUpDevice),
         FIELDS(point, fuerzaAnim, icon, location, StartInteraction, idMisionPrincipal, idSubMision, msmOnline,
                msmOffline, isOn, pick, AnimGenerator, botonGen, idGenerador, GeneradorOn, GeneradorStop),
         CALLS(Disponible, SetOnAuto, StopGenerator), REMOTE_CALL_AS("Ocupado", receive),
         REMOTE_CALL_AS("PosGenP", walk_copy));
DESCRIBE(GeneradorManager, FIELDS(generador, generadorGas, On, findGas));

namespace {

enum Script { pulling_script, started_script, given_up_script };
/// The places in the sound manager's `generador`.
enum Clip { take_clip, miss_clip, start_clip };

constexpr const char* give_up_body = "10";
// The joystick has to go below this value, so a slight pull back does not give up.
constexpr float give_up_stick = -0.37F;
constexpr float speed_gain_per_hit = 0.3F;

void move_view_anchor(float depth, float speed) {
    mp->controller().camara->SetVelocidadPos(speed);
    mp->controller().camara->MoverCamara(depth);
}

}  // namespace

// Reads two characters and ignores what follows: "31" is generator 3 running, "30" the same one
// stopped, and "3" or "x1" gives nothing. As only one digit is read, an `idGenerador` of 10 or
// more would be taken for another generator.
std::optional<PowerText> PowerText::parse(std::string_view text) {
    // `std::isdigit` is undefined for negative values, which a plain `char` can hold, hence the
    // cast.
    if (text.size() < 2 || !std::isdigit(static_cast<unsigned char>(text[0]))) return {};
    return PowerText{.generator = text[0] - '0', .running = text[1] != '0'};
}

Generator::Generator()
    : WalkUpDevice({.call = "Ocupado", .request = "00"},
                   {.copy_call = "PosGenP", .approach = {.locks_joystick = false}}) {
    fuerzaAnim = 2;
}

void Generator::enabled() {
    WalkUpDevice::enabled();
    eventos->PlayerIsDead.listen(this, &Generator::PlayerDead);
}

void Generator::first_frame() {
    MaxPullingChain = by_difficulty({2, 2, 3, 4, 5}, MaxPullingChain);
    // Levers and buttons begin to listen in `enabled`, and a text raised before that would pass
    // them by. `started_` is not set on this way.
    if (isOn) SetOnAuto();
}

// Hiding the generator leaves its progress and claim as they are; only making it available clears
// them.
void Generator::Disponible(bool disponible) {
    object().set_active(disponible);
    pick->set_active(disponible);
    if (!disponible) return;
    started_ = false;
    drop_claim();
}

void Generator::StopGenerator() {
    pick->set_active(true);
    started_ = false;
    drop_claim();
    GeneradorStop.fire();
}

// A finish is "10" for giving up, or "0" and the number of hits.
std::optional<Device::Step> Generator::decode(const DeviceMessage& message) const {
    // With a `MaxPullingChain` of 3, "03" becomes a finish with 3 hits, while "02" is dropped
    // below. "10" has no leading "0", so it becomes a finish with 0 hits, which `finished` takes
    // as giving up.
    Step step{.kind = Step::Finish, .nickname = message.nickname, .count = message.number_after("0").value_or(0)};
    if (message.body == request_body()) {
        step.kind = Step::Request;
    } else if (message.body != give_up_body && step.count < MaxPullingChain) {
        return {};
    }
    return step;
}

void Generator::set_usable(bool usable) {
    pick->set_active(usable);
    show_icon(usable);
}

// A finish that falls short frees the generator for the next try and tells the hub that it is not
// running, as "30" for generator 3.
void Generator::finished(const Step& step) {
    started_ = step.count >= MaxPullingChain;
    if (!started_) {
        set_usable(true);
        return eventos->generador.raise(PowerText{idGenerador, false}.text());
    }
    announce_to_others(step);
    power_up();
    report_mission();
}

void Generator::power_up() {
    GeneradorOn.fire();
    eventos->generador.raise(PowerText{idGenerador, true}.text());
}

Routine Generator::Ejecutar() {
    // A death while nobody was pulling also sets this flag, and left set it would end the next
    // attempt before its first pull.
    endInteraction_ = false;
    amount_ = 0;
    play({mp->sm->generador[take_clip]}, 7);
    get<ControlEventos>()->Accion(pulling_script);
    move(Action::TakeChain, Motion::Taken);
    co_await seconds(0.4F);
    move_view_anchor(-0.05F, 0.5F);
    co_await seconds(0.7F);

    botonGen->begin();
    // Kept on only while the player pulls. A win, a pull on the joystick and a death all leave
    // `pull_until_decided` the same way, so the flag is cleared after each of them.
    mp->ph->ForceDamage = true;
    co_await pull_until_decided();
    mp->ph->ForceDamage = false;

    // After a death or giving up, `amount_` may hold earlier hits, but it equals the maximum only
    // if the last hit ended the loop.
    const bool started = amount_ == MaxPullingChain;
    co_await step_back(started);
    Takeover::let_go();
    takeover_.restore_prompts();
    co_await next_frame();
    send(started ? fmt::format("0{}", amount_) : give_up_body);
    if (started) announce_to_holder();
    Takeover::give_back();
}

Routine Generator::pull_until_decided() {
    while (!endInteraction_) {
        const bool hit = botonGen->acerto;
        // The count goes up only on a hit. The deciding hit leaves before `pull`, so `step_back`
        // follows at once with the starting motion instead of the one for a hit.
        if (hit && ++amount_ == MaxPullingChain) break;
        if (hit || botonGen->fallo) co_await pull(hit);
        // Looked at only once a pull is over, so the joystick has no effect during the 1.3 seconds
        // of a hit or the 1 second of a miss.
        if (mp->joystick->position.y < give_up_stick) break;
        co_await next_frame();
    }
}

Routine Generator::pull(bool hit) {
    if (hit) {
        move(Action::ChainHit, Motion::Hit);
        play(mp->sm->chain);
    } else {
        move(Action::ChainMiss, Motion::Miss);
        play({mp->sm->generador[miss_clip]});
        // One miss costs the whole row: after two hits and a miss, all the pulls are needed again.
        amount_ = 0;
    }
    co_await seconds(0.2F);
    botonGen->Desaparecer();
    co_await seconds(hit ? 0.6F : 0.3F);
    move(Action::None, Motion::Rest);
    co_await seconds(0.5F);
    // Each hit makes the bar faster, from 1 to 1.3 and then 1.6, and a miss puts it back to 1. The
    // speed is set before `Barra` brings the bar back.
    botonGen->velocidad = hit ? botonGen->velocidad + speed_gain_per_hit : 1;
    botonGen->Barra();
}

Routine Generator::step_back(bool started) {
    if (started) play({mp->sm->generador[start_clip]});
    get<ControlEventos>()->Accion(started ? started_script : given_up_script);
    move(started ? Action::ChainStarted : Action::ChainGivenUp, started ? Motion::Started : Motion::GivenUp);
    co_await seconds(0.2F);
    botonGen->Desaparecer();
    co_await seconds(started ? 1.1F : 0.4F);
    Takeover::end_action();
    Takeover::stop_gliding();
    stop_copies();
    // Takes back the shift of the view that `Ejecutar` made after the chain was taken.
    move_view_anchor(0, 1);
    Takeover::bind_view(60, 2.5F);
    co_await seconds(started ? 0.6F : 0.3F);
}

// Keeps player and machine in step: the same body action is played here and sent through
// `AnimPun`, and the animator gets the matching motion.
void Generator::move(Action body, Motion machine) {
    Takeover::act(body);
    AnimPun::animPun->send_action(body);
    AnimGenerator->set_int("generador", static_cast<int>(machine));
}

void Generator::play(const ClipSet& clips, float near) const {
    play_at_head(mp->jugador, clips, {.volume = 0.6F, .near = near, .far = 20});
}

}  // namespace game
