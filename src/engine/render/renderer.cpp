#include "engine/render/renderer.h"

#include <chrono>
#include <optional>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/free_memory.h"
#include "engine/render/gather/scenery.h"
#include "engine/render/gather/settings.h"
#include "engine/render/gather/shot.h"
#include "engine/render/gather/sprites.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/shadow_pass.h"
#include "engine/render/passes/surface_pass.h"
#include "engine/render/passes/texture_cache.h"
#include "engine/render/texture.h"
#include "engine/scene/assets.h"
#include "engine/scene/scenes.h"
#include "engine/ui/draw_list.h"
#include "engine/window/device.h"

namespace engine {

using namespace render;

class Renderer::Pipeline {
public:
    /// The primer starts before the passes are made, which takes a while.
    Pipeline(std::vector<SpareContext> spares, glm::ivec2 window)
        : primed_quality_(spares.empty() ? nullptr : &chosen_quality()),
          primer_(spares.empty()
                      ? nullptr
                      : std::make_unique<Primer>(
                            std::move(spares),
                            FirstPictures{.window = window,
                                          .picture = picture_size(*primed_quality_, window, false),
                                          .lookup_size = settings_.color_lookup ? settings_.color_lookup->height() : 1},
                            *primed_quality_)) {}

    void prepare(glm::ivec2 size, DrawList interface) {
        choose_quality();
        warm_up_scene();
        gathered_ = std::make_unique<Gathered>(size, std::move(interface));
        if (const auto camera = Camera::main()) gather_world(Shot(*camera), *gathered_);
    }

