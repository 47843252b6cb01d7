// The pace of a play's consequences on the table: the walks of the checks that follow a play,
// run over the board as the table shows it, on a clock of their own, to tell at which second
// each conquest, fall and loss of the rules shows.
#include "board/BoardPacing.h"

#include <optional>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace pelumo {

namespace {
using rules::BridgeId;
using rules::EventKind;
using rules::Holder;
using rules::IslandId;
using rules::Side;
using Kind = BoardStep::Kind;
using Task = BoardStep::Task;

// The table while it shows one play's consequences: the holders it shows, what the rules decided
// and it has still to show, and the steps so far.
//
// After a play the table checks the rules: a neutral island where the mover holds the majority
// starts the conquest walk, an island whose holder lost the majority starts the loss walk, and a
// board held by one player scores the round. The conquest walk goes through the islands in list
// order; each neutral island the mover took turns, and after it, at every neutral island the walk
// reaches, the removal of the loser's bridges at the island taken last starts again (the repeats
// find the bridges the earlier ones left). A removal frees those bridges in list order and checks
// the rules again when it freed any; the conquest walk checks them at its end. The loss walk makes
// neutral, in list order, each of the opponent's islands whose majority is gone. Every step shows
// at once and holds the match for a second, after which its walk goes on.
class Pacer {
  public:
    Pacer(const rules::BoardLayout& layout, const rules::MatchState& after,
          const rules::Events& events)
        : layout_(layout),
          mover_(after.toMove),
          bridges_(after.bridges),
          islands_(layout.IslandCount(), Holder::None),
          conquests_(layout.IslandCount(), false),
          losses_(layout.IslandCount(), false),
          falls_(layout.BridgeCount(), false) {
        for (IslandId island : layout.Islands())
            islands_[Index(island)] = rules::IslandHolder(layout, after, island);
        // The table still shows the board as it was before what the play set off.
        for (const rules::Event& event : events) {
            if (event.kind == EventKind::IslandConquered) {
                conquests_[Index(event.island)] = true;
                islands_[Index(event.island)] = Holder::None;
            } else if (event.kind == EventKind::IslandLost) {
                losses_[Index(event.island)] = true;
                islands_[Index(event.island)] = HolderOf(event.side);
            } else if (event.kind == EventKind::BridgeFreed &&
                       event.freedBy == rules::FreedBy::Conquest) {
                falls_[Index(event.bridge)] = true;
                bridges_[Index(event.bridge)] = HolderOf(event.side);
            }
        }
    }

    std::vector<BoardStep> Run() {
        {
            Scheduler clock;
            const Scheduler::Use use(clock);
            CheckRules();
            while (clock.NextWakeTime() >= 0) {
                clock.BeginFrame(clock.NextWakeTime());
                second_ = static_cast<int32_t>(clock.Now());
                clock.ResumeDue();
            }
        }
        ShowWhatIsLeft();
        DropEmptyLanes();
        return std::move(steps_);
    }

  private:
    static size_t Index(IslandId id) { return rules::Index(id); }
    static size_t Index(BridgeId id) { return rules::Index(id); }

    int32_t Count(IslandId island, Holder holder) const {
        int32_t n = 0;
        for (BridgeId bridge : layout_.IslandOf(island).bridges)
            n += bridges_[Index(bridge)] == holder ? 1 : 0;
        return n;
    }
    bool HoldsMajority(IslandId island, Holder holder) const {
        return Count(island, holder) > layout_.TotalBridges(island) / 2;
    }

    // The holder of the majority on the first neutral island that has one and that the rules
    // conquer, or nobody.
    Holder WhoGained() const {
        for (IslandId island : layout_.Islands()) {
            if (islands_[Index(island)] != Holder::None || !conquests_[Index(island)])
                continue;
            for (Holder holder : {Holder::White, Holder::Black}) {
                if (HoldsMajority(island, holder))
                    return holder;
            }
        }
        return Holder::None;
    }
    // The holder of the first held island whose holder lost the majority, or nobody.
    Holder WhoLost() const {
        for (IslandId island : layout_.Islands()) {
            const Holder holder = islands_[Index(island)];
            if (holder != Holder::None && !HoldsMajority(island, holder))
                return holder;
        }
        return Holder::None;
    }
    bool AllHeldByOne() const {
        for (Holder holder : islands_) {
            if (holder != islands_.front())
                return false;
        }
        return !islands_.empty() && islands_.front() != Holder::None;
    }

    void Show(Kind kind, Task task, IslandId island, BridgeId bridge, Side side) {
        steps_.push_back({second_, lane_, kind, task, island, bridge, side});
    }
    void Close(Task task) { steps_.push_back({second_, lane_, Kind::Close, task}); }

    // Starts a walk in a lane of its own; it runs up to its first wait before the lane running
    // now goes on.
    template <typename Walk>
    void Start(Walk walk) {
        const int32_t parent = lane_;
        const int32_t lane = ++lanes_;
        BoardStep start{second_, parent, Kind::Start};
        start.started = lane;
        steps_.push_back(start);
        lane_ = lane;
        walk(lane);
        lane_ = parent;
    }

