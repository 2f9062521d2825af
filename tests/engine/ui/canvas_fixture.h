#pragma once

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "support/hands.h"
#include "support/stage.h"

namespace engine {

class CanvasFixture : public testing::Test {
protected:
    /// `objects` is a YAML flow list without its brackets; they go on a canvas of 1280 by 720.
    void show(const std::string& objects) {
        stage.load("[{name: Canvas, Canvas: {}, children: [" + objects + "]}]");
        stage.step();
    }

    template <class T>
    T& get(const std::string& path) {
        return stage.get<T>("Canvas/" + path);
    }

    support::Stage stage;
    support::Hands hands{[this] { stage.step(); }};
    support::Hands mouse{[this] { stage.step(); }, support::Hands::Device::Mouse};
};

}  // namespace engine
