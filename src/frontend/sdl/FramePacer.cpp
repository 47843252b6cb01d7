// The window's choice between drawing, skipping a frame and sleeping.
#include "frontend/sdl/FramePacer.h"

#include <algorithm>

namespace pelumo {

bool FramePacer::ShouldDraw(const FrameFacts& facts) {
    bool draw = false, livelyOnly = false;
    if (facts.change == LookChange::Shown || facts.mustDraw) {
        draw = true;
        settleLeft_ = rates_.settleFrames;
    } else if (settleLeft_ > 0) {
        draw = true;
        --settleLeft_;
    } else if (facts.rendererBusy) {
        draw = true;
    } else if (facts.change == LookChange::Pulse) {
        // A flash's next colour shows no new picture: no frames to settle follow it.
        draw = livelyOnly = true;
    } else if (facts.change == LookChange::Ambient) {
        // Half a frame early counts as on time: the sleep ends on the frame's tick, not after it.
        draw = livelyOnly = facts.now - lastDrawn_ >= rates_.ambient - rates_.moving / 2;
    }
    if (draw && !livelyOnly)
        lastDrawnForMore_ = facts.now;
    livelyOnlyFor_ = livelyOnly ? facts.now - lastDrawnForMore_ : 0;
    moving_ = facts.change == LookChange::Shown || facts.mustDraw || settleLeft_ > 0 ||
              facts.rendererBusy || facts.keepAwake;
    ambientMoving_ = facts.change != LookChange::None;
    if (draw)
        lastDrawn_ = facts.now;
    return draw;
}

double FramePacer::NextFrameBy(double frameStart, double nextDue) const {
    const double earliest = EarliestNext(frameStart);
    if (moving_)
        return earliest;
    double by = frameStart + rates_.idle;
    if (nextDue >= 0)
        by = std::min(by, nextDue);
    if (ambientMoving_)
        by = std::min(by, lastDrawn_ + rates_.ambient);
    return std::max(by, earliest);
}

}  // namespace pelumo
