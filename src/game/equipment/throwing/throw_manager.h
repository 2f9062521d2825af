#pragma once

#include <map>

#include "game/core/common.h"

namespace game {

class ThrowController;

/// Puts the throwable that the local player selects into the hand, and takes it out again.
class PlayerThrowManager : public Behaviour {
public:
    List<int> ids;  ///< the items that can be thrown

    Ref<ThrowController> throwObject;
    std::map<int, Ref<Object>> diccionarioObj;  ///< by item: the model in the hand, which has the item's name

    void EquiparObjeto(int id);

private:
    void enabled() override;
    void first_frame() override;

    void DisableObjects(const Ref<Object>& shown) const;
};

}  // namespace game
