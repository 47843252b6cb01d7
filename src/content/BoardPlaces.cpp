// Placing the islands' names and the bridges' flags clear of each other and of the islands'
// markers.
#include "content/BoardPlaces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace pelumo {

namespace {
// A name moves sideways in steps this long, at most this many either way, so that it still
// stands under its island.
constexpr float kNameStep = 0.15f;
constexpr int kNameSteps = 4;
constexpr float kFarthestNameMove = kNameStep * kNameSteps;
// A name takes a step further from its island's middle only where that uncovers at least this
// share of a flag: names stay put for a sliver of a pole.
constexpr float kStepWorth = 0.03f;
// A flag tries its bridge's middle, then places further out either way in this many steps.
constexpr int kFlagStepsEachWay = 10;
// A flag keeps this far from the ends of its planks.
constexpr float kPlankEnd = 0.1f;
// Areas closer than this count as equal, so that the nearer place wins.
constexpr float kSameArea = 1e-6f;
constexpr float kHalfFlag = kFlagSize / 2;
// A marker shows only while its island is held and hides less of a flag than a name's plate: a
// flag keeps off a name first.
constexpr float kMarkerWeight = 0.35f;

struct Point {
    float x = 0, z = 0;
};

// Returns the area shared by two boxes given by their middles and half sizes.
float Shared(Point a, float aw, float ah, Point b, float bw, float bh) {
    float across = std::min(a.x + aw, b.x + bw) - std::max(a.x - aw, b.x - bw);
    float along = std::min(a.z + ah, b.z + bh) - std::max(a.z - ah, b.z - bh);
    return std::max(0.0f, across) * std::max(0.0f, along);
}

// The places a bridge's flag may take, the middle first: how far along the bridge towards its
// second island, and where that is on the table. `names` are the islands whose names could
// cover one of them.
struct Span {
    std::vector<float> along{0};
    std::vector<Point> at{Point{}};
    std::vector<std::size_t> names;
};

class Placer {
  public:
    explicit Placer(const BoardData& board) {
        for (const IslandData& island : board.islands) {
            nameHomes_.push_back({island.x, island.z - kNameAhead});
            markers_.push_back({island.x + kIslandMarkerRight, island.z + kIslandMarkerBeyond});
        }
        shifts_.assign(nameHomes_.size(), 0);
        spansNear_.resize(nameHomes_.size());
        for (const BridgeData& bridge : board.bridges) {
            spans_.push_back(SpanOf(board, bridge));
            for (std::size_t name : spans_.back().names)
                spansNear_[name].push_back(spans_.size() - 1);
        }
    }

    // Moves each name in turn to its best place while the others stay, until none moves.
    void Place() {
        for (int round = 0; round < 4; ++round) {
            bool moved = false;
            for (std::size_t i = 0; i < shifts_.size(); ++i) {
                const float kept = shifts_[i];
                shifts_[i] = BestMove(i);
                moved = moved || shifts_[i] != kept;
            }
            if (!moved)
                break;
        }
    }

    // Writes the names' moves and the flags' best places into the board's records.
    void WriteTo(BoardData& board) const {
        for (std::size_t i = 0; i < board.islands.size(); ++i)
            board.islands[i].nameShift = shifts_[i];
        for (std::size_t i = 0; i < board.bridges.size(); ++i) {
            float along = 0;
            Covered(spans_[i], &along);
            board.bridges[i].flagShift = along;
        }
    }

  private:
    Span SpanOf(const BoardData& board, const BridgeData& bridge) const {
        Span span;
        const IslandData* a = FindIsland(board, bridge.island1);
        const IslandData* b = FindIsland(board, bridge.island2);
        if (!a || !b)
            return span;
        const float dx = b->x - a->x, dz = b->z - a->z, distance = std::hypot(dx, dz);
        if (distance <= 0)
            return span;
        const float reach = std::max(0.0f, PlankLength(distance) / 2 - kPlankEnd);
        const Point middle{(a->x + b->x) / 2, (a->z + b->z) / 2};
        span.at = {middle};
        for (int step = 1; step <= kFlagStepsEachWay; ++step) {
            for (float way : {-1.0f, 1.0f}) {
                const float along = way * reach * static_cast<float>(step) / kFlagStepsEachWay;
                span.along.push_back(along);
                span.at.push_back(
                    {middle.x + along * dx / distance, middle.z + along * dz / distance});
            }
        }
        for (std::size_t i = 0; i < nameHomes_.size(); ++i) {
            const bool near = std::any_of(span.at.begin(), span.at.end(), [&](Point p) {
                return std::abs(p.x - nameHomes_[i].x) <
                           kHalfFlag + kNamePlateHalfWidth + kFarthestNameMove &&
                       std::abs(p.z - nameHomes_[i].z) < kHalfFlag + kNamePlateHalfLength;
            });
            if (near)
                span.names.push_back(i);
        }
        return span;
    }

    // Returns the move of name `i` under which the flags near it are covered the least, each
    // step from the middle counted as a little more cover, the others staying where they are;
    // the move it has wins among equals, then the nearer one.
    float BestMove(std::size_t i) {
        const float kept = shifts_[i];
        auto cost = [&](float move) {
            shifts_[i] = move;
            return CoveredNear(i) + kStepWorth * kFlagSize * kFlagSize * std::abs(move) / kNameStep;
        };
        float best = kept, least = cost(kept);
        for (int step = 0; step <= kNameSteps; ++step) {
            for (float way : {-1.0f, 1.0f}) {
                const float move = way * kNameStep * static_cast<float>(step);
                const float now = cost(move);
                if (now < least - kSameArea) {
                    least = now;
                    best = move;
                }
            }
        }
        shifts_[i] = kept;
        return best;
    }

    // Returns how much of the flags of the bridges near name `i` lies under names.
    float CoveredNear(std::size_t i) const {
        float total = 0;
        for (std::size_t span : spansNear_[i])
            total += Covered(spans_[span], nullptr);
        return total;
    }

    // Returns how much of a bridge's flag lies under names at its best place (the one nearest
    // the middle among equals), and writes how far along the bridge that is to `along`.
    float Covered(const Span& span, float* along) const {
        float least = -1;
        for (std::size_t k = 0; k < span.at.size(); ++k) {
            float under = 0;
            // The markers of the islands' holders stay where they are: a flag keeps off them.
            for (const Point& marker : markers_)
                under += kMarkerWeight * Shared(span.at[k], kHalfFlag, kHalfFlag, marker,
                                                kIslandMarkerSize / 2, kIslandMarkerSize / 2);
            for (std::size_t name : span.names) {
                const Point plate{nameHomes_[name].x + shifts_[name], nameHomes_[name].z};
                under += Shared(span.at[k], kHalfFlag, kHalfFlag, plate, kNamePlateHalfWidth,
                                kNamePlateHalfLength);
            }
            if (least < 0 || under < least - kSameArea) {
                least = under;
                if (along)
                    *along = span.along[k];
            }
        }
        return least;
    }

    std::vector<Point> nameHomes_;
    std::vector<Point> markers_;
    std::vector<float> shifts_;
    std::vector<Span> spans_;
    // For each name, the bridges whose flags it could cover.
    std::vector<std::vector<std::size_t>> spansNear_;
};
}  // namespace

float PlankLength(float distance) {
    return std::max(0.6f, distance - 1.5f);
}

void PlaceNamesAndFlags(BoardData& board) {
    Placer placer(board);
    placer.Place();
    placer.WriteTo(board);
}

}  // namespace pelumo
