// Building, stepping and touching the headless game.
#include "frontend/headless/HeadlessGame.h"

#include <vector>

#include "content/LoaderAI.h"
#include "content/SceneBuilder.h"
#include "match/GameAI.h"
#include "platform/Camera.h"
#include "platform/MemorySettings.h"
#include "platform/Presentation.h"
#include "platform/SqliteSettings.h"
#include "platform/Widgets.h"
#include "ui/DialogQuestionAI.h"

namespace pelumo {

// The settings are made first because makeServices receives them, and the engine last because it
// is handed the services. The engine is also the last of these members in the class, so it is
// destroyed before the services it works on.
HeadlessGame::HeadlessGame(uint64_t seed, const std::string& settingsPath,
                           const GameServicesMaker& makeServices)
    : random_(seed) {
    if (settingsPath.empty()) {
        settings_ = std::make_unique<MemorySettings>();
    } else {
        settings_ = std::make_unique<SqliteSettings>(settingsPath);
    }
    if (makeServices)
        other_ = makeServices(*settings_);
    // A maker that returns null leaves other_ empty, which picks the recording services just as
    // having no maker does. Services() repeats this choice, so the two must stay in step.
    GameServices& services = other_ ? *other_ : static_cast<GameServices&>(online_);
    engine_ = std::make_unique<Engine>(
        pelumo::Services{*settings_, text_, random_, audio_, device_, services});
    engine_->SetScreenSize(static_cast<float>(device_.width), static_cast<float>(device_.height));
}

// The body runs before any member is destroyed, so the engine shuts down while its services still
// exist.
HeadlessGame::~HeadlessGame() {
    engine_->Shutdown();
}

bool HeadlessGame::Build(std::string& error, const std::string& contentDir) {
    std::string dir = contentDir.empty() ? std::string(PELUMO_SOURCE_CONTENT_DIR) : contentDir;
    if (!LoaderAI().Load(*engine_, dir, error))
        return false;
    // The device's width and height are public and may have changed since the constructor passed
    // them on, so each Build hands them over again. A change made after Build does not reach the
    // engine from here.
    engine_->SetScreenSize(static_cast<float>(device_.width), static_cast<float>(device_.height));
    return true;
}

bool HeadlessGame::Build(const SceneContent& content, std::string& error) {
    if (!BuildScene(*engine_, content, error))
        return false;
    engine_->SetScreenSize(static_cast<float>(device_.width), static_cast<float>(device_.height));
    return true;
}

bool HeadlessGame::Build(const ScenePlan& plan, std::string& error) {
    if (!BuildScene(*engine_, plan, error))
        return false;
    engine_->SetScreenSize(static_cast<float>(device_.width), static_cast<float>(device_.height));
    return true;
}

// Until this has run, game_ is null, and it stays null when the scene holds no GameAI; Game() may
// be called only after a Start that found one.
void HeadlessGame::Start() {
    engine_->Start();
    game_ = engine_->GetScene().FindObjectOfType<GameAI>();
}

GameAI& HeadlessGame::Game() {
    return *game_;
}

void HeadlessGame::RunFor(double seconds) {
    // RunUntil takes a point in time, not a duration: with the clock at 12, RunFor(3) runs until
    // 15.
    engine_->RunUntil(engine_->Time() + seconds, 0.25);
}

void HeadlessGame::Step(double dt) {
    engine_->Frame(dt);
}

void HeadlessGame::Call(const std::function<void()>& action) {
    // The object needs its name: an unnamed one would be destroyed at the end of this statement,
    // before the action runs.
    const Scheduler::Use routines(engine_->Routines());
    action();
}

Vec2 HeadlessGame::ScreenPointOf(const GameObject& object) {
    Camera* camera = engine_->MainCamera();
    if (!camera)
        return {};
    Vec3 p = camera->WorldToScreen(TransformPoint(ShownToWorld(object), {0, 0, 0}));
    return {p.x, p.y};
}

void HeadlessGame::TouchScreen(const Vec2& pixel) {
    InputState& input = engine_->Input();
    input.pointerDown = true;
    input.pointer = pixel;
    engine_->Frame(0);
}

// Tries the aims in order and presses once, at the first pixel whose ray hits this very object.
bool HeadlessGame::Touch(GameObject& object) {
    Camera* camera = engine_->MainCamera();
    if (!camera)
        return false;
    // Aim at the centre first, then over the object's collider, as a finger finds the part of a
    // card that the cards above it leave uncovered.
    std::vector<Vec3> aims{{0, 0, 0}};
    if (auto* box = object.GetComponent<BoxCollider>()) {
        // The factors are fractions of the box's size around its centre: a size.x of 2 gives
        // offsets of -0.8, -0.4, 0, 0.4 and 0.8. With the five rows that makes 25 further aims.
        for (float u : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
            for (float v : {-0.4f, -0.2f, 0.0f, 0.2f, 0.4f}) {
                aims.push_back({box->center.x + u * box->size.x, box->center.y,
                                box->center.z + v * box->size.z});
            }
        }
    }
    // Aimed where the object is shown, which is where a player would touch it.
    Mat4 toWorld = ShownToWorld(object);
    for (const Vec3& aim : aims) {
        Vec3 p = camera->WorldToScreen(TransformPoint(toWorld, aim));
        Vec2 pixel{p.x, p.y};
        if (Raycast(engine_->GetScene(), camera->ScreenPointToRay(pixel), 100).object == &object) {
            TouchScreen(pixel);
            return true;
        }
    }
    // No aim reached the object, so the press goes to its centre anyway and whatever covers it
    // there may react, as with a real finger.
    TouchScreen(ScreenPointOf(object));
    return false;
}

bool HeadlessGame::Press(Button& button) {
    Vec2 pixel = button.ScreenCenter(engine_->ScreenWidth(), engine_->ScreenHeight());
    // Looked up before the press, because the frame that handles the press may close or move
    // widgets.
    Widget* top =
        WidgetAt(engine_->GetScene(), pixel, engine_->ScreenWidth(), engine_->ScreenHeight());
    TouchScreen(pixel);
    return top == &button;
}

void HeadlessGame::PressKey(const std::string& key) {
    engine_->Input().keysDown = {key};
    engine_->Frame(0);
}

const Question* HeadlessGame::OpenQuestion() {
    auto* dialog = engine_->GetScene().FindComponent<DialogQuestionAI>("DialogQuestion");
    return dialog && dialog->IsOpen() ? &dialog->Shown() : nullptr;
}

bool HeadlessGame::AnswerQuestion(const std::string& answer) {
    auto* dialog = engine_->GetScene().FindComponent<DialogQuestionAI>("DialogQuestion");
    if (!dialog || !dialog->IsOpen())
        return false;
    // The positive text is compared first, so it wins when both answers read the same. A text that
    // matches neither presses nothing.
    Button* button = answer == dialog->Shown().positive   ? dialog->ButtonPositive
                     : answer == dialog->Shown().negative ? dialog->ButtonNegative
                                                          : nullptr;
    return button && Press(*button);
}

void HeadlessGame::PressBack() {
    engine_->Input().backDown = true;
    engine_->Frame(0);
}

void HeadlessGame::PressDebugKey() {
    engine_->Input().debugDown = true;
    engine_->Frame(0);
}

}  // namespace pelumo
