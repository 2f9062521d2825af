#pragma once

#include "game/core/common.h"

namespace game {

class controlador;
struct Item;

/// What the player sees through. Only the camera is built; glasses are `PlayerGlassesManager`.
enum class TypeCamera { HandyCam, Glasses };

/// The local player's hand-held camera, its night vision and its batteries. A copy's removes itself.
/// The first-person model and the event lists are the two children of the camera pivot's second child.
class PlayerCamManage : public Behaviour {
public:
    TypeCamera typeCamera = TypeCamera::HandyCam;  ///< not read
    int idCam = 0;                                 ///< not read
    Ref<Object> camara;  ///< in the body's hand, while it is raised, put away or given a battery
    int baterias = 1;    ///< spare
    int MaxBaterias = 4;
    // Seconds of night vision in one battery.
    float DuracionBateriaOffline = 45;
    float DuracionBateriaOnline = 60;
    int idBattery = 9;

    Asset<AudioClip> reloadCam, onCam, offCam, visionNocturnaOn, visionNocturnaOff;
    float volumenReload = 0.5F;
    float volumenGeneral = 0.5F;

    bool camaraOn = false;
    bool visionNocturna = false;
    bool recargando = false;
    float duracion = 1;  ///< the charge, from 0 to 1
    float DuracionBateria = 0;

    /// Raises or puts away the gadget once the player is free.
    void CamaraCheck(bool raise) { restart("Camara", Camara(raise)); }
    /// Puts it away at once, whatever it is doing.
    void ForzarApagado();
    void CheckNightVision();
    void CheckRecargar();
    /// Ignores any pickup that is not a battery.
    void BaterryPickUp(const Ref<Object>& copy);

private:
    /// The order of the event lists.
    enum class Moment { Raised, PutAway, Swap };

    void created() override;
    void enabled() override;
    void first_frame() override;

    static void run_events(Moment moment);
    void move_model(bool up) const;
    void begin_sequence() const;
    void set_raised(bool raised);
    void release_button() const;
    void lower();
    Routine Camara(bool raise);
    Routine CamaraOnOff(bool raise);
    Routine bring_up();
    Routine put_away();
    Routine CamaraOff();

    // camera_battery.cpp
    Item& battery_record() const;
    void set_spares(int count);
    void set_charge(float charge);
    bool needs_swap() const;
    Routine CheckDuracion();
    Routine RecargarPila();
    Routine Recargar();

    Ref<controlador> control_;
};

/// Shows one of two models of the camera, by the skin that the player chose.
class CameraSkin : public Behaviour {
public:
    Ref<Object> standard;
    Ref<Object> alternative;
    int alternative_id = 0;

private:
    void created() override;
};

}  // namespace game
