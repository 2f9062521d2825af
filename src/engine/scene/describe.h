#pragma once

#include <utility>

#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"
#include "engine/scene/values.h"

/// Lists, in a type's own source file, all that is reachable by name. The members must be public.
///
///     DESCRIBE(cajones, BASE(Furniture), FIELDS(speed, isLocked), CALLS(Interactuar), REMOTE_CALLS(SetDrawer));
///
/// FIELDS: a scene may set them. CALLS: a scene, a clip or a message may make them. REMOTE_CALLS: a peer may.
/// BASE: adds what another component's `DESCRIBE` lists. ORDER: lower numbers wake first; the default is 0.
/// SHORT_FORM: `Type: value` stands for `Type: {field: value}`.
/// A plain struct takes FIELDS only.
#define DESCRIBE(Type, ...)                                                         \
    [[maybe_unused]] static const bool ENGINE_JOIN(described_, __LINE__) = [] {     \
        using Self = Type;                                                          \
        ::engine::TypeInfo info = ::engine::detail::begin_description<Self>(#Type); \
        __VA_OPT__((__VA_ARGS__);)                                                  \
        return ::engine::register_type(std::move(info));                            \
    }()

/// Lets YAML give an enum by these names.
#define DESCRIBE_ENUM(Type, ...) DESCRIBE(Type, ENGINE_EACH(ENGINE_ENUMERATOR, __VA_ARGS__))

#define FIELDS(...) ENGINE_EACH(ENGINE_FIELD, __VA_ARGS__)
#define CALLS(...) ENGINE_EACH(ENGINE_CALL, __VA_ARGS__)
#define REMOTE_CALLS(...) ENGINE_EACH(ENGINE_REMOTE_CALL, __VA_ARGS__)
#define BASE(Type) void(info.base_type = &typeid(Type))
#define SHORT_FORM(field) void(info.short_form = #field)
#define ORDER(number) void(info.order = number)

// For a member whose C++ name differs from the one that scenes and peers use.
#define FIELD_AS(name, member) info.fields.push_back(::engine::detail::describe_field<Self, &Self::member>(name))
#define CALL_AS(name, member) info.calls.push_back(::engine::detail::describe_call<Self, &Self::member>(name))
#define REMOTE_CALL_AS(name, member) \
    info.remote_calls.push_back(::engine::detail::describe_call<Self, &Self::member>(name))

#define ENGINE_FIELD(member) FIELD_AS(#member, member)
#define ENGINE_CALL(member) CALL_AS(#member, member)
#define ENGINE_REMOTE_CALL(member) REMOTE_CALL_AS(#member, member)
#define ENGINE_ENUMERATOR(name) void(info.enumerators.emplace_back(#name, static_cast<int>(Self::name)))

#define ENGINE_JOIN(a, b) ENGINE_JOIN_EXPANDED(a, b)
#define ENGINE_JOIN_EXPANDED(a, b) a##b

// Applies a macro to each of up to 80 arguments, with commas between.
#define ENGINE_EACH(macro, ...) ENGINE_RESCAN_64(ENGINE_EACH_STEP(macro, __VA_ARGS__))
#define ENGINE_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(, ENGINE_EACH_AGAIN ENGINE_PARENS(macro, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_PARENS ()
#define ENGINE_RESCAN_64(...) ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(ENGINE_RESCAN(__VA_ARGS__))))
#define ENGINE_RESCAN(...) __VA_ARGS__

namespace engine::detail {

template <class T>
TypeInfo begin_description(std::string_view name) {
    TypeInfo info{.name = name, .type = &typeid(T)};
    if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
        info.base_type = &typeid(Component);
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Component>(new T()); };
        }
    }
    return info;
}

template <class T>
T& self_as(void* self) {
    if constexpr (std::is_base_of_v<Entity, T>) {
        return static_cast<T&>(*static_cast<Entity*>(self));
    } else {
        return *static_cast<T*>(self);
    }
}

template <class T, auto Member>
FieldInfo describe_field(std::string_view name) {
    return {name, &typeid(decltype(std::declval<T&>().*Member)),
            [](void* self) -> void* { return &(self_as<T>(self).*Member); },
            [](void* self, const Node& node, const ReadContext& context) {
                read_value(self_as<T>(self).*Member, node, context);
            }};
}

template <class T>
std::any read_argument(const Node& node, const ReadContext& context) {
    if constexpr (std::is_default_constructible_v<T>) {
        return read_as<T>(node, context);
    } else {
        node.fail(fmt::format("a {} cannot be given in YAML", name_of(typeid(T))));
    }
}

template <class T, auto Method, class Result, class... Parameters>
struct CallAdapter {
    static CallInfo describe(std::string_view name) {
        return {name,
                {{&typeid(Argument<Parameters>), &read_argument<Argument<Parameters>>}...},
                [](Entity& self, const std::any* args) {
                    invoke(static_cast<T&>(self), args, std::index_sequence_for<Parameters...>());
                }};
    }

    template <std::size_t... Index>
    static void invoke(T& self, [[maybe_unused]] const std::any* args, std::index_sequence<Index...>) {
        const auto call = [&] { return (self.*Method)(*std::any_cast<Argument<Parameters>>(args + Index)...); };
        if constexpr (std::is_same_v<Result, Routine>) {
            self.start(call());
        } else {
            call();
        }
    }
};

template <class T, auto Method, class Result, class Owner, class... Parameters>
CallAdapter<T, Method, Result, Parameters...> adapter_for(Result (Owner::*)(Parameters...));
template <class T, auto Method, class Result, class Owner, class... Parameters>
CallAdapter<T, Method, Result, Parameters...> adapter_for(Result (Owner::*)(Parameters...) const);

template <class T, auto Method>
CallInfo describe_call(std::string_view name) {
    return decltype(adapter_for<T, Method>(Method))::describe(name);
}

}  // namespace engine::detail
