#pragma once

#include "game/world/machines/walk_up_device.h"

namespace game {

/// A box that takes fuses one at a time.
class fusible : public WalkUpDevice {
public:
    List<Ref<Object>> fuse;  ///< the models, hidden at first; the last ones stand for fuses that are not missing
    LanguageTexts findFuse;
    EventList CompleteFuseBox;

    int maxFuse = 3;  ///< set by the difficulty
    int amountFuse = 0;
    bool isComplete = false;

    fusible();
    bool is_spent() const override { return isComplete; }

private:
    void created() override;
    std::string request_body() const override;
    void explain_refusal() override;
    void finished(const Step& step) override;
    Action action() const override;
    Routine Ejecutar() override;
};

}  // namespace game
