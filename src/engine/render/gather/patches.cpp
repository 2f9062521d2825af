#include "engine/render/gather/patches.h"

#include <algorithm>
#include <deque>

namespace engine::render {
namespace {

/// Which triangles use each vertex.
class Corners {
public:
    explicit Corners(std::span<const std::uint32_t> indices) {
        const std::uint32_t vertices = indices.empty() ? 0 : *std::ranges::max_element(indices) + 1;
        starts_.assign(vertices + 1, 0);
        for (const std::uint32_t vertex : indices) ++starts_[vertex + 1];
        for (std::size_t i = 1; i < starts_.size(); ++i) starts_[i] += starts_[i - 1];
        triangles_.resize(indices.size());
        std::vector<std::uint32_t> filled(starts_.begin(), starts_.end() - 1);
        for (std::size_t i = 0; i < indices.size(); ++i) triangles_[filled[indices[i]]++] = i / 3;
    }

    std::span<const std::uint32_t> of(std::uint32_t vertex) const {
        return std::span(triangles_).subspan(starts_[vertex], starts_[vertex + 1] - starts_[vertex]);
    }

private:
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace

std::vector<std::uint32_t> in_patches(std::span<const std::uint32_t> indices, std::size_t size) {
    const std::size_t count = indices.size() / 3;
    const Corners corners(indices);
    std::vector<bool> taken(count, false);
    std::vector<std::uint32_t> ordered;
    ordered.reserve(count * 3);
    std::size_t unseen = 0;  // no triangle before it is left
    std::deque<std::uint32_t> frontier;
    while (ordered.size() < count * 3) {
        // A patch grows outwards from its first triangle, which is next to the last patch where there is one, so
        // that the leftovers between patches stay few.
        std::uint32_t seed = 0;
        while (!frontier.empty() && taken[frontier.front()]) frontier.pop_front();
        if (!frontier.empty()) {
            seed = frontier.front();
        } else {
            while (taken[unseen]) ++unseen;
            seed = static_cast<std::uint32_t>(unseen);
        }
        frontier.clear();
        std::deque<std::uint32_t> growing{seed};
        taken[seed] = true;
        for (std::size_t in_patch = 0; !growing.empty() && in_patch < size; ++in_patch) {
            const std::uint32_t triangle = growing.front();
            growing.pop_front();
            for (std::size_t k = 0; k < 3; ++k) ordered.push_back(indices[triangle * 3 + k]);
            for (std::size_t k = 0; k < 3; ++k) {
                for (const std::uint32_t next : corners.of(indices[triangle * 3 + k])) {
                    if (taken[next]) continue;
                    taken[next] = true;
                    growing.push_back(next);
                }
            }
        }
        // Those reached but not drawn go back, to start the next patch.
        for (const std::uint32_t left : growing) taken[left] = false;
        frontier = std::move(growing);
    }
    return ordered;
}

}  // namespace engine::render
