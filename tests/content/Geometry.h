// Plane geometry on the table (x–z plane) for checking how the board is drawn.
#pragma once

#include <algorithm>
#include <cmath>

namespace pelumo {

// A point on the table.
struct TablePoint {
    double x = 0, z = 0;
};

// Gives the distance between two points.
inline double Distance(TablePoint a, TablePoint b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Gives the distance from point p to the segment from a to b.
inline double DistanceToSegment(TablePoint p, TablePoint a, TablePoint b) {
    const double dx = b.x - a.x, dz = b.z - a.z;
    const double lengthSquared = dx * dx + dz * dz;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.z - a.z) * dz) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, {a.x + t * dx, a.z + t * dz});
}

// Gives the minimum distance between the segments a–b and c–d; zero when they cross.
inline double SegmentDistance(TablePoint a, TablePoint b, TablePoint c, TablePoint d) {
    auto side = [](TablePoint o, TablePoint p, TablePoint q) {
        return (p.x - o.x) * (q.z - o.z) - (p.z - o.z) * (q.x - o.x);
    };
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) {
        return 0;
    }
    return std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d),
                     DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)});
}

}  // namespace pelumo
