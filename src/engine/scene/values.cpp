/*
 * Turns YAML nodes into values, with one `read_value` overload for each kind of type. Vectors and
 * lists go item by item, records and enums go through the registry, and colours, layers and texts
 * may be looked up in project files by way of `context.assets`. Bad input fails at the node that
 * holds it. Lookups collect the names they pass in `known`, so that the message can suggest one.
 */
#include "engine/scene/values.h"

#include <charconv>

#include "engine/scene/registry.h"

namespace engine {
namespace {

// A single number fills every component: 2 becomes (2, 2, 2) for a `Vec3`.
template <class Vector>
Vector read_vector(const Node& node) {
    if (node.is_scalar()) return Vector(node.number());
    if (std::ssize(node.items()) != Vector::length()) node.fail(fmt::format("expected {} numbers", Vector::length()));
    Vector result;
    for (int i = 0; i < Vector::length(); ++i) result[i] = node.items()[i].number();
    return result;
}

// Six digits get an opaque alpha: "#ff8000" is read as ff8000ff, and the shifts by 24, 16, 8 and 0
// give 1, about 0.5, 0 and 1.
Color read_hex_color(const Node& node) {
    const std::string text = node.text().size() == 7 ? node.text() + "ff" : node.text();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The size is tested first, so that `text[0]` exists. `from_chars` stops at the first
    // character that is not a hex digit, so anything short of `end` means a bad digit.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        node.fail(fmt::format("expected a colour, not \"{}\"", node.text()));
    }
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

const Node& palette_entry(const Node& name, Assets& assets) {
    std::vector<std::string_view> known;
    for (const auto& [key, color] : assets.yaml("settings/palette.yaml").entries()) {
        if (key == name.text()) return color;
        known.push_back(key);
    }
    name.fail_unknown("colour", name.text(), known);
}

/// Follows the path as far as it goes, to suggest a name for the step that fails.
[[noreturn]] void fail_at_missing_step(Object& from, std::string_view path, const Node& where) {
    // Call this only after `find` has failed. For "desk/drawer/key" with a desk but no drawer, the
    // first call steps into the desk and the second fails at "drawer", suggesting the desk's
    // children.
    const auto [step, rest] = split_path(path);
    std::vector<std::string_view> known;
    // The name after "**" is not tied to one level, so the suggestions come from a visit instead
    // of the direct children.
    if (step == "**") {
        from.visit([&](const Object& each) { known.push_back(each.name); });
        where.fail_unknown("object", rest, known);
    }
    if (const Ref<Object> next = from.find(step)) fail_at_missing_step(*next, rest, where);
    for (const auto& child : from.children()) known.push_back(child->name);
    where.fail_unknown(fmt::format("object under {}:", from.path()), step, known);
}

const TypeInfo& described(const std::type_info& type, const Node& node) {
    const TypeInfo* info = find_type(type);
    if (!info) node.fail(fmt::format("a {} cannot be given in YAML", name_of(type)));
    return *info;
}

}  // namespace

// "/hall/door" starts at `scene` and "~/lamp" at `home`, both searched with the anchor taken off;
// "lamp" starts at `owner` with the path as it is. A null start fails before the search, as a
// relative path does outside a scene.
Object& ReadContext::resolve(std::string_view path, const Node& where) const {
    const auto [first, rest] = split_path(path);
    const bool anchored = path.starts_with('/') || first == "~";
    Object* from = !anchored ? owner : first == "~" ? home : scene;
    if (!from) where.fail(fmt::format("\"{}\" cannot be reached from here", path));
    if (const Ref<Object> found = from->find(anchored ? rest : path)) return *found;
    fail_at_missing_step(*from, anchored ? rest : path, where);
}

void read_value(bool& value, const Node& node, const ReadContext&) {
    value = node.flag();
}

void read_value(int& value, const Node& node, const ReadContext&) {
    value = node.integer();
}

void read_value(float& value, const Node& node, const ReadContext&) {
    value = node.number();
}

void read_value(std::string& value, const Node& node, const ReadContext&) {
    value = node.text();
}

void read_value(Vec2& value, const Node& node, const ReadContext&) {
    value = read_vector<Vec2>(node);
}

void read_value(Vec3& value, const Node& node, const ReadContext&) {
    value = read_vector<Vec3>(node);
}

void read_value(Vec4& value, const Node& node, const ReadContext&) {
    value = read_vector<Vec4>(node);
}

// The angles are read as a `Vec3`, so a single number here too stands for all three.
void read_value(Quat& value, const Node& node, const ReadContext&) {
    value = from_euler(read_vector<Vec3>(node));
}

void read_value(Color& value, const Node& node, const ReadContext& context) {
    if (node.is_scalar()) {
        // The palette's own entry is read as hex, so it cannot name another palette colour.
        value = read_hex_color(node.text().starts_with('#') ? node : palette_entry(node, context.assets));
    } else if (node.items().size() == 2) {
        // A colour and an alpha: `[red, 0.5]` looks up "red" and replaces its alpha. The first
        // item may take any form of colour, as it is read by this same function.
        value = read_as<Color>(node.items()[0], context).with_alpha(node.items()[1].number());
    } else {
        // Three channels get an alpha of 1. Any other count is read as four, and fails there if it
        // is not.
        const Vec4 channels = node.items().size() == 3 ? Vec4(read_vector<Vec3>(node), 1) : read_vector<Vec4>(node);
        value = {channels.x, channels.y, channels.z, channels.w};
    }
}

void read_value(Rect& value, const Node& node, const ReadContext&) {
    const auto numbers = read_vector<Vec4>(node);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void read_value(Curve& value, const Node& node, const ReadContext&) {
    std::vector<Curve::Key> keys;
    for (const Node& item : node.items()) {
        // A key without a slope gets 0: `[1, 5]` becomes time 1, value 5, slope 0.
        const Vec3 key = item.items().size() == 3 ? read_vector<Vec3>(item) : Vec3(read_vector<Vec2>(item), 0);
        keys.push_back({key.x, key.y, key.z});
    }
    value = Curve(std::move(keys));
}

int read_layer(const Node& node, Assets& assets) {
    // A leading digit decides for a number, so a layer whose name starts with a digit cannot be
    // given by name. The cast is needed because `isdigit` is undefined for negative `char` values.
    if (!node.text().empty() && std::isdigit(static_cast<unsigned char>(node.text()[0]))) {
        if (node.integer() >= layer_count) node.fail(fmt::format("there are only {} layers", layer_count));
        return node.integer();
    }
    std::vector<std::string_view> known;
    for (const Node& name : assets.yaml("settings/layers.yaml").items()) {
        // The names passed so far are the index: the third name in the list is layer 2.
        if (name.text() == node.text()) return static_cast<int>(known.size());
        known.push_back(name.text());
    }
    node.fail_unknown("layer", node.text(), known);
}

void read_value(LayerMask& value, const Node& node, const ReadContext& context) {
    if (node.is_scalar()) {
        value = node.text() == "all" ? LayerMask::all() : LayerMask::of({read_layer(node, context.assets)});
        return;
    }
    value = {};
    // Layers 0 and 3 add the bits 1 and 8. Repeating a layer changes nothing.
    for (const Node& layer : node.items()) value.bits |= 1U << read_layer(layer, context.assets);
}

void read_value(Translations& value, const Node& node, const ReadContext& context) {
    constexpr std::string_view prefix = "text:";
    value = {};
    if (node.is_null()) return;
    if (!node.text().starts_with(prefix)) node.fail("expected a text key, such as text:machines.no_power");
    // "text:machines.no_power" loads the key "machines.no_power". `asked_by` makes a failure in
    // the text table also name the node that asked for it.
    value = *asked_by(node, [&] { return context.assets.load<Translations>(node.text().substr(prefix.size())); });
}

void detail::read_record(void* record, const std::type_info& type, const Node& node, const ReadContext& context) {
    const TypeInfo& info = described(type, node);
    // Only fields present in the map are written; the others keep the values the record came with.
    // An unknown name fails at its value.
    for (const auto& [name, value] : node.entries()) info.field(name, value).read(record, value, context);
}

// Returns the enumerator as an `int`, which the template in the header casts back to the enum.
int detail::read_enum(const std::type_info& type, const Node& node) {
    std::vector<std::string_view> known;
    for (const auto& [name, value] : described(type, node).enumerators) {
        if (name == node.text()) return value;
        known.push_back(name);
    }
    node.fail_unknown("value", node.text(), known);
}

void detail::fail_no_component(const Object& target, const std::type_info& type, const Node& node) {
    node.fail(fmt::format("{} has no {}", target.path(), name_of(type)));
}

}  // namespace engine
