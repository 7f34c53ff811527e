/*
 * Starts the SDL subsystems a mode needs, builds the matching backend, shares it with a world's
 * render service and turns SDL's event queue into application events and raw input. Pointer
 * positions leave here in output pixels with y counted up from the bottom, the reverse of SDL. The
 * mouse is pointer 0 and fingers count from 1, so they cannot collide. Because the backend is
 * shared, a world should be detached before the display goes, or the destructor leaves SDL
 * running.
 */
#include "platform/render/display.h"

#include <SDL2/SDL.h>

#include <unordered_map>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/null_render_backend.h"
#include "platform/render/raw_input_queue.h"
#include "platform/render/render_service.h"
#include "platform/render/sdl_software_backend.h"
#include "platform/render/sdl_window_backend.h"

namespace platform {
namespace {
// SDL finger ids are large numbers; the game sees small ones from 1 on.
std::unordered_map<SDL_FingerID, int>& FingerIds() {
    static std::unordered_map<SDL_FingerID, int> ids;
    return ids;
}
// Finds or assigns a finger's small id. On release the id is returned one last time and freed for
// a later touch. With 1 and 3 held, a new finger gets 2.
int FingerId(SDL_FingerID f, bool release) {
    auto& ids = FingerIds();
    auto it = ids.find(f);
    int id;
    if (it != ids.end()) {
        id = it->second;
    } else {
        id = 1;
        // The map has no order, so a raised id may equal one already passed over; passes repeat
        // until one finds no match.
        for (bool taken = true; taken;) {
            taken = false;
            for (auto& [k, v] : ids)
                if (v == id) {
                    taken = true;
                    ++id;
                }
        }
        ids[f] = id;
    }
    if (release)
        ids.erase(f);
    return id;
}
}  // namespace

std::unique_ptr<Display> Display::Create(const DisplayOptions& options, std::string* error) {
    auto display = std::unique_ptr<Display>(new Display());
    display->mode_ = options.mode;
    bool window = options.mode == DisplayMode::Window;
    // Each side falls back separately, so giving only a width keeps the mode's default height.
    int w = options.width > 0 ? options.width : (window ? kDesignWidth / 2 : kDesignWidth);
    int h = options.height > 0 ? options.height : (window ? kDesignHeight / 2 : kDesignHeight);

    Uint32 subsystems = SDL_INIT_EVENTS | (window ? SDL_INIT_VIDEO : 0);
    if (SDL_InitSubSystem(subsystems) != 0) {
        if (window) {
            if (error)
                *error = std::string("cannot start SDL video: ") + SDL_GetError();
            return nullptr;
        }
        // Without a window this is not fatal: `sdlEvents_` stays false, so PollEvents returns 0
        // and the destructor does not quit SDL.
        Log::Warningf("SDL events unavailable ({}); running without them", SDL_GetError());
    } else {
        // Recorded before the backend is made, so that if making it fails, dropping `display`
        // still shuts these subsystems down.
        display->sdlEvents_ = true;
        display->subsystems_ = subsystems;
    }

    switch (options.mode) {
        case DisplayMode::Window: {
            auto backend = SdlWindowBackend::Create(options.title, w, h, error);
            if (!backend)
                return nullptr;
            // The raw pointer must be taken before the move empties `backend`; `backend_` keeps
            // the object alive.
            display->window_ = backend.get();
            display->backend_ = std::move(backend);
            break;
        }
        case DisplayMode::Software: {
            auto backend = SdlSoftwareBackend::Create(w, h, error);
            if (!backend)
                return nullptr;
            display->backend_ = std::move(backend);
            break;
        }
        case DisplayMode::Null:
            display->backend_ = std::make_shared<NullRenderBackend>(w, h);
            break;
    }
    return display;
}

Display::~Display() {
    window_ = nullptr;
    // The count has to be read before the reset, which gives up our own share. A count above 1
    // means another holder remains.
    bool shared = backend_ && backend_.use_count() > 1;
    backend_.reset();
    // A world still holding the backend keeps the window; SDL then stays up until exit.
    if (sdlEvents_ && !shared)
        SDL_QuitSubSystem(subsystems_);
}

void Display::Attach(World& world) {
    world.Service<RenderService>().SetBackend(backend_);
    world.App().hasDisplay = mode_ == DisplayMode::Window;
}

void Display::Detach(World& world) {
    auto& service = world.Service<RenderService>();
    // Clears only our own backend, so one that another display has attached since stays in place.
    if (service.backend() == backend_.get())
        service.SetBackend(nullptr);
}

int Display::PollEvents(World& world) {
    if (!sdlEvents_)
        return 0;
    int handled = 0;
    SDL_Event e;
    auto& queue = world.Service<RawInputQueue>();
    // One clock reading stamps the whole batch, so events from the same poll carry equal times.
    std::int64_t now = world.Monotonic().NowNanoseconds();
    int outW = backend_->width(), outH = backend_->height();
    float sx = 1, sy = 1;
    if (window_) {
        // SDL gives mouse positions in window units, which can differ from output pixels: a
        // 540-wide window with a 1080-wide output gives `sx` = 2. A window of zero size keeps the
        // scale at 1.
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_->window(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(outW) / ww;
            sy = static_cast<float>(outH) / wh;
        }
    }
    auto mousePoint = [&](int x, int y) {
        // With an output height of 1920 and `sy` = 2, a click at y 240 becomes 1920 - 480 = 1440.
        return Vector2{x * sx, static_cast<float>(outH) - y * sy};
    };
    while (SDL_PollEvent(&e)) {
        // Counts each event taken from SDL, including those ignored below.
        ++handled;
        switch (e.type) {
            case SDL_QUIT:
                // Only raises the flag; the remaining events are still drained.
                world.App().quitRequested = true;
                world.App().exitCode = 0;
                break;
            case SDL_WINDOWEVENT:
                if (!window_ || e.window.windowID != window_->windowId())
                    break;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        // Hiding and minimising can both be reported for one change; the flag lets
                        // the pause go out once, and the resume likewise.
                        if (!minimised_) {
                            minimised_ = true;
                            world.SendApplicationPause(true);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                        if (minimised_) {
                            minimised_ = false;
                            world.SendApplicationPause(false);
                        }
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        world.SendApplicationFocus(true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        world.SendApplicationFocus(false);
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // The window size is refreshed before it is read back. Updating `outW` and
                        // `outH` here lets finger events later in this batch use the new size.
                        window_->RefreshSize();
                        outW = backend_->width();
                        outH = backend_->height();
                        world.App().screenWidth = outW;
                        world.App().screenHeight = outH;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // SDL can also report a touch as a mouse event; skipping those keeps one touch
                // from arriving as two pointers.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
                queue.Push({mouseDown_ ? RawInputType::PointerDown : RawInputType::PointerUp, 0,
                            mousePoint(e.button.x, e.button.y), 0, now});
                break;
            case SDL_MOUSEMOTION:
                // Movement counts only while the left button is held, so hovering sends nothing.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_)
                    break;
                queue.Push(
                    {RawInputType::PointerMove, 0, mousePoint(e.motion.x, e.motion.y), 0, now});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                RawInputType type = e.type == SDL_FINGERDOWN ? RawInputType::PointerDown
                                    : e.type == SDL_FINGERUP ? RawInputType::PointerUp
                                                             : RawInputType::PointerMove;
                int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
                // Finger positions come as fractions of the window from 0 to 1, so they scale by
                // the output size and not by `sx` and `sy`. A y of 0.25 on 1920 rows becomes 1440.
                Vector2 p{e.tfinger.x * outW, (1 - e.tfinger.y) * outH};
                queue.Push({type, id, p, 0, now});
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key repeats its down event; dropping the repeats leaves one KeyDown for
                // each press.
                if (e.key.repeat)
                    break;
                queue.Push({e.type == SDL_KEYDOWN ? RawInputType::KeyDown : RawInputType::KeyUp,
                            0,
                            {},
                            static_cast<int>(e.key.keysym.sym),
                            now});
                break;
            default:
                break;
        }
    }
    return handled;
}

bool Display::SaveScreenshot(const std::string& path) {
    return backend_->SaveScreenshot(path);
}

}  // namespace platform
