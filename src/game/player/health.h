#pragma once

#include "game/core/common.h"

namespace engine {
class UiImage;
}

namespace game {

class Eventos;
class ShakeSetting;

/// A place where the dead get up again.
class RisingPoint : public Behaviour {
public:
    bool isAvailable = true;
    Ref<Object> point;
    EventList Resucitar;

    void IsAvailable(bool b) { isAvailable = b; }
    void Evento() { Resucitar.fire(); }
};

/// The respawn points of one floor.
struct PuntosDeResureccion {
    std::string pisoId;
    List<Ref<RisingPoint>> puntos;
};

/// The local player's wounds, death and revival.
class PlayerHealth : public Behaviour {
public:
    static constexpr float fatal_wounds = 100;

    float fuerzaAnim = 2;
    Ref<UiImage> blood;
    Ref<UiImage> heal;
    Color OriginalColor;
    Color DeadColor;
    List<Ref<Object>> hideBoton;
    LanguageTexts msmIamOk;
    Ref<Eventos> eventosMorirMale;
    Ref<Eventos> eventosMorirFemale;
    Ref<Eventos> eventosResucitar;
    EventList healed;
    List<PuntosDeResureccion> puntos;
    std::string idFloor;
    Ref<ShakeSetting> ss;
    List<std::string> idShake;  ///< the first is the shake of a hit

    float heridas = 0;
    bool muerto = false;       ///< from the fatal hit until the revival is over
    bool ForceDamage = false;  ///< the player can be hurt even while busy
    int timeDead = 0;          ///< deaths in this match
    float dureza = 1;

    void Damage(float damage);
    void Heal(float amount, int idBotiquin);
    void Botones(bool mostrar) { set_active(hideBoton, mostrar); }
    void Resucitar(float timeToWait);
    void NameFloor(const std::string& id) { idFloor = id; }

private:
    void first_frame() override;

    void SetState();
    void show_hit();
    void fade_blood(float alpha, float duration);
    Routine ReachAlphaHeal(float duration);

    Ref<RisingPoint> choose_point() const;
    const Object& respawn_place() const;
    Routine EjecutarMuerte();
    Routine ResucitarJugador(float timeToWait);
    void restore_health();

    Ref<RisingPoint> chosen_;  ///< none stands for the level's start
};

}  // namespace game
