#pragma once

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;
class Entity;
class Node;
struct ReadContext;

/// A field that YAML may set. `self` is an `Entity*` for a component, and the struct's address for a record.
struct FieldInfo {
    std::string_view name;
    const std::type_info* type;
    void* (*address)(void* self);
    void (*read)(void* self, const Node& node, const ReadContext& context);
};

struct ParameterInfo {
    const std::type_info* type;  ///< as `Argument` has it
    std::any (*read)(const Node& node, const ReadContext& context);
};

/// An operation that may be called by name. One that returns a `Routine` is started.
struct CallInfo {
    std::string_view name;
    std::vector<ParameterInfo> parameters;
    void (*invoke)(Entity& self, const std::any* args);

    bool accepts(std::span<const std::any> args) const;
    /// Logs an error, instead of throwing, for wrong arguments or a fault in the call.
    void call(Entity& self, std::span<const std::any> args) const;
};

/// What `DESCRIBE` said about a component, a record or an enum. The lookups include the `BASE`.
struct TypeInfo {
    std::string_view name;
    const std::type_info* type = nullptr;
    const std::type_info* base_type = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;  ///< null unless a scene can place it
    std::optional<int> order;
    std::vector<FieldInfo> fields;
    std::string_view short_form;  ///< the field that a component given without a map sets, if any
    std::vector<CallInfo> calls;
    std::vector<CallInfo> remote_calls;
    std::vector<std::pair<std::string_view, int>> enumerators;

    const TypeInfo* base() const;
    bool is_a(const TypeInfo& other) const;

    const FieldInfo* find_field(std::string_view field_name) const;
    const CallInfo* find_call(std::string_view call_name) const;
    const CallInfo* find_remote_call(std::string_view call_name) const;

    // These fail at `where`, naming the nearest that exists.
    const FieldInfo& field(std::string_view field_name, const Node& where) const;
    const CallInfo& call(std::string_view call_name, const Node& where) const;
};

/// Filled before `main` and never changed afterwards.
bool register_type(TypeInfo info);
const std::vector<const TypeInfo*>& all_types();
const TypeInfo* find_type(const std::type_info& type);
const TypeInfo* find_type(std::string_view name);
/// Fails at `where`, naming the nearest type that exists.
const TypeInfo& type_named(std::string_view name, const Node& where);

/// For messages.
std::string name_of(const std::type_info& type);

}  // namespace engine
