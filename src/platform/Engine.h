// The engine of one running game: the scene, the routines, the animations, the clock and the
// services, driven one frame at a time by the app, the tests or the simulator.
#pragma once

#include <limits>

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/GameServices.h"
#include "platform/Input.h"
#include "platform/KeyboardFocus.h"
#include "platform/Localization.h"
#include "platform/Look.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Scheduler.h"
#include "platform/Screen.h"
#include "platform/Settings.h"
#include "platform/TextEntry.h"
#include "platform/TextSize.h"
#include "platform/Tweens.h"

namespace pelumo {

class Button;
class Camera;

// The services a front end hands to the engine; they outlive it.
struct Services {
    Settings& settings;
    Localization& localization;
    RandomStreams& random;
    Audio& audio;
    Device& device;
    // The platform's game services; the game ships with none.
    GameServices& gameServices = InertGameServices::Shared();
};

// Runs the game's scene.
class Engine {
  public:
    // Makes an engine with an empty scene on the given services.
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Returns the scene.
    Scene& GetScene() { return scene_; }
    // Returns the routine scheduler.
    Scheduler& Routines() { return scheduler_; }
    // Returns the animations.
    Tweens& Animations() { return tweens_; }
    // Returns the game time in seconds since the engine started.
    double Time() const { return time_; }
    // Returns the number of frames run.
    uint64_t FrameCount() const { return frames_; }

    // Returns the stored settings.
    Settings& GetSettings() { return services_.settings; }
    // Returns the text table.
    Localization& Text() { return services_.localization; }
    // Returns the match's random stream: shuffles, the computer, anything that changes the match.
    Random& MatchRandom() { return services_.random.match; }
    // Returns the cosmetic random stream: sound variants, decorations, animation wobble.
    Random& LooksRandom() { return services_.random.looks; }
    // Returns the sound device.
    Audio& Sound() { return services_.audio; }
    // Returns the device.
    Device& GetDevice() { return services_.device; }
    // Returns the platform's game services.
    GameServices& Online() { return services_.gameServices; }
    // Returns this frame's input, to be filled by the front end before Frame.
    InputState& Input() { return input_; }
    // Returns the keyboard's focus over the interface and the table.
    KeyboardFocus& Focus() { return focus_; }
    // Returns the keyboard's focus over the interface and the table.
    const KeyboardFocus& Focus() const { return focus_; }
    // Hands the typing to `entry` until it stops it (the one before loses it).
    void StartTextEntry(TextEntry& entry) { typing_ = &entry; }
    // Takes the typing back from `entry`, when it has it.
    void StopTextEntry(const TextEntry& entry) {
        if (typing_ == &entry)
            typing_ = nullptr;
    }
    // Returns what takes the typing now, or none: the front end shows its keyboard meanwhile.
    TextEntry* Typing() const { return typing_; }

    // Returns how large the interface writes its texts.
    TextSize GetTextSize() const { return textSize_; }
    // Sets how large the interface writes its texts; every label follows from the next frame.
    void SetTextSize(TextSize size) { textSize_ = size; }

    // Returns the camera of the object "Main Camera", or none.
    Camera* MainCamera();
    // Sets the logical screen size used by the camera and the interface.
    void SetScreenSize(float width, float height);
    // Returns the logical screen width.
    float ScreenWidth() const { return screenWidth_; }
    // Returns the logical screen height.
    float ScreenHeight() const { return screenHeight_; }

