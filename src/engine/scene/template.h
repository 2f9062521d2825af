#pragma once

#include <functional>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/object.h"

namespace engine {

class Assets;
struct Blueprint;

/// templates/NAME.yaml, for making objects while the game runs. It may refer to nothing outside itself.
class Template {
public:
    static Template load(Assets& assets, const std::string& name);

    /// Builds a trial copy of each template loaded so far, once. That checks its fields and loads its assets now
    /// rather than in the middle of play.
    static void rehearse_all(Assets& assets);

    /// As in a scene: "characters/nurse".
    const std::string& name() const { return name_; }
    const Blueprint& blueprint() const { return *blueprint_; }

private:
    std::string name_;
    const Blueprint* blueprint_ = nullptr;
    mutable bool rehearsed_ = false;
};

/// Makes a copy; its components get `created` and `enabled` inside the call. Before that, `prepare` may set it up.
Ref<Object> instantiate(const Asset<Template>& source, const Ref<Object>& parent = nullptr,
                        const std::function<void(Object&)>& prepare = {});
/// At a pose in the world, at the top of the scene.
Ref<Object> instantiate(const Asset<Template>& source, Vec3 position, Quat rotation);

}  // namespace engine
