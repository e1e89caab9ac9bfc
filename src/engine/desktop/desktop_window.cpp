#include "engine/desktop/desktop_window.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "base/host.h"
#include "base/log.h"
#include "engine/desktop/end_requests.h"
#include "engine/desktop/frame_pace.h"
#include "engine/desktop/last_words.h"
#include "engine/desktop/sdl_devices.h"
#include "engine/desktop/sdl_renderer.h"
#include "engine/desktop/sdl_speaker.h"
#include "engine/scene/input.h"

namespace {

using Clock = FramePace::Clock;

constexpr int kPausedWaitMilliseconds = 250;
/// A new glyph of large outlined text takes up to a millisecond: a fifth of a frame's time goes to those that have a
/// stand-in.
constexpr std::chrono::microseconds kGlyphTimePerPaint{3000};
/// Threads besides the frame's that make the glyphs a paint lacks, such as a battle's hundred on its first frame.
constexpr int kGlyphHelpers = 2;
constexpr float kShareOfDesktop = 0.9f;
constexpr float kSmallestScale = 0.25f;

/// SDL's video, for as long as it lives. The signals that end the game are caught in `EndRequests`, not by SDL; the
/// window's close button only closes the window once the game agrees.
struct VideoSystem {
    VideoSystem() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Left to itself SDL falls back to a driver that shows nothing. The environment still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open the window on");
        SDL_StopTextInput();
    }
    /// Whatever SDL would say to a display that has gone, it would wait for an answer to for ever. What it holds goes
    /// with the process.
    ~VideoSystem() {
        if (!EndRequests::DisplayLost()) SDL_Quit();
    }
};

SDL_Window* OpenWindow(const DesktopOptions& options, PictureStore& pictures) {
    SDL_Rect desktop{0, 0, 1280, 1024};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float fitting = std::min(desktop.w / kScreenSize.x, desktop.h / kScreenSize.y) * kShareOfDesktop;
    const Vec2 size = kScreenSize * std::clamp(fitting, kSmallestScale, 1.0f);
    SDL_Window* window =
        SdlChecked(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    static_cast<int>(size.x), static_cast<int>(size.y),
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
                   "open the window");
    SDL_SetWindowMinimumSize(window, static_cast<int>(kScreenSize.x * kSmallestScale),
                             static_cast<int>(kScreenSize.y * kSmallestScale));
    // Read as every other picture is, so that one that cannot be read is told, with why.
    const auto file = Host::Get().ResourcePath(options.icon + ".png");
    if (Bitmap icon = file ? pictures.Take(*file) : Bitmap{}; !icon.Empty()) {
        const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                                       icon.width * 4, SDL_PIXELFORMAT_RGBA32));
        if (surface) SDL_SetWindowIcon(window, surface.get());
    }
    return window;
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

/// A line a frame, for measuring the window: milliseconds from the start of the update to its end, then to the end of
/// the swap or "-" when nothing was drawn, then the pictures' textures made so far, how many of them were made again,
/// decoded anew, after the texture budget had dropped them, and the bytes of those held.
class FrameTimes {
public:
    explicit FrameTimes(const std::string& path) {
        if (path.empty()) return;
        file.reset(std::fopen(path.c_str(), "w"));
        if (!file) {
            Log::Warning(fmt::format("[引擎] 无法写入帧耗时文件：{}", path));
            return;
        }
        // Line by line, so that a script can count the frames while the game runs.
        std::setvbuf(file.get(), nullptr, _IOLBF, 0);
    }

    void Write(Clock::time_point start, Clock::time_point updated, std::optional<Clock::time_point> shown,
               const SdlRenderer& renderer) {
        if (!file) return;
        const auto since = [start](Clock::time_point end) {
            return std::chrono::duration<double, std::milli>(end - start).count();
        };
        const std::string drawn = shown ? fmt::format("{:.3f}", since(*shown)) : "-";
        const SdlRenderer::PictureCounts pictures = renderer.Counts();
        fmt::print(file.get(), "{:.3f} {} {} {} {}\n", since(updated), drawn, pictures.made, pictures.again,
                   renderer.PictureBytes());
    }

private:
    struct Close {
        void operator()(std::FILE* open) const { std::fclose(open); }
    };
    std::unique_ptr<std::FILE, Close> file;
};

