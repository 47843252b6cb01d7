// Placing the islands' names and the bridges' flags clear of each other.
#include "content/BoardPlaces.h"

#include <algorithm>
#include <cmath>

namespace pelumo {

namespace {
// The sideways moves a name may make, nearest first, and the steps of a flag along its planks.
constexpr float kNameMoves[] = {0, -0.15f, 0.15f, -0.3f, 0.3f, -0.45f, 0.45f, -0.6f, 0.6f};
constexpr int kFlagSteps = 20;
// A flag keeps this far from the ends of its planks.
constexpr float kPlankEnd = 0.1f;

struct Point {
    float x = 0, z = 0;
};

// Returns the area shared by two boxes given by their middles and half sizes.
float Shared(Point a, float aw, float ah, Point b, float bw, float bh) {
    float across = std::min(a.x + aw, b.x + bw) - std::max(a.x - aw, b.x - bw);
    float along = std::min(a.z + ah, b.z + bh) - std::max(a.z - ah, b.z - bh);
    return std::max(0.0f, across) * std::max(0.0f, along);
}

// A bridge's middle, its direction from its first island to its second, and how far its flag
// may move either way.
struct Span {
    Point middle, direction;
    float reach = 0;
};

class Placer {
  public:
    explicit Placer(const BoardData& board) {
        for (const IslandData& island : board.islands)
            islands_.push_back({island.x, island.z});
        for (const BridgeData& bridge : board.bridges) {
            Span span;
            auto a = IslandAt(board, bridge.island1), b = IslandAt(board, bridge.island2);
            if (a && b) {
                float dx = b->x - a->x, dz = b->z - a->z, distance = std::hypot(dx, dz);
                span.middle = {(a->x + b->x) / 2, (a->z + b->z) / 2};
                if (distance > 0)
                    span.direction = {dx / distance, dz / distance};
                span.reach = std::max(0.0f, PlankLength(distance) / 2 - kPlankEnd);
            }
            spans_.push_back(span);
        }
        shifts_.assign(islands_.size(), 0);
    }

    BoardPlaces Place() {
        // Each name in turn takes its best move while the others stay, until none moves.
        for (int round = 0; round < 4; ++round) {
            bool moved = false;
            for (size_t i = 0; i < shifts_.size(); ++i) {
                const float kept = shifts_[i];
                shifts_[i] = BestMove(i);
                moved = moved || shifts_[i] != kept;
            }
            if (!moved)
                break;
        }
        BoardPlaces places;
        places.nameShifts = shifts_;
        Covered(&places.flagShifts);
        return places;
    }

  private:
    static const IslandData* IslandAt(const BoardData& board, const std::string& name) {
        for (const IslandData& island : board.islands) {
            if (island.name == name)
                return &island;
        }
        return nullptr;
    }

    // Returns the move of name `i` under which the flags are covered the least, the others
    // staying where they are; the move it has wins among equals, then the nearer one.
    float BestMove(size_t i) {
        const float kept = shifts_[i];
        float best = kept, least = Covered(nullptr);
        for (float move : kNameMoves) {
            shifts_[i] = move;
            float now = Covered(nullptr);
            if (now < least - 1e-6f) {
                least = now;
                best = move;
            }
        }
        shifts_[i] = kept;
        return best;
    }

    // Returns the area of flag that lies under a name somewhere on its bridge.
    float UnderNames(Point flag) const {
        const float half = kFlagSize / 2;
        float shared = 0;
        for (size_t i = 0; i < islands_.size(); ++i) {
            Point name{islands_[i].x + shifts_[i], islands_[i].z - kNameAhead};
            shared +=
                Shared(flag, half, half, name, kNamePlateHalfWidth, kNamePlateHalfLength);
        }
        return shared;
    }

    // Returns how much of the flags lies under the names when each flag takes its best place
    // on its planks (the one nearest the middle among equals); writes the places to `shifts`.
    float Covered(std::vector<float>* shifts) const {
        float total = 0;
        if (shifts)
            shifts->clear();
        for (const Span& span : spans_) {
            float best = 0, least = -1;
            for (int step = 0; step <= kFlagSteps; ++step) {
                // 0, then outwards either way: the middle wins among equals.
                const float along = span.reach * static_cast<float>((step + 1) / 2) /
                                    static_cast<float>(kFlagSteps / 2) * (step % 2 ? -1.0f : 1.0f);
                Point at{span.middle.x + along * span.direction.x,
                         span.middle.z + along * span.direction.z};
                float under = UnderNames(at);
                if (least < 0 || under < least - 1e-6f) {
                    least = under;
                    best = along;
                }
            }
            total += least;
            if (shifts)
                shifts->push_back(best);
        }
        return total;
    }

    std::vector<Point> islands_;
    std::vector<Span> spans_;
    std::vector<float> shifts_;
};
}  // namespace

float PlankLength(float distance) {
    return std::max(0.6f, distance - 1.5f);
}

BoardPlaces PlaceNamesAndFlags(const BoardData& board) {
    return Placer(board).Place();
}

}  // namespace pelumo
