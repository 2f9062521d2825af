#pragma once

#include "game/core/common.h"

namespace game {

class pointer;

struct SubMision {
    bool IsComplete = false;
    Ref<Object> pos;  ///< where it is done
    std::string idSubMision;

    void SubMisionStatus(bool complete) { IsComplete = complete; }
};

struct TypeMision {
    std::string MisionID;
    List<SubMision> subMisiones;
    List<Ref<Object>> objForMision;  ///< the items that it needs, the preferred first
    EventList Complete;
    EventList Fail;

    bool IsComplete() const;
    /// Of the first step that is still to do.
    Ref<Object> GetMisionPos() const;
    /// The first needed item that lies in the world.
    Ref<Object> GetObjPos() const;
    void SubMisionComplete(const std::string& id) { set_status(id, true); }
    void SubMisionIncomplete(const std::string& id) { set_status(id, false); }

private:
    void set_status(const std::string& id, bool complete);
};

/// Where a mission goes on. A complete or unknown mission has no place.
struct MissionPlace {
    Ref<Object> place;
    bool complete = false;
};

/// The level's missions. Each client keeps its own; an id that matches nothing is ignored.
class ManageMision : public Behaviour {
public:
    List<TypeMision> typeMision;
    List<TypeMision> typeObjeto;  ///< not read
    Ref<game::pointer> pointer;

    /// Fires the mission's `Complete` whenever that leaves nothing to do.
    void CatchMisionComplete(const std::string& idMision, const std::string& idSubMision);
    void RervetMision(const std::string& idMision, const std::string& idSubMision);
    bool ThisMisionIsComplete(const std::string& idMision);

    /// With `isMision` the next step, and otherwise a needed item.
    MissionPlace GetPos(const std::string& idMision, bool isMision);
    /// Also aims the pointer there. A complete mission leaves the pointer alone.
    MissionPlace ShowPosition(const std::string& idMision, bool isMision);

private:
    void first_frame() override;
    TypeMision* find(const std::string& idMision);
};

}  // namespace game
