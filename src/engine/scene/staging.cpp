/*
 * Turns blueprints into objects in two passes. `build` makes the tree and lists each component
 * with its blueprint part; `set_fields` then works through that list, continuing at `done_`. The
 * passes are separate because a field may refer to an object that is built after its own. The list
 * holds plain pointers, so the blueprints must outlive the field setting.
 */
#include "engine/scene/staging.h"

#include "engine/scene/values.h"

namespace engine {

void Staging::build_scene(const std::string& name) {
    for (const Blueprint& top : scene_blueprint(assets_, name).children) build(top);
}

Object& Staging::build(const Blueprint& blueprint, Object& parent) {
    Object& object = parent.create_child(blueprint.name);
    if (blueprint.tag) object.tag = *blueprint.tag;
    object.layer = blueprint.layer.value_or(parent.layer);
    object.set_active(blueprint.active);
    object.set_local_pose(blueprint.position, from_euler(blueprint.angles));
    object.set_local_scale(blueprint.scale);
    for (const Blueprint::Part& part : blueprint.components) {
        Component& component = object.attach(part.type->create());
        component.set_enabled(part.enabled);
        components_.emplace_back(&component, &part);
    }
    for (const Blueprint& child : blueprint.children) build(child, object);
    return object;
}

float Staging::set_fields(std::size_t limit) {
    for (; limit > 0 && done_ < components_.size(); --limit, ++done_) {
        const auto [component, part] = components_[done_];
        for (const Blueprint::Field& field : part->fields) {
            Object* home = &component->object();
            // 0 levels means the component's own object, 2 its grandparent.
            for (int level = 0; level < field.levels_to_home; ++level) home = home->parent().get();
            field.info->read(static_cast<Entity*>(component), *field.value,
                             {assets_, &component->object(), home, &root_});
        }
    }
    // With no components, 0 == 0 returns 1 and avoids dividing by zero.
    return done_ == components_.size() ? 1 : static_cast<float>(done_) / static_cast<float>(components_.size());
}

}  // namespace engine
