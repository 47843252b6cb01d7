// A window on SDL's dummy video driver with the software renderer, the real services and an
// engine, for the front end's tests.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "frontend/sdl/FrameRenderer.h"
#include "frontend/sdl/SdlAudio.h"
#include "frontend/sdl/SdlDevice.h"
#include "frontend/sdl/SdlWindow.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/MemorySettings.h"
#include "platform/Random.h"

namespace pelumo {

class GameAI;

// Everything a test needs to run frames of a scene through the SDL front end.
class SdlTestTable {
  public:
    // Opens a window of `width` by `height` screen pixels (the game's logical screen is letterboxed
    // into it).
    SdlTestTable(int width = 1136, int height = 640);
    ~SdlTestTable();

    // Returns whether the window opened.
    bool Ok() const { return window != nullptr; }
    // Reads pending events into the engine's input, runs a frame and draws it.
    void Step(double dt = 1.0 / 60);
    // Returns the colour drawn at a logical screen point of the last frame (read before present).
    SDL_Color PixelAt(float x, float y) const;
    // Builds the shipped scene, opens the first match of the campaign from the title menu and
    // runs frames until the player may act. Returns the game, or none with `error` set.
    GameAI* StartFirstCampaignMatch(std::string& error);

    std::unique_ptr<SdlWindow> window;
    MemorySettings settings;
    Localization localization;
    RandomStreams random{3};
    SdlAudio audio{{}, true};
    SdlDevice device{"English"};
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrameRenderer> renderer;
};

// Pushes a left mouse press at window coordinates `x`, `y`, as the system would send it.
void PushMousePress(SDL_Window* window, int x, int y);

}  // namespace pelumo
