#pragma once

#include <string>

namespace engine::testing {

/// The JSON of a small model, in glTF's own space. Its bones are Root > Hips > Arm (one unit up, then one along +x),
/// and Body is a triangle that faces +z and follows Arm. Its clips last a second: `stride` carries Root 2 along +z,
/// `turn` turns it a quarter about +y, `wave` turns Arm a quarter about +z.
std::string sample_json();

/// A binary glTF file of `json` and the numbers that the sample refers to.
std::string sample_glb(std::string json = sample_json());

}  // namespace engine::testing
