#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animated_field.h"
#include "engine/animation/controller.h"
#include "engine/animation/pose.h"
#include "engine/scene/ref.h"

namespace engine {

/// The objects and fields that a controller's channels mean below one object. The controller must outlive it.
class Rig {
public:
    /// Takes what it finds there now for the rest pose.
    Rig(const AnimatorController& controller, Object& animated);

    /// Starts a new pose from the rest pose.
    void begin_pose() { pose_.reset(rest_); }
    void add_layer(std::size_t layer, float weight, std::span<const ClipStep> steps);
    void apply_pose() const;

    /// A distance that the clips give for the root bone, in the world.
    Vec3 travel_in_world(Vec3 travel) const;

private:
    struct Target {
        Channel::Property property;
        Ref<Object> object;  ///< none if the channel leads nowhere
        Ref<Component> owner;
        std::optional<AnimatedField> field;

        Vec4 get() const;
        void set(const Vec4& value) const;
    };

    static Target find_target(const Channel& channel, const Node* source, Object& animated);
    std::vector<float> find_mask(const AnimatorLayer& layer, Object& animated) const;

    const AnimatorController& controller_;
    std::vector<Target> targets_;
    std::vector<Vec4> rest_;
    std::vector<std::vector<float>> masks_;
    Ref<Object> root_space_;
    Pose pose_;
};

}  // namespace engine
