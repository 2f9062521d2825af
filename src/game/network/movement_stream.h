#pragma once

#include <optional>

#include "engine/net/record.h"
#include "game/core/common.h"

namespace game {

class controlador;

/// Streams a player's position, yaw and gait, and eases each copy towards the last that it received.
class SmoothSyncMovement : public Behaviour, public Observed {
public:
    float SmoothingDelay = 5;  ///< the rate of the easing

    void write_record(RecordWriter& record) override;
    void read_record(RecordReader& record) override;

private:
    /// In the order of the wire.
    struct Record {
        float rotCaminar = 0;
        float hori = 0;
        float verti = 0;
        float run = 0;
        Vec3 CorrectPos{0};
        float angle = 0;
    };

    void created() override;
    void update() override;

    Ref<controlador> control_;
    std::optional<Record> received_;
};

/// Puts a copy that has strayed far back at the position that was reported for it, if any was.
class PlayerLag : public Behaviour {
public:
    std::optional<Vec3> RemotePlayerPosition;

private:
    void update() override;
};

/// Streams nothing; templates may still carry it.
class SmoothPosRot : public Behaviour, public Observed {
public:
    float SmoothingDelay = 5;

    void write_record(RecordWriter& /*record*/) override {}
    void read_record(RecordReader& /*record*/) override {}
};

}  // namespace game
