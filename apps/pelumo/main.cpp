// The game that players run: reads the command line, opens the window and the services, builds
// the scene and runs it frame by frame until the player quits.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Autoplay.h"
#include "frontend/sdl/AppOptions.h"
#include "frontend/sdl/ContentDir.h"
#include "frontend/sdl/DemoTable.h"
#include "frontend/sdl/FrameRenderer.h"
#include "frontend/sdl/FrameStats.h"
#include "frontend/sdl/SdlAudio.h"
#include "frontend/sdl/SdlDevice.h"
#include "frontend/sdl/SdlWindow.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/MemorySettings.h"
#include "platform/Random.h"
#include "platform/SqliteSettings.h"
#include "platform/Version.h"
#include "sound/SoundBank.h"
#include "ui/ShowHideAI.h"

#if __has_include("content/SceneBuilder.h")
#include "content/SceneBuilder.h"
#define PELUMO_HAS_SCENE_BUILDER 1
#else
#define PELUMO_HAS_SCENE_BUILDER 0
#endif

namespace {

// Tells when a dialog has been open long enough to be looked at (its opening animation over).
class ShownMoment {
  public:
    ShownMoment(pelumo::Scene& scene, const char* dialog) {
        if (pelumo::GameObject* o = scene.Find(dialog))
            panel_ = o->GetComponent<pelumo::ShowHideAI>();
    }
    bool Due(double now) {
        if (!panel_ || panel_->State != "Shown") {
            since_ = -1;
            return false;
        }
        if (since_ < 0)
            since_ = now;
        return now - since_ >= 1.0;
    }

  private:
    pelumo::ShowHideAI* panel_ = nullptr;
    double since_ = -1;
};

using namespace pelumo;

// The stored settings in the player's data folder, or in memory when there is none.
std::unique_ptr<Settings> OpenSettings() {
    if (char* folder = SDL_GetPrefPath("pelumo", "pelumo")) {
        std::string path = std::string(folder) + "settings.db";
        SDL_free(folder);
        return std::make_unique<SqliteSettings>(path);
    }
    Log::Warn(std::string("no folder for the settings (") + SDL_GetError() +
              "); they are kept until the game ends");
    return std::make_unique<MemorySettings>();
}

bool BuildGame(Engine& engine, const std::string& contentDir, bool demo) {
    if (demo) {
        BuildDemoTable(engine);
        return true;
    }
#if PELUMO_HAS_SCENE_BUILDER
    std::string error;
    if (BuildScene(engine, contentDir, error))
        return true;
    std::fprintf(stderr, "pelumo: cannot build the game from %s: %s\n", contentDir.c_str(),
                 error.c_str());
    return false;
#else
    (void)contentDir;
    Log::Warn("this build has no game scene yet; showing the demonstration table");
    BuildDemoTable(engine);
    return true;
#endif
}

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

int Run(const AppOptions& options) {
    WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen.value_or(false);
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr,
                     "pelumo: no display found (%s); run it on a desktop or under xvfb-run\n",
                     error.c_str());
        return 2;
    }
    const std::string contentDir = FindContentDir();

    std::unique_ptr<Settings> settings = OpenSettings();
    window->OnBackground([&settings] { settings->Flush(); });
    Localization localization;
    localization.LoadCsvFile(contentDir + "/localization.csv");
    auto seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    RandomStreams random(seed);
    SdlAudio audio(SynthesizeGameClips());
    SdlDevice device(options.language);
    device.SetWindow(window->Window());

    Engine engine(Services{*settings, localization, random, audio, device});
    engine.SetScreenSize(SdlWindow::kLogicalWidth, SdlWindow::kLogicalHeight);
    RendererPaths paths;
    paths.artDir = contentDir + "/art";
    FrameRenderer renderer(window->Renderer(), paths);
    device.SetScreenshotWriter([&](const std::string& path) {
        renderer.Draw(engine);
        return window->SavePng(path);
    });

    if (!BuildGame(engine, contentDir, options.demo))
        return 1;
    engine.Start();
    AutoplayHook autoplay = options.autoplay ? MakeAutoplay(engine, seed) : AutoplayHook{};

    ShownMoment moment(engine.GetScene(),
                       options.screenshotWhen == "end-of-match" ? "DialogEndGame" : "DialogScore");
    // The window shows the sea while the art of the table, the cards and the interface is made,
    // so that the opening frames and the first turned-up cards run at full pace.
    SDL_SetRenderDrawColor(window->Renderer(), 18, 58, 72, 255);
    SDL_RenderClear(window->Renderer());
    window->Present();
    Uint64 warmStart = SDL_GetPerformanceCounter();
    renderer.WarmUp(engine);
    double warmMs = Seconds(warmStart, SDL_GetPerformanceCounter()) * 1000.0;
    FrameStats stats;
    bool screenshotDone = options.screenshotPath.empty();
    int exitCode = 0;
    Uint64 last = SDL_GetPerformanceCounter();
    constexpr double kFrame = 1.0 / 60;
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        double dt = std::min(Seconds(last, start), 0.1);
        last = start;
        if (window->PumpEvents(engine.Input()).quit)
            break;
        if (autoplay)
            autoplay(engine);
        engine.Frame(dt);
        renderer.Draw(engine);
        Uint64 drawn = SDL_GetPerformanceCounter();
        stats.Add(Seconds(start, drawn) * 1000.0);
        bool momentDue = !options.screenshotWhen.empty() && moment.Due(engine.Time());
        if (!screenshotDone &&
            (options.screenshotWhen.empty() ? engine.Time() >= options.screenshotAt : momentDue)) {
            screenshotDone = true;
            if (!window->SavePng(options.screenshotPath))
                exitCode = 1;
            if (momentDue)
                break;
        }
        window->Present();
        if (device.QuitRequested())
            break;
        if (options.quitAt >= 0 && engine.Time() >= options.quitAt)
            break;
        // Without a display that paces the frames, the game keeps to 60 a second.
        double spent = Seconds(start, SDL_GetPerformanceCounter());
        if (spent < kFrame - 0.001)
            SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
    }
    engine.Shutdown();
    settings->Flush();
    if (options.frameStats) {
        std::printf(
            "pelumo: %s (renderer %s, work per frame: update and drawing; warm-up %.1f ms)\n",
            stats.Summary().c_str(), window->RendererName().c_str(), warmMs);
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    CommandLine line = AppCommandLine(options);
    if (std::string error = line.Read(argc, argv); !error.empty())
        return RefuseCommandLine(line, error);
    if (options.help) {
        std::fputs(line.Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("pelumo %s\n", PelumoVersionText());
        return 0;
    }
    int code = Run(options);
    SDL_Quit();
    return code;
}
