#pragma once

#include "game/core/common.h"

namespace game {

class obstaculo : public Behaviour {
public:
    float fuerza = 1;

    Ref<Object> GetPos(const Object& target);
    void OffColider();
    void OnColider();
};

}  // namespace game
