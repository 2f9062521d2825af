/*
 * Turns a stream of records into a map of nodes by object id, in one pass from front to back.
 * `parse` reads the header, then hands each record to `take_object`, which adds a node and reads
 * its members or elements through `take_values` and `take_value`; these call `take_object` again
 * for an object that stands inside another. Every read goes through `take_bytes`, so a stream that
 * is cut short throws. Links are kept as ids and checked once the whole stream has been read.
 */
#include "engine/storage/nrbf_graph.h"

#include <cstring>
#include <limits>

#include "engine/storage/files.h"

namespace engine::nrbf {
namespace {

using Value = Graph::Value;
using Kind = Graph::Node::Kind;

// Bounds the recursion of `take_object`: each level uses stack, and the stream decides how deep it
// goes.
constexpr int deepest_nesting = 64;
constexpr int highest_rank = 32;

class Parser {
public:
    Parser(std::string_view stream, const Graph::TypeHint& hint) : rest_(stream), hint_(hint) {}

    Graph parse() {
        if (take<RecordType>() != RecordType::Header) throw StorageError("not a save file");
        graph_.root_id = take<int>();
        take<int>();  // header id
        if (take<int>() != 1 || take<int>() != 0) throw StorageError("unknown format version");

        for (RecordType type = next_record_type(); type != RecordType::End; type = next_record_type()) {
            take_object(type, 0);
        }
        // Checked at the end because a reference may stand before the object it names.
        for (const int id : references_) {
            if (!graph_.nodes.contains(id)) throw StorageError("a reference to nothing");
        }
        return std::move(graph_);
    }

private:
    std::string_view take_bytes(std::size_t count) {
        if (count > rest_.size()) throw StorageError("the file ends too early");
        const std::string_view bytes = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return bytes;
    }

    template <class T>
    T take() {
        T value;
        std::memcpy(&value, take_bytes(sizeof value).data(), sizeof value);
        return value;
    }

    int take_count() {
        const int count = take<int>();
        if (count < 0) throw StorageError("a negative length");
        return count;
    }

    // Seven bits to a byte, lowest first; a set top bit means that more follow. The bytes 0xAC
    // 0x02 give 44 + (2 << 7) = 300. A fifth byte with its top bit set is an error.
    std::string_view take_text() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto digit = take<std::uint8_t>();
            length |= std::size_t{digit & 0x7fU} << shift;
            if (digit < 0x80) return take_bytes(length);
        }
        throw StorageError("a broken text length");
    }

    /// Library records may stand before any other, and nothing here depends on them.
    RecordType next_record_type() {
        auto type = take<RecordType>();
        for (; type == RecordType::Library; type = take<RecordType>()) {
            take<int>();
            take_text();
        }
        return type;
    }

    // Integers widen to 64 bits and `float` to `double`, so a user of the graph has one type for
    // each. A kind that no field takes is still read in full, or the next value would start in the
    // wrong place.
    Value take_primitive(Primitive type) {
        switch (type) {
            case Primitive::Boolean: return take<std::uint8_t>() != 0;
            case Primitive::Byte: return std::int64_t{take<std::uint8_t>()};
            case Primitive::SByte: return std::int64_t{take<std::int8_t>()};
            case Primitive::Int16: return std::int64_t{take<std::int16_t>()};
            case Primitive::UInt16: return std::int64_t{take<std::uint16_t>()};
            case Primitive::Int32: return std::int64_t{take<std::int32_t>()};
            case Primitive::UInt32: return std::int64_t{take<std::uint32_t>()};
            case Primitive::Int64: return take<std::int64_t>();
            case Primitive::Single: return double{take<float>()};
            case Primitive::Double: return take<double>();
            case Primitive::UInt64:
            case Primitive::TimeSpan:
            case Primitive::DateTime: take<std::uint64_t>(); return Graph::Opaque{};
            case Primitive::Decimal: take_text(); return Graph::Opaque{};
            case Primitive::Char:  // UTF-8: the first byte tells how many follow
                // 0xE2 starts with three one bits, so two more bytes follow; 0x41 starts with
                // none, and the -1 becomes 0.
                take_bytes(std::max(std::countl_one(take<std::uint8_t>()) - 1, 0));
                return Graph::Opaque{};
            default: throw StorageError("an unknown primitive type");
        }
    }

