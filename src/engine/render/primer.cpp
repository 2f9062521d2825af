#include "engine/render/primer.h"

#include <algorithm>
#include <exception>

#include "engine/render/free_memory.h"
#include "engine/render/gl/objects.h"
#include "engine/render/passes/post_pass.h"
#include "engine/render/passes/shadow_pass.h"
#include "engine/render/passes/sprite_pass.h"
#include "engine/render/passes/surface_pass.h"
#include "engine/render/passes/texture_cache.h"
#include "engine/render/visibility/room_graph.h"

namespace engine::render {
namespace {

/// Sampled as the colour table is: its size decides how it is sampled, not its colours.
gl::Texture blank_lookup_table(int size) {
    gl::Texture table;
    glBindTexture(GL_TEXTURE_3D, table.id());
    glTexStorage3D(GL_TEXTURE_3D, 1, GL_RGBA8, size, size, size);
    return table;
}

/// Each set of image effects that is compiled apart, as the cameras use them: the menu's first, then the level's and
/// the camcorder's, whose night vision is at full resolution; then those that are bent, as a hurt eye sees them,
/// which have programs of their own for a filtered picture.
struct Effects {
    bool chromatic, lookup, night_vision, hurt;
};

std::vector<Effects> effects_in_order() {
    constexpr std::array<std::array<bool, 3>, 8> kinds{{{false, true, false},
                                                        {true, true, false},
                                                        {false, false, true},
                                                        {true, true, true},
                                                        {false, false, false},
                                                        {true, false, false},
                                                        {false, true, true},
                                                        {true, false, true}}};
    std::vector<Effects> all;
    for (const bool hurt : {false, true}) {
        for (const auto& [chromatic, lookup, night_vision] : kinds) {
            if (!(hurt && chromatic)) all.push_back({chromatic, lookup, night_vision, hurt});
        }
    }
    return all;
}

const std::vector<Effects> all_effects = effects_in_order();

/// What one thread draws with, made when it is first needed.
class Workshop {
public:
    Workshop(const FirstPictures& pictures, const Quality& quality) : pictures_(pictures), quality_(quality) {}

    void draw_surface(int step) {
        if (!surfaces_) {
            shadows_.emplace();
            surfaces_.emplace(quality_, textures_);
        }
        target_.draw_into();
        shadows_->bind(SurfacePass::shadow_unit);
        surfaces_->warm_up(step);
    }

    /// Pictures whose sides are powers of two or not, with smaller copies, and the glyphs, on the window; and a
    /// particle in the world.
    void draw_interface() {
        constexpr glm::ivec2 window(16);
        const gl::Texture uneven = gl::make_texture(glm::ivec2(3), GL_RGBA8, 2);
        gl::draw_into_window(window);
        for (const gl::Texture* picture : {&textures_.white(), &uneven, &textures_.glyphs()}) {
            const Sprite sprite{{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, picture};
            sprites_.draw_on_screen({&sprite, 1}, window, statistics_);
        }
        target_.draw_into();
        const Sprite spark{{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, &textures_.dot()};
        View view;
        view.view_projection = glm::mat4(1);
        sprites_.draw_in_world({&spark, 1}, view, statistics_);
    }

    /// The glow and the finish are compiled apart, and may be drawn apart.
    void draw_effects(const Effects& effects, bool glow, bool finished) {
        if (!post_) {
            table_ = blank_lookup_table(pictures_.lookup_size);
            post_.emplace();
        }
        const Finish finish{.chromatic = effects.chromatic ? 1.0F : 0.0F,
                            .distortion = effects.hurt ? 1.0F : 0.0F,
                            .lookup_table = effects.lookup ? &table_ : nullptr,
                            .night_vision = effects.night_vision};
        View view{};
        view.size = PostPass::stand_in(pictures_.picture);
        post_->begin(view.size, {});
        if (glow) post_->gather_glow(finish, view, {}, rooms_, statistics_);
        if (!finished) return;
        // Only whether the picture is stretched matters, since the window's own pixels are drawn on at once. Night
        // vision may be at half the resolution, and so always stretched; that picture is drawn first, as the
        // renderer's warm-up draws it, for the renderer found it in the cache only then.
        const bool stretched = pictures_.picture != pictures_.window;
        if (effects.night_vision && !stretched) post_->end(finish, view.size + 1, statistics_);
        post_->end(finish, stretched ? view.size + 1 : view.size, statistics_);
    }

private:
    FirstPictures pictures_;
    Quality quality_;
    Statistics statistics_;
    TextureCache textures_;
    gl::Target target_{glm::ivec2(8), gl::Target::Depth::Texture};
    SpritePass sprites_;
    std::optional<ShadowPass> shadows_;
    std::optional<SurfacePass> surfaces_;
    gl::Texture table_;
    RoomGraph rooms_;
    std::optional<PostPass> post_;
};

}  // namespace

WorkList::WorkList(int size) : states_(size, State::Waiting) {}

std::optional<int> WorkList::next(bool stop) {
    const std::scoped_lock lock(mutex_);
    const auto waiting = std::ranges::find(states_, State::Waiting);
    if (stop || waiting == states_.end()) return std::nullopt;
    *waiting = State::Taken;
    return static_cast<int>(waiting - states_.begin());
}

void WorkList::finish(int piece) {
    {
        const std::scoped_lock lock(mutex_);
        states_[piece] = State::Finished;
    }
    changed_.notify_all();
}

void WorkList::give_back(int piece) {
    {
        const std::scoped_lock lock(mutex_);
        states_[piece] = State::Waiting;
    }
    changed_.notify_all();
}

bool WorkList::is_finished(int piece) const {
    const std::scoped_lock lock(mutex_);
    return states_[piece] == State::Finished;
}

bool WorkList::is_all_finished() const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::all_of(states_, [](State state) { return state == State::Finished; });
}

void WorkList::finish_or_take(int piece) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return states_[piece] != State::Taken; });
    states_[piece] = State::Finished;
}

