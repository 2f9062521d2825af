/*
 * Reads YAML into a tree of Node values and provides the checked accessors that read it.
 * Node::parse gives the text to YamlReader, whose parser callbacks make nodes and pass them to
 * put, which attaches each to the innermost open list or map. Lists and maps wait on a stack until
 * their end event, so a child is complete before it joins its parent. Nodes read from a file keep
 * its name and a line, so an accessor used on the wrong kind can throw a LoadError that points
 * there.
 */
#include "engine/scene/node.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <sstream>

#include "engine/scene/log.h"

namespace engine {
namespace {

// Counts the insertions, deletions and replacements that turn one word into the other, keeping a
// single row of the usual table: "sped" and "speed" are 1 apart.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t best = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])});
            // The old row[j] is the diagonal neighbour of the next column, so it is saved as it is
            // overwritten.
            diagonal = std::exchange(row[j], best);
        }
    }
    return row.back();
}

template <class Number>
std::optional<Number> parse_number(const std::string& text) {
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "1.5x" is no number and "1.5" is no int. from_chars
    // accepts "inf" and "nan", which isfinite turns away.
    if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

/// Builds nodes straight from the parser's events, which is much faster than by way of the library's own tree.
class YamlReader final : public YAML::EventHandler {
public:
    explicit YamlReader(const std::string& file_name) : file_(std::make_shared<std::string>(file_name)) {}

    Node read(const std::string& yaml) {
        // A file of 10 bytes may make 2 * 10 + 1024 = 1044 nodes, copies made by aliases included.
        budget_ = nodes_per_byte * yaml.size() + spare_nodes;
        // Stays the result if the text holds no document; a null node then reads as an empty list
        // or map.
        result_ = make(Node::Kind::Null, {});
        std::istringstream stream(yaml);
        try {
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& broken) {
            // Turns the library's exception into a LoadError. Those thrown by the callbacks below
            // are not YAML exceptions and pass straight through.
            located(Node::Kind::Null, broken.mark).fail(broken.msg);
        }
        return std::move(result_);
    }

private:
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        // Set while a map has read a key and still waits for its value.
        std::optional<Node> key;
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { put(make(Node::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // An anchor is recorded only when its node is complete, so in "&a [*a]" the alias finds
        // nothing.
        if (!anchored_.contains(anchor)) located(Node::Kind::Null, mark).fail("an alias inside its own anchor");
        // Each alias is a copy, so aliases of aliases could make a short file fill the memory.
        const Node& copied = anchored_[anchor];
        // Paid for before the copy is made, so an oversized one is never built.
        spend(size_of(copied), mark);
        put(copied, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = make(Node::Kind::Scalar, mark);
        node.text_ = text;
        put(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({make(Node::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({make(Node::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

    static std::size_t size_of(const Node& node) {
        std::size_t size = 1;
        for (const Node& item : node.items_) size += size_of(item);
        // The extra 1 is for the key: {a: [1, 2]} counts 1 for the map, 1 for the key and 3 for
        // the list, 5 in all.
        for (const Node::Entry& entry : node.entries_) size += 1 + size_of(entry.value);
        return size;
    }

    void spend(std::size_t nodes, const YAML::Mark& mark) {
        // Checked before subtracting, because the unsigned budget would otherwise wrap round to a
        // huge number.
        if (nodes > budget_) located(Node::Kind::Null, mark).fail("the aliases make this file too large");
        budget_ -= nodes;
    }

    Node make(Node::Kind kind, const YAML::Mark& mark) {
        spend(1, mark);
        return located(kind, mark);
    }

    // Spends nothing, so spend itself can use it to report that the budget is gone; make would
    // call spend again without end.
    Node located(Node::Kind kind, const YAML::Mark& mark) const {
        Node node(kind);
        node.file_ = file_;
        // The parser counts lines from 0.
        node.line_ = mark.line + 1;
        return node;
    }

    void close() {
        // Taken off the stack before put, so that the node joins the list or map around it and not
        // itself.
        Open done = std::move(open_.back());
        open_.pop_back();
        put(std::move(done.node), done.anchor);
    }

    void put(Node node, YAML::anchor_t anchor) {
        // Stored before the node is moved away below. Aliases copy this one.
        if (anchor != YAML::NullAnchor) anchored_[anchor] = node;
        if (open_.empty()) {
            result_ = std::move(node);
        } else if (Open& parent = open_.back(); parent.node.is_list()) {
            parent.node.add(std::move(node));
        } else if (!parent.key) {
            // text() also rejects a key that is a list, a map or null.
            if (parent.node.find(node.text())) node.fail(fmt::format("\"{}\" is given twice", node.text()));
            parent.key = std::move(node);
        } else {
            node.line_ = parent.key->line_;
            parent.node.entries_.push_back({std::move(parent.key->text_), std::move(node)});
            parent.key.reset();
        }
    }

    /// Far more than any file holds without aliases.
    static constexpr std::size_t nodes_per_byte = 2, spare_nodes = 1024;

    std::shared_ptr<const std::string> file_;
    std::size_t budget_ = 0;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Node> anchored_;
    Node result_;
};

Node Node::parse(const std::string& yaml, const std::string& file_name) {
    return YamlReader(file_name).read(yaml);
}

Node Node::of_text(std::string text) {
    Node node(Kind::Scalar);
    node.text_ = std::move(text);
    return node;
}

Node Node::of_number(float number) {
    // fmt writes the shortest text that reads back as the same float, so number() returns a finite
    // value unchanged.
    return of_text(fmt::format("{}", number));
}

Node Node::of_numbers(std::initializer_list<float> numbers) {
    Node node = list();
    for (const float number : numbers) node.add(of_number(number));
    return node;
}

Node Node::list() {
    return Node(Kind::List);
}

Node Node::map() {
    return Node(Kind::Map);
}

Node Node::holding(std::any asset) {
    Node node(Kind::Scalar);
    node.held_ = std::move(asset);
    return node;
}

Node& Node::add(Node item) {
    items_.push_back(std::move(item));
    return *this;
}

Node& Node::set(std::string key, Node value) {
    // A key that is set again moves to the end, and keys stay unique, as they are in a parsed map.
    std::erase_if(entries_, [&](const Entry& entry) { return entry.key == key; });
    entries_.push_back({std::move(key), std::move(value)});
    return *this;
}

const std::string& Node::text() const {
    if (!is_scalar()) fail("expected a single value");
    return text_;
}

float Node::number() const {
    if (const auto value = parse_number<float>(text())) return *value;
    fail(fmt::format("expected a number, not \"{}\"", text_));
}

int Node::integer() const {
    if (const auto value = parse_number<int>(text())) return *value;
    fail(fmt::format("expected a whole number, not \"{}\"", text_));
}

bool Node::flag() const {
    if (text() != "true" && text_ != "false") fail(fmt::format("expected true or false, not \"{}\"", text_));
    return text_ == "true";
}

const std::vector<Node>& Node::items() const {
    // Null passes, so a key written with nothing after it reads as an empty list; entries() does
    // the same for maps.
    if (!is_list() && !is_null()) fail("expected a list");
    return items_;
}

const std::vector<Node::Entry>& Node::entries() const {
    if (!is_map() && !is_null()) fail("expected a map");
    return entries_;
}

const Node* Node::find(std::string_view key) const {
    // Goes through entries(), so a lookup in a scalar or list throws, while one in a null node
    // just finds nothing.
    const auto found = std::ranges::find(entries(), key, &Entry::key);
    return found == entries_.end() ? nullptr : &found->value;
}

const Node& Node::at(std::string_view key) const {
    if (const Node* found = find(key)) return *found;
    fail(fmt::format("\"{}\" is missing", key));
}

void Node::fail(std::string_view problem) const {
    // A node built in code has no file, so its message stands alone.
    throw LoadError(file_ ? fmt::format("{}:{}: {}", *file_, line_, problem) : std::string(problem));
}

void Node::fail_unknown(std::string_view what, std::string_view name,
                        const std::vector<std::string_view>& known) const {
    fail(fmt::format("unknown {} \"{}\"{}", what, name, nearest_hint(name, known)));
}

void Node::allow_keys(const std::vector<std::string_view>& known) const {
    for (const auto& [key, value] : entries()) {
        // Fails on the value, which carries the line of its key.
        if (std::ranges::find(known, key) == known.end()) value.fail_unknown("key", key, known);
    }
}

std::string nearest_hint(std::string_view name, const std::vector<std::string_view>& known) {
    // The first of equally near names wins, and however far off the nearest is, it is offered.
    // Only an empty list gives no hint.
    const auto nearest = std::ranges::min_element(known, {}, [&](auto each) { return edit_distance(name, each); });
    return nearest == known.end() ? "" : fmt::format("; did you mean \"{}\"?", *nearest);
}

// Splits at the first slash: "Ground/HallLight" gives "Ground" and "HallLight", "Sparks" gives
// "Sparks" and nothing, and a leading slash gives an empty first part. Both views point into the
// caller's text, which must outlive them.
std::pair<std::string_view, std::string_view> split_path(std::string_view path) {
    const std::size_t slash = path.find('/');
    return {path.substr(0, slash), slash == std::string_view::npos ? "" : path.substr(slash + 1)};
}

}  // namespace engine
