// The frame loop and clock.
#include "platform/Engine.h"

#include <algorithm>
#include <optional>

#include "platform/Camera.h"
#include "platform/Widgets.h"

namespace pelumo {

Engine::Engine(Services services) : services_(services), scene_(*this) {}

Engine::~Engine() {
    Shutdown();
}

Camera* Engine::MainCamera() {
    if (!camera_) {
        if (GameObject* o = scene_.Find("Main Camera"))
            camera_ = o->GetComponent<Camera>();
        if (camera_)
            camera_->SetScreenSize(screenWidth_, screenHeight_);
    }
    return camera_;
}

void Engine::SetScreenSize(float width, float height) {
    screenWidth_ = width;
    screenHeight_ = height;
    if (Camera* c = MainCamera())
        c->SetScreenSize(width, height);
}

void Engine::Start() {
    if (scene_.HasStarted())
        return;
    const Scheduler::Use routines(scheduler_);
    scheduler_.BeginFrame(time_);
    tweens_.SetNow(time_);
    scene_.Awaken();
    scene_.StartAll();
}

void Engine::DispatchPointerToInterface() {
    input_.pointerTaken = false;
    if (!input_.pointerDown)
        return;
    Widget* w = WidgetAt(scene_, input_.pointer, screenWidth_, screenHeight_);
    if (!w)
        return;
    input_.pointerTaken = true;
    if (auto* button = dynamic_cast<Button*>(w))
        button->Press();
}

void Engine::DispatchTyping() {
    if (!typing_)
        return;
    TextEntry& entry = *typing_;
    if (!input_.textTyped.empty())
        entry.TakeText(input_.textTyped);
    std::erase_if(input_.keysDown, [&entry](const std::string& key) { return entry.TakeKey(key); });
    if (input_.backDown && typing_ == &entry) {
        input_.backDown = false;
        entry.TakeBackKey();
    }
}

void Engine::DispatchKeysToInterface() {
    std::erase_if(input_.keysDown, [this](const std::string& key) {
        Button* button = ButtonForKey(scene_, key, screenWidth_, screenHeight_);
        return button && button->Press();
    });
}

void Engine::Frame(double dt) {
    FrameAt(time_ + std::max(0.0, dt) * clockRate_);
}

void Engine::FrameAt(double time) {
    // Nothing updates before it has woken and started.
    if (!scene_.HasStarted())
        Start();
    // The routines that this frame starts are this engine's, whichever engine was made last.
    const Scheduler::Use routines(scheduler_);
    // The updates are handed the time since the last of them, also over the moments that
    // StepToNextChange passed without a frame.
    double dt = time - updatedAt_;
    time_ = time;
    updatedAt_ = time;
    ++frames_;
    scheduler_.BeginFrame(time_);
    tweens_.SetNow(time_);
    tweens_.ShowInBetweens(scene_.IsSeen());
    // What the game services heard on their own threads reaches the game first.
    const bool heard = services_.gameServices.HandOver();
    const bool touched = heard || input_.pointerDown || input_.backDown || input_.debugDown ||
                         input_.undoDown || input_.statePanelDown || !input_.keysDown.empty() ||
                         !input_.textTyped.empty();
    const uint64_t changesBefore = Changes();
    DispatchPointerToInterface();
    DispatchTyping();
    // The focus takes the keys that move and press it, and the back key when a dialog on top
    // has a cautious button; the buttons' shortcuts and then the game get the rest.
    focus_.HandleInput(scene_, input_, screenWidth_, screenHeight_);
    DispatchKeysToInterface();
    scene_.UpdateAll(static_cast<float>(dt));
    const size_t resumed = scheduler_.ResumeDue();
    tweens_.Advance(time_);
    scene_.CollectDestroyed();
    ReadLookChange();
    changesAfterFrame_ = Changes();
    lastFrameQuiet_ =
        !touched && resumed == 0 && !tweens_.CalledBack() && changesAfterFrame_ == changesBefore;
    input_.pointerDown = false;
    input_.backDown = false;
    input_.debugDown = false;
    input_.undoDown = false;
    input_.statePanelDown = false;
    input_.keysDown.clear();
    input_.textTyped.clear();
}

void Engine::ReadLookChange() {
    if (!scene_.IsSeen()) {
        lookChange_ = LookChange::Shown;
        return;
    }
    // The button under the pointer, or while the keyboard's focus shows, the focused one: it
    // looks as the one under the pointer does.
    const Button* hovered = nullptr;
    const Button* greyed = nullptr;
    if (focus_.IsShown()) {
        std::optional<FocusItem> focused = focus_.Shown(scene_, screenWidth_, screenHeight_);
        hovered = focused ? focused->button : nullptr;
    } else {
        hovered = dynamic_cast<const Button*>(
            WidgetAt(scene_, input_.pointer, screenWidth_, screenHeight_));
        if (hovered && !hovered->IsEnabled()) {
            if (!hovered->whyOff.empty())
                greyed = hovered;
            hovered = nullptr;
        }
    }
    // Every look is brought up to date, whatever else changed.
    const LookChange looks = scene_.LooksChanged(time_);
    const bool shown = looks == LookChange::Shown || hovered != hovered_ || greyed != greyed_ ||
                       focus_.Changes() != focusChangesSeen_ ||
                       scene_.ShownChanges() != shownChangesSeen_;
    const bool ambient = scene_.AmbientChanges() != ambientChangesSeen_;
    lookChange_ = shown                        ? LookChange::Shown
                  : looks == LookChange::Pulse ? LookChange::Pulse
                  : ambient                    ? LookChange::Ambient
                                               : LookChange::None;
    hovered_ = hovered;
    greyed_ = greyed;
    shownChangesSeen_ = scene_.ShownChanges();
    ambientChangesSeen_ = scene_.AmbientChanges();
    focusChangesSeen_ = focus_.Changes();
}

double Engine::NextEventTime() const {
    double wake = scheduler_.NextWakeTime();
    double tween = tweens_.NextEventTime();
    if (wake < 0)
        return tween;
    if (tween < 0)
        return wake;
    return std::min(wake, tween);
}

uint64_t Engine::Changes() const {
    return scheduler_.Changes() + tweens_.Made() + scene_.Changes() + focus_.Changes();
}

void Engine::StepToNextChange(double maxStep, double until) {
    if (scene_.HasStarted() && !scene_.IsSeen()) {
        const Scheduler::Use routines(scheduler_);
        while (lastFrameQuiet_ && changesAfterFrame_ == Changes()) {
            double move = -1, call = -1;
            tweens_.NextTimes(move, call);
            const double wake = scheduler_.NextWakeTime();
            if (wake >= 0 && (call < 0 || wake < call))
                call = wake;
            // Each animation start or end before the next call lands at its time; nothing else
            // can happen until then, so no update need see it.
            if (move >= 0 && move < until && (call < 0 || move < call)) {
                time_ = std::max(time_, move);
                scheduler_.BeginFrame(time_);
                tweens_.ShowInBetweens(false);
                tweens_.Advance(time_);
                ++movesWithoutFrames_;
                if (tweens_.CalledBack() || changesAfterFrame_ != Changes())
                    lastFrameQuiet_ = false;
                continue;
            }
            // A pause with nothing due passes in one go, up to the next call.
            if (call >= 0 && call < until) {
                FrameAt(std::max(call, time_));
                return;
            }
            break;
        }
    }
    StepToNextEvent(maxStep, until);
}

void Engine::RunUntil(double until, double maxStep) {
    while (time_ < until) {
        if (NextEventTime() < 0) {
            FrameAt(until);
            return;
        }
        StepToNextEvent(maxStep, until);
    }
}

void Engine::StepToNextEvent(double maxStep, double until) {
    double next = NextEventTime();
    // Land on the event time itself, not on a sum of steps that may fall just short of it.
    double target = next < 0 ? time_ + maxStep : std::max(next, time_);
    target = std::min({target, time_ + maxStep, until});
    // Something that waits frame after frame must not stop the clock.
    framesWithoutTime_ = target > time_ ? 0 : framesWithoutTime_ + 1;
    if (framesWithoutTime_ > 100) {
        target = std::min(time_ + 1.0 / 60, until);
        framesWithoutTime_ = 0;
        ++nudges_;
    }
    FrameAt(target);
}

void Engine::Shutdown() {
    scheduler_.Shutdown();
}

}  // namespace pelumo