struct Primer::Job {
    enum class Kind { Surface, Interface, Glow, Finish, Effects } kind;
    int index = 0;
};

Primer::Primer(std::vector<SpareContext> contexts, FirstPictures pictures, const Quality& quality)
    : work_([&] {
          // The first picture's shaders for the surfaces, the longest to compile, then its effects, in two parts, and
          // its interface, then the rest in the order in which they are likely to be wanted.
          const int surface_steps = SurfacePass::warm_up_steps(quality);
          constexpr int started_before_the_rest = 2;
          surface_jobs_.resize(surface_steps);
          const auto add = [&](Job::Kind kind, int index) {
              if (kind == Job::Kind::Surface) surface_jobs_[index] = static_cast<int>(jobs_.size());
              jobs_.push_back({kind, index});
          };
          for (int step = 0; step < std::min(surface_steps, started_before_the_rest); ++step)
              add(Job::Kind::Surface, step);
          add(Job::Kind::Glow, 0);
          add(Job::Kind::Interface, 0);
          add(Job::Kind::Finish, 0);
          for (int step = started_before_the_rest; step < surface_steps; ++step) add(Job::Kind::Surface, step);
          for (std::size_t i = 1; i < all_effects.size(); ++i) add(Job::Kind::Effects, static_cast<int>(i));
          return static_cast<int>(jobs_.size());
      }()) {
    for (SpareContext& context : contexts) {
        threads_.emplace_back([this, context = std::move(context), pictures, quality](const std::stop_token& stop) {
            context.make_current();
            std::optional<int> piece;
            try {
                Workshop workshop(pictures, quality);
                while ((piece = work_.next(stop.stop_requested()))) {
                    const Job& job = jobs_[*piece];
                    switch (job.kind) {
                        case Job::Kind::Surface: workshop.draw_surface(job.index); break;
                        case Job::Kind::Interface: workshop.draw_interface(); break;
                        case Job::Kind::Glow: workshop.draw_effects(all_effects[job.index], true, false); break;
                        case Job::Kind::Finish: workshop.draw_effects(all_effects[job.index], false, true); break;
                        case Job::Kind::Effects: workshop.draw_effects(all_effects[job.index], true, true); break;
                    }
                    glFinish();
                    work_.finish(*std::exchange(piece, std::nullopt));
                    trim_heaps();  // what the compiler took, which would swell the peak of several at once
                }
            } catch (const std::exception&) {
                // A driver that refuses the shaders refuses the renderer's own context too, which reports it.
                if (piece) work_.give_back(*piece);
            }
            context.release();
            trim_heaps();  // this thread's heap, which the compiler swelled, is not used again
        });
    }
}

Primer::~Primer() = default;

bool Primer::has_drawn(int surface_step) const {
    return work_.is_finished(surface_jobs_[surface_step]);
}

bool Primer::has_drawn_all() const {
    return work_.is_all_finished();
}

void Primer::settle(int surface_step) {
    work_.finish_or_take(surface_jobs_[surface_step]);
}

}  // namespace engine::render
