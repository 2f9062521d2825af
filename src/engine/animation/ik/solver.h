#pragma once

#include <initializer_list>

#include "engine/scene/object.h"

namespace engine {

/// A component that adjusts the animated pose of a body each frame, after `late_update`.
class IkSolver : public Component {
protected:
    /// Each stage works on what those before it left.
    enum class Stage { Aim, Look, Flinch, Reach };

    explicit IkSolver(Stage stage) : stage_(stage) {}

    /// The bone of that name in the body: below the nearest `Animator` at or above this object, or else below this
    /// object. Throws `ScriptError` if there is none.
    Object& bone_named(const char* name) const;
    List<Ref<Object>> bones_named(std::initializer_list<const char*> names) const;
    Object& body() const;

    /// Turns a bone about an axis in the world, for this frame.
    static void turn(Object& bone, Quat rotation);
    /// `share` of the shortest rotation from one direction to the other.
    static Quat part_of_turn(Vec3 from, Vec3 to, float share);

private:
    friend class AnimationSystem;

    void created() final;
    /// Fills in the bones that the scene left out.
    virtual void find_default_bones() = 0;
    virtual void solve() = 0;

    Stage stage_;
};

}  // namespace engine
