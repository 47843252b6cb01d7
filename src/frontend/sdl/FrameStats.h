// Collects how long each part of every drawn frame took (the update, the drawing, the present and
// the whole frame) and sums them up as median, 99th percentile, slowest and the opening frames,
// with the count of frames that ran without drawing (nothing new to show).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pelumo {

// The time one frame spent in each of its parts, in milliseconds.
struct FrameTimes {
    // Reading the events and running the game: components, routines, tweens.
    double update = 0;
    // Drawing the scene into the renderer.
    double drawing = 0;
    // Handing the picture to the display; an accelerated renderer does its drawing here, and a
    // display that paces the frames makes it wait.
    double present = 0;
    // From the start of the frame to the end of its present.
    double whole = 0;
};

// The times of one part of every frame of a run, in milliseconds.
class FrameSeries {
  public:
    // Records one frame that took `milliseconds`.
    void Add(double milliseconds) { samples_.push_back(milliseconds); }
    // Returns the number of frames recorded.
    size_t Count() const { return samples_.size(); }
    // Returns the `fraction` quantile (0.5 the median) by nearest rank, or 0 with no frames.
    double Quantile(double fraction) const;
    // Returns how long frame `index` (0 the first) took, or 0 when there was no such frame.
    double At(size_t index) const { return index < samples_.size() ? samples_[index] : 0; }
    // Returns how many frames took longer than `milliseconds`.
    size_t Over(double milliseconds) const;

  private:
    std::vector<double> samples_;
};

// The parts of every frame of a run.
class FrameStats {
  public:
    // Records one drawn frame.
    void Add(const FrameTimes& times);
    // Records a frame that ran the game but drew nothing.
    void AddSkipped() { ++skipped_; }
    // Returns the number of drawn frames recorded.
    size_t Count() const { return whole_.Count(); }
    // Returns the number of frames that drew nothing.
    size_t Skipped() const { return skipped_; }
    const FrameSeries& Update() const { return update_; }
    const FrameSeries& Drawing() const { return drawing_; }
    const FrameSeries& Present() const { return present_; }
    const FrameSeries& Whole() const { return whole_; }
    // Returns the table printed when the game ends: a line per part and one for the whole frame.
    std::string Summary() const;

  private:
    FrameSeries update_, drawing_, present_, whole_;
    size_t skipped_ = 0;
};

}  // namespace pelumo
