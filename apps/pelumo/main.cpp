// The game that players run: reads the command line, opens the window and the services, builds
// the scene and runs it frame by frame until the player quits.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Autoplay.h"
#include "content/LoaderAI.h"
#include "frontend/network/NetworkGameServices.h"
#include "frontend/sdl/AppOptions.h"
#include "frontend/sdl/ClipCache.h"
#include "frontend/sdl/ContentDir.h"
#include "frontend/sdl/FramePacer.h"
#include "frontend/sdl/FrameRenderer.h"
#include "frontend/sdl/FrameStats.h"
#include "frontend/sdl/GameSounds.h"
#include "frontend/sdl/ProcessMemory.h"
#include "frontend/sdl/SdlAudio.h"
#include "frontend/sdl/SdlDevice.h"
#include "frontend/sdl/SdlWindow.h"
#include "frontend/sdl/StartupTimes.h"
#include "opponent/MasterAI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InstanceLock.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/MemorySettings.h"
#include "platform/Random.h"
#include "platform/SqliteSettings.h"
#include "platform/Version.h"
#include "sound/SoundBank.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/PlayerSettings.h"
#include "ui/ShowHideAI.h"

#if defined(__GLIBC__)
#include <malloc.h>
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

// The player's data folder, where the settings live, or "" when the system gives none.
std::string DataFolder() {
    char* folder = SDL_GetPrefPath("pelumo", "pelumo");
    if (!folder) {
        Log::Warn(std::string("no folder for the settings (") + SDL_GetError() +
                  "); they are kept until the game ends");
        return "";
    }
    std::string path = folder;
    SDL_free(folder);
    return path;
}

// The stored settings in the data folder, or in memory when there is none.
std::unique_ptr<Settings> OpenSettings(const std::string& folder) {
    if (folder.empty())
        return std::make_unique<MemorySettings>();
    return std::make_unique<SqliteSettings>(folder + "settings.db");
}

// Tells the player that another copy already plays on these settings.
void SayAlreadyRunning(const InstanceLock& lock, const std::string& folder) {
    const std::string holder =
        lock.Holder() > 0 ? " (process " + std::to_string(lock.Holder()) + ")" : "";
    std::fprintf(stderr,
                 "pelumo: the game is already running%s with the settings in %s; play on in "
                 "that window. One copy at a time keeps either from undoing the other's "
                 "progress.\n",
                 holder.c_str(), folder.c_str());
}

// Goes from the title menu straight to the match of two players on this device: the question
// whether to resume the stored one, or the set-up of a new one.
void OpenMatchOnThisDevice(Engine& engine) {
    if (auto* choice = engine.GetScene().FindObjectOfType<DialogTwoPlayersAI>()) {
        choice->ChooseOnThisDevice();
        return;
    }
    Log::Warn("--two-players: this scene has no two-player choice; the title menu stays");
}

bool BuildGame(Engine& engine, const std::string& contentDir) {
    std::string error;
    if (LoaderAI().Load(engine, contentDir, error))
        return true;
    std::fprintf(stderr, "pelumo: cannot build the game from %s: %s\n", contentDir.c_str(),
                 error.c_str());
    return false;
}

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

double Milliseconds(Uint64 from, Uint64 to) {
    return Seconds(from, to) * 1000.0;
}

// The sea-green the window shows where nothing is drawn.
void ClearToSea(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 18, 58, 72, 255);
    SDL_RenderClear(renderer);
}

// Without a display that paces the frames, the game keeps to 60 a second.
void KeepPace(Uint64 frameStart) {
    constexpr double kFrame = 1.0 / 60;
    double spent = Seconds(frameStart, SDL_GetPerformanceCounter());
    if (spent < kFrame - 0.001)
        SDL_Delay(static_cast<Uint32>((kFrame - spent) * 1000.0));
}

// The least time between two returns of the heap's free memory to the system, in seconds.
constexpr double kGiveBackSeconds = 5;

