/*
 * Turns a plan's YAML into rooms, blocks, flights and openings in world space, and refuses what
 * does not fit. `Plan::load` makes a `PlanReader` for one file, which reads all styles first and
 * then floor by floor, moving `level_` to each floor's height. Within a floor the rooms come
 * before the openings, because an opening takes its direction from a wall that is already there.
 * Errors are raised on the node at fault.
 */
#include "engine/building/plan.h"

#include "engine/building/stairs.h"
#include "engine/scene/describe.h"

namespace engine::building {

DESCRIBE(Style, FIELDS(floor, tag, wall, ceiling, dado, dado_tint, dado_height));
DESCRIBE(Flight, FIELDS(from, to, width));

namespace {

struct OpeningKind {
    float width;
    float sill;
    float top;
    Opening::Finish finish;
};

template <class T>
using Table = std::map<std::string_view, T>;

// Width, then bottom and top above the foot of the opening, then finish. A window is 2.8 wide and
// reaches from 2.1 to 5.2.
const Table<OpeningKind> opening_kinds = {
    {"doorway", {2.4F, 0, 4.4F, Opening::Finish::framed}}, {"passage", {5.6F, 0, 5.1F, Opening::Finish::bare}},
    {"gateway", {6, 0, 6.25F, Opening::Finish::bare}},     {"crawl", {2.4F, 0, 2.6F, Opening::Finish::bare}},
    {"gap", {1.2F, 0, 4.6F, Opening::Finish::bare}},       {"window", {2.8F, 2.1F, 5.2F, Opening::Finish::glazed}},
    {"vent", {2, 4, 5.2F, Opening::Finish::glazed}},
};
const Table<Side> side_names = {{"west", west}, {"east", east}, {"south", south}, {"north", north}};
const Table<StairwellPart> stairwell_parts = {
    {"bottom", StairwellPart::bottom}, {"middle", StairwellPart::middle}, {"top", StairwellPart::top}};

// Nothing is returned after `fail_unknown`, so that call must not come back. The table's keys are
// only views: the text they point into has to outlive the table.
template <class T>
const T& look_up(const Table<T>& table, std::string_view what, std::string_view name, const Node& where) {
    if (const auto found = table.find(name); found != table.end()) return found->second;
    std::vector<std::string_view> known;
    for (const auto& entry : table) known.push_back(entry.first);
    where.fail_unknown(what, name, known);
}

const std::vector<Node>& items_of(const Node& map, std::string_view key) {
    // Static, so that the reference returned for a missing key stays valid.
    static const std::vector<Node> none;
    const Node* list = map.find(key);
    return list ? list->items() : none;
}

// The comparison is strict, so boxes that merely share a face do not overlap. Neighbouring rooms
// do share one, as their bounds run to the middle of the wall between them.
bool overlap(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(glm::max(a.min, b.min), glm::min(a.max, b.max)));
}

class PlanReader {
public:
    explicit PlanReader(Assets& assets) : context_{assets} {}

    Plan read(const Node& file) {
        file.allow_keys({"styles", "floors"});
        for (const auto& [name, style] : file.at("styles").entries()) styles_[name] = read_as<Style>(style, context_);
        for (const Node& floor : file.at("floors").items()) read_floor(floor);
        return std::move(plan_);
    }

private:
    void read_floor(const Node& node) {
        node.allow_keys({"name", "y", "ambient", "rooms", "openings"});
        level_ = node.at("y").number();
        // This reference holds only while no other floor is added, so nothing called below may
        // append to `plan_.floors`.
        Plan::Floor& floor = plan_.floors.emplace_back(node.at("name").text());
        if (const Node* ambient = node.find("ambient")) read_value(floor.ambient, *ambient, context_);

        for (const Node& item : node.at("rooms").items()) {
            RoomPlan room = read_room(item);
            // This has to come before the room is stored, or it would be found to overlap itself.
            // Rooms of all the floors read so far are compared, not just this one's.
            refuse_overlap(room, item);
            floor.rooms.push_back(std::move(room));
        }
        if (const Node* openings = node.find("openings")) {
            for (const auto& [name, places] : openings->entries()) {
                const OpeningKind& kind = look_up(opening_kinds, "opening", name, places);
                for (const Node& place : places.items()) plan_.openings.push_back(read_opening(kind, place));
            }
        }
    }

