/*
 * Reads the small sample model and checks how its file space is turned into the engine's, then
 * damages the file in many ways and expects each to be refused. The sample's figures are simple
 * enough to follow by hand through the mirroring of x.
 */
#include "engine/model/gltf.h"

#include <gmock/gmock.h>

#include "engine/model/sample_model.h"

namespace engine::testing {
namespace {

TEST(Gltf, MirrorsNodesTrianglesAndSkinsAlike) {
    const Model model = read_glb(sample_glb());

    const Model::Node& arm = *model.find("Arm");
    EXPECT_EQ(arm.position, glm::vec3(-1, 0, 0));
    EXPECT_EQ(model.nodes[arm.parent].name, "Hips");

    const Mesh& mesh = *model.find("Body")->mesh;
    const MeshPart& part = mesh.parts.at(0);
    const auto corner = [&](int i) { return part.vertices[part.indices.at(i)].position; };
    EXPECT_EQ(part.material, "cloth");
    // Mirroring x alone would turn the face to -z, so the reader must also swap the order of
    // corners.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), glm::vec3(0, 0, 1));
    EXPECT_EQ(mesh.bounds.min, glm::vec3(-2, 0, 0));
    EXPECT_THAT(mesh.skin.joints, ::testing::ElementsAre("Arm"));
    // The Arm rests at (1, 1, 0) in the file, hence (-1, 1, 0) here, and the matrix must bring
    // that point to the origin.
    EXPECT_EQ(mesh.skin.inverse_bind.at(0) * glm::vec4(-1, 1, 0, 1), glm::vec4(0, 0, 0, 1));
}

TEST(Gltf, ClipsLeaveProportionsAndTravelOutOfThePose) {
    const Clip stride = read_glb(sample_glb()).clips.at(0);

    EXPECT_TRUE(stride.tracks.empty());
    // Half of Root's travel of 2 along z; the constant Hips track leaves nothing in the pose.
    EXPECT_EQ(stride.root_motion.at(0.5F), glm::vec4(0, 0, 1, 0));
}

TEST(Gltf, RefusesDamagedFiles) {
    // The left texts must match the sample's JSON exactly. The huge offset is 2^64 - 4, so adding
    // the 24 bytes of data wraps round to 20 and would slip past a careless bounds check. Making
    // node 2 a child of Hips closes a cycle.
    const std::pair<std::string, std::string> damage[] = {
        {R"("count": 3)", R"("count": 300)"},
        {R"("count": 3)", R"("count": 2)"},
        {R"("byteOffset": 196)", R"("byteOffset": 18446744073709551612)"},
        {R"("children": [0])", R"("children": [2])"},
        {R"("mesh": 0)", R"("mesh": 7)"},
        {R"("joints": [0])", R"("joints": [0, 1])"},
        {R"("output": 4)", R"("output": 0)"},
        {R"("sampler": 1)", R"("sampler": 9)"},
        {R"({"byteLength": 220})", R"({"byteLength": 220, "uri": "other.bin"})"},
    };
    for (const auto& [sound, damaged] : damage) {
        std::string json = sample_json();
        json.replace(json.find(sound), sound.size(), damaged);
        EXPECT_THROW(read_glb(sample_glb(json)), std::runtime_error) << damaged;
    }
    const std::string whole = sample_glb();
    for (std::size_t size = 0; size < whole.size(); size += 37) {
        EXPECT_THROW(read_glb(whole.substr(0, size)), std::runtime_error) << "cut at " << size;
    }
}

}  // namespace
}  // namespace engine::testing