    void CheckRules() {
        if (WhoGained() == HolderOf(mover_))
            Start([this](int32_t lane) { return ConquestWalk(lane); });
        if (WhoLost() != Holder::None)
            Start([this](int32_t lane) { return LossWalk(lane); });
        if (AllHeldByOne())
            steps_.push_back({second_, lane_, Kind::BoardHeld});
    }

    Routine ConquestWalk(int32_t lane) {
        std::optional<IslandId> conqueredLast;
        for (IslandId island : layout_.Islands()) {
            if (islands_[Index(island)] != Holder::None)
                continue;
            for (Side side : {Side::White, Side::Black}) {
                if (!conquests_[Index(island)] || !HoldsMajority(island, HolderOf(side)))
                    continue;
                Show(Kind::Conquer, Task::Conquest, island, {}, side);
                islands_[Index(island)] = HolderOf(side);
                conquests_[Index(island)] = false;
                co_await Wait(1);
                lane_ = lane;
                Close(Task::Conquest);
                conqueredLast = island;
            }
            if (conqueredLast) {
                const IslandId taken = *conqueredLast;
                Start([this, taken](int32_t removal) { return Removal(removal, taken); });
            }
        }
        CheckRules();
    }

    Routine Removal(int32_t lane, IslandId island) {
        bool removedAny = false;
        for (BridgeId bridge : layout_.Bridges()) {
            const Holder holder = bridges_[Index(bridge)];
            if (!layout_.Touches(bridge, island) || holder == Holder::None ||
                holder == HolderOf(mover_) || !falls_[Index(bridge)])
                continue;
            Show(Kind::Fall, Task::Removal, {}, bridge, *rules::SideOf(holder));
            bridges_[Index(bridge)] = Holder::None;
            falls_[Index(bridge)] = false;
            co_await Wait(1);
            lane_ = lane;
            removedAny = true;
            Close(Task::Removal);
        }
        if (removedAny)
            CheckRules();
    }

    Routine LossWalk(int32_t lane) {
        const Holder opponent = HolderOf(rules::Opponent(mover_));
        for (IslandId island : layout_.Islands()) {
            if (islands_[Index(island)] != opponent || HoldsMajority(island, opponent) ||
                !losses_[Index(island)])
                continue;
            Show(Kind::Lose, Task::Loss, island, {}, rules::Opponent(mover_));
            islands_[Index(island)] = Holder::None;
            losses_[Index(island)] = false;
            co_await Wait(1);
            lane_ = lane;
            Close(Task::Loss);
        }
    }

    // What the walks never reached (a table that shows another board than the rules hold) is
    // shown a second after the last step, one lane each, so that the table still ends up with
    // the rules' board.
    void ShowWhatIsLeft() {
        const int32_t at = steps_.empty() ? 0 : steps_.back().second + 1;
        size_t left = 0;
        auto show = [&](Kind kind, Task task, IslandId island, BridgeId bridge, Side side) {
            ++left;
            const int32_t lane = ++lanes_;
            BoardStep start{0, 0, Kind::Start};
            start.started = lane;
            steps_.push_back(start);
            steps_.push_back({at, lane, kind, task, island, bridge, side});
            steps_.push_back({at + 1, lane, Kind::Close, task});
        };
        for (IslandId island : layout_.Islands()) {
            if (conquests_[Index(island)])
                show(Kind::Conquer, Task::Conquest, island, {}, mover_);
        }
        for (BridgeId bridge : layout_.Bridges()) {
            if (const std::optional<Side> side = rules::SideOf(bridges_[Index(bridge)]);
                falls_[Index(bridge)] && side)
                show(Kind::Fall, Task::Removal, {}, bridge, *side);
        }
        for (IslandId island : layout_.Islands()) {
            if (losses_[Index(island)])
                show(Kind::Lose, Task::Loss, island, {}, rules::Opponent(mover_));
        }
        if (left > 0)
            Log::Warn("BoardPacing: " + std::to_string(left) +
                      " of the play's changes were out of the table's walks; shown at the end");
    }

    // A walk that found nothing to show (a removal that came too late, a loss walk past islands
    // already taken) leaves no step but its start, which is dropped.
    void DropEmptyLanes() {
        std::vector<bool> used(static_cast<size_t>(lanes_) + 1, false);
        for (const BoardStep& step : steps_) {
            if (step.kind != Kind::Start)
                used[static_cast<size_t>(step.lane)] = true;
        }
        std::erase_if(steps_, [&used](const BoardStep& step) {
            return step.kind == Kind::Start && !used[static_cast<size_t>(step.started)];
        });
    }

    const rules::BoardLayout& layout_;
    const Side mover_;
    // The holders the table shows, by bridge and by island.
    std::vector<Holder> bridges_;
    std::vector<Holder> islands_;
    // What the rules decided and the table has still to show.
    std::vector<bool> conquests_, losses_, falls_;
    std::vector<BoardStep> steps_;
    int32_t second_ = 0;
    // The lane running now, and the number of lanes started.
    int32_t lane_ = 0;
    int32_t lanes_ = 0;
};
}  // namespace

std::vector<BoardStep> PaceBoardEvents(const rules::BoardLayout& layout,
                                       const rules::MatchState& after,
                                       const rules::Events& events) {
    return Pacer(layout, after, events).Run();
}

}  // namespace pelumo
