#pragma once

#include "engine/net/net_view.h"
#include "game/network/relays/simulate_view.h"

// Doors, drawers and the like have no network view of their own. One relay for each kind carries their calls, and
// finds them again on every client by their `SimulateView`. A call for an object that is not listed does nothing.
namespace game {

enum class TypePuerta {
    PuertaNormal,   ///< opens away from whoever opens it
    PuertaVitrina,  ///< opens one way only, and the enemy cannot kick it
};

using ViewList = List<Ref<SimulateView>>;

/// One group of a relay's objects.
struct TypeDoor {
    std::string name;
    int idTypeDoor = 0;  ///< the `idPool` of its members
    TypePuerta type = TypePuerta::PuertaNormal;
    ViewList doors;
};

class ManageDoorRelay : public Behaviour {
public:
    List<TypeDoor> poolsDoor;

    /// `angulo` is the side that it opens to: -1, 0 or 1.
    void AbrirCerrar(int idPool, int idDoor, bool isOpen, int angulo, float delayTime, SendTarget target);
    void AbrirCerrarRpc(int idPool, int idDoor, bool isOpen, int angulo, float delayTime, const Sender& sender);
};

class ManageDrawerRelay : public Behaviour {
public:
    List<TypeDoor> drawersPool;

    void SetDrawer(int idPool, int idDrawer, bool b, SendTarget target);
    void SetDrawerRpc(int idPool, int idDrawer, bool open);
};

class ManagePuzzleRelay : public Behaviour {
public:
    ViewList puzzles;

    void Puzzle(int idPuzzle, const std::string& owner, bool pickup, bool unlock, SendTarget target);
    void PuzzleRpc(int idPuzzle, const std::string& owner, bool pickup, bool unlock, const Sender& sender);
};

class ManageTaquillaRelay : public Behaviour {
public:
    TypeDoor taquillas;

    /// `b` is false when `owner` goes in, and true when they have come out.
    void Ocupado(int idObj, const std::string& owner, bool b, SendTarget target);
    void Salir(int idObj, SendTarget target);
    void TaquillaRpc(int idObj, const std::string& owner, bool b, const Sender& sender);
    void SalirRpc(int idObj, const Sender& sender);
};

class ManageTriggerRelay : public Behaviour {
public:
    ViewList triggers;

    void SetTriggerEnter(int idTrigger, SendTarget target);
    void SetTriggerExit(int idTrigger, SendTarget target);
    void EnterRpc(int idTrigger);
    void ExitRpc(int idTrigger);
};

class ManageClimbRelay : public Behaviour {
public:
    ViewList climbs;

    /// Sends nothing while the player is alone.
    void Ocupado(int idClimb, const std::string& owner, bool pick, SendTarget target);
    void ClimbRpc(int idClimb, const std::string& owner, bool pick, const Sender& sender);
};

}  // namespace game
