/*
 * Collects digits on a display and compares them with the code. `Activar` must come first, since
 * it stores the station that `Close` reports to and clears `closed_`; a win or a cancel then
 * reaches the station after a delay.
 */
#include "game/world/locks/keypad.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/world/locks/station.h"

namespace game {

DESCRIBE(DoorCode, FIELDS(secuencia, texto, desactivateDelay, click, win, lose),
         CALLS(Activar, PressButton, ClearNumber, Reset, Close));

void DoorCode::Activar(const Ref<managePuzzle>& station) {
    mPuzzle_ = station;
    closed_ = false;
    Reset();
    get<Animator>()->play("Activate");
}

void DoorCode::PressButton(int id) {
    if (closed_) return;
    texto->text += std::to_string(id);
    play(click);
    // With the code "472", the first two presses return here and the third is judged.
    if (texto->text.size() < secuencia.size()) return;
    if (texto->text == secuencia) {
        log::debug("win");
        Close(true);
        play(win);
    } else {
        Reset();
        play(lose);
    }
}

void DoorCode::ClearNumber() {
    if (!texto->text.empty()) texto->text.pop_back();
}

void DoorCode::Reset() {
    texto->text.clear();
}

void DoorCode::Close(bool won) {
    if (std::exchange(closed_, true)) return;
    get<Animator>()->play("Deactivate");
    mPuzzle_->object().set_active(true);
    mPuzzle_->call_after(desactivateDelay, won ? "Win" : "Fail");
}

void DoorCode::play(const Asset<AudioClip>& clip) const {
    // This cuts off the click from the same press, so the result is heard alone.
    get<AudioSource>()->stop();
    get<AudioSource>()->play_one_shot(clip);
}

}  // namespace game
