#pragma once

#include "game/core/common.h"

namespace game {

/// The panel on which notes are read. While it is open the controls rest, but the match goes on.
class NotesManage : public Behaviour {
public:
    EventList openNote;
    EventList closeNote;
    Ref<Text> papel;
    bool isOpen = false;

    void SetText(const std::string& texto);
    /// Opens or closes the panel.
    void NoteStatus(bool read);

private:
    void enabled() override;
};

/// A note that lies in the level.
class Notas : public Behaviour {
public:
    Ref<NotesManage> notesManage;
    LanguageTexts notas;

    void Read() { notesManage->SetText(localized(notas)); }
};

}  // namespace game
