// Frame time quantiles by nearest rank, and the table of the parts of a frame.
#include "frontend/sdl/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pelumo {

// Picks one of the recorded times and never averages two neighbours.
double FrameSeries::Quantile(double fraction) const {
    if (samples_.empty())
        return 0;
    // Only the copy is sorted: samples_ must stay in recording order, because At(0) and At(1) read
    // the opening frames from it.
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    double clamped = std::clamp(fraction, 0.0, 1.0);
    auto rank = static_cast<size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    // Ranks count from 1, so a fraction of 0, which gives rank 0, is raised to 1. With 5 samples
    // the median is ceil(2.5) = 3, index 2; with 4 it is rank 2, the lower middle one.
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

size_t FrameSeries::Over(double milliseconds) const {
    return static_cast<size_t>(std::count_if(samples_.begin(), samples_.end(),
                                             [&](double ms) { return ms > milliseconds; }));
}

// The four series grow together, which lets Count() read whole_ alone.
void FrameStats::Add(const FrameTimes& times) {
    update_.Add(times.update);
    drawing_.Add(times.drawing);
    present_.Add(times.present);
    whole_.Add(times.whole);
}

std::string FrameStats::Summary() const {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "frames drawn %zu, skipped %zu (nothing new to show)\n",
                  Count(), skipped_);
    out += line;
    std::snprintf(line, sizeof line, "%zu frames, in ms:  median   99th  slowest   first  second\n",
                  Count());
    out += line;
    // Reuses the line buffer above, so each text must be added to out before the next is written.
    auto row = [&](const char* name, const FrameSeries& s) {
        std::snprintf(line, sizeof line, "  %-16s %7.2f %7.2f %8.2f %7.2f %7.2f\n", name,
                      s.Quantile(0.5), s.Quantile(0.99), s.Quantile(1), s.At(0), s.At(1));
        out += line;
    };
    row("update", update_);
    row("drawing", drawing_);
    row("present", present_);
    row("whole frame", whole_);
    std::snprintf(line, sizeof line, "  whole frames over 33 ms: %zu", whole_.Over(33));
    out += line;
    return out;
}

}  // namespace pelumo
