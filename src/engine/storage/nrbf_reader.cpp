/*
 * Reads a stream into a graph of nodes and copies that graph into the variables the given records
 * point at. read() parses first, then Filler starts at the root link and goes down the records,
 * choosing a fill by each field's type; lists lead back into fill_record for their items. Members
 * the stored class lacks leave their fields alone. A mismatch throws StorageError, and fields
 * filled before the throw keep their new values.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/storage/files.h"
#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_graph.h"

namespace engine::nrbf {
namespace {

using Value = Graph::Value;
using Kind = Graph::Node::Kind;

// Many references may name one object, so a small stream could otherwise fill a great deal of memory.
constexpr int longest_list = 1024;
constexpr std::size_t most_text = 1 << 20;

// Searches the records depth first, through the blank item of each list, for the class and member
// asked about. None means a member that is no primitive or one that is unknown here; in the list
// class only the items are None.
Primitive expected_type(const Record& record, std::string_view class_name, std::string_view name) {
    if (class_name.starts_with(list_class)) return name == list_items ? Primitive::None : Primitive::Int32;
    for (const Member& member : record.members) {
        if (record.class_name == class_name && member.name == name) return primitive_of(member);
        const auto* list = std::get_if<RecordList>(&member.field);
        const Primitive nested = list ? expected_type(list->blank, class_name, name) : Primitive::None;
        if (nested != Primitive::None) return nested;
    }
    return Primitive::None;
}

template <class T>
const T& expect(const Value& value) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw StorageError("a member has the wrong type");
}

bool is_null(const Value& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// Nothing when the class has no such member.
std::optional<Value> member_of(const Graph::Node& instance, std::string_view name) {
    const auto& names = instance.type->member_names;
    const auto place = std::find(names.begin(), names.end(), name);
    if (place == names.end()) return {};
    // A member the class names but the instance holds no value for gives a default Value, unlike
    // the empty optional for a member the class lacks.
    const auto found = instance.values.find(static_cast<int>(place - names.begin()));
    return found == instance.values.end() ? Value() : found->second;
}

class Filler {
public:
    explicit Filler(const Graph& graph) : graph_(graph) {}

    void fill_record(const Record& record, const Value& value) {
        const Graph::Node& instance = follow(value, Kind::Instance);
        if (instance.type->name != record.class_name) throw StorageError(fmt::format("not a {}", record.class_name));
        for (const Member& member : record.members) {
            const auto stored = member_of(instance, member.name);
            if (stored) std::visit([&](const auto& field) { fill(field, *stored); }, member.field);
        }
    }

private:
    const Graph::Node& follow(const Value& value, Kind kind) const {
        const auto found = graph_.nodes.find(expect<Graph::Link>(value).id);
        if (found == graph_.nodes.end() || found->second.kind != kind)
            throw StorageError("an object of the wrong kind");
        return found->second;
    }

    static void fill(bool* field, const Value& value) { *field = expect<bool>(value); }
    static void fill(float* field, const Value& value) { *field = static_cast<float>(expect<double>(value)); }

    static void fill(int* field, const Value& value) {
        const std::int64_t number = expect<std::int64_t>(value);
        if (!std::in_range<int>(number)) throw StorageError("a number is too large");
        *field = static_cast<int>(number);
    }

    void fill(std::optional<std::string>* field, const Value& value) {
        field->reset();
        if (is_null(value)) return;
        const std::string_view text = follow(value, Kind::Text).text;
        // The sum runs over the whole read and counts a text again for each reference to it, so
        // 1,048,576 bytes is the limit for all fields together.
        if ((text_taken_ += text.size()) > most_text) throw StorageError("too much text");
        field->emplace(text);
    }

    void fill(const RecordList& list, const Value& value) {
        list.resize(0);
        if (is_null(value)) return;
        const Graph::Node& stored = follow(value, Kind::Instance);
        int size = 0;
        fill(&size, member_of(stored, list_size).value_or(Value()));
        // An empty list returns before its array is looked at, so the array may be missing or
        // null.
        if (size == 0) return;
        const Graph::Node& array = follow(member_of(stored, list_items).value_or(Value()), Kind::Array);
        if (size < 0 || size > array.length || size > longest_list) throw StorageError("a list of the wrong size");

        // Entries are keyed by index; those from size upward are left out and gaps are closed up.
        // With size 3 and entries at 0, 2 and 3, end points at 3, so the list gets two items, from
        // 0 and 2.
        const auto end = array.values.lower_bound(size);
        list.resize(std::distance(array.values.begin(), end));
        std::size_t index = 0;
        for (auto each = array.values.begin(); each != end; ++each) fill_record(list.item(index++), each->second);
    }

    const Graph& graph_;
    std::size_t text_taken_ = 0;
};

/// Where a class record omits its member types, writers differ on whether a primitive is bare or carries its type.
Graph parse_either_way(std::string_view stream, const Record& root) {
    try {
        return Graph::parse(stream, [](auto, auto) { return Primitive::None; });
    } catch (const StorageError&) {
        // The second attempt takes the types from the records, and its own StorageError reaches
        // the caller.
        return Graph::parse(stream, [&](auto class_name, auto name) { return expected_type(root, class_name, name); });
    }
}

}  // namespace

void read(std::string_view stream, const Record& root) {
    const Graph graph = parse_either_way(stream, root);
    Filler(graph).fill_record(root, Graph::Link{graph.root_id});
}

}  // namespace engine::nrbf
