// What the runner uses to show the game: makes the backend (window, off-screen
// software surface, or nothing), attaches it to a world's RenderService, turns window
// and system events into application events and raw input, saves the last frame.
//
//   auto display = Display::Create({DisplayMode::Window}, &error);   // or Software/Null
//   display->Attach(world);                 // each new world (a restart) again
//   while (!Application::quitRequested()) {
//       display->PollEvents(world);         // before world.Step
//       world.Step(dt);                     // OnRender draws and presents
//   }
//   display->SaveScreenshot(path);          // --screenshot, after the last frame
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/i_render_backend.h"

namespace platform {

class World;
class SdlWindowBackend;

enum class DisplayMode { Window, Software, Null };

struct DisplayOptions {
    DisplayMode mode = DisplayMode::Window;
    // 0: the mode's default (window 540 x 960; software and null 1080 x 1920).
    int width = 0;
    int height = 0;
    std::string title = "Kesto";
};

class Display {
  public:
    // The design resolution layouts are made for (portrait).
    static constexpr int kDesignWidth = 1080;
    static constexpr int kDesignHeight = 1920;

    // nullptr (and the reason in error) when the backend cannot be made, e.g. no
    // display for a window; the caller may fall back to Software.
    static std::unique_ptr<Display> Create(const DisplayOptions& options,
                                           std::string* error = nullptr);
    ~Display();

    DisplayMode mode() const { return mode_; }
    IRenderBackend& backend() { return *backend_; }
    const std::shared_ptr<IRenderBackend>& backendHandle() const { return backend_; }

    // Gives the world's RenderService this backend and sets the application's screen
    // size (and hasDisplay for a window).
    void Attach(World& world);
    // Takes the backend back from the world (before the world or the display goes).
    void Detach(World& world);
    // Quit -> Application::Quit(0); minimise / restore -> pause true / false; focus
    // gained / lost -> focus; resize -> new screen size; pointer and key events -> the
    // world's RawInputQueue. Returns the number of events handled.
    int PollEvents(World& world);
    // The last frame as PNG (window and software); false, with an error logged, else.
    bool SaveScreenshot(const std::string& path);

  private:
    Display() = default;
    DisplayMode mode_ = DisplayMode::Null;
    std::shared_ptr<IRenderBackend> backend_;
    SdlWindowBackend* window_ = nullptr;
    bool sdlEvents_ = false;
    std::uint32_t subsystems_ = 0;
    bool minimised_ = false;
    bool mouseDown_ = false;
};

}  // namespace platform
