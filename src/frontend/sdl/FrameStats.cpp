// Frame time quantiles by nearest rank.
#include "frontend/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pelumo {

double FrameStats::Quantile(double fraction) const {
    if (samples_.empty())
        return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    double clamped = std::clamp(fraction, 0.0, 1.0);
    auto rank = static_cast<size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

std::string FrameStats::Summary() const {
    char line[240];
    std::snprintf(line, sizeof line,
                  "frames: %zu, median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms, first "
                  "two %.2f and %.2f ms, %zu over 33 ms",
                  Count(), Quantile(0.5), Quantile(0.99), Quantile(1), At(0), At(1),
                  static_cast<size_t>(std::count_if(samples_.begin(), samples_.end(),
                                                    [](double ms) { return ms > 33; })));
    return line;
}

}  // namespace pelumo
