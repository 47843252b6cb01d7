// The whole game without a window: services, engine and the real scene built from content,
// stepped by tests and the simulator, touched through the camera as a player would.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "frontend/headless/HeadlessDevice.h"
#include "frontend/headless/RecordingAudio.h"
#include "frontend/headless/RecordingGameServices.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/Settings.h"

namespace pelumo {

class Button;
struct Question;
class GameAI;
class GameObject;
struct SceneContent;
struct ScenePlan;

// A running game on the headless front end.
class HeadlessGame {
  public:
    // Makes game services of a kind other than the recording ones, on the game's settings.
    using GameServicesMaker = std::function<std::unique_ptr<GameServices>(Settings& settings)>;

    // Makes the services (settings in memory, or in the SQLite file `settingsPath`; the
    // recording game services, or those `makeServices` makes) and an engine with an empty
    // scene.
    explicit HeadlessGame(uint64_t seed = 1, const std::string& settingsPath = "",
                          const GameServicesMaker& makeServices = {});
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Builds the scene from the content folder (the source tree's by default).
    bool Build(std::string& error, const std::string& contentDir = "");
    // Builds the scene from content read and parsed before, reading no file.
    bool Build(const SceneContent& content, std::string& error);
    // Builds the scene from content read into ready values before: the quickest build.
    bool Build(const ScenePlan& plan, std::string& error);
    // Starts the scene (creation and start steps of every object).
    void Start();

    // Runs `seconds` of game time, jumping from one wake-up or animation event to the next.
    void RunFor(double seconds);
    // Runs one frame of `dt` seconds.
    void Step(double dt = 1.0 / 60);
    // Runs `action` as a part of this game, outside its frames: the routines it starts are this
    // game's (with two games in one program, the last one made would get them otherwise).
    void Call(const std::function<void()>& action);

    // Returns the screen pixel where an object's scene position shows.
    Vec2 ScreenPointOf(const GameObject& object);
    // Presses the pointer at a screen pixel for one frame.
    void TouchScreen(const Vec2& pixel);
    // Touches an object where it shows on screen; returns whether the ray hits that object.
    bool Touch(GameObject& object);
    // Presses an interface button where it shows; returns whether it took the press.
    bool Press(Button& button);
    // Presses the back key for one frame.
    void PressBack();
    // Presses a key of that name (see InputState::keysDown) for one frame.
    void PressKey(const std::string& key);
    // Returns the question that the game's question dialog shows now, or none.
    const Question* OpenQuestion();
    // Answers the open question as a player pressing the answer with that text would; false
    // when no question with that answer waits.
    bool AnswerQuestion(const std::string& answer);
    // Presses the debug key for one frame.
    void PressDebugKey();

    Engine& GetEngine() { return *engine_; }
    GameAI& Game();
    Settings& GetSettings() { return *settings_; }
    RecordingAudio& Audio() { return audio_; }
    HeadlessDevice& Device() { return device_; }
    RecordingGameServices& Online() { return online_; }
    // Returns the game services the engine uses: the recording ones unless others were made.
    GameServices& Services() { return other_ ? *other_ : online_; }
    Localization& Text() { return text_; }

  private:
    std::unique_ptr<Settings> settings_;
    Localization text_;
    RandomStreams random_;
    RecordingAudio audio_;
    HeadlessDevice device_;
    RecordingGameServices online_;
    std::unique_ptr<GameServices> other_;
    std::unique_ptr<Engine> engine_;
    GameAI* game_ = nullptr;
};

}  // namespace pelumo