std::optional<EditKey> EditKeyOf(const SDL_Keysym& key) {
    const bool control = key.mod & KMOD_CTRL;
    switch (key.sym) {
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        case SDLK_ESCAPE: return EditKey::Escape;
        case SDLK_a: return control ? std::optional(EditKey::SelectAll) : std::nullopt;
        case SDLK_c: return control ? std::optional(EditKey::Copy) : std::nullopt;
        case SDLK_x: return control ? std::optional(EditKey::Cut) : std::nullopt;
        case SDLK_v: return control ? std::optional(EditKey::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

class GameWindow final : public SdlDevices {
public:
    explicit GameWindow(const DesktopOptions& options)
        : SdlDevices(kGlyphHelpers),
          window(OpenWindow(options, pictures)),
          renderer(CreateRenderer(window.get())),
          speaker(mixer),
          frameTimes(options.frameTimesFile) {
        EndRequests::WatchDisplay(window.get());
        FitToWindow();
    }

    ~GameWindow() {
        if (EndRequests::DisplayLost()) static_cast<void>(window.release());
    }
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void Play(const Scene::Builder& build) {
        Scene scene(*this);
        scene.Load(build);
        SDL_ShowWindow(window.get());
        {
            // An end that the frames never see, from a library or the C++ library, still lets the game save on its
            // way out, as it does below, unless it comes in the middle of an update or of what the player did.
            const LastWords quitFirst([&scene] { scene.Quit(); });
            RunFrames(scene);
        }
        scene.Quit();
    }

    void SetTypingArea(std::optional<Rect> area) override {
        if (!area) return SDL_StopTextInput();
        const PixelRect pixels = list.ToPixels(*area);
        const auto toPoints = [this](int length) { return static_cast<int>(length / pixelsPerPoint); };
        SDL_Rect points{toPoints(pixels.x), toPoints(pixels.y), toPoints(pixels.width), toPoints(pixels.height)};
        SDL_StartTextInput();
        SDL_SetTextInputRect(&points);
    }

private:
    void RunFrames(Scene& scene) {
        Clock::time_point previous = Clock::now();
        while (HandleEvents(scene)) {
            const Clock::time_point now = Clock::now();
            // Left in the background, the window waits for its frame or for an event that may bring it forward.
            if (!pace.IsDue(now)) {
                SDL_WaitEventTimeout(nullptr, MillisecondsUntil(pace.Due()));
                continue;
            }
            {
                const LastWords::NotNow changing;
                scene.RunFrame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
            }
            const Clock::time_point updated = Clock::now();
            std::optional<Clock::time_point> shown;
            if (std::exchange(damaged, false) || scene.NeedsPaint()) {
                Present(scene);
                shown = Clock::now();
                if (std::exchange(firstPresent, false)) {
                    Log::Info("[引擎] 第一帧已显示");
                    // The game starts with its pictures drawn; after that, screens open without waiting for theirs,
                    // and the glyphs of a scaled text that pops up, large and outlined, are made over a few frames.
                    pictures.DecodeInBackground();
                    font.LimitGlyphTime(kGlyphTimePerPaint);
                }
            }
            frameTimes.Write(now, updated, shown, renderer);
            pace.FrameDone(Clock::now());
            if (!pace.Resting()) std::this_thread::sleep_until(pace.Due());
        }
    }

    /// Handles what has happened, and while the game is paused waits for more. False when it is time to quit.
    bool HandleEvents(Scene& scene) {
        do {
            // A wait with no limit would sleep through a signal that another thread caught.
            if (scene.Paused()) SDL_WaitEventTimeout(nullptr, kPausedWaitMilliseconds);
            for (SDL_Event event; SDL_PollEvent(&event);) {
                if (event.type == SDL_QUIT) return false;
                const LastWords::NotNow changing;
                Handle(event, scene);
                if (closeAgreed) return false;
            }
            if (AskedToEnd()) return false;
        } while (scene.Paused());
        pace.SetResting(InBackground(), Clock::now());
        return !Host::Get().quitRequested;
    }

    /// A signal, or the display gone, ends the game as SIGTERM always has: it saves once more and does not ask.
    static bool AskedToEnd() {
        if (EndRequests::DisplayLost()) {
            Log::Warning("[引擎] 与显示器的连接已断开，保存后退出");
            return true;
        }
        if (const int signal = EndRequests::Signal()) {
            Log::Info(fmt::format("[引擎] 收到 SIG{}，保存后退出", sigabbrev_np(signal)));
            return true;
        }
        return false;
    }

    void Handle(const SDL_Event& event, Scene& scene) {
        Input& input = scene.GetInput();
        switch (event.type) {
            case SDL_WINDOWEVENT: return HandleWindowEvent(event.window, scene);
            case SDL_MOUSEMOTION: return input.PointerMove(MovePointer(event.motion.x, event.motion.y));
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.PointerDown(MovePointer(event.button.x, event.button.y));
                return;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    input.PointerUp(MovePointer(event.button.x, event.button.y));
                return;
            case SDL_MOUSEWHEEL: return input.Wheel(pointer, {event.wheel.preciseX, event.wheel.preciseY});
            case SDL_TEXTINPUT: return input.Type(event.text.text);
            case SDL_TEXTEDITING: return input.Compose(event.edit.text);
            case SDL_TEXTEDITING_EXT: input.Compose(event.editExt.text); return SDL_free(event.editExt.text);
            case SDL_KEYDOWN:
                if (const auto key = EditKeyOf(event.key.keysym)) {
                    // Escape held down closes one window, not every window under it.
                    if (*key != EditKey::Escape || !event.key.repeat) input.Key(*key);
                }
                return;
            case SDL_RENDER_DEVICE_RESET: renderer.DropTextures(); [[fallthrough]];
            case SDL_RENDER_TARGETS_RESET: damaged = true;
        }
    }

    void HandleWindowEvent(const SDL_WindowEvent& event, Scene& scene) {
        // The window's flags already hold its state after all the events that arrived together. A minimising that
        // was undone before the game could see it, as when the process was stopped, brings no pause after the fact.
        const bool minimized = SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED;
        switch (event.event) {
            case SDL_WINDOWEVENT_CLOSE: closeAgreed = scene.RequestClose(); return;
            case SDL_WINDOWEVENT_MINIMIZED: return scene.SetPaused(minimized);
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: scene.SetPaused(minimized); [[fallthrough]];
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: FitToWindow();
        }
    }

    /// Without the keyboard's focus, minimised or hidden. SDL 2 does not tell a window that others cover it; one that
    /// the player covered is most often one that lost the focus too.
    bool InBackground() const {
        const Uint32 flags = SDL_GetWindowFlags(window.get());
        return !(flags & SDL_WINDOW_INPUT_FOCUS) || (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
    }

    static int MillisecondsUntil(Clock::time_point due) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count();
        return static_cast<int>(std::clamp<decltype(left)>(left, 1, kPausedWaitMilliseconds));
    }

    void FitToWindow() {
        int width = 0, height = 0, points = 0;
        SDL_GetRendererOutputSize(renderer.Get(), &width, &height);
        SDL_GetWindowSize(window.get(), &points, nullptr);
        pixelsPerPoint = static_cast<float>(std::max(width, 1)) / static_cast<float>(std::max(points, 1));
        list = DrawList(width, height);
        damaged = true;
    }

    Vec2 MovePointer(int x, int y) {
        return pointer = list.WorldToPixels().Unapply(Vec2{x + 0.5f, y + 0.5f} * pixelsPerPoint);
    }

    void Present(Scene& scene) {
        scene.Paint(list);
        renderer.Draw(list, font.Atlas());
        SDL_RenderPresent(renderer.Get());
    }

    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlRenderer renderer;
    SdlSpeaker speaker;
    FrameTimes frameTimes;
    FramePace pace{Clock::now()};
    DrawList list{1, 1};
    Vec2 pointer;
    float pixelsPerPoint = 1;
    /// The window needs painting although the scene has not changed.
    bool damaged = true;
    /// Nothing has reached the window yet; start-up is measured to this point.
    bool firstPresent = true;
    /// The player closed the window and the game agreed.
    bool closeAgreed = false;
};

}  // namespace

int RunDesktop(const DesktopOptions& options, const Scene::Builder& build) {
    EndRequests::CatchSignals();
    try {
        const VideoSystem video;
        GameWindow(options).Play(build);
        return EndRequests::DisplayLost() ? 1 : 0;
    } catch (const std::exception& error) {
        if (dynamic_cast<const FileError*>(&error) && options.refuse) {
            options.refuse(error.what());
        } else {
            fmt::print(stderr, "{}: {}\n", options.title, error.what());
        }
        return 1;
    }
}
