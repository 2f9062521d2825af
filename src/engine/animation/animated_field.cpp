/*
 * Lets clips read and write component fields of different types as one Vec4. The constructor
 * resolves a name to a type, a field and a conversion once; parse, get and set then go through the
 * conversion's function pointers without looking anything up again. Callers find a matching
 * component with find_owner and pass it to get and set.
 */
#include "engine/animation/animated_field.h"

#include "engine/scene/registry.h"
#include "engine/scene/values.h"

namespace engine {

// The functions for one field type, with the type itself erased. The void pointers must lead to a
// field of exactly that type, as nothing checks them.
struct AnimatedField::Conversion {
    const std::type_info* type;
    Vec4 (*parse)(const Node& value, const ReadContext& context);
    Vec4 (*get)(const void* field);
    void (*set)(void* field, const Vec4& value);
};

namespace {

// Components that the type lacks become 0: a Vec2 of (3, 4) gives (3, 4, 0, 0), and a flag that is
// true gives (1, 0, 0, 0).
template <class T>
Vec4 widened(const T& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_arithmetic_v<T>) {
        return {value, 0, 0, 0};
    } else {
        Vec4 wide(0);
        for (int i = 0; i < T::length(); ++i) wide[i] = value[i];
        return wide;
    }
}

// The reverse of widened: surplus components are dropped, and a blended flag of 0.7 becomes true,
// one of 0.5 false.
template <class T>
T narrowed(const Vec4& value) {
    if constexpr (std::is_same_v<T, Color>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_same_v<T, bool>) {
        return as_flag(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return value.x;
    } else {
        return T(value);
    }
}

template <class T>
constexpr AnimatedField::Conversion conversion_for{
    &typeid(T),
    [](const Node& value, const ReadContext& context) { return widened(read_as<T>(value, context)); },
    [](const void* field) { return widened(*static_cast<const T*>(field)); },
    [](void* field, const Vec4& value) { *static_cast<T*>(field) = narrowed<T>(value); },
};

// This list decides what can be animated. An int field, for one, is refused by the constructor
// because it has no entry here.
constexpr std::array conversions{conversion_for<bool>, conversion_for<float>, conversion_for<Vec2>,
                                 conversion_for<Vec3>, conversion_for<Vec4>,  conversion_for<Color>};

}  // namespace

AnimatedField::AnimatedField(std::string_view name, const Node& where) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        where.fail_unknown("property", name, {"position", "rotation", "scale", "active"});
    type_ = &type_named(name.substr(0, dot), where);
    // The name is split at its first dot, so anything after that, further dots included, is looked
    // up as the field.
    field_ = &type_->field(name.substr(dot + 1), where);
    // The type_info objects are compared by value, since one type's address need not be the same
    // across libraries.
    const auto found = std::ranges::find_if(conversions, [&](const auto& each) { return *each.type == *field_->type; });
    if (found == conversions.end()) where.fail(fmt::format("{} is not a float, vector, colour or flag", name));
    conversion_ = &*found;
}

bool AnimatedField::is_flag() const {
    return *field_->type == typeid(bool);
}

Vec4 AnimatedField::parse(const Node& value, const ReadContext& context) const {
    return conversion_->parse(value, context);
}

// The first match in the object's order wins, and a component of a derived type counts too. One
// without a type is passed over.
Component* AnimatedField::find_owner(const Object& object) const {
    for (const auto& component : object.components()) {
        if (component->type() && component->type()->is_a(*type_)) return component.get();
    }
    return nullptr;
}

// The owner must be of the type this field was resolved for, as those from find_owner are.
Vec4 AnimatedField::get(Component& owner) const {
    return conversion_->get(field_->address(static_cast<Entity*>(&owner)));
}

void AnimatedField::set(Component& owner, const Vec4& value) const {
    conversion_->set(field_->address(static_cast<Entity*>(&owner)), value);
}

}  // namespace engine
