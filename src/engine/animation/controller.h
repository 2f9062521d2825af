#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/layer.h"
#include "engine/model/clip.h"

namespace engine {

class Assets;
class Node;
class Object;

/// A call that a clip makes as it plays.
struct AnimationEvent {
    double share = 0;  ///< of the clip's length
    std::string path;  ///< of the object called, from the animator's
    std::string call;
    const Node* source = nullptr;  ///< [seconds, call, arguments...]

    /// Makes the call on each component that lists it. Throws `LoadError` if the arguments do not fit, or if no type
    /// at all lists such a call.
    void fire(Object& animated) const;
};

/// animators/NAME.yaml
struct AnimatorController {
    struct UsedClip {
        std::shared_ptr<const Clip> clip;
        std::vector<int> channels;           ///< one for each track
        std::vector<AnimationEvent> events;  ///< in order of time

        /// Appends the events that `step` passes.
        void collect_events(const ClipStep& step, std::vector<const AnimationEvent*>& due) const;
    };

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<UsedClip> clips;
    std::vector<float> clip_lengths;
    std::vector<Channel> channels;  ///< all that the clips change
    /// Where each channel was keyed by hand. Null for a model's, whose bone a body is free to lack.
    std::vector<const Node*> channel_sources;

    static AnimatorController load(Assets& assets, const std::string& name);
};

/// What the path of a track, a mask or an event leads to; null if nothing. Its first name may lie at any depth, and a
/// bone goes before any other object of its name.
Object* find_animated(Object& animator, const std::string& path);

}  // namespace engine
