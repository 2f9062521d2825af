#pragma once

#include "game/player/takeover.h"
#include "game/player/traversal/obstacle.h"

namespace game {

class Eventos;

/// A wall that its prompt lets the player climb. Nothing keeps two players from climbing at once.
class Climb : public Behaviour {
public:
    Ref<Object> startPoint;
    Ref<Object> endPoint;     ///< snapped along its up direction onto the top
    float widthLimitPos = 0;  ///< how far the start follows the player sideways
    float fuerzaAnim = 2;
    List<Ref<Object>> botones;  ///< hidden during the local player's climb
    Ref<Object> pick;           ///< the prompt that shows the climb is free
    Ref<Eventos> femaleEvent;
    Ref<Eventos> maleEvent;

    std::string owner;  ///< who climbed last, online

    void Accion();
    /// Another player began (`free` is false) or ended a climb.
    void Ocupado(const std::string& climber, bool free);
    /// The start point for that player; "" stands for the local one.
    Ref<Object> GetPos(const std::string& playerName) const;

private:
    void created() override { start_ = SlidingPoint(*startPoint); }
    void enabled() override;

    void SendDataAcrossNetwork(bool free);
    void CheckOwnerStatus(const std::string& player);
    void snap_end_point() const;
    Routine Trepar();
    Routine Ejecutar();

    SlidingPoint start_;
    Takeover takeover_;
};

}  // namespace game
