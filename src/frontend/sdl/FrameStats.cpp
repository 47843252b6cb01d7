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
    char line[160];
    std::snprintf(line, sizeof line, "frames: %zu, median %.2f ms, 99th percentile %.2f ms",
                  Count(), Quantile(0.5), Quantile(0.99));
    return line;
}

}  // namespace pelumo