    // Reads past whatever detail the type carries. A bare primitive is the one case that returns
    // its type, as its value then stands in the stream without a record.
    Primitive take_type_details(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive: return take<Primitive>();
            case BinaryType::PrimitiveArray: take<Primitive>(); break;
            case BinaryType::SystemClass: take_text(); break;
            case BinaryType::Class:
                take_text();
                take<int>();
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: break;
            default: throw StorageError("an unknown member type");
        }
        return Primitive::None;
    }

    std::shared_ptr<const Graph::Class> take_class(RecordType type) {
        if (type == RecordType::ClassWithId) {
            // The id is that of an earlier object, whose class is shared. An enclosing object will
            // do, as its class is set before its values are read; the object now being read has
            // none yet and is refused.
            const auto earlier = graph_.nodes.find(take<int>());
            if (earlier == graph_.nodes.end() || !earlier->second.type) throw StorageError("an unknown class");
            return earlier->second.type;
        }
        const auto result = std::make_shared<Graph::Class>();
        result->name = take_text();
        // Nothing is reserved from the count: each name takes at least a byte, so a false count
        // runs into the end of the stream.
        for (int left = take_count(); left > 0; --left) result->member_names.push_back(take_text());

        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::SystemClassWithMembersAndTypes) {
            // The kinds of all members come first, then the details of each in the same order.
            for (const char kind : take_bytes(result->member_names.size())) {
                result->member_types.push_back(take_type_details(static_cast<BinaryType>(kind)));
            }
        } else {
            for (const auto member : result->member_names) result->member_types.push_back(hint_(result->name, member));
        }
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers) take<int>();
        return result;
    }

    /// Sets the array's length and returns the type of its elements.
    Primitive take_array_shape(RecordType type, Graph::Node& array) {
        if (type != RecordType::Array) {
            array.length = take_count();
            return type == RecordType::PrimitiveArray ? take<Primitive>() : Primitive::None;
        }
        const auto shape = take<ArrayShape>();
        const int rank = take_count();
        if (shape > ArrayShape::RectangularOffset || rank < 1 || rank > highest_rank)
            throw StorageError("a broken array");
        std::int64_t length = 1;
        for (int i = 0; i < rank; ++i) {
            length *= take_count();
            // Checked at each step: both factors then fit in 31 bits, so the 64-bit product cannot
            // overflow. Sizes 3 and 4 give 12, and a zero makes the array empty.
            if (length > std::numeric_limits<int>::max()) throw StorageError("an array is too long");
        }
        array.length = static_cast<int>(length);
        if (shape >= ArrayShape::SingleOffset) take_bytes(rank * sizeof(int));  // lower bounds
        return take_type_details(take<BinaryType>());
    }

    /// Returns how many places the value fills: more than one for a run of nulls.
    int take_value(Graph::Node& into, int index, int depth) {
        switch (const RecordType type = next_record_type()) {
            case RecordType::Null: break;
            // A run of zero leaves the index where it is; the loop in `take_values` still ends,
            // because the stream gets shorter.
            case RecordType::ShortNullRun: return take<std::uint8_t>();
            case RecordType::NullRun: return take_count();
            case RecordType::TypedPrimitive: into.values[index] = take_primitive(take<Primitive>()); break;
            case RecordType::Reference: into.values[index] = Graph::Link{references_.emplace_back(take<int>())}; break;
            default: into.values[index] = take_object(type, depth + 1);
        }
        return 1;
    }

    void take_values(Graph::Node& node, Primitive element_type, int depth) {
        for (int index = 0; index < node.length;) {
            const Primitive type = node.type ? node.type->member_types[index] : element_type;
            if (type != Primitive::None) {
                const Value value = take_primitive(type);
                if (node.type) node.values[index] = value;
                ++index;
            } else if (const int filled = take_value(node, index, depth); filled <= node.length - index) {
                index += filled;
            } else {
                // At index 3 of 5 two places are left, so a run of three ends here. Subtracting
                // avoids the overflow that `index + filled` could have.
                throw StorageError("too many nulls");
            }
        }
    }

    Graph::Link take_object(RecordType type, int depth) {
        if (depth > deepest_nesting) throw StorageError("objects nest too deeply");
        const auto [place, is_new] = graph_.nodes.try_emplace(take<int>());
        if (!is_new) throw StorageError("an object id is used twice");
        // This reference stays valid while nested objects are added, since `std::map` does not
        // move its elements.
        Graph::Node& node = place->second;

        if (type == RecordType::String) {
            node.kind = Kind::Text;
            node.text = take_text();
        } else if (type >= RecordType::ClassWithId && type <= RecordType::ClassWithMembersAndTypes) {
            node.kind = Kind::Instance;
            node.type = take_class(type);
            node.length = static_cast<int>(node.type->member_names.size());
            take_values(node, Primitive::None, depth);
        } else if (type == RecordType::Array ||
                   (type >= RecordType::PrimitiveArray && type <= RecordType::StringArray)) {
            node.kind = Kind::Array;
            take_values(node, take_array_shape(type, node), depth);
        } else {
            throw StorageError("a record that does not belong here");
        }
        return {place->first};
    }

    std::string_view rest_;
    const Graph::TypeHint& hint_;
    Graph graph_;
    std::vector<int> references_;
};

}  // namespace

Graph Graph::parse(std::string_view stream, const TypeHint& hint) {
    // `hint` is used during this call alone, but the text in the result still points into
    // `stream`, which must outlive it.
    return Parser(stream, hint).parse();
}

}  // namespace engine::nrbf
