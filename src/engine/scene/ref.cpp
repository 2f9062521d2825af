/*
 * Each entity holds one share of a counted record and clears its target before letting go, so
 * remaining references read as none and the last holder deletes the record.
 */
#include "engine/scene/ref.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

void detail::Lifetime::forget() {
    delete this;
}

void detail::throw_none(const std::type_info& type) {
    throw ScriptError(fmt::format("used a reference to {} that is none", name_of(type)));
}

Entity::Entity() : lifetime_(new detail::Lifetime{this}) {}

Entity::~Entity() {
    expire();
    lifetime_->release();
}

void Entity::destroy(float delay) {
    world().schedule_destruction(*this, delay);
}

}  // namespace engine
