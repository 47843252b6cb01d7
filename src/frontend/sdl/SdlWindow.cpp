// Window, renderer and event handling on SDL2.
#include "frontend/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Log.h"

namespace pelumo {

namespace {
// The name the game knows a plain key by (see InputState), or "" for any other key.
std::string KeyName(const SDL_Keysym& key) {
    if (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))
        return "";
    switch (key.scancode) {
        case SDL_SCANCODE_SPACE:
            return "Space";
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return "Return";
        case SDL_SCANCODE_UP:
            return "Up";
        case SDL_SCANCODE_DOWN:
            return "Down";
        case SDL_SCANCODE_LEFT:
            return "Left";
        case SDL_SCANCODE_RIGHT:
            return "Right";
        case SDL_SCANCODE_TAB:
            return (key.mod & KMOD_SHIFT) ? "ShiftTab" : "Tab";
        case SDL_SCANCODE_BACKSPACE:
            return "Backspace";
        default:
            break;
    }
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_9)
        return std::to_string(key.scancode - SDL_SCANCODE_1 + 1);
    if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_9)
        return std::to_string(key.scancode - SDL_SCANCODE_KP_1 + 1);
    return "";
}
}  // namespace

namespace {
// Returns the usable area of every display (without the panels and docks of the desktop).
std::vector<WindowPlace> UsableAreas() {
    std::vector<WindowPlace> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) == 0 && r.w > 0 && r.h > 0)
            areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

// Where the window opens: where the player left it if that is still on a display, the size
// asked for, or the largest window of the game's shape on the first display (then `fitted`).
WindowPlace ChoosePlace(const WindowOptions& options, bool& fitted) {
    fitted = false;
    const std::vector<WindowPlace> areas = UsableAreas();
    if (options.place) {
        if (FitsOn(*options.place, areas))
            return *options.place;
        Log::Info("the window's last place is off every display now; it opens to fit the display");
    }
    if (options.width > 0 && options.height > 0)
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                options.width, options.height};
    if (areas.empty())
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                kLogicalScreenWidth, kLogicalScreenHeight};
    fitted = true;
    return FittedPlace(areas.front(), kUsualFrame);
}

// Once the desktop tells the window's frame, a window fitted to the display is fitted again with
// that frame, so that its title bar stays on the display too.
void RefitToTheFrame(SDL_Window* window) {
    const std::vector<WindowPlace> areas = UsableAreas();
    WindowFrame frame;
    if (areas.empty() ||
        SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0)
        return;
    const WindowPlace place = FittedPlace(areas.front(), frame);
    SDL_SetWindowSize(window, place.width, place.height);
    SDL_SetWindowPosition(window, place.x, place.y);
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
    // Touches arrive as the left mouse button, and the mouse never pretends to be a finger:
    // one input path for both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Wayland cannot be reached without a runtime folder; trying only prints the library's
    // complaint next to ours.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Without a desktop SDL falls back to drawing off screen, which nobody would see; that is
    // only wanted when asked for by name (tests run on the dummy driver).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        error = "only the " + driver + " video driver is available";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    bool fitted = false;
    WindowPlace place = ChoosePlace(options, fitted);
    w->window_ =
        SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    if (fitted && !options.fullscreen)
        RefitToTheFrame(w->window_);
    Uint32 rendererFlags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync && !options.software)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, rendererFlags);
    if (!w->renderer_ && !options.software) {
        Log::Warn(std::string("no accelerated drawing (") + SDL_GetError() +
                  "); using the software renderer");
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    w->ApplyLogicalSize();
    SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
    SDL_AddEventWatch(&SdlWindow::EventWatch, w.get());
    return w;
}

SdlWindow::~SdlWindow() {
    SDL_DelEventWatch(&SdlWindow::EventWatch, this);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::ApplyLogicalSize() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    logical_ = LogicalScreenFor(w, h);
    SDL_RenderSetLogicalSize(renderer_, logical_.width, logical_.height);
}

WindowPlace SdlWindow::Place() const {
    WindowPlace place;
    SDL_GetWindowPosition(window_, &place.x, &place.y);
    SDL_GetWindowSize(window_, &place.width, &place.height);
    return place;
}

bool SdlWindow::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name)
        return info.name;
    return "none";
}

int SdlWindow::EventWatch(void* self, SDL_Event* event) {
    // The system may stop the program right after this event, before the queue is read again.
    auto* window = static_cast<SdlWindow*>(self);
    if (event->type == SDL_APP_WILLENTERBACKGROUND && window->background_)
        window->background_();
    return 1;
}

void SdlWindow::WaitForEvent(double seconds) const {
    // Rounded up: a frame woken for something due finds it due, not a moment early.
    const int milliseconds = static_cast<int>(std::ceil(seconds * 1000.0));
    if (milliseconds > 0)
        SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlWindow::OnBackground(std::function<void()> flush) {
    background_ = std::move(flush);
}

WindowEvents SdlWindow::PumpEvents(InputState& input) {
    WindowEvents result;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                result.quit = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    ApplyLogicalSize();
                    result.resized = true;
                    result.placeChanged = true;
                    result.exposed = true;
                } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
                    result.placeChanged = true;
                } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           e.window.event == SDL_WINDOWEVENT_SHOWN ||
                           e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    result.exposed = true;
                }
                break;
            case SDL_MOUSEMOTION:
                // A press keeps its own place for the frame it happened in.
                if (!input.pointerDown)
                    input.pointer = {static_cast<float>(e.motion.x),
                                     static_cast<float>(e.motion.y)};
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !input.pointerDown) {
                    input.pointerDown = true;
                    input.pointer = {static_cast<float>(e.button.x),
                                     static_cast<float>(e.button.y)};
                }
                break;
            case SDL_TEXTINPUT:
                input.textTyped += e.text.text;
                break;
            case SDL_KEYDOWN:
                // A held Backspace goes on taking letters away; every other key acts once.
                if (e.key.repeat && e.key.keysym.scancode != SDL_SCANCODE_BACKSPACE)
                    break;
                if (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
                    e.key.keysym.scancode == SDL_SCANCODE_AC_BACK)
                    input.backDown = true;
                // Ctrl+Q quits as closing the window does; F3 switches debug mode; Ctrl+Z undoes;
                // F2 opens the saved-state panel.
                if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL))
                    result.quit = true;
                if (e.key.keysym.scancode == SDL_SCANCODE_F3)
                    input.debugDown = true;
                if (e.key.keysym.sym == SDLK_z && (e.key.keysym.mod & KMOD_CTRL))
                    input.undoDown = true;
                if (e.key.keysym.scancode == SDL_SCANCODE_F2)
                    input.statePanelDown = true;
                if (std::string name = KeyName(e.key.keysym); !name.empty())
                    input.keysDown.push_back(name);
                break;
            default:
                break;
        }
    }
    return result;
}

bool SdlWindow::SavePng(const std::string& path) const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    // The whole output, letterbox bars included, read without the logical scaling.
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer_, logical_.width, logical_.height);
    if (ok)
        ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        Log::Warn("cannot write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void SdlWindow::Present() {
    SDL_RenderPresent(renderer_);
}

void SdlWindow::FollowTyping(bool typing) {
    // SDL starts with its text input running; the first call settles it either way.
    if (typing == typing_)
        return;
    typing_ = typing;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace pelumo
