#pragma once

#include "game/core/common.h"

namespace game {

/// A goal that is reached by counting.
class mision : public Behaviour {
public:
    std::string playerName;  ///< who did the last step
};

}  // namespace game