// Waits for the next frame of the game: never sooner than a frame of the full rate after the
// last one began, then until input arrives or `by` (seconds on the clock of `begin`) comes.
// Returns how long after `frameStart` the next frame was planned.
double WaitForNextFrame(const SdlWindow& window, const FramePacer& pacer, Uint64 begin,
                        Uint64 frameStart, double nextDue) {
    const double started = Seconds(begin, frameStart);
    const double by = pacer.NextFrameBy(started, nextDue);
    double spent = Seconds(frameStart, SDL_GetPerformanceCounter());
    const double earliest = pacer.EarliestNext(started) - started;
    if (spent < earliest - 0.001)
        SDL_Delay(static_cast<Uint32>((earliest - spent) * 1000.0));
    spent = Seconds(frameStart, SDL_GetPerformanceCounter());
    if (by - started > spent + 0.001)
        window.WaitForEvent(by - started - spent);
    return by - started;
}

// Returns when, on the clock of the window's loop, the game next needs a frame at the latest: the
// next routine or animation event, the next step of a flashing outline, a screenshot or the quit
// asked for. Negative: nothing due.
double NextDue(Engine& engine, double now, const AppOptions& options, bool screenshotDone) {
    double due = engine.NextEventTime();
    auto sooner = [&](double at) {
        if (at >= 0 && (due < 0 || at < due))
            due = at;
    };
    sooner(engine.NextLookPulse());
    if (!screenshotDone && options.screenshotWhen.empty())
        sooner(options.screenshotAt);
    sooner(options.quitAt);
    if (due < 0)
        return -1;
    return now + std::max(0.0, due - engine.Time()) / engine.ClockRate();
}

// The figures of --frame-stats: start-up, frames and memory.
void PrintFigures(const SdlWindow& window, const StartupTimes& startup, const FrameStats& stats,
                  const MemoryFigures& memory, const std::string& caches) {
    std::printf("pelumo: renderer %s%s\n", window.RendererName().c_str(),
                window.HasVsync() ? " (presents wait for the display)" : "");
    std::printf("pelumo: start-up: %s\n", startup.Summary().c_str());
    std::printf("pelumo: main began at %.6f s on the steady clock\n",
                StartupTimes::StartOnSteadyClock());
    std::printf("pelumo: %s\n", stats.Summary().c_str());
    std::printf("pelumo: memory: %s%s\n", Describe(memory).c_str(), caches.c_str());
}

// A small picture of see-through pixels: drawn, it leaves the window as it was.
SDL_Texture* MakeBlankTexture(SDL_Renderer* renderer) {
    constexpr int kSide = 16;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    if (!texture)
        return nullptr;
    const std::vector<Uint32> pixels(static_cast<size_t>(kSide) * kSide, 0);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Shows an empty window on the same renderer as the game until --quit-at, so that what the game
// itself costs can be told from what the window and its renderer cost. Each frame draws one blank
// picture, the least that any frame of a game draws: a renderer that draws pictures through the
// graphics driver only then loads the driver's shader compiler, which is a cost of the renderer,
// not of the game.
int RunEmptyWindow(const AppOptions& options, StartupTimes& startup) {
    WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen.value_or(false);
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr, "pelumo: no display found (%s)\n", error.c_str());
        return 2;
    }
    startup.Mark("window opened");
    SDL_Texture* blank = MakeBlankTexture(window->Renderer());
    const SDL_FRect blankPlace{static_cast<float>(window->Logical().width) / 2 - 8,
                               static_cast<float>(window->Logical().height) / 2 - 8, 16, 16};
    FrameStats stats;
    InputState input;
    const Uint64 begin = SDL_GetPerformanceCounter();
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (window->PumpEvents(input).quit)
            break;
        Uint64 updated = SDL_GetPerformanceCounter();
        ClearToSea(window->Renderer());
        if (blank)
            SDL_RenderCopyF(window->Renderer(), blank, nullptr, &blankPlace);
        Uint64 drawn = SDL_GetPerformanceCounter();
        window->Present();
        Uint64 presented = SDL_GetPerformanceCounter();
        stats.Add({Milliseconds(start, updated), Milliseconds(updated, drawn),
                   Milliseconds(drawn, presented), Milliseconds(start, presented)});
        if (stats.Count() == 1)
            startup.Mark("first frame presented");
        if (options.quitAt >= 0 && Seconds(begin, presented) >= options.quitAt)
            break;
        KeepPace(start);
    }
    if (options.frameStats)
        PrintFigures(*window, startup, stats, ReadMemoryFigures(), "");
    if (blank)
        SDL_DestroyTexture(blank);
    return 0;
}

