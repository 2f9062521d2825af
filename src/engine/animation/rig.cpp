/*
 * Ties a controller's channels to objects and fields below one object, and carries finished poses
 * to them. Targets, rest values and each layer's mask share the index of the controller's
 * channels. A pose takes begin_pose(), then add_layer() from the lowest layer up, then
 * apply_pose(), which is the step that changes the objects.
 */
#include "engine/animation/rig.h"

#include "engine/scene/log.h"
#include "engine/scene/node.h"
#include "engine/scene/object.h"

namespace engine {

using Property = Channel::Property;

Rig::Rig(const AnimatorController& controller, Object& animated) : controller_(controller), pose_(controller.channels) {
    for (std::size_t i = 0; i < controller.channels.size(); ++i) {
        // The entry is made before the search, so a channel that finds nothing still keeps its
        // index.
        Target& target = targets_.emplace_back(controller.channels[i].property);
        guarded(animated,
                [&] { target = find_target(controller.channels[i], controller.channel_sources[i], animated); });
        // The zero is a filler: Pose::reset() reads one rest value for each channel.
        rest_.push_back(target.object ? target.get() : Vec4(0));
    }
    for (const AnimatorLayer& layer : controller.layers) masks_.push_back(find_mask(layer, animated));
    const Object* root = find_animated(animated, root_bone_name);
    // The root bone's travel is measured in its parent's space, or in that of the animated object
    // if there is no such bone.
    root_space_ = root ? root->parent() : animated;
}

Rig::Target Rig::find_target(const Channel& channel, const Node* source, Object& animated) {
    Target target{channel.property, find_animated(animated, channel.path)};
    // Without a source, a missing object is not reported; apply_pose() passes over the target.
    if (!source) return target;
    if (!target.object) source->fail(fmt::format("there is no object \"{}\"", channel.path));
    if (channel.property == Property::Field) {
        target.owner = target.field.emplace(channel.field, *source).find_owner(*target.object);
        if (!target.owner) source->fail(fmt::format("{} has no {}", target.object->path(), channel.field));
    }
    return target;
}

std::vector<float> Rig::find_mask(const AnimatorLayer& layer, Object& animated) const {
    // No mask lets every channel through. Otherwise all start shut, and each name opens the
    // channels on that bone and below it.
    std::vector<float> mask(targets_.size(), layer.mask.empty() ? 1 : 0);
    for (const std::string& name : layer.mask) {
        const Object* bone = find_animated(animated, name);
        if (!bone) {
            log::error("{}: a layer's mask names \"{}\", which is not there", animated.path(), name);
            continue;
        }
        for (std::size_t i = 0; i < targets_.size(); ++i) {
            if (targets_[i].object && targets_[i].object->is_within(*bone)) mask[i] = 1;
        }
    }
    return mask;
}

void Rig::add_layer(std::size_t layer, float weight, std::span<const ClipStep> steps) {
    if (steps.empty()) return;
    for (const ClipStep& step : steps) {
        const AnimatorController::UsedClip& used = controller_.clips[step.clip];
        // All steps go in before the layer is finished, so they blend with each other first and
        // with the lower layers after.
        pose_.add(*used.clip, used.channels, step);
    }
    pose_.finish_layer(weight, masks_[layer]);
}

void Rig::apply_pose() const {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i].object) targets_[i].set(pose_[i]);
    }
}

Vec3 Rig::travel_in_world(Vec3 travel) const {
    // The scale applies along the root space's own axes, so it comes before the turn; an uneven
    // scale would give another result afterwards.
    return root_space_->direction_to_world(root_space_->scale() * travel);
}

Vec4 Rig::Target::get() const {
    switch (property) {
        case Property::Position: return {object->local_position(), 0};
        case Property::Rotation: return packed(object->local_rotation());
        case Property::Scale: return {object->local_scale(), 0};
        case Property::Active: return Vec4(object->is_active());
        case Property::Field: break;
    }
    return field->get(*owner);
}

void Rig::Target::set(const Vec4& value) const {
    switch (property) {
        case Property::Position: return object->set_local_position(value);
        // Blending shortens quaternions: an even mix of two rotations 90 degrees apart has a
        // length of about 0.92.
        case Property::Rotation: return object->set_local_rotation(glm::normalize(unpacked_rotation(value)));
        case Property::Scale: return object->set_local_scale(value);
        case Property::Active: return object->set_active(as_flag(value));
        case Property::Field: break;
    }
    if (owner) field->set(*owner, value);
}

}  // namespace engine
