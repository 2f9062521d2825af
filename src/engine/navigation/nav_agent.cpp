/*
 * Steers an object over the navigation mesh through a NavWalker, which holds the path and the
 * position on the mesh. Nearly every call goes through walker(), which creates the walker on
 * demand and first catches up with whatever else has moved the object. walk() then picks a
 * velocity, advances the walker and writes the result back with place_body(). body_position_
 * remembers where the object was last seen, so the agent's own moves are not mistaken for foreign
 * ones.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_walker.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// A body that moves further than this at once has been placed there; it did not walk.
constexpr float longest_stride = 4;
/// An agent steps onto a link this near its start.
constexpr float link_reach = 0.5F;

}  // namespace

DESCRIBE(NavAgent, FIELDS(speed, acceleration, turn_speed, stopping_distance, stopped, moves_body, turns_body));

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::enabled() {
    navigation().agents_.push_back(this);
}

void NavAgent::disabled() {
    std::erase(navigation().agents_, this);
    walker_.reset();
    velocity = Vec3(0);
}

NavWalker* NavAgent::walker() {
    if (!is_running()) return nullptr;
    const std::shared_ptr<NavMesh>& mesh = navigation().mesh();
    // A walker belongs to the mesh it was made on, so a replaced mesh costs the agent its walker
    // and with it the path.
    if (walker_ && &walker_->mesh() != mesh.get()) walker_.reset();

    const Vec3 body = object().position();
    // The exchange stores the new position while handing out the old one, so a movement is counted
    // once: a second call at the same place sees a stride of 0.
    const float stride = distance(std::exchange(body_position_, body), body);
    if (!walker_) {
        const auto start = mesh ? mesh->nearest(body) : std::nullopt;
        if (start) walker_ = std::make_unique<NavWalker>(mesh, *start);
    } else if (moves_body && stride > longest_stride) {
        walker_->follow(body);
    } else if (moves_body && stride > 0) {
        walker_->move_to(body);
    }
    return walker_.get();
}

bool NavAgent::set_destination(Vec3 goal) {
    return walker() && walker_->head_for(goal);
}

void NavAgent::reset_path() {
    if (walker()) walker_->forget_goal();
}

const NavPath& NavAgent::path() {
    static const NavPath none;
    return walker() ? walker_->path() : none;
}

Vec3 NavAgent::desired_velocity() {
    // On a link the stopping distance is ignored, or the agent could halt halfway across.
    if (!walker() || (!walker_->on_link() && remaining_distance() <= stopping_distance)) return Vec3(0);
    return walker_->heading() * speed;
}

NavPath NavAgent::find_path(Vec3 goal) {
    return walker() ? walker_->path_to(goal) : NavPath();
}

bool NavAgent::warp(Vec3 position) {
    const std::optional<Vec3> ground = navigation().sample(position, NavMesh::reach.y);
    if (!ground) return false;
    object().set_position(*ground);
    // Recorded before walker() runs, so that the jump shows up there as a stride of 0.
    body_position_ = *ground;
    if (walker()) walker_->place(walker_->mesh().nearest(*ground).value());
    return true;
}

Vec3 NavAgent::next_position() {
    return walker() ? walker_->position() : object().position();
}

void NavAgent::set_next_position(Vec3 position) {
    if (walker()) walker_->follow(position);
}

bool NavAgent::is_on_link() {
    return walker() && walker_->on_link();
}

void NavAgent::complete_link() {
    if (!is_on_link()) return;
    walker_->complete_link();
    place_body();
}

void NavAgent::walk(float elapsed) {
    if (!walker()) return;
    walker_->heed_barriers();
    const Vec3 desired = stopped ? Vec3(0) : desired_velocity();
    // Only the pace has inertia: swinging wide of a corner would just press the agent against the mesh's edge.
    const float braking_pace = std::sqrt(2 * acceleration * std::abs(remaining_distance() - stopping_distance));
    // Stopping from pace v takes v * v / (2 * acceleration), so with acceleration 8 and 1 left to
    // go, the braking pace is 4.
    const float pace = move_towards(length(velocity), std::min(length(desired), braking_pace), acceleration * elapsed);
    velocity = normalized(desired == Vec3(0) ? velocity : desired) * pace;
    // The step is no longer than the rest of the path, so a long frame does not overshoot the end.
    walker_->move_to(walker_->position() + clamp_length(velocity * elapsed, remaining_distance()));
    walker_->enter_link_within(link_reach);
    place_body();

    if (turns_body && flat(desired) != Vec3(0)) {
        const float turn = delta_angle(object().angles().y, yaw_of(desired));
        object().set_rotation(around_axis(move_towards(0.0F, turn, turn_speed * elapsed), axis::up) *
                              object().rotation());
    }
}

void NavAgent::place_body() {
    if (!moves_body) return;
    object().set_position(walker_->position());
    // Read back from the object, so the next stride is 0 even if the object did not store the
    // position exactly.
    body_position_ = object().position();
}

}  // namespace engine
