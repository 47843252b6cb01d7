// The game's window: SDL start-up, a renderer letterboxed to the game's logical screen, and the
// events turned into the engine's pointer and back key.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <optional>

#include "frontend/sdl/WindowPlacement.h"
#include "platform/Screen.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace pelumo {

struct InputState;

// How the window is opened.
struct WindowOptions {
    // Window size in screen coordinates; 0 by 0 opens the largest window of the game's shape
    // that the display's usable area holds.
    int width = 0, height = 0;
    // Where the player left the window last time, used when it still fits on a display.
    std::optional<WindowPlace> place;
    // Fill the desktop instead of a window.
    bool fullscreen = false;
    // Use SDL's software renderer (tests, the dummy video driver).
    bool software = false;
    // Wait for the display's refresh when presenting.
    bool vsync = true;
    // Window title.
    std::string title = "Pelumo";
};

// What the events of one frame asked for besides the pointer.
struct WindowEvents {
    // The player closed the window.
    bool quit = false;
    // The window changed its size: the logical screen may have changed with it.
    bool resized = false;
    // The window moved or changed its size.
    bool placeChanged = false;
    // The window's picture was lost or uncovered and must be drawn again.
    bool exposed = false;
};

// One window with its renderer; closes SDL's video when destroyed.
class SdlWindow {
  public:
    // The game's logical screen on a landscape window, which the renderer letterboxes.
    static constexpr int kLogicalWidth = kLogicalScreenWidth;
    static constexpr int kLogicalHeight = kLogicalScreenHeight;

    // Starts SDL's video and opens the window; none (and `error` set) when there is no display.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Returns the window.
    SDL_Window* Window() const { return window_; }
    // Returns the renderer.
    SDL_Renderer* Renderer() const { return renderer_; }
    // Returns the renderer's name ("software", "opengl", ...).
    std::string RendererName() const;
    // Returns whether presenting waits for the display.
    bool HasVsync() const { return vsync_; }
    // Returns the logical screen that the window shows now (see LogicalScreenFor).
    ScreenSize Logical() const { return logical_; }
    // Returns where the window is and how large, in screen coordinates.
    WindowPlace Place() const;
    // Returns whether the window fills its display.
    bool IsFullScreen() const;

    // Reads every pending event: mouse (and touch, which SDL turns into mouse events) into the
    // pointer in logical pixels, Escape and the back key into the back key.
    WindowEvents PumpEvents(InputState& input);
    // Sleeps until an event arrives or `seconds` have passed; the event stays for PumpEvents.
    void WaitForEvent(double seconds) const;
    // Calls `flush` when the system is about to send the game to the background.
    void OnBackground(std::function<void()> flush);
    // Writes what has been drawn since the last present to a PNG file; false when it cannot.
    bool SavePng(const std::string& path) const;
    // Shows what has been drawn.
    void Present();
    // Lets the system's text input (and a touch screen's keyboard) run while the game takes
    // typing, and only then.
    void FollowTyping(bool typing);

  private:
    SdlWindow() = default;
    static int EventWatch(void* self, SDL_Event* event);
    // Chooses the logical screen for the window's present shape and lets the renderer scale it.
    void ApplyLogicalSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool typing_ = true;
    ScreenSize logical_;
    std::function<void()> background_;
};

}  // namespace pelumo
