#include "engine/render/gather/skin_pose.h"

#include "engine/scene/log.h"

namespace engine::render {
namespace {

constexpr float flesh = 0.8F;  ///< how far a vertex may lie from the nearest joint

std::vector<Ref<Object>> find_bones(const Skin& skin, Object& owner) {
    Ref<Object> rig = owner;
    while (!rig->find("**/" + skin.joints.front()) && rig->parent()) rig = rig->parent();

    std::vector<Ref<Object>> bones;
    for (const std::string& name : skin.joints) bones.push_back(rig->find("**/" + name));
    if (const auto lost = std::ranges::find(bones, nullptr); lost != bones.end()) {
        log::error("{} has no bone \"{}\"", owner.path(), skin.joints[lost - bones.begin()]);
    }
    return bones;
}

}  // namespace

SkinPose::SkinPose(const PreparedMesh& mesh, Object& owner)
    : mesh_(mesh),
      owner_(owner),
      bones_(find_bones(mesh.source->skin, owner)),
      vertices_(mesh.vertices),
      geometry_(mesh.vertices, mesh.indices) {}

Bounds SkinPose::bounds() const {
    std::optional<Bounds> box;
    for (const Ref<Object>& bone : bones_) {
        const Object& joint = bone ? *bone : *owner_;
        const Vec3 margin = glm::abs(joint.scale()) * flesh;
        const Bounds around{joint.position() - margin, joint.position() + margin};
        box = box.value_or(around) | around;
    }
    return *box;
}

const Geometry& SkinPose::bend() {
    std::vector<Mat4> joints;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        joints.push_back(bones_[i] ? bones_[i]->matrix() * mesh_.source->skin.inverse_bind[i] : owner_->matrix());
    }
    if (joints == bent_to_) return geometry_;

    std::vector<SurfaceVertex>& vertices = vertices_;
    vertices = mesh_.vertices;
    for (std::size_t i = 0; i < mesh_.influences.size(); ++i) {
        const auto& [indices, weights] = mesh_.influences[i];
        Mat4 blend = joints[indices.x] * weights.x;
        for (int k = 1; k < 4; ++k) {
            if (weights[k] > 0) blend += joints[indices[k]] * weights[k];
        }
        vertices[i] = transformed(vertices[i], blend, glm::mat3(blend));
    }
    geometry_.replace_vertices(vertices);
    bent_to_ = std::move(joints);
    return geometry_;
}

}  // namespace engine::render
