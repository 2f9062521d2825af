#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/gather/scenery.h"
#include "engine/render/gather/settings.h"
#include "engine/render/gather/shot.h"
#include "engine/render/gather/sprites.h"
#include "engine/render/passes/lighting.h"
#include "engine/render/passes/shadow_pass.h"
#include "engine/render/passes/surface_pass.h"
#include "engine/render/passes/texture_cache.h"
#include "engine/render/texture.h"
#include "engine/window/device.h"

namespace engine {

using namespace render;

class Renderer::Pipeline {
public:
    Statistics draw(glm::ivec2 size, const DrawList& interface) {
        statistics_ = {};
        choose_quality();
        if (const auto camera = Camera::main()) {
            draw_world(Shot(*camera), size, interface);
        } else {
            gl::draw_into_window(size);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        sprites_.draw_on_screen(interface_sprites(interface, textures_), size, statistics_);
        return statistics_;
    }

private:
    void choose_quality() {
        const Quality& wanted =
            settings_.qualities[std::clamp<int>(device().quality, 0, settings_.qualities.size() - 1)];
        if (std::exchange(quality_, &wanted) == &wanted) return;
        surfaces_.emplace(wanted, textures_);
        warm_up();
    }

    void warm_up() {
        const glm::ivec2 size(16);
        post_.begin(size, {});
        shadows_.bind(SurfacePass::shadow_unit);
        surfaces_->warm_up();
        const Sprite spark{{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}, &textures_.dot()};
        View view;
        view.view_projection = glm::mat4(1);
        sprites_.draw_in_world({&spark, 1}, view, statistics_);
        post_.end({.night_vision = true}, size, statistics_);
        statistics_ = {};
    }

    glm::ivec2 picture_size(glm::ivec2 window, const Shot& shot) const {
        const float scale = std::min(
            {quality_->scale, static_cast<float>(quality_->most_lines) / window.y, shot.half_resolution ? 0.5F : 1.0F});
        return glm::max(glm::ivec2(glm::round(Vec2(window) * scale)), 1);
    }

    std::vector<Vec3> ambient_by_room(const Shot& shot) const {
        std::vector<Vec3> ambient = scenery_.ambient_shares();
        for (Vec3& share : ambient) share = shot.sees_in_the_dark ? shot.ambient : shot.ambient * share;
        return ambient;
    }

    void draw_world(Shot shot, glm::ivec2 size, const DrawList& interface) {
        shot.view.size = picture_size(size, shot);
        const View& view = shot.view;
        scenery_.update(view.eye);
        const RoomGraph& rooms = scenery_.rooms();
        const auto shown = rooms.look(view.eye, view.view_projection);
        Lighting lighting(std::move(shot.lamps), ambient_by_room(shot), rooms, shown, view);
        const Draws draws = scenery_.draws(lighting);
        surfaces_->plan(draws, shown, view, lighting);
        if (quality_->shadows > 0) shadows_.update(lighting, rooms, draws, statistics_);

        post_.begin(view.size, view.fog_color);
        shadows_.bind(SurfacePass::shadow_unit);
        surfaces_->draw(view, statistics_);
        sprites_.draw_in_world(effect_sprites(view, rooms, lighting, textures_), view, statistics_);
        sprites_.draw_in_world(label_sprites(interface, view, textures_), view, statistics_);

        if (shot.color_lookup) {
            shot.finish.lookup_table = &textures_.lookup_table(*settings_.color_lookup);
            shot.finish.lookup_size = settings_.color_lookup->height();
        }
        post_.gather_glow(shot.finish, view, lighting.lamps(), rooms, statistics_);
        post_.end(shot.finish, size, statistics_);
    }

    Settings settings_ = Settings::load(world().assets());
    const Quality* quality_ = nullptr;
    Statistics statistics_;
    TextureCache textures_;
    Scenery scenery_{settings_, textures_};
    ShadowPass shadows_;
    std::optional<SurfacePass> surfaces_;
    SpritePass sprites_;
    PostPass post_;
};

Renderer::Renderer() : pipeline_(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

Statistics Renderer::draw(glm::ivec2 size, const DrawList& interface) {
    return pipeline_->draw(size, interface);
}

Image Renderer::read_pixels(glm::ivec2 size) {
    Image image{size.x, size.y, std::vector<Pixel>(size.x * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    const auto row = [&](int y) { return image.pixels.begin() + y * size.x; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return image;
}

}  // namespace engine