int Run(const AppOptions& options, StartupTimes& startup) {
    const std::string folder = DataFolder();
    std::optional<InstanceLock> lock;
    if (!folder.empty()) {
        lock.emplace(folder);
        if (lock->HeldElsewhere()) {
            SayAlreadyRunning(*lock, folder);
            return 1;
        }
    }
    std::unique_ptr<Settings> settings = OpenSettings(folder);
    startup.Mark("settings opened");
    WindowOptions windowOptions;
    // The command line wins over the player's stored choice of full screen or a window.
    windowOptions.fullscreen =
        options.fullscreen.value_or(StoredFullScreen(*settings).value_or(false));
    // The window opens where the player left it, or as large as the display allows.
    windowOptions.place = StoredPlace(*settings);
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(windowOptions, error);
    if (!window) {
        std::fprintf(stderr,
                     "pelumo: no display found (%s); run it on a desktop or under xvfb-run\n",
                     error.c_str());
        return 2;
    }
    startup.Mark("window opened");
    // The mixer opens and the clips are read or made on a worker while the game starts; the
    // music the game asks for starts when it is in.
    SdlAudio audio(kGameClipCount, GameSounds(ClipCache::GameCachePath()));
    const std::string contentDir = FindContentDir();

    window->OnBackground([&settings] { settings->Flush(); });
    Localization localization;
    // A damaged table is reported once, by the build of the game below.
    std::string damagedTexts;
    localization.LoadCsvFile(contentDir + "/localization.csv", &damagedTexts);
    auto seed = options.seed.value_or(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    RandomStreams random(seed);
    startup.Mark("texts read");
    SdlDevice device(options.language);
    device.SetWindow(window->Window());
    device.SetAnswersUnasked(options.autoplay);

    // Online play goes through a pelumo-server: the server and the player's name are settings
    // (the options and the online sign-in set them).
    NetworkGameServices online(*settings);
    // An answer from the server wakes the window's loop from its sleep, as input does.
    online.SetWaker([] {
        SDL_Event arrived{};
        arrived.type = SDL_USEREVENT;
        SDL_PushEvent(&arrived);
    });
    Engine engine(Services{*settings, localization, random, audio, device, online});
    engine.SetScreenSize(static_cast<float>(window->Logical().width),
                         static_cast<float>(window->Logical().height));
    RendererPaths paths;
    paths.artDir = contentDir + "/art";
    paths.pictureWorkers = PictureWorkers::ThreadsFor(std::thread::hardware_concurrency());
    FrameRenderer renderer(window->Renderer(), paths);
    device.SetScreenshotWriter([&](const std::string& path) {
        renderer.Draw(engine);
        return window->SavePng(path);
    });

    if (!BuildGame(engine, contentDir))
        return 1;
    engine.Start();
    startup.Mark("scene built");
    // In the window the master thinks beside the frames, which never wait for it.
    for (MasterAI* master : engine.GetScene().FindObjectsOfType<MasterAI>())
        master->ThinksInBackground = true;
    if (options.twoPlayers)
        OpenMatchOnThisDevice(engine);
    AutoplayHook autoplay =
        options.autoplay ? MakeAutoplay(engine, seed, options.twoPlayers) : AutoplayHook{};

    const char* momentDialog = ScreenshotDialog(options.screenshotWhen);
    ShownMoment moment(engine.GetScene(), momentDialog ? momentDialog : "DialogScore");
    // The first frame makes the pictures it shows, with the workers' help; the rest follow over
    // the next frames, before they are needed.
    renderer.WarmUp(engine);
    startup.Mark("pictures asked for");
    FrameStats stats;
    FramePacer pacer;
    bool screenshotDone = options.screenshotPath.empty();
    // The window has no picture yet.
    bool mustDraw = true;
    int exitCode = 0;
    const Uint64 begin = SDL_GetPerformanceCounter();
    Uint64 last = begin;
    double planned = 0;
    bool wasMoving = true;
    double lastGiveBack = -kGiveBackSeconds;
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        // Game time follows the clock, over a planned sleep too; a stall beyond the plan (the
        // window dragged, the machine busy) counts as a tenth of a second at most.
        double dt = std::min(Seconds(last, start), std::max(planned, 1.0 / 60) + 0.1);
        last = start;
        WindowEvents events = window->PumpEvents(engine.Input());
        if (events.quit)
            break;
        if (events.resized) {
            engine.SetScreenSize(static_cast<float>(window->Logical().width),
                                 static_cast<float>(window->Logical().height));
        }
        mustDraw = mustDraw || events.exposed;
        if (events.placeChanged && !window->IsFullScreen())
            StorePlace(*settings, window->Place());
        if (autoplay)
            autoplay(engine);
        audio.Poll();
        engine.Frame(dt);
        window->FollowTyping(engine.Typing() != nullptr);
        Uint64 updated = SDL_GetPerformanceCounter();
        bool momentDue = !options.screenshotWhen.empty() && moment.Due(engine.Time());
        const bool screenshotNow =
            !screenshotDone &&
            (options.screenshotWhen.empty() ? engine.Time() >= options.screenshotAt : momentDue);
        FrameFacts facts;
        facts.now = Seconds(begin, updated);
        facts.change = engine.LastLookChange();
        // The ambient life and the flashing outlines live on the table: under a screen that
        // hides it nothing shows.
        if ((facts.change == LookChange::Ambient || facts.change == LookChange::Pulse) &&
            !renderer.TableShown())
            facts.change = LookChange::None;
        facts.mustDraw = mustDraw || screenshotNow;
        facts.rendererBusy = renderer.WarmingUp();
        facts.keepAwake = static_cast<bool>(autoplay) || !audio.Ready();
        if (pacer.ShouldDraw(facts)) {
            renderer.Draw(engine, pacer.LivelyOnlyFor());
            mustDraw = false;
            Uint64 drawn = SDL_GetPerformanceCounter();
            if (screenshotNow) {
                screenshotDone = true;
                if (!window->SavePng(options.screenshotPath))
                    exitCode = 1;
                if (momentDue)
                    break;
            }
            Uint64 presenting = SDL_GetPerformanceCounter();
            window->Present();
            Uint64 presented = SDL_GetPerformanceCounter();
            stats.Add({Milliseconds(start, updated), Milliseconds(updated, drawn),
                       Milliseconds(presenting, presented), Milliseconds(start, presented)});
            if (stats.Count() == 1)
                startup.Mark("first frame presented");
        } else {
            stats.AddSkipped();
        }
        if (device.QuitRequested())
            break;
        if (options.quitAt >= 0 && engine.Time() >= options.quitAt)
            break;
        const double now = Seconds(begin, SDL_GetPerformanceCounter());
        // Once things come to rest, what the moves and the pictures made on the way left free
        // in the heap goes back to the system (not more than once in a few seconds).
        if (wasMoving && !pacer.Moving() && now - lastGiveBack >= kGiveBackSeconds) {
            GiveBackFreeMemory();
            lastGiveBack = now;
        }
        wasMoving = pacer.Moving();
        planned = WaitForNextFrame(*window, pacer, begin, start,
                                   NextDue(engine, now, options, screenshotDone));
    }
    const MemoryFigures memory = ReadMemoryFigures();
    engine.Shutdown();
    settings->Flush();
    if (options.frameStats) {
        char caches[160];
        std::snprintf(caches, sizeof caches,
                      "; textures: pictures %.1f MB, texts %.1f MB; sound samples %.1f MB",
                      static_cast<double>(renderer.Pictures().TextureBytes()) / 1e6,
                      static_cast<double>(renderer.Texts().TextureBytes()) / 1e6,
                      static_cast<double>(audio.HeldBytes()) / 1e6);
        PrintFigures(*window, startup, stats, memory, caches);
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    StartupTimes::MarkProgramStart();
#if defined(__GLIBC__)
    // Big buffers (the music while it is made, pictures while they are drawn) are given back to
    // the system when freed; without this the C library raises the limit after the first one and
    // keeps every later one in the heap.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    StartupTimes startup;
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
    int code = options.emptyWindow ? RunEmptyWindow(options, startup) : Run(options, startup);
    SDL_Quit();
    return code;
}
