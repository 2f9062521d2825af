/*
 * Keeps a point on the navigation mesh and steers it along a route to a goal. A new goal, a jump
 * or a changed mesh revision computes the route of polygons again, while a plain move only derives
 * the corners anew from the route it has. During a link crossing, a separate position advances
 * along a straight line and the mesh point already waits at the far end.
 */
#include "engine/navigation/nav_walker.h"

namespace engine {
namespace {

/// A corner this near has been passed.
constexpr float reached = 0.02F;

}  // namespace

bool NavWalker::head_for(Vec3 goal) {
    constexpr float search_widening = 8;
    goal_ = mesh_->nearest(goal);
    goal_on_mesh_ = goal_.has_value();
    // The wider second search gives a goal off the mesh something to walk to. `goal_on_mesh_`
    // stays false, so `find_route` turns a Complete route into a Partial one.
    if (!goal_on_mesh_) goal_ = mesh_->nearest(goal, NavMesh::reach * search_widening);
    find_route();
    return goal_.has_value();
}

void NavWalker::forget_goal() {
    goal_.reset();
    find_route();
}

NavPath NavWalker::path_to(Vec3 goal) const {
    NavPath path = mesh_->path(point_, goal);
    if (crossing_ && !path.corners.empty()) path.corners.insert(path.corners.begin(), crossing_->position);
    return path;
}

Vec3 NavWalker::heading() const {
    if (crossing_) return glm::normalize(point_.position - crossing_->start);
    for (const Vec3& corner : path_.corners) {
        const Vec3 way = flat(corner - point_.position);
        if (glm::length(way) > reached) return glm::normalize(way);
    }
    return Vec3(0);
}

void NavWalker::move_to(Vec3 target) {
    if (target == position()) return;
    if (crossing_) {
        // Only the part of the move along the link counts. On a link from (0, 0, 0) to (4, 0, 0),
        // a target of (1, 0, 2) gives a progress of 1 and the position (1, 0, 0). A target behind
        // the start is clamped to 0, and a progress of 4 or more ends the crossing.
        const float progress = std::max(0.0F, glm::dot(target - crossing_->start, heading()));
        crossing_->position = crossing_->start + heading() * progress;
        if (progress >= glm::distance(crossing_->start, point_.position)) crossing_.reset();
    } else {
        point_ = mesh_->slide(point_, target, route_);
    }
    pull_taut();
}

void NavWalker::follow(Vec3 target) {
    constexpr float clearly = 0.5F;
    move_to(target);
    const float left_behind = distance(position(), target);
    if (left_behind < clearly) return;
    const std::optional<NavPoint> nearest = mesh_->nearest(target);
    // Left 3 behind, it jumps only to a point less than 2.5 from the target, so small gains never
    // cause a jump.
    if (nearest && distance(nearest->position, target) < left_behind - clearly) place(*nearest);
}

void NavWalker::place(const NavPoint& point) {
    crossing_.reset();
    point_ = point;
    find_route();
}

void NavWalker::enter_link_within(float distance) {
    if (crossing_ || !next_link_) return;
    const auto link_start = path_.corners.begin() + static_cast<std::ptrdiff_t>(next_link_->corner);
    if (NavPath{.corners{path_.corners.begin(), link_start + 1}}.length() > distance) return;

    const auto beyond = std::find(route_.polygons.begin(), route_.polygons.end(), next_link_->polygon) + 1;
    if (beyond >= route_.polygons.end()) return;
    // The order matters: `link_start` points into `path_`, which `pull_taut` replaces, and
    // `beyond` points into the route, where the erase invalidates it. Both must be read before
    // that. Afterwards the route begins with the polygon on which `point_` now stands.
    crossing_ = {point_.position, point_.position};
    point_ = {*beyond, link_start[1]};
    route_.polygons.erase(route_.polygons.begin(), beyond);
    pull_taut();
}

void NavWalker::complete_link() {
    crossing_.reset();
    pull_taut();
}

void NavWalker::heed_barriers() {
    if (route_revision_ != mesh_->revision()) find_route();
}

void NavWalker::find_route() {
    route_revision_ = mesh_->revision();
    route_ = goal_ ? mesh_->route(point_, *goal_) : NavRoute();
    if (route_.status == PathStatus::Complete && !goal_on_mesh_) route_.status = PathStatus::Partial;
    pull_taut();
}

void NavWalker::pull_taut() {
    NavCorners corners = mesh_->corners(point_.position, route_);
    next_link_ = corners.first_link;
    path_ = {route_.status, std::move(corners.points)};
    // The corners start from the far end of the link, so the crossing position goes in front to
    // make the path begin where the walker is.
    if (crossing_ && goal_) path_.corners.insert(path_.corners.begin(), crossing_->position);
}

}  // namespace engine
