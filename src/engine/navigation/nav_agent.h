#pragma once

#include "engine/navigation/nav_path.h"
#include "engine/scene/object.h"

namespace engine {

class NavWalker;

/// Walks its object over the navigation mesh. Paths are found inside the call that asks for them: none is ever pending.
/// While `moves_body` is set the agent also follows whatever else moves the object, and holds that to the mesh.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5F;
    float acceleration = 8;
    float turn_speed = 120;  ///< degrees a second
    float stopping_distance = 0;
    bool stopped = false;  ///< brakes and stands, but keeps its path
    bool moves_body = true;
    bool turns_body = true;
    Vec3 velocity{0};  ///< its own, without what else moves the body

    /// Heads for the nearest point that it can reach. False, and no path, if the goal or the agent is far off the mesh.
    bool set_destination(Vec3 goal);
    void reset_path();
    /// What is left of its path. It has no corners when there is none.
    const NavPath& path();
    /// 0 without a path.
    float remaining_distance() { return path().length(); }
    /// Along the path at `speed`; zero once within the stopping distance.
    Vec3 desired_velocity();
    /// A path from where it stands, which it does not take.
    NavPath find_path(Vec3 goal);

    /// Puts the agent and its object on the mesh near `position`, keeping the destination. False if there is none near.
    bool warp(Vec3 position);
    /// Where the agent is, which is not where its object is while `moves_body` is off.
    Vec3 next_position();
    /// Follows a body that something else moves, even to another floor.
    void set_next_position(Vec3 position);

    bool is_on_link();
    /// Jumps to the end of the link that it is on, if any.
    void complete_link();

private:
    friend class Navigation;

    void enabled() override;
    void disabled() override;

    /// Caught up with the object. Null while there is no mesh under it.
    NavWalker* walker();
    void walk(float elapsed);
    void place_body();

    std::unique_ptr<NavWalker> walker_;
    Vec3 body_position_{0};  ///< when the agent last looked
};

}  // namespace engine