    // Wakes and starts every object of the scene (once).
    void Start();
    // Runs one frame of `dt` seconds of the player's time, which the clock rate turns into game
    // time: input to the interface, Update, routines, animations.
    void Frame(double dt);
    // Sets how many seconds of game time pass in one second of the player's (1 normal); every
    // wait and animation follows it together.
    void SetClockRate(double rate) { clockRate_ = rate > 0 ? rate : 1; }
    // Returns the clock rate.
    double ClockRate() const { return clockRate_; }
    // Runs frames, jumping to the next wake-up or animation event, until game time `until` (or
    // nothing is left to wait for); at most `maxStep` seconds a frame.
    void RunUntil(double until, double maxStep = 1.0);
    // Runs one frame that lands exactly on the next wake-up or animation event, at most
    // `maxStep` seconds on (also when nothing is pending) and never past `until`.
    void StepToNextEvent(double maxStep, double until = std::numeric_limits<double>::infinity());
    // Runs to the next moment at which something can change and runs a frame there, at most
    // `maxStep` seconds on and never past `until`, as StepToNextEvent does, but while nobody
    // sees the scene and the last frame changed nothing (no routine woke, nothing was called
    // back, made, removed or touched, and nothing started or slept since), the time in between
    // passes without frames: the animations that only move things reach each of their starts
    // and ends at its time without one, and the pauses with nothing due pass in one go.
    void StepToNextChange(double maxStep, double until = std::numeric_limits<double>::infinity());
    // Returns how many animation starts and ends StepToNextChange reached without a frame.
    uint64_t MovesWithoutFrames() const { return movesWithoutFrames_; }
    // Returns how often the clock had to be pushed on because something waited frame after
    // frame without time passing (a routine polling every frame for something that needs time).
    uint64_t ClockNudges() const { return nudges_; }
    // Returns the next time at which a routine wakes or an animation starts or ends, or a
    // negative number when nothing is pending.
    double NextEventTime() const;
    // Returns what the last frame (and whatever was done between it and the frame before)
    // changed of what the player sees: something moved, was made, removed, switched on or off,
    // looks otherwise (the fingerprints of what is drawn) or the pointer came to rest on another
    // button; or only the ambient life moved; or nothing, so the picture on the screen is still
    // right. Always Shown while nobody sees the scene. Pulse: only a look that changes by the
    // clock in steps (a flashing outline) took its next step.
    LookChange LastLookChange() const { return lookChange_; }
    // Returns the game time at which a look that changes by the clock takes its next step (the
    // next colour of a flashing outline), so that the window wakes for it; negative for none,
    // and always while nobody sees the scene.
    double NextLookPulse() const { return scene_.IsSeen() ? scene_.NextPulse() : -1; }
    // Returns the enabled button under the pointer, which shows that a press would press it (or,
    // while the keyboard's focus shows, the focused button), or none.
    const Button* HoveredButton() const { return hovered_; }
    // Returns the greyed button under the mouse pointer that says why it is greyed, or none.
    const Button* GreyedButtonUnderPointer() const { return greyed_; }
    // Stops the routines and destroys their frames; the scene stays.
    void Shutdown();

  private:
    void DispatchPointerToInterface();
    // Presses the buttons whose shortcut keys went down this frame.
    void DispatchKeysToInterface();
    // Hands the typed text, and the keys it takes, to what takes the typing.
    void DispatchTyping();
    void FrameAt(double time);
    // Returns the count of changes that a frame without one leaves as it is.
    uint64_t Changes() const;
    // Works out what the frame changed of what is seen (LastLookChange).
    void ReadLookChange();

    Services services_;
    Scheduler scheduler_;
    Tweens tweens_;
    Scene scene_;
    InputState input_;
    KeyboardFocus focus_;
    TextEntry* typing_ = nullptr;
    TextSize textSize_ = TextSize::Normal;
    double time_ = 0;
    double updatedAt_ = 0;
    double clockRate_ = 1;
    uint64_t frames_ = 0;
    int framesWithoutTime_ = 0;
    uint64_t nudges_ = 0;
    // Whether the last frame changed nothing but where things stand, and the changes count
    // after it.
    bool lastFrameQuiet_ = false;
    uint64_t changesAfterFrame_ = 0;
    uint64_t movesWithoutFrames_ = 0;
    // What the last frame changed of what is seen, the scene's change counts then, and the
    // button under the pointer.
    LookChange lookChange_ = LookChange::Shown;
    uint64_t shownChangesSeen_ = 0, ambientChangesSeen_ = 0, focusChangesSeen_ = 0;
    const Button* hovered_ = nullptr;
    const Button* greyed_ = nullptr;
    float screenWidth_ = static_cast<float>(kLogicalScreenWidth),
          screenHeight_ = static_cast<float>(kLogicalScreenHeight);
    Camera* camera_ = nullptr;
};

}  // namespace pelumo
