#pragma once

#include <condition_variable>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/passes/frame.h"

namespace engine::render {

/// An OpenGL context of its own, sharing nothing, that another thread may make current.
struct SpareContext {
    std::function<void()> make_current;
    std::function<void()> release;  ///< on the same thread, last: makes it no longer current, and deletes it
};

/// The sizes that the first pictures are drawn at.
struct FirstPictures {
    glm::ivec2 window;
    glm::ivec2 picture;   ///< the 3D picture
    int lookup_size = 1;  ///< of the colour table
};

/// Work in a fixed order, which some threads take from the front while another may take any piece for itself.
class WorkList {
public:
    explicit WorkList(int size);

    /// The first piece that nobody has taken, for a worker, or none once all are taken or `stop` is true.
    std::optional<int> next(bool stop = false);
    void finish(int piece);
    /// Given back unfinished, by a worker that cannot go on.
    void give_back(int piece);
    bool is_finished(int piece) const;
    bool is_all_finished() const;
    /// Returns once a worker has finished the piece, or at once if none has taken it; then it is the caller's, and
    /// no worker takes it later.
    void finish_or_take(int piece);

private:
    enum class State { Waiting, Taken, Finished };

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<State> states_;
};

/// A software rasteriser compiles a program for each state that it is drawn in, and keeps what it compiled in the
/// driver's shader cache. On spare contexts, a thread for each, this draws the surfaces' warm-ups, the interface's
/// kinds of picture and the image effects as the pictures will, from the first picture's onwards, while the first
/// scene loads and after it; the renderer's own context then finds them compiled even on the first start.
class Primer {
public:
    Primer(std::vector<SpareContext> contexts, FirstPictures pictures, const Quality& quality);
    Primer(const Primer&) = delete;
    Primer& operator=(const Primer&) = delete;
    ~Primer();  ///< waits for the drawing in hand, and leaves the rest

    /// The surfaces' warm-up step, for a pass of the quality given.
    bool has_drawn(int surface_step) const;
    bool has_drawn_all() const;
    /// Returns once the step is drawn, or once it is the caller's to draw.
    void settle(int surface_step);

private:
    struct Job;

    std::vector<Job> jobs_;
    std::vector<int> surface_jobs_;  ///< by step
    WorkList work_;
    std::vector<std::jthread> threads_;
};

}  // namespace engine::render
