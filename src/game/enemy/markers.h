#pragma once

#include "game/core/common.h"

// What a level tells the enemy about its ways. A marker is a collider that the enemy's path crosses; its `ground` is
// where the enemy then starts to act.
namespace engine {
class NavBarrier;
class NavLink;
}  // namespace engine

namespace game {

class puerta;
class taquilla;

enum class TypeObstacle { obstaculo, puerta, narrow, climb, jumpDown };
enum class TypeHide { casillero, cama };
enum class TypeInteraction { obstacle, hide };

/// A volume on the floor before one or more markers.
class ground : public Behaviour {
public:
    TypeInteraction typeInteraction = TypeInteraction::obstacle;
    List<std::string> ids;
};

/// What obstacles and hiding places have in common.
class EnemyMarker : public Behaviour {
public:
    std::string id;        ///< if left out, that of its door or locker, or else its own path
    Ref<ground> approach;  ///< optional: is given the id

protected:
    /// Settles the id and shares it, so that a template need not be told one each time it is placed.
    void share_id(std::string* partner_id);
};

/// Something in the enemy's way that takes an action to pass. Its object is tagged "obstaculo".
class AIobstaculo : public EnemyMarker {
public:
    struct Passage {
        Ref<Object> entry;
        Ref<Object> exit;
    };

    TypeObstacle typeObstacle = TypeObstacle::obstaculo;
    Ref<Object> startPos;  ///< in front, facing the obstacle
    Ref<Object> endPos;    ///< behind, facing it
    float fuerzaAnim = 1.7F;
    bool dinamico = false;    ///< the entry slides sideways to the enemy
    float widthLimitPos = 0;  ///< by at most this
    bool lockStartWithEndPos = false;
    bool ignoreObstacle = false;
    Ref<puerta> Door;
    Ref<NavLink> link;
    Ref<NavBarrier> barrier;  ///< optional: closed while the door is locked shut
    EventList foward;
    EventList backward;

    /// The way through for an enemy at `target`.
    Passage GetPos(const Object& target);
    void IgnorarObstaculo(bool b, const std::string& obstacle);
    void Block(bool b);

private:
    void created() override;
    void enabled() override;
    void update() override;

    Vec3 posStart_{0};
    Vec3 posEnd_{0};
};

/// A place that the enemy searches when its path leads there. Its object is tagged "hidePlace".
class AIhide : public EnemyMarker {
public:
    TypeHide typeHide = TypeHide::casillero;
    Ref<Object> posCheckPlace;
    Ref<Object> posGetPlayer;
    Ref<taquilla> TaquillaDoor;
    float fuerzaAnim = 1;
    bool ignore = false;

    bool isPlayerHere = false;
    bool isPlayerEntering = false;
    bool isPlayerExiting = false;
    bool isInteraction = false;  ///< an enemy is searching it

    /// Where the enemy stands.
    Ref<Object> GetPos() const { return isPlayerHere ? posGetPlayer : posCheckPlace; }
    void PlayerIsHere(bool b, const std::string& place);
    void PlayerIsEntering(bool b, const std::string& place);
    void IsInteracion(bool b);
    void Block(bool /*b*/) {}

private:
    void created() override;
    void enabled() override;
};

/// Fires when the first object with one of `tags` comes in, and when the last one leaves.
class AItrigger : public Behaviour {
public:
    List<std::string> tags;
    List<Ref<Object>> objs;
    EventList enterTrigger;
    EventList exitTrigger;

private:
    void trigger_enter(Collider& other) override;
    void trigger_exit(Collider& other) override;

    bool counts(const Object& other) const { return !object().tag.empty() && tags.contains(other.tag); }
};

}  // namespace game
