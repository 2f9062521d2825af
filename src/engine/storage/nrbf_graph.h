#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/nrbf_format.h"

namespace engine::nrbf {

/// A parsed stream. It points into the stream's bytes, and its size is bounded by theirs.
struct Graph {
    struct Link {
        int id;
    };
    /// A primitive of a kind that no field can take.
    struct Opaque {};
    using Value = std::variant<std::monostate, bool, std::int64_t, double, Link, Opaque>;

    struct Class {
        std::string_view name;
        std::vector<std::string_view> member_names;
        std::vector<Primitive> member_types;
    };

    struct Node {
        enum class Kind { Text, Instance, Array };

        Kind kind;
        std::string_view text;
        std::shared_ptr<const Class> type;
        int length = 0;
        std::map<int, Value> values;  ///< by member or element index; nulls and an array's primitives are left out
    };

    /// A class record may omit its member types; this tells which members are bare primitives there.
    using TypeHint = std::function<Primitive(std::string_view class_name, std::string_view member)>;

    /// Throws `StorageError`.
    static Graph parse(std::string_view stream, const TypeHint& hint);

    int root_id = 0;
    std::map<int, Node> nodes;
};

}  // namespace engine::nrbf
