/*
 * Makes copies of templates, each in a `Staging` of its own: build, set the fields, then let the
 * world adopt and wake the result. Rehearsal stops before the adoption, so trial copies are
 * dropped without waking.
 */
#include "engine/scene/template.h"

#include "engine/scene/assets.h"
#include "engine/scene/staging.h"
#include "engine/scene/world.h"

namespace engine {

Template Template::load(Assets& assets, const std::string& name) {
    Template result;
    result.name_ = name;
    result.blueprint_ = &template_blueprint(assets, name);
    return result;
}

void Template::rehearse_all(Assets& assets) {
    // A trial copy may load further templates.
    for (bool more = true; more;) {
        more = false;
        for (const Asset<Template>& each : assets.loaded<Template>()) {
            // Marked before the trial, so each template is tried once even if its trial throws. If
            // A loads B, a later round finds B, and the last round finds nothing new.
            if (std::exchange(each->rehearsed_, true)) continue;
            Staging trial(assets);
            trial.build(each->blueprint());
            trial.set_fields();
            more = true;
        }
    }
}

Ref<Object> instantiate(const Asset<Template>& source, const Ref<Object>& parent,
                        const std::function<void(Object&)>& prepare) {
    Staging staging(world().assets());
    const Ref<Object> copy = staging.build(source->blueprint());
    staging.set_fields();
    // After the fields, so that `prepare` can override them.
    if (prepare) prepare(*copy);
    world().adopt_children(staging.root(), parent ? *parent : world().root());
    return copy;
}

Ref<Object> instantiate(const Asset<Template>& source, Vec3 position, Quat rotation) {
    return instantiate(source, nullptr, [&](Object& copy) { copy.set_local_pose(position, rotation); });
}

}  // namespace engine
