#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A YAML value that knows where it was written. Each accessor throws `LoadError`, with file and line, when the value
/// is not of the kind asked for.
class Node {
public:
    struct Entry;

    /// Throws `LoadError` for broken YAML or a key given twice.
    static Node parse(const std::string& yaml, const std::string& file_name);

    // For data that code generates in the form of a scene.
    Node() = default;
    static Node of_text(std::string text);
    static Node of_number(float number);
    static Node of_numbers(std::initializer_list<float> numbers);
    static Node list();
    static Node map();
    /// Carries a ready `Asset<T>` to a field of that type.
    static Node holding(std::any asset);
    Node& add(Node item);
    Node& set(std::string key, Node value);

    bool is_null() const { return kind_ == Kind::Null; }
    bool is_scalar() const { return kind_ == Kind::Scalar; }
    bool is_list() const { return kind_ == Kind::List; }
    bool is_map() const { return kind_ == Kind::Map; }

    const std::string& text() const;
    /// Always finite.
    float number() const;
    int integer() const;
    bool flag() const;
    /// A null value counts as an empty list or map.
    const std::vector<Node>& items() const;
    const std::vector<Entry>& entries() const;
    /// Null when the map has no such key.
    const Node* find(std::string_view key) const;
    const Node& at(std::string_view key) const;
    const std::any& held() const { return held_; }

    [[noreturn]] void fail(std::string_view problem) const;
    /// "unknown field "sped"; did you mean "speed"?"
    [[noreturn]] void fail_unknown(std::string_view what, std::string_view name,
                                   const std::vector<std::string_view>& known) const;
    /// Refuses a map that has any other key.
    void allow_keys(const std::vector<std::string_view>& known) const;

private:
    friend class YamlReader;

    enum class Kind { Null, Scalar, List, Map };

    explicit Node(Kind kind);

    Kind kind_ = Kind::Null;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string text_;
    std::vector<Node> items_;
    std::vector<Entry> entries_;
    std::any held_;
};

struct Node::Entry {
    std::string key;
    Node value;  ///< its line is the key's
};

inline Node::Node(Kind kind) : kind_(kind) {}

/// "; did you mean "speed"?" for the name in `known` nearest to `name`, or nothing when `known` is empty.
std::string nearest_hint(std::string_view name, const std::vector<std::string_view>& known);

/// The first step of "a/b/c", and the rest.
std::pair<std::string_view, std::string_view> split_path(std::string_view path);

}  // namespace engine
