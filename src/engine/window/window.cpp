#include "engine/window/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <deque>
#include <thread>

#include "engine/input/input.h"
#include "engine/render/gather/worker_threads.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui.h"
#include "engine/window/sdl_events.h"
#include "engine/window/system_services.h"

namespace engine {
namespace {

constexpr int longest_side = 8192;
constexpr const char* no_display = "there is no display to open a window on";
constexpr int slowest_frame_rate = 10;

/// A software rasteriser takes some megabytes each frame to sort the triangles into tiles, and gives them back at its
/// end. The allocator would return them to the system at once, and get them back page by page in the next frame.
void keep_a_frames_memory() {
#ifdef __GLIBC__
    constexpr int kept = 32 << 20;
    constexpr int mapped_from = 4 << 20;  // about where the allocator's own tuning settles, which setting `kept` stops
    mallopt(M_TRIM_THRESHOLD, kept);
    mallopt(M_MMAP_THRESHOLD, mapped_from);
#endif
}

[[noreturn]] void fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// Keeps SDL's video running.
struct VideoDriver {
    explicit VideoDriver(bool offscreen) {
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // no one would read the quit event
        }
        const bool driver_chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!driver_chosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
            throw std::runtime_error(no_display);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail(no_display);

        // When the display does not answer, SDL falls back to a driver that shows nothing, and the game would seem to
        // hang.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!driver_chosen && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error(no_display);
        }
    }
    VideoDriver(const VideoDriver&) = delete;
    ~VideoDriver() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* create_window(const WindowOptions& options, Uint32 more_flags = 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) | more_flags;
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                            options.size.y, flags);
}

std::optional<int> parse_side(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < 1 || side > longest_side) return std::nullopt;
    return side;
}

}  // namespace

struct Window::Video {
    explicit Video(const WindowOptions& options)
        : offscreen(options.offscreen),
          driver(options.offscreen),
          window(create_window(options), SDL_DestroyWindow),
          context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {
        if (!context) fail("OpenGL ES 3 is not available");
    }

    /// Hidden windows of the same kind, each with a context that shares nothing, for other threads; none after the
    /// first window of the process.
    std::vector<render::SpareContext> spares(const WindowOptions& options) {
        static std::atomic_flag taken;
        if (taken.test_and_set()) return {};
        std::vector<render::SpareContext> made;
        for (int i = 0; i < spare_count(); ++i) {
            Spare& spare = spare_windows.emplace_back();
            spare.window.reset(create_window({.title = options.title, .size = glm::ivec2(16)}, SDL_WINDOW_HIDDEN));
            if (!spare.window) break;
            spare.context.reset(SDL_GL_CreateContext(spare.window.get()));
            if (!spare.context) break;
            made.push_back(render::SpareContext{
                .make_current = [&spare] { SDL_GL_MakeCurrent(spare.window.get(), spare.context.get()); },
                .release =
                    [&spare] {
                        SDL_GL_MakeCurrent(spare.window.get(), nullptr);
                        spare.context.reset();
                        SDL_TLSCleanup();  // what SDL keeps for a thread that it did not start
                    }});
        }
        SDL_GL_MakeCurrent(window.get(), context.get());
        return made;
    }

    /// Half the processors that this process may run on, as compiling wants no more, and the loading goes on beside.
    static int spare_count() {
        constexpr int most = 4;
        return std::clamp(render::processors_allowed() / 2, 1, most);
    }

    struct Spare {
        std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
        std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    };

    bool offscreen;             ///< whose pictures are read rather than shown
    GLsync finished = nullptr;  ///< of the picture waiting to be shown, if there is one
    VideoDriver driver;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    std::deque<Spare> spare_windows;  ///< which stay where they are as more are made
};

std::optional<glm::ivec2> parse_window_size(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parse_side(text.substr(0, cross));
    const auto height = parse_side(text.substr(cross + 1));
    return width && height ? std::optional(glm::ivec2(*width, *height)) : std::nullopt;
}

Window::Window() = default;

Window::~Window() = default;

Window& Window::open(const WindowOptions& options) {
    Window& window = world().system<Window>();
    window.create(options);
    return window;
}

void Window::create(const WindowOptions& options) {
    ui().font();  // a missing one is better reported now than at the first text
    keep_a_frames_memory();
    video_ = std::make_unique<Video>(options);
    renderer_ = std::make_unique<Renderer>(video_->spares(options), size());
    input().set_screen_size(size().x, size().y);
    if (options.offscreen) return;

    connect_system_services(device());
    SDL_GL_SetSwapInterval(1);
    world().on(Phase::Draw, [this] { present(); });
}

void Window::run() {
    using Time = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;
    Time::time_point last = Time::now();
    Time::time_point due = last;
    while (!world().is_quitting()) {
        take_events();
        const Time::time_point now = Time::now();
        world().step(Seconds(now - std::exchange(last, now)).count());

        const Seconds period(1.0F / std::max(device().target_frame_rate, slowest_frame_rate));
        due = std::max(due + std::chrono::duration_cast<Time::duration>(period), Time::now());
        // A picture that is finished before the next frame is due is shown at once rather than a sleep later; one
        // that is not is shown by the next frame, which gathers its own meanwhile.
        show_last_picture_by(due);
        std::this_thread::sleep_until(due);
    }
}

render::Statistics Window::draw_now() {
    const render::Statistics statistics = draw();
    glFinish();
    return statistics;
}

Image Window::screenshot() {
    draw();
    return Renderer::read_pixels(size());
}

glm::ivec2 Window::size() const {
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(video_->window.get(), &pixels.x, &pixels.y);
    return glm::max(pixels, 1);
}

render::Statistics Window::draw() {
    return renderer_->draw(size(), ui().draw());
}

void Window::take_events() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) world().quit();
        if (auto translated = translate_event(event, size())) input().feed(std::move(*translated));
    }
    input().set_screen_size(size().x, size().y);

    const bool typing = input().keyboard().is_typing();
    if (typing != static_cast<bool>(SDL_IsTextInputActive())) (typing ? SDL_StartTextInput : SDL_StopTextInput)();
}

void Window::present() {
    if (SDL_GetWindowFlags(video_->window.get()) & SDL_WINDOW_MINIMIZED) return;
    draw_next();
}

render::Statistics Window::draw_next() {
    renderer_->prepare(size(), ui().draw());
    show_last_picture();
    const render::Statistics statistics = renderer_->submit();
    video_->finished = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();  // so that the rasteriser starts on the last of it at once
    return statistics;
}

void Window::show_last_picture() {
    if (!video_->finished) return;
    glDeleteSync(std::exchange(video_->finished, nullptr));
    if (video_->offscreen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(video_->window.get());
    }
}

void Window::show_last_picture_by(std::chrono::steady_clock::time_point until) {
    const auto left = until - std::chrono::steady_clock::now();
    if (!video_->finished || left <= left.zero()) return;
    const auto timeout = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    if (glClientWaitSync(video_->finished, GL_SYNC_FLUSH_COMMANDS_BIT, timeout) == GL_TIMEOUT_EXPIRED) return;
    show_last_picture();
}

}  // namespace engine
