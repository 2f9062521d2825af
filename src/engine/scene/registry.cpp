/*
 * Keeps the described types in one table for the whole process and finds their fields and calls by
 * name. `register_type` fills the table; member lookups then walk from a type up through its
 * bases, so a member of a derived type hides one of the same name in a base. The variants that
 * take a `Node` turn a miss into an error at that place, with the known names as candidates for a
 * hint.
 */
#include "engine/scene/registry.h"

#include <cxxabi.h>

#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// `by_type` owns the descriptions and the other two point into it. The pointers survive later
// registrations because an `unordered_map` does not move its elements when it grows.
struct Registry {
    std::unordered_map<std::type_index, TypeInfo> by_type;
    std::unordered_map<std::string_view, const TypeInfo*> by_name;
    std::vector<const TypeInfo*> all;
};

Registry& registry() {
    // Built on first use, so a type registered during static initialisation finds it whatever
    // order the source files are initialised in.
    static Registry instance;
    return instance;
}

// `members` selects which list to search, so fields, calls and remote calls share this loop. A
// null type finds nothing.
template <class Member>
const Member* find_member(const TypeInfo* type, std::vector<Member> TypeInfo::*members, std::string_view name) {
    for (; type; type = type->base()) {
        for (const Member& member : type->*members) {
            if (member.name == name) return &member;
        }
    }
    return nullptr;
}

template <class Member>
const Member& require_member(const TypeInfo& owner, std::vector<Member> TypeInfo::*members, std::string_view kind,
                             std::string_view name, const Node& where) {
    if (const Member* found = find_member(&owner, members, name)) return *found;
    // The list of candidates is built only after a miss and includes the names from all bases.
    std::vector<std::string_view> known;
    for (const TypeInfo* type = &owner; type; type = type->base()) {
        for (const Member& member : type->*members) known.push_back(member.name);
    }
    where.fail_unknown(fmt::format("{} of {}:", kind, owner.name), name, known);
}

}  // namespace

// Count and types must match exactly, with no conversion: an `int` given for a `float` parameter
// is refused.
bool CallInfo::accepts(std::span<const std::any> args) const {
    const auto fits = [](const ParameterInfo& wanted, const std::any& given) { return *wanted.type == given.type(); };
    return std::ranges::equal(parameters, args, fits);
}

void CallInfo::call(Entity& self, std::span<const std::any> args) const {
    guarded(self, [&] {
        // `invoke` receives a bare pointer without a count, so the arguments must be checked
        // before it. Throwing inside `guarded` gives a mismatch the same handling as an error from
        // the call itself.
        if (!accepts(args)) throw ScriptError(fmt::format("wrong arguments for {}", name));
        invoke(self, args.data());
    });
}

// Looked up on each use rather than at registration, so a base may be registered after the types
// derived from it. An unregistered base ends the chain.
const TypeInfo* TypeInfo::base() const {
    return base_type ? find_type(*base_type) : nullptr;
}

bool TypeInfo::is_a(const TypeInfo& other) const {
    return this == &other || (base() && base()->is_a(other));
}

const FieldInfo* TypeInfo::find_field(std::string_view field_name) const {
    return find_member(this, &TypeInfo::fields, field_name);
}

const CallInfo* TypeInfo::find_call(std::string_view call_name) const {
    return find_member(this, &TypeInfo::calls, call_name);
}

const CallInfo* TypeInfo::find_remote_call(std::string_view call_name) const {
    return find_member(this, &TypeInfo::remote_calls, call_name);
}

const FieldInfo& TypeInfo::field(std::string_view field_name, const Node& where) const {
    return require_member(*this, &TypeInfo::fields, "field", field_name, where);
}

const CallInfo& TypeInfo::call(std::string_view call_name, const Node& where) const {
    return require_member(*this, &TypeInfo::calls, "call", call_name, where);
}

bool register_type(TypeInfo info) {
    Registry& types = registry();
    // `emplace` keeps an existing entry, so `stored` is the first description given for the type.
    const TypeInfo& stored = types.by_type.emplace(*info.type, std::move(info)).first->second;
    types.all.push_back(&stored);
    // Only objects and components are ever looked up by name, so a record may share its name with one.
    const bool is_entity = stored.base_type || !stored.calls.empty();
    if (is_entity && !types.by_name.emplace(stored.name, &stored).second) {
        throw std::logic_error(fmt::format("two components are named {}", stored.name));
    }
    return true;
}

const std::vector<const TypeInfo*>& all_types() {
    return registry().all;
}

const TypeInfo* find_type(const std::type_info& type) {
    const auto found = registry().by_type.find(type);
    return found == registry().by_type.end() ? nullptr : &found->second;
}

const TypeInfo* find_type(std::string_view name) {
    const auto found = registry().by_name.find(name);
    return found == registry().by_name.end() ? nullptr : found->second;
}

const TypeInfo& type_named(std::string_view name, const Node& where) {
    if (const TypeInfo* found = find_type(name)) return *found;
    std::vector<std::string_view> known;
    // Only types that can be found by name are offered, so plain records do not appear in the
    // hint.
    for (const auto& [each, info] : registry().by_name) known.push_back(each);
    where.fail_unknown("type", name, known);
}

std::string name_of(const std::type_info& type) {
    if (const TypeInfo* info = find_type(type)) return std::string(info->name);
    // `__cxa_demangle` allocates its result with `malloc`, hence `std::free`. It returns null on
    // failure, and the raw name is used instead.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                       std::free);
    return plain ? plain.get() : type.name();
}

}  // namespace engine
