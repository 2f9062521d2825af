#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Object graphs in the published [MS-NRBF] record format, read into and written from plain structs.
namespace engine::nrbf {

struct Member;

/// Ties a struct's fields to the members of a class in the stream.
struct Record {
    std::string_view class_name;
    std::vector<Member> members;
};

/// Ties a vector to the class library's generic list.
struct RecordList {
    Record blank;  ///< names the elements' class and members
    std::size_t size = 0;
    std::function<void(std::size_t)> resize;
    std::function<Record(std::size_t)> item;
};

struct Member {
    std::string_view name;
    std::variant<bool*, int*, float*, std::optional<std::string>*, RecordList> field;
};

template <class T>
RecordList list_of(std::vector<T>& items, Record (*bind)(T&)) {
    const auto blank = std::make_shared<T>();
    return {bind(*blank), items.size(), [&items, blank](std::size_t size) { items.assign(size, *blank); },
            [&items, bind](std::size_t index) { return bind(items[index]); }};
}

/// `library` is the name of the library that the classes belong to.
std::string write(const Record& root, std::string_view library);

/// Takes members by name: unknown ones are skipped, and the field of a missing one is left alone. Throws
/// `StorageError` for a damaged stream or another root class, and may have changed some fields by then.
void read(std::string_view stream, const Record& root);

}  // namespace engine::nrbf