    RoomPlan read_room(const Node& node) const {
        node.allow_keys({"name", "x", "y", "z", "style", "blocks", "flights", "stairwell", "garden_wall", "facade"});
        RoomPlan room{node.at("name").text(), read_style(node.at("style")), read_box(node), level_};
        for (const Node& block : items_of(node, "blocks")) {
            block.allow_keys({"x", "y", "z", "style"});
            const Node* style = block.find("style");
            // A block without a style of its own takes the room's.
            room.blocks.push_back({read_box(block), style ? read_style(*style) : room.style});
        }
        for (const Node& flight : items_of(node, "flights")) room.flights.push_back(read_flight(flight));
        if (const Node* part = node.find("stairwell")) {
            furnish_stairwell(room, look_up(stairwell_parts, "part", part->text(), *part));
        }
        if (const Node* height = node.find("garden_wall")) {
            // The height is given above the storey and stored in world space: 3 on a storey at 6.5
            // becomes 9.5.
            room.garden_wall = level_ + height->number();
            room.has_ceiling = false;
        }
        if (const Node* side = node.find("facade")) room.facade = look_up(side_names, "side", side->text(), *side);
        return room;
    }

    void refuse_overlap(const RoomPlan& room, const Node& where) const {
        for (const Plan::Floor& floor : plan_.floors) {
            for (const RoomPlan& other : floor.rooms) {
                if (overlap(room.bounds, other.bounds)) where.fail(fmt::format("overlaps {}", other.name));
            }
        }
    }

    const Style& read_style(const Node& name) const { return look_up(styles_, "style", name.text(), name); }

    Vec2 read_span(const Node& node) const {
        const auto span = read_as<Vec2>(node, context_);
        // Equal ends are refused too, so every box that is read has a size above zero in x, y and
        // z.
        if (span.x >= span.y) node.fail("expected [low, high]");
        return span;
    }

    Bounds read_box(const Node& node) const {
        const Vec2 x = read_span(node.at("x"));
        // Without `y` a box fills its storey up to the slab above: on a level of 6.5 it runs from
        // 6.5 to 12.5, and the next storey starts at 13.
        const Vec2 y = level_ + (node.find("y") ? read_span(node.at("y")) : Vec2(0, storey_height - slab_thickness));
        const Vec2 z = read_span(node.at("z"));
        return {{x[0], y[0], z[0]}, {x[1], y[1], z[1]}};
    }

    Flight read_flight(const Node& node) const {
        auto flight = read_as<Flight>(node, context_);
        const Vec3 way = flight.to - flight.from;
        // Exactly one of x and z may change. From [0, 0, 0], a flight to [4, 3, 0] passes, while
        // [4, 3, 2] and [0, 3, 0] are refused.
        if (way.y <= 0 || (way.x == 0) == (way.z == 0) || flight.width <= 0) {
            node.fail("a flight has a width, and rises along x or along z");
        }
        flight.from.y += level_;
        flight.to.y += level_;
        return flight;
    }

    /// `place` is [x, z] or [x, y, z]. The wall that passes through it gives the opening its direction.
    Opening read_opening(const OpeningKind& kind, const Node& place) const {
        Vec3 foot(0, level_, 0);
        if (place.items().size() == 2) {
            foot += Vec3(place.items()[0].number(), 0, place.items()[1].number());
        } else {
            foot += read_as<Vec3>(place, context_);
        }
        // Each side is tried as the opening's direction until some room of this floor has a wall
        // that holds it. A doorway at [10, 4] on level 0, in a wall at x = 10, becomes x 10 to 10,
        // y 0 to 4.4 and z 2.8 to 5.2. West and east give the same box, so either neighbour's wall
        // will do. Where walls of both directions would hold it, the order of `all_sides` decides.
        for (const Side side : all_sides) {
            Opening opening{{foot + axis::up * kind.sill, foot + axis::up * kind.top}, kind.finish};
            opening.bounds.min[side.along()] -= kind.width / 2;
            opening.bounds.max[side.along()] += kind.width / 2;
            const auto holds = [&](const RoomPlan& room) { return room.holds(side, opening); };
            if (std::ranges::any_of(plan_.floors.back().rooms, holds)) return opening;
        }
        place.fail("no wall has room for an opening here");
    }

    ReadContext context_;
    Table<Style> styles_;
    Plan plan_;
    float level_ = 0;
};

}  // namespace

Bounds RoomPlan::wall(Side side) const {
    Bounds face = bounds;
    face.min[side.axis] = face.max[side.axis] = side.plane(bounds);
    // An empty `facade` differs from every side, so then all four walls end at `garden_wall`.
    if (garden_wall && facade != side) face.max.y = *garden_wall;
    return face;
}

bool RoomPlan::holds(Side side, const Opening& opening) const {
    // The face has no thickness, so an opening must lie in the wall's plane as well as within its
    // outline.
    const Bounds face = wall(side);
    return face.contains(opening.bounds.min) && face.contains(opening.bounds.max);
}

Plan Plan::load(Assets& assets, const std::string& name) {
    return PlanReader(assets).read(assets.yaml("plans/" + name + ".yaml"));
}

}  // namespace engine::building
