#pragma once

#include "game/core/localisation.h"

namespace game {

/// What happens to the player who is out in that place.
struct EscapePlayer {
    std::string name;
    int id = 0;  ///< 1 for the first
    EventList evento;

    void Ejecutar() const { evento.fire(); }
};

/// Ends the local player's match. It shares its object with the stopwatch.
class ManageEscape : public Behaviour {
public:
    List<EscapePlayer> escapePlayer;
    List<DificultadLanguage> dificultadLanguage;
    // Captions, to which the results are appended
    Ref<Text> bestTime;
    Ref<Text> timeDead;
    Ref<Text> Dificultad;

    void JugadorEscapo();
    /// Null when there is none.
    const EscapePlayer* GetEscapePlayer(int id) const;
    const std::string& GetDificultad() const;
};

}  // namespace game
