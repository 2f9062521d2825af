/*
 * Opens and closes the note panel, holding the player's controls while it is open and releasing
 * them on closing.
 */
#include "game/world/props/notes.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"
#include "game/core/event_hub.h"
#include "game/core/game_manager.h"
#include "game/frontend/pause_menu.h"
#include "game/player/buttons.h"
#include "game/player/controller.h"
#include "game/player/joystick.h"

namespace game {

DESCRIBE(NotesManage, FIELDS(openNote, closeNote, papel), CALLS(SetText, NoteStatus));
DESCRIBE(Notas, FIELDS(notesManage, notas), CALLS(Read));

void NotesManage::enabled() {
    // Death takes the same way out as closing, so the controls are released too.
    eventos->PlayerIsDead.listen(this, [this] { NoteStatus(false); });
}

void NotesManage::SetText(const std::string& texto) {
    papel->set_text(texto);
}

void NotesManage::NoteStatus(bool read) {
    // Repeats are ignored, so a death with no note open does not touch the blocks or fire
    // closeNote.
    if (read == isOpen) return;
    isOpen = read;
    if (read) {
        mp->bot->Correr(false);
        mp->joystick->ResetJoy();
    }
    mp->controller().forceGrounded = read;
    mp->bot->block = read;
    if (mp->ps) mp->ps->pausa = read;
    (read ? openNote : closeNote).fire();
}

}  // namespace game
