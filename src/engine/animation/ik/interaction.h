#pragma once

#include <array>

#include "engine/animation/ik/solver.h"

namespace engine {

enum class Effector { LeftHand, RightHand, LeftFoot, RightFoot };

/// A place that a hand or foot can be sent to, such as a handle. The limb follows it if it moves.
class InteractionObject final : public Component {
public:
    float reach_time = 0.3F;
    float hold_time = 0;
    float release_time = 0.3F;
    bool pause = false;  ///< on arriving, wait to be resumed
    /// Where the left and the right limb go, if not to this object.
    Ref<Object> left;
    Ref<Object> right;
};

/// Sends a body's hands and feet to interaction objects and back, over whatever the clips play.
class InteractionSystem final : public IkSolver {
public:
    /// The three joints of a limb, from the body outwards; the usual bones if left out.
    using Limb = std::array<Ref<Object>, 3>;

    Limb left_arm;
    Limb right_arm;
    Limb left_leg;
    Limb right_leg;

    InteractionSystem() : IkSolver(Stage::Reach) {}

    /// Replaces what that effector was doing, going on from where it is.
    void start(Effector effector, const Ref<InteractionObject>& target);
    bool is_paused(Effector effector) const;
    /// Does nothing unless it is paused.
    void resume(Effector effector);
    void resume_all();

private:
    enum class Step { Idle, Reach, Paused, Hold, Release };

    struct Interaction {
        Step step = Step::Idle;
        float age = 0;  ///< of the step
        Ref<InteractionObject> target;
        float release_time = 0;  ///< kept, since the target may be destroyed
        Vec3 offset{0};          ///< of the effector from where the clips put it
        Vec3 first_offset{0};    ///< when the step began

        void begin(Step next);
        void advance(Effector effector, Vec3 animated_position);
    };

    void find_default_bones() override;
    void solve() override;
    Limb& limb_of(Effector effector);
    /// `bend_towards` decides the side of the middle joint when the limb is straight.
    static void reach(const Limb& limb, Vec3 goal, Vec3 bend_towards);

    std::array<Interaction, 4> interactions_;  ///< by effector
};

}  // namespace engine
