// The scene key `plan: NAME`: an object for each floor, and below it one for each room with its mesh and colliders.

#include "engine/building/stairs.h"
#include "engine/building/wall.h"
#include "engine/scene/assets.h"
#include "engine/scene/template_source.h"

namespace engine::building {
namespace {

Node node_of(Vec3 v) {
    return Node::of_numbers({v.x, v.y, v.z});
}

Node node_of(const Bounds& box) {
    return Node::map().set("min", node_of(box.min)).set("max", node_of(box.max));
}

Node object_named(const std::string& name) {
    return Node::map().set("name", Node::of_text(name));
}

// The layer's name serves as the object's name too. The box is placed by its centre, not by a
// corner.
Node collider(const std::string& layer, Vec3 center, Vec3 size) {
    return object_named(layer)
        .set("layer", Node::of_text(layer))
        .set("at", node_of(center))
        .set("BoxCollider", Node::map().set("size", node_of(size)));
}

Node wall_collider(const Bounds& box) {
    return collider("Wall", box.center(), box.size()).set("tag", Node::of_text("concreto"));
}

Node ground_collider(Vec3 center, Vec3 size, const Style& style) {
    return collider("Ground", center, size).set("tag", Node::of_text(style.tag));
}

// One sloped box stands in for the whole flight. It is moved down by half its thickness, at right
// angles to the slope, so that its upper face passes through both `from` and `to`. From (0, 0, 0)
// to (4, 3, 0) it is 5 long, and its centre moves from (2, 1.5, 0) to (2.15, 1.3, 0).
Node ramp_collider(const Flight& flight, const Style& style) {
    const Vec3 way = flight.to - flight.from;
    const Quat slope = look_rotation(way);
    const Vec3 center = flight.from + way / 2.0F + slope * axis::down * (slab_thickness / 2);
    return ground_collider(center, {flight.width, slab_thickness, length(way)}, style)
        .set("angles", node_of(to_euler(slope)));
}

Node portal(const Bounds& bounds, bool glazed = false) {
    Node fields = Node::map().set("bounds", node_of(bounds));
    if (glazed) fields.set("glazed", Node::of_text("true"));
    return object_named("Portal").set("Portal", std::move(fields));
}

/// The room's outline between two heights.
Bounds slice(const RoomPlan& room, float bottom, float top) {
    return {{room.bounds.min.x, bottom, room.bounds.min.z}, {room.bounds.max.x, top, room.bounds.max.z}};
}

/// The space that the renderer counts as the room's. It takes in half of each slab, so that storeys touch.
Bounds space_of(const RoomPlan& room) {
    // A room from 0 to 6 counts as -0.25 to 6.25, where the space of a storey at 6.5 begins. A
    // room that leads up has half a slab taken off instead: with bounds that reach 6.5 it ends at
    // 6.25 as well.
    const float top = room.bounds.max.y + (room.leads_up ? -slab_thickness : slab_thickness) / 2;
    return slice(room, room.bounds.min.y - slab_thickness / 2, top);
}

void add_slabs(const RoomPlan& room, RoomMesh& mesh, Node& children) {
    const float floor = room.bounds.min.y;
    const float ceiling = room.bounds.max.y;
    if (room.has_floor) {
        // What is seen is one flat face, but the collider is the full slab beneath it, with its
        // top at the floor.
        const Bounds slab = slice(room, floor - slab_thickness, floor);
        mesh.add_face(slice(room, floor, floor), y_axis, 1, {room.style.floor});
        children.add(ground_collider(slab.center(), slab.size(), room.style));
    }
    if (room.has_ceiling) {
        mesh.add_ceiling(slice(room, ceiling, ceiling), {room.style.ceiling});
        children.add(wall_collider(slice(room, ceiling, ceiling + slab_thickness / 2)));
    }
    // The portal lies flat on the very plane where this room's space ends.
    if (room.leads_up) children.add(portal(slice(room, space_of(room).max.y, space_of(room).max.y)));
}

void add_blocks_and_flights(const RoomPlan& room, RoomMesh& mesh, Node& children) {
    for (const auto& [box, style] : room.blocks) {
        mesh.add_box(box, {style.wall}, {style.floor});
        children.add(ground_collider(box.center(), box.size(), style));
    }
    // The same material as the treads, darkened so that the steps stand out from each other.
    const Paint riser{room.style.floor, Vec3(0.45F)};
    for (const Flight& flight : room.flights) {
        // The steps are only drawn. The collider for them is the single ramp below.
        for (const Bounds& step : steps_of(flight)) mesh.add_box(step, riser, {room.style.floor});
        children.add(ramp_collider(flight, room.style));
    }
}

Node room_object(const RoomPlan& room, Vec3 ambient, std::span<const Opening> all_openings) {
    std::vector<Wall> walls;
    std::vector<Opening> openings;
    for (const Side side : all_sides) {
        // The reference is used up before the next `emplace_back`, which may move the walls.
        const Wall& wall = walls.emplace_back(room, side, all_openings);
        openings.insert(openings.end(), wall.openings().begin(), wall.openings().end());
    }

    // The mesh needs the openings of all four walls before its first face, since they decide where
    // every face is cut. Hence the walls are gathered here and drawn further down.
    RoomMesh mesh(room, openings);
    Node children = Node::list();
    add_slabs(room, mesh, children);
    add_blocks_and_flights(room, mesh, children);
    for (const Wall& wall : walls) {
        wall.draw(mesh);
        for (const Bounds& box : wall.solids()) children.add(wall_collider(box));
    }

    // `finish` moves the mesh out, so everything must have been drawn by now.
    const Asset<Mesh> finished = std::make_shared<const Mesh>(std::move(mesh).finish());
    return object_named(room.name)
        .set("Room", Node::map().set("bounds", node_of(space_of(room))).set("ambient", node_of(ambient)))
        .set("MeshRenderer", Node::map().set("mesh", Node::holding(finished)))
        .set("children", std::move(children));
}

Node plan_template(Assets& assets, const std::string& name) {
    const Plan plan = Plan::load(assets, name);
    Node children = Node::list();
    for (const Plan::Floor& floor : plan.floors) {
        Node rooms = Node::list();
        // Each room gets the openings of the whole plan, and its walls pick out their own.
        for (const RoomPlan& room : floor.rooms) rooms.add(room_object(room, floor.ambient, plan.openings));
        children.add(object_named(floor.name).set("children", std::move(rooms)));
    }
    // Portals are made once for each opening and hang beside the floors. Made per room, an opening
    // between two rooms would get two.
    for (const Opening& opening : plan.openings) {
        children.add(portal(opening.bounds, opening.finish == Opening::Finish::glazed));
    }
    return Node::map().set("children", std::move(children));
}

// Initialising this constant is what registers the `plan` key; its value is not read.
[[maybe_unused]] const bool registered = register_template_source("plan", &plan_template);

}  // namespace
}  // namespace engine::building
