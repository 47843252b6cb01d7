// The dummy-driver window and engine shared by the front end's tests.
#include "SdlTestTable.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "campaign/DialogCampaignAI.h"
#include "content/SceneBuilder.h"
#include "match/GameAI.h"
#include "ui/DialogTitleAI.h"

namespace pelumo {

// Runs the SDL front end on dummy drivers: a window, an engine over the fixture's own services and
// a renderer that draws into the window. If the window does not open, the constructor returns
// early and engine and renderer stay null, so a test must check Ok() before anything else. Step
// takes one frame from pending events through the engine to the renderer, and PixelAt reads the
// result back.
SdlTestTable::SdlTestTable(int width, int height) {
    // No display, no vsync: the dummy driver only takes the software renderer.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.software = true;
    options.vsync = false;
    std::string error;
    window = SdlWindow::Open(options, error);
    if (!window)
        return;
    engine = std::make_unique<Engine>(Services{settings, localization, random, audio, device});
    engine->SetScreenSize(static_cast<float>(window->Logical().width),
                          static_cast<float>(window->Logical().height));
    RendererPaths paths;
    paths.artDir = std::string(PELUMO_SOURCE_CONTENT_DIR) + "/art";
    renderer = std::make_unique<FrameRenderer>(window->Renderer(), paths);
    device.SetWindow(window->Window());
    device.SetOpensUrls(false);
}

SdlTestTable::~SdlTestTable() {
    if (engine)
        engine->Shutdown();
    // The renderer draws through the window's SDL_Renderer, so it goes first and the window last.
    renderer.reset();
    engine.reset();
    window.reset();
}

void SdlTestTable::Step(double dt) {
    window->PumpEvents(engine->Input());
    engine->Frame(dt);
    renderer->Draw(*engine);
}

GameAI* SdlTestTable::StartFirstCampaignMatch(std::string& error) {
    if (!BuildScene(*engine, PELUMO_SOURCE_CONTENT_DIR, error))
        return nullptr;
    engine->Start();
    auto* game = engine->GetScene().FindObjectOfType<GameAI>();
    if (!game) {
        error = "the scene holds no game";
        return nullptr;
    }
    game->DialogTitle->StartSinglePlayer();
    engine->RunUntil(engine->Time() + 0.5);
    game->DialogCampaign->Play();
    engine->RunUntil(engine->Time() + 8);
    // RunUntil moved the engine on without drawing. These are whole frames, at most 600, which is
    // ten seconds at the default step.
    for (int i = 0; i < 600 && game->Paused; ++i)
        Step();
    if (game->Paused) {
        error = "the match never let the player act";
        return nullptr;
    }
    return game;
}

SDL_Color SdlTestTable::PixelAt(float x, float y) const {
    SDL_Renderer* r = window->Renderer();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    const float logicalW = static_cast<float>(window->Logical().width);
    const float logicalH = static_cast<float>(window->Logical().height);
    float scale =
        std::min(static_cast<float>(outW) / logicalW, static_cast<float>(outH) / logicalH);
    // The pixel is read in output pixels, past the letterbox bars.
    float barX = (static_cast<float>(outW) - logicalW * scale) / 2;
    float barY = (static_cast<float>(outH) - logicalH * scale) / 2;
    // With a logical size set, SDL would not take the rectangle in output pixels. It is put back
    // after the read, or later frames would lose their letterbox.
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_Rect at{static_cast<int>(barX + x * scale), static_cast<int>(barY + y * scale), 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_RenderSetLogicalSize(r, window->Logical().width, window->Logical().height);
    SDL_Color c;
    // SDL_PIXELFORMAT_RGBA32 stores the bytes as r, g, b, a on either byte order, which is the
    // field order of SDL_Color.
    std::memcpy(&c, &pixel, 4);
    return c;
}

void PushMousePress(SDL_Window* window, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.windowID = SDL_GetWindowID(window);
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = SDL_PRESSED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    // The press only waits in SDL's queue; the next Step hands it to the engine's input.
    SDL_PushEvent(&e);
}

}  // namespace pelumo
