// Collects how long each frame took and sums them up as median, 99th percentile and the slow
// opening frames.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace pelumo {

// The work time of every frame of a run, in milliseconds.
class FrameStats {
  public:
    // Records one frame that took `milliseconds`.
    void Add(double milliseconds) { samples_.push_back(milliseconds); }
    // Returns the number of frames recorded.
    size_t Count() const { return samples_.size(); }
    // Returns the `fraction` quantile (0.5 the median) by nearest rank, or 0 with no frames.
    double Quantile(double fraction) const;
    // Returns how long frame `index` (0 the first) took, or 0 when there was no such frame.
    double At(size_t index) const { return index < samples_.size() ? samples_[index] : 0; }
    // Returns the summary line printed when the game ends.
    std::string Summary() const;

  private:
    std::vector<double> samples_;
};

}  // namespace pelumo
