/*
 * Bends a skinned mesh into world space on the processor. The constructor finds the bones and
 * boxes in the vertices that each joint moves. After that, `follow_bones` takes a snapshot of the
 * joint matrices, `bend` blends vertices from that snapshot, and `geometry` uploads them. The
 * order matters, since `joints_` is empty until the bones are first followed.
 */
#include "engine/render/gather/skin_pose.h"

#include "engine/scene/log.h"

namespace engine::render {
namespace {

constexpr float rounding = 0.01F;  ///< what a box around bent vertices is grown by

std::vector<Ref<Object>> find_bones(const Skin& skin, Object& owner) {
    // Climbs from the owner until the subtree holds the first joint, or the root is reached,
    // because the bones need not lie below the mesh's own object.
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
      reach_(bones_.size()),
      vertices_(mesh.vertices),
      geometry_(mesh.vertices, mesh.indices) {
    for (std::size_t i = 0; i < mesh.influences.size(); ++i) {
        const auto& [joints, weights] = mesh.influences[i];
        const Bounds at{mesh.vertices[i].position, mesh.vertices[i].position};
        for (int k = 0; k < 4; ++k) {
            // The first influence counts whatever its weight, since `bend` starts its blend from
            // it unconditionally. This way each vertex lies in at least one box.
            if (k > 0 && weights[k] <= 0) continue;
            std::optional<Bounds>& reach = reach_[joints[k]];
            reach = reach ? *reach | at : at;
        }
    }
}

Mat4 SkinPose::joint(std::size_t index) const {
    // A joint whose bone was not found moves with the owner instead, so its vertices stay with the
    // object.
    return bones_[index] ? bones_[index]->matrix() * mesh_.source->skin.inverse_bind[index] : owner_->matrix();
}

Bounds SkinPose::bounds() const {
    std::optional<Bounds> box;
    for (std::size_t i = 0; i < reach_.size(); ++i) {
        if (!reach_[i]) continue;
        const Bounds moved = reach_[i]->transformed(joint(i));
        box = box ? *box | moved : moved;
    }
    const Bounds around = box.value_or(Bounds{owner_->position(), owner_->position()});
    return {around.min - rounding, around.max + rounding};
}

bool SkinPose::follow_bones() {
    following_.clear();
    for (std::size_t i = 0; i < bones_.size(); ++i) following_.push_back(joint(i));
    // An exact comparison, so the slightest movement counts. The first call finds `joints_` empty
    // and reports a move for a skin with bones.
    if (following_ == joints_) return false;
    std::swap(joints_, following_);
    uploaded_ = false;
    return true;
}

void SkinPose::bend(std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
        const auto& [indices, weights] = mesh_.influences[i];
        Mat4 blend = joints_[indices.x] * weights.x;
        for (int k = 1; k < 4; ++k) {
            if (weights[k] > 0) blend += joints_[indices[k]] * weights[k];
        }
        vertices_[i] = transformed(mesh_.vertices[i], blend, glm::mat3(blend));
    }
}

const Geometry& SkinPose::geometry() {
    // The flag is cleared by `follow_bones`, so the picture and its shadows share one upload; it
    // must not be called before the bending is finished.
    if (!std::exchange(uploaded_, true)) geometry_.replace_vertices(vertices_);
    return geometry_;
}

}  // namespace engine::render
