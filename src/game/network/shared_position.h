#pragma once

#include "engine/net/record.h"
#include "game/core/common.h"

namespace game {

/// Streams the position of a slow object of the scene from whoever owns its view.
class SharedPosition : public Behaviour, public Observed {
public:
    void write_record(RecordWriter& record) override { record.write(object().position()); }
    void read_record(RecordReader& record) override;

private:
    Routine slide_to(Vec3 target);
};

}  // namespace game