    Statistics submit() {
        if (!gathered_) throw std::logic_error("a picture is submitted that was not prepared");
        const std::unique_ptr<Gathered> gathered = std::move(gathered_);
        warm_up_programs(gathered->size);
        statistics_ = {};
        if (gathered->lighting) {
            draw_world(*gathered);
        } else {
            gl::draw_into_window(gathered->size);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        sprites_.draw_on_screen(interface_sprites(gathered->interface, textures_), gathered->size, statistics_);
        return statistics_;
    }

private:
    const Quality& chosen_quality() const {
        return settings_.qualities[std::clamp<int>(device().quality, 0, settings_.qualities.size() - 1)];
    }

    void choose_quality() {
        const Quality& wanted = chosen_quality();
        if (std::exchange(quality_, &wanted) == &wanted) return;
        scenery_.set_relief(wanted.relief);
        surfaces_.emplace(wanted, textures_);
        if (primer_ && &wanted == primed_quality_) {
            surfaces_->share_warm_ups([this](int step) { primer_->settle(step); },
                                      [this](int step) { return primer_->has_drawn(step); });
        }
        programs_warmed_ = 0;
    }

    /// A software rasteriser compiles a program for each state that it is drawn in when it is first drawn so, and a
    /// texture waits for its decoding when it is first shown: neither must happen at a first shot or in a chase. The
    /// world's first picture waits for none of it, so that the game is soon on the screen. After that, each frame does
    /// a little, and a scene that replaces another is not drawn before all is done.
    void warm_up_scene() {
        const std::string& scene = scenes().current();
        if (scene != scene_) {
            if (!scene_.empty()) {
                // The old scene's pictures go, so that the memory they took is there for the new one's.
                everything_now_ = true;
                textures_.clear();
            }
            scene_ = scene;
            programs_warmed_ = std::min(programs_warmed_, surfaces_->warm_up_steps());  // for the new camera's effects
            // Only small ones, as effects, icons and small things have, whose first sight is sudden. The memory for
            // a large one is spent when it first shows, which is seldom in the heat of play.
            load_materials_of_loaded_meshes(world().assets());
            textures_to_warm_ = world().assets().loaded<Texture>();
            std::erase_if(textures_to_warm_, [&](const Asset<Texture>& texture) {
                return texture->width() * texture->height() > most_pixels_warmed;
            });
        }
        if (first_picture_drawn_ && everything_now_) warm_textures();
    }

    /// The programs are warmed by drawing, one kind of effect in the window, so this waits until the last picture
    /// has been shown.
    void warm_up_programs(glm::ivec2 window) {
        if (!std::exchange(first_picture_drawn_, true)) return;
        const auto until = std::chrono::steady_clock::now() + frame_share_for_warming;
        while (programs_warmed_ < program_steps()) {
            // Between scenes, it waits for what the primer is compiling; otherwise it takes only what the primer has
            // compiled, which the driver's cache then holds.
            if (!everything_now_ && !primed(programs_warmed_)) break;
            warm_program(programs_warmed_++, window);
            if (!everything_now_ && std::chrono::steady_clock::now() > until) break;
        }
        // A new scene's warm-up is done by its first picture; later decodings are waited for only when drawn. That
        // picture leaves room free in the heaps that the old scene, the compiler and the threads that decoded its
        // textures swelled, most of which nothing takes again; the game is at its peak of memory just after it, so it
        // goes back to the system once the warm-up is done and once the scenery is made.
        if (std::exchange(everything_now_, false)) {
            trim_heaps();
            scenery_replaced_ = true;
        }
    }

    void warm_textures() {
        for (const Asset<Texture>& texture : textures_to_warm_) textures_.prepare(*texture);
        textures_to_warm_.clear();
        textures_.upload_prepared();
    }

    /// The effects come last in the primer's work.
    bool primed(int step) const {
        if (!primer_ || &chosen_quality() != primed_quality_) return true;
        return step < surfaces_->warm_up_steps() ? primer_->has_drawn(step) : primer_->has_drawn_all();
    }

    /// Those of the surfaces, then the effects, each in its own small picture.
    int program_steps() const { return surfaces_->warm_up_steps() + finishes_to_warm; }

    void warm_program(int step, glm::ivec2 window) {
        if (step < surfaces_->warm_up_steps()) {
            warm_up_target_.draw_into();
            shadows_.bind(SurfacePass::shadow_unit);
            surfaces_->warm_up(step);
            if (step == 0) {
                const Sprite spark{{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, &textures_.dot()};
                View view;
                view.view_projection = glm::mat4(1);
                sprites_.draw_in_world({&spark, 1}, view, statistics_);
            }
            return;
        }
        // The main camera's effects, without night vision and with it, whose half-sized picture is always stretched.
        Finish finish{.night_vision = step - surfaces_->warm_up_steps() == 1};
        if (const auto camera = Camera::main()) {
            const Shot shot(*camera);
            finish.chromatic = shot.finish.chromatic;
            if (shot.color_lookup) {
                finish.lookup_table = &textures_.lookup_table(*settings_.color_lookup);
                finish.lookup_size = settings_.color_lookup->height();
            }
        }
        const glm::ivec2 picture = picture_size(window, finish.night_vision);
        post_.warm_up(finish, picture, picture != window, statistics_);
    }

    glm::ivec2 picture_size(glm::ivec2 window, bool half_resolution) const {
        return picture_size(*quality_, window, half_resolution);
    }

    static glm::ivec2 picture_size(const Quality& quality, glm::ivec2 window, bool half_resolution) {
        const float scale =
            std::min({quality.scale, static_cast<float>(quality.most_lines) / window.y, half_resolution ? 0.5F : 1.0F});
        return glm::max(glm::ivec2(glm::round(Vec2(window) * scale)), 1);
    }

    std::vector<Vec3> ambient_by_room(const Shot& shot) const {
        std::vector<Vec3> ambient = scenery_.ambient_shares();
        for (Vec3& share : ambient) share = shot.sees_in_the_dark ? shot.ambient : shot.ambient * share;
        return ambient;
    }

    /// What a picture shows, gathered before anything of it is drawn. It stays where it is made: the passes hold on
    /// to its draws and lamps until it has been drawn.
    struct Gathered {
        Gathered(glm::ivec2 size, DrawList interface) : size(size), interface(std::move(interface)) {}
        Gathered(const Gathered&) = delete;

        glm::ivec2 size;
        DrawList interface;
        std::optional<Shot> shot;  ///< without its lamps, which the lighting took
        std::optional<RoomGraph::Sight> sight;
        std::optional<Lighting> lighting;  ///< none without a camera
        Draws draws;
    };

    void gather_world(Shot shot, Gathered& gathered) {
        shot.view.size = picture_size(gathered.size, shot.half_resolution);
        if (quality_->farthest > 0) shot.view.end_fog_by(quality_->farthest);
        scenery_.update(shot.view.eye);
        if (std::exchange(scenery_replaced_, false)) trim_heaps();
        const RoomGraph& rooms = scenery_.rooms();
        std::vector<Vec3> ambient = ambient_by_room(shot);
        const View& view = gathered.shot.emplace(std::move(shot)).view;
        const RoomGraph::Sight& sight = gathered.sight.emplace(rooms.look(view.eye, view.view_projection));
        Lighting& lighting =
            gathered.lighting.emplace(std::move(gathered.shot->lamps), std::move(ambient), rooms, sight, view);
        gathered.draws = scenery_.draws(lighting);
        surfaces_->plan(gathered.draws, sight, view, lighting);
    }

    void draw_world(Gathered& gathered) {
        Shot& shot = *gathered.shot;
        const View& view = shot.view;
        const RoomGraph& rooms = scenery_.rooms();
        Lighting& lighting = *gathered.lighting;
        if (quality_->shadows > 0)
            shadows_.update(lighting, rooms, gathered.draws, static_cast<std::size_t>(quality_->moving_shadow_maps),
                            statistics_);

        post_.begin(view.size, view.fog_color);
        shadows_.bind(SurfacePass::shadow_unit);
        surfaces_->draw(view, statistics_);
        sprites_.draw_in_world(effect_sprites(view, rooms, lighting, textures_), view, statistics_);
        sprites_.draw_in_world(label_sprites(gathered.interface, view, textures_), view, statistics_);
        if (quality_->shadows > 0) shadows_.redraw_moving(statistics_);

        if (shot.color_lookup) {
            shot.finish.lookup_table = &textures_.lookup_table(*settings_.color_lookup);
            shot.finish.lookup_size = settings_.color_lookup->height();
        }
        post_.gather_glow(shot.finish, view, lighting.lamps(), rooms, statistics_);
        post_.end(shot.finish, gathered.size, statistics_);
    }

    static constexpr int finishes_to_warm = 2;
    static constexpr int most_pixels_warmed = 128 * 128;  ///< what effects use
    static constexpr std::chrono::milliseconds frame_share_for_warming{4};

    Settings settings_ = Settings::load(world().assets());
    const Quality* primed_quality_;
    std::unique_ptr<Primer> primer_;
    const Quality* quality_ = nullptr;
    gl::Target warm_up_target_{glm::ivec2(8), gl::Target::Depth::Texture};
    std::string scene_;
    bool first_picture_drawn_ = false;
    bool everything_now_ = false;
    bool scenery_replaced_ = false;  ///< the new scene's scenery is yet to be made
    int programs_warmed_ = 0;
    std::vector<Asset<Texture>> textures_to_warm_;
    Statistics statistics_;
    std::unique_ptr<Gathered> gathered_;  ///< between `prepare` and `submit`
    TextureCache textures_;
    Scenery scenery_{settings_, textures_};
    ShadowPass shadows_;
    std::optional<SurfacePass> surfaces_;
    SpritePass sprites_;
    PostPass post_;
};

Renderer::Renderer(std::vector<SpareContext> spares, glm::ivec2 window)
    : pipeline_(std::make_unique<Pipeline>(std::move(spares), window)) {}

Renderer::~Renderer() = default;

Statistics Renderer::draw(glm::ivec2 size, const DrawList& interface) {
    prepare(size, interface);
    return submit();
}

void Renderer::prepare(glm::ivec2 size, DrawList interface) {
    pipeline_->prepare(size, std::move(interface));
}

Statistics Renderer::submit() {
    return pipeline_->submit();
}

Image Renderer::read_pixels(glm::ivec2 size) {
    Image image{size.x, size.y, std::vector<Pixel>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return image;
}

}  // namespace engine
