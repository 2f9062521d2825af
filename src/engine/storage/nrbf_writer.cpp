/*
 * Turns a record tree into one binary stream: header, library, root, then the objects referred to,
 * then an end mark. Primitives and texts are written inside their record, while lists, their
 * arrays and their items only get an id there and wait in deferred_. Draining that queue writes
 * each target under its promised id and may queue more. A Writer serves one write, because the
 * output is moved out while ids and known classes carry on.
 */
#include <fmt/format.h>

#include <deque>
#include <map>

#include "engine/storage/nrbf.h"
#include "engine/storage/nrbf_format.h"

namespace engine::nrbf {
namespace {

/// Writes each object after the record that refers to it.
class Writer {
public:
    explicit Writer(std::string_view library) : library_(library) {}

    std::string write(const Record& root) {
        constexpr int no_headers = -1, major_version = 1, minor_version = 0;
        put(RecordType::Header, root_id, no_headers, major_version, minor_version);
        put(RecordType::Library, library_id, library_);
        put_record(root_id, root);
        // A running function may append to the queue. A deque keeps references to its elements
        // valid when it grows at the end, and the pop waits for the call to return, so the
        // function is not destroyed while it runs.
        for (; !deferred_.empty(); deferred_.pop_front()) deferred_.front()();
        put(RecordType::End);
        return std::move(out_);
    }

private:
    static constexpr int root_id = 1;
    static constexpr int library_id = 2;

    template <class... Values>
    void put(const Values&... values) {
        (put_one(values), ...);
    }

    // Copies the value's own bytes, so the argument's type sets how many are written; an int in
    // place of a one-byte value would shift all that follows.
    template <class T>
    requires std::is_scalar_v<T>
    void put_one(T value) { out_.append(reinterpret_cast<const char*>(&value), sizeof value); }

    void put_one(std::string_view text) {
        // The length goes first, seven bits to a byte from the lowest, with the top bit set while
        // more follow. A length of 300 becomes 0xAC, 0x02.
        std::size_t rest = text.size();
        for (; rest >= 0x80; rest >>= 7) out_ += static_cast<char>(rest | 0x80);
        out_ += static_cast<char>(rest);
        out_ += text;
    }

    void put_reference(std::function<void(int)> put_target) {
        const int id = next_id_++;
        put(RecordType::Reference, id);
        deferred_.emplace_back([id, put_target] { put_target(id); });
    }

    std::string list_name(const RecordList& list) const {
        return fmt::format("{}[[{}, {}]]", list_class, list.blank.class_name, library_);
    }

    void put_class(int id, const Record& record) {
        put(RecordType::ClassWithMembersAndTypes, id, record.class_name, static_cast<int>(record.members.size()));
        for (const Member& member : record.members) put(member.name);
        for (const Member& member : record.members) {
            const bool is_list = std::holds_alternative<RecordList>(member.field);
            const bool is_primitive = primitive_of(member) != Primitive::None;
            put(is_primitive ? BinaryType::Primitive : is_list ? BinaryType::SystemClass : BinaryType::String);
        }
        // Only primitives and lists add details of their type, in the same member order; a text
        // adds nothing.
        for (const Member& member : record.members) {
            if (primitive_of(member) != Primitive::None) put(primitive_of(member));
            if (const auto* list = std::get_if<RecordList>(&member.field)) put(list_name(*list));
        }
        put(library_id);
    }

    void put_record(int id, const Record& record) {
        // The first object of a class carries its description, and later ones name that object's
        // id. For a root with just one list of two items of another class, the ids are root 1,
        // list 3, array 4, items 5 and 6, and item 6 refers to 5. The map's keys are views, so
        // class names must outlive the writer.
        if (const auto [known, is_new] = class_ids_.try_emplace(record.class_name, id); is_new) {
            put_class(id, record);
        } else {
            put(RecordType::ClassWithId, id, known->second);
        }
        for (const Member& member : record.members) {
            std::visit([this](const auto& field) { put_field(field); }, member.field);
        }
    }

    template <class T>
    void put_field(T* primitive) {
        put(*primitive);
    }

    void put_field(std::optional<std::string>* text) {
        *text ? put(RecordType::String, next_id_++, **text) : put(RecordType::Null);
    }

    void put_field(const RecordList& list) {
        put_reference([this, list](int id) { put_list(id, list); });
    }

    void put_list(int id, const RecordList& list) {
        constexpr int member_count = 3, version = 0;
        put(RecordType::SystemClassWithMembersAndTypes, id, list_name(list), member_count);
        put(list_items, list_size, list_version, BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive);
        put(fmt::format("{}[]", list.blank.class_name), library_id, Primitive::Int32, Primitive::Int32);
        // The values from here on follow the order of the names: items, size, version.
        put_reference([this, list](int array_id) { put_items(array_id, list); });
        put(static_cast<int>(list.size), version);
    }

    void put_items(int id, const RecordList& list) {
        constexpr int rank = 1;
        put(RecordType::Array, id, ArrayShape::Single, rank, static_cast<int>(list.size));
        put(BinaryType::Class, list.blank.class_name, library_id);
        for (std::size_t i = 0; i < list.size; ++i) {
            put_reference([this, item = list.item(i)](int item_id) { put_record(item_id, item); });
        }
    }

    std::string_view library_;
    std::string out_;
    int next_id_ = library_id + 1;
    std::map<std::string_view, int> class_ids_;
    std::deque<std::function<void()>> deferred_;
};

}  // namespace

Primitive primitive_of(const Member& member) {
    if (std::holds_alternative<bool*>(member.field)) return Primitive::Boolean;
    if (std::holds_alternative<int*>(member.field)) return Primitive::Int32;
    return std::holds_alternative<float*>(member.field) ? Primitive::Single : Primitive::None;
}

std::string write(const Record& root, std::string_view library) {
    return Writer(library).write(root);
}

}  // namespace engine::nrbf
