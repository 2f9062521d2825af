#pragma once

#include <optional>

#include "game/player/takeover.h"
#include "game/player/traversal/obstacle.h"

namespace game {

class Eventos;

enum class TypeEdgeSound { metal, concrete };

/// A ledge that the player sidles along on walking up to either end of it.
class edge : public Behaviour, public Passable {
public:
    List<Ref<Object>> punto;  ///< its middle, facing the front; the start at the front; the start at the back
    float fuerzaAnim = 0;
    List<Ref<Eventos>> eventos;  ///< for a start at the front, and at the back
    TypeEdgeSound typeEdgeSound = TypeEdgeSound::metal;
    Ref<Eventos> edgeMetal;
    Ref<Eventos> edgeConcrete;
    List<Ref<Object>> botones;
    bool blockEdge = false;
    bool blockAI = false;

    /// Starts or stops watching for the player.
    void Comprobar(bool b);
    void HabilitarEdge() { blockEdge = false; }
    void Block(bool b) { blockAI = b; }

private:
    enum Side { front, back };

    bool may_start() const;
    /// The end at which the player stands facing the ledge, if any.
    std::optional<Side> side_of_approach() const;
    Routine CheckAngle();
    Routine Edge(Side side);
    Routine Ejecutar(Side side);

    Takeover takeover_;
};

}  // namespace game
