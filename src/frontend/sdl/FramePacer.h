// Decides, frame by frame, whether the window draws and how long it may sleep before the next
// frame: a frame that changed what is seen is drawn at once, at the display's rate while things
// move; a flashing outline's next colour is drawn when it is due, and the window sleeps between
// its steps; while only the ambient life moves a few pictures a second are drawn; with nothing
// moving the window presents nothing new and sleeps until input or the next thing due.
#pragma once

#include "platform/Look.h"

namespace pelumo {

// The rates the window keeps, in seconds between frames.
struct PaceRates {
    // While something moves: every animation as smooth as the display allows.
    double moving = 1.0 / 60;
    // While only the ambient life (the gull, the boat) moves.
    double ambient = 1.0 / 6;
    // The longest sleep without input: whatever watches the clock in its update (a text that
    // turns back after a while) still gets a frame this often.
    double idle = 0.25;
    // Frames drawn after the last change at the full rate, in which the pictures just shown are
    // made at their exact sizes.
    int settleFrames = 3;
};

// What the window knows once the engine has run a frame.
struct FrameFacts {
    // The wall clock, in seconds.
    double now = 0;
    // What the engine's frame changed of what is seen.
    LookChange change = LookChange::Shown;
    // The window needs a whole picture (the first frame, uncovered, resized, a screenshot due).
    bool mustDraw = false;
    // The renderer is still making pictures it was asked for; each frame takes some in.
    bool rendererBusy = false;
    // Something outside the scene acts by the clock every frame (the built-in player, sounds
    // still being made): the frames keep the full rate, drawn or not.
    bool keepAwake = false;
};

// The window's pace.
class FramePacer {
  public:
    explicit FramePacer(PaceRates rates = {}) : rates_(rates) {}

    // Returns whether the frame of `facts` is drawn and presented.
    bool ShouldDraw(const FrameFacts& facts);
    // Returns the wall time by which the next frame runs, for a frame that started at
    // `frameStart`; `nextDue` is the wall time at which the next routine wakes or animation starts
    // or ends or a look that changes by the clock takes its next step (negative: none). Input
    // may bring the frame forward, never before
    // EarliestNext(frameStart).
    double NextFrameBy(double frameStart, double nextDue) const;
    // Returns the earliest wall time of the frame after one that started at `frameStart`.
    double EarliestNext(double frameStart) const { return frameStart + rates_.moving; }
    // Returns whether the last frame asked for the full rate.
    bool Moving() const { return moving_; }
    // Returns, for a frame drawn only for a flash step or the ambient life, the seconds since a
    // frame was last drawn for anything else; 0 for any other frame.
    double LivelyOnlyFor() const { return livelyOnlyFor_; }

  private:
    PaceRates rates_;
    int settleLeft_ = 0;
    bool moving_ = true;
    bool ambientMoving_ = false;
    double lastDrawn_ = -1e9;
    double lastDrawnForMore_ = 0;
    double livelyOnlyFor_ = 0;
};

}  // namespace pelumo
