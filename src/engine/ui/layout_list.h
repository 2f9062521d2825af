#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Sets its active children one after the other. Each keeps its size, and its place across the list.
class LayoutList : public Component {
public:
    bool horizontal = false;  ///< left to right, instead of top to bottom
    float spacing = 0;
    float padding = 0;  ///< at both ends
    float align = 0;    ///< 0 packs the children at the start, 0.5 in the middle, 1 at the end
    bool fits = false;  ///< its own rectangle takes the length of the children
    /// Across a horizontal list, the children share its width evenly; but one whose text needs more, to show at its
    /// full size, takes that from the others. If they cannot all have what they need, each has a part in proportion.
    bool shares = false;

    /// Happens at the end of every frame; call it to see a change sooner.
    void arrange();

private:
    void enabled() override;
};

}  // namespace engine
