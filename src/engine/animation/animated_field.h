#pragma once

#include <string_view>

#include "engine/math/math.h"

namespace engine {

class Component;
class Node;
class Object;
struct FieldInfo;
struct ReadContext;
struct TypeInfo;

/// A number, vector, colour or flag of a component, seen as the four floats that clips work with.
class AnimatedField {
public:
    /// From "Component.field". Fails at `where` if there is no such field or it cannot be animated.
    AnimatedField(std::string_view name, const Node& where);

    bool is_flag() const;
    Vec4 parse(const Node& value, const ReadContext& context) const;

    /// Null if the object has no component with this field.
    Component* find_owner(const Object& object) const;
    Vec4 get(Component& owner) const;
    void set(Component& owner, const Vec4& value) const;

    struct Conversion;

private:
    const TypeInfo* type_;
    const FieldInfo* field_;
    const Conversion* conversion_;
};

/// A blend of flags is whichever has the greater share.
inline bool as_flag(const Vec4& value) {
    return value.x > 0.5F;
}

}  // namespace engine
