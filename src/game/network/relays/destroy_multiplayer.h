#pragma once

#include "game/core/object_pool.h"

namespace game {

class DestroyMultiplayer : public Behaviour {
public:
    void ConstruirObjeto(const std::optional<DropLaunchParams>& parametros = {});
};

}  // namespace game
