#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/assets.h"
#include "engine/scene/layers.h"
#include "engine/scene/log.h"
#include "engine/scene/object.h"
#include "engine/scene/translations.h"

// How YAML becomes the value of a field or an argument. To support another type, declare a `read_value` overload
// beside it; a struct or an enum only needs `DESCRIBE` or `DESCRIBE_ENUM`.
namespace engine {

/// Where a value was written.
struct ReadContext {
    Assets& assets;
    Object* owner = nullptr;  ///< where a relative path starts; null outside a scene
    Object* home = nullptr;   ///< "~": the top object of the file that holds the value
    Object* scene = nullptr;  ///< "/"

    /// Follows a path to an object, or fails at `where`.
    Object& resolve(std::string_view path, const Node& where) const;
};

void read_value(bool& value, const Node& node, const ReadContext&);
void read_value(int& value, const Node& node, const ReadContext&);
void read_value(float& value, const Node& node, const ReadContext&);
void read_value(std::string& value, const Node& node, const ReadContext&);
/// `[x, y, ...]`, or one number for all.
void read_value(Vec2& value, const Node& node, const ReadContext&);
void read_value(Vec3& value, const Node& node, const ReadContext&);
void read_value(Vec4& value, const Node& node, const ReadContext&);
/// `[pitch, yaw, roll]`
void read_value(Quat& value, const Node& node, const ReadContext&);
/// `[r, g, b]`, `[r, g, b, a]`, "#rrggbb" or "#rrggbbaa"
void read_value(Color& value, const Node& node, const ReadContext&);
/// `[x, y, width, height]`
void read_value(Rect& value, const Node& node, const ReadContext&);
/// A list of `[time, value]` or `[time, value, slope]`.
void read_value(Curve& value, const Node& node, const ReadContext&);
void read_value(LayerMask& value, const Node& node, const ReadContext& context);
void read_value(Translations& value, const Node& node, const ReadContext& context);

/// A layer's name or number.
int read_layer(const Node& node, Assets& assets);

namespace detail {
void read_record(void* record, const std::type_info& type, const Node& node, const ReadContext& context);
int read_enum(const std::type_info& type, const Node& node);
[[noreturn]] void fail_no_component(const Object& target, const std::type_info& type, const Node& node);
}  // namespace detail

/// Runs `load`; a `LoadError` from it also names the place that asked.
template <class Load>
decltype(auto) asked_by(const Node& node, Load&& load) {
    try {
        return load();
    } catch (const LoadError& problem) {
        node.fail(problem.what());
    }
}

template <class T>
void read_value(T& value, const Node& node, const ReadContext& context) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(detail::read_enum(typeid(T), node));
    } else {
        detail::read_record(&value, typeid(T), node, context);
    }
}

/// The path of an object; for a component, of the object that has it. `null` is none.
template <class T>
void read_value(Ref<T>& value, const Node& node, const ReadContext& context) {
    value = nullptr;
    if (node.is_null()) return;
    Object& target = context.resolve(node.text(), node);
    if constexpr (std::is_same_v<T, Object>) {
        value = target;
    } else {
        value = target.get<T>();
        if (!value) detail::fail_no_component(target, typeid(T), node);
    }
}

template <class T>
void read_value(Asset<T>& value, const Node& node, const ReadContext& context) {
    if (const auto* ready = std::any_cast<Asset<T>>(&node.held())) {
        value = *ready;
    } else {
        value = node.is_null() ? Asset<T>() : asked_by(node, [&] { return context.assets.load<T>(node.text()); });
    }
}

template <class T>
T read_as(const Node& node, const ReadContext& context) {
    T value{};
    read_value(value, node, context);
    return value;
}

template <class T>
void read_value(std::vector<T>& values, const Node& node, const ReadContext& context) {
    values.clear();
    for (const Node& item : node.items()) values.push_back(read_as<T>(item, context));
}

template <class T>
void read_value(List<T>& values, const Node& node, const ReadContext& context) {
    read_value(static_cast<std::vector<T>&>(values), node, context);
}

template <class T, std::size_t Count>
void read_value(std::array<T, Count>& values, const Node& node, const ReadContext& context) {
    if (node.items().size() != Count) node.fail(fmt::format("expected a list of {}", Count));
    for (std::size_t i = 0; i < Count; ++i) read_value(values[i], node.items()[i], context);
}

template <class T>
void read_value(std::optional<T>& value, const Node& node, const ReadContext& context) {
    value.reset();
    if (!node.is_null()) value = read_as<T>(node, context);
}

}  // namespace engine
