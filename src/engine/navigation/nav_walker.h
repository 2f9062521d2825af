#pragma once

#include "engine/navigation/nav_mesh.h"

namespace engine {

/// A point that stays on a navigation mesh, and its way to a goal.
class NavWalker {
public:
    NavWalker(std::shared_ptr<const NavMesh> mesh, NavPoint start) : mesh_(std::move(mesh)), point_(start) {}

    const NavMesh& mesh() const { return *mesh_; }
    Vec3 position() const { return crossing_ ? crossing_->position : point_.position; }

    /// False, and no path, if the goal is nowhere near the mesh.
    bool head_for(Vec3 goal);
    void forget_goal();
    /// Finds its way anew if a barrier has opened or closed since it last did.
    void heed_barriers();
    NavPath path_to(Vec3 goal) const;
    const NavPath& path() const { return path_; }
    /// The unit direction to walk in; zero at the path's end.
    Vec3 heading() const;

    /// Moves towards `target` as far as the mesh, or the link that it is on, allows.
    void move_to(Vec3 target);
    /// Like `move_to`, but jumps if some other part of the mesh is clearly nearer to `target`.
    void follow(Vec3 target);
    /// Jumps to another place and finds its way anew from there.
    void place(const NavPoint& point);

    bool on_link() const { return crossing_.has_value(); }
    /// Steps onto the path's next link if that starts within `distance`.
    void enter_link_within(float distance);
    void complete_link();

private:
    /// While a link is being crossed, `point_` and `route_` already stand at its far end.
    struct Crossing {
        Vec3 start;
        Vec3 position;
    };

    void find_route();
    void pull_taut();

    std::shared_ptr<const NavMesh> mesh_;
    NavPoint point_;
    std::optional<NavPoint> goal_;
    bool goal_on_mesh_ = false;
    NavRoute route_;
    int route_revision_ = 0;
    NavPath path_;
    std::optional<NavCorners::Link> next_link_;
    std::optional<Crossing> crossing_;
};

}  // namespace engine
