// The computer's rating of every bridge before each of its moves: twelve rules that each add
// a weight to the bridges they select, weighted by the character's relevancy profile.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Parse.h"
#include "ui/DialogDebugAI.h"

namespace pelumo {

namespace {

// The profile positions that carry a rule's weight; the twelfth is never read.
constexpr size_t kWeightedRules = 11;
// Every character gives cards in hand or on the table the same weight.
constexpr float kCardsOnHandOrTableWeight = 4;

// Reads a weight: a whole number in 32-bit range, with spaces around it and a "+" before it.
std::optional<int32_t> ReadWeight(std::string_view text) {
    // Trimming comes first so that the sign really is at the front: " +7 " becomes "+7" and then
    // "7".
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    return ReadWholeNumber<int32_t>(text);
}

}  // namespace

// Fills weights with exactly eleven entries whatever the text holds, so callers may index 0 to 10
// unchecked. A missing or unreadable item leaves 0 at its own position and does not shift the
// later ones: "3,x,5" gives 3, 0, 5 and eight zeros, and returns false. Items past the eleventh do
// not affect the result.
bool RulesAI::ReadRelevancyProfile(const std::string& profile, std::vector<float>& weights) {
    const std::vector<std::string_view> items = SplitAt(profile, ',');
    weights.assign(kWeightedRules, 0.0f);
    bool whole = true;
    for (size_t i = 0; i < kWeightedRules; ++i) {
        const std::optional<int32_t> value =
            i < items.size() ? ReadWeight(items[i]) : std::optional<int32_t>();
        if (value)
            weights[i] = static_cast<float>(*value);
        else
            whole = false;
    }
    return whole;
}

std::vector<float> RulesAI::ParseRelevancyProfile(const std::string& profile) {
    std::vector<float> weights;
    // A damaged profile still leaves a computer that plays; it only ignores the lost weights.
    if (!ReadRelevancyProfile(profile, weights))
        Log::Warn("Relevancy profile \"" + profile +
                  "\" does not hold eleven whole numbers; the unreadable weights count as 0");
    return weights;
}

// Parses the profile again only when its text has changed, so a damaged one is warned about once
// and not before every move. Computer is dereferenced unchecked, so the caller must have tested
// it. The reference points at weights_, which the next changed profile overwrites.
const std::vector<float>& RulesAI::ProfileWeights() {
    const std::string& profile = Computer->AIProfileRelevancies;
    if (!weightsRead_ || profile != weightsProfile_) {
        weights_ = ParseRelevancyProfile(profile);
        weightsProfile_ = profile;
        weightsRead_ = true;
    }
    return weights_;
}

// The rules add to whatever rating a bridge already has, so without this the sums of the previous
// move would carry over. The overlay is told after the zeroing, so it shows the cleared value.
void RulesAI::ResetRelevancy() {
    DialogDebugAI* overlay = Game ? Game->DialogDebug : nullptr;
    for (BridgeAI* bridge : Bridges()) {
        bridge->Relevancy = 0;
        if (overlay)
            overlay->Show(bridge);
    }
    BridgeCandidate1 = nullptr;
    BridgeCandidate2 = nullptr;
}

void RulesAI::DetermineRelevancy() {
    ResetRelevancy();
    // Despite its name the list holds the bridges of the colour the computer plays, which is white
    // after PlayAs(kWhite). The neighbor and radiation rules start from it, so it must be filled
    // before they run.
    BlackBridges.clear();
    for (BridgeAI* bridge : Bridges()) {
        if (bridge->State == *own_)
            BlackBridges.push_back(bridge);
    }
    // ProfileWeights needs a Computer; without one, all ratings stay at 0.
    if (!Computer)
        return;
    const std::vector<float>& w = ProfileWeights();
    RelevancyRuleNeighbor(w[0]);
    RelevancyRuleRadiation(w[1]);
    RelevancyRuleVictory(w[2]);
    RelevancyRulePrevent(w[3]);
    RelevancyRuleSteal(w[4]);
    RelevancyRuleDestroy(w[5]);
    RelevancyRuleConsolidate(w[6]);
    RelevancyRuleCardsInPlayForIsland(w[7]);
    RelevancyRuleCheapVictory(w[8]);
    RelevancyRuleNeighborCards(w[9]);
    RelevancyRuleIslandPreference(w[10]);
    RelevancyRuleCardsOnHandOrTable(kCardsOnHandOrTableWeight);
}

// Adds the weight once for each meeting of an own bridge and a free one at an island. With weight
// 3, a free bridge that touches two own bridges at one end and one at the other gets 9.
void RulesAI::RelevancyRuleNeighbor(float Weight) {
    const BridgeIndex& index = Index();
    for (const BridgeAI* black : BlackBridges) {
        for (int island : index.IslandsOf(*black)) {
            for (size_t k : index.BridgesAt(island)) {
                BridgeAI* bridge = index.Bridges()[k];
                // Rate would also add to the opponent's bridges, so the state is tested here to
                // keep this rule to free ones.
                if (bridge->State == kSleep)
                    Rate(*bridge, Weight);
            }
        }
    }
}

// Spreads the weight two steps out from the own bridges. In a chain of an own bridge A-B followed
// by free bridges B-C and C-D, weight 1 gives B-C 2, once at B and once at C, and gives C-D 1. Own
// bridges do not pass the spread on.
void RulesAI::RelevancyRuleRadiation(float Weight) {
    const BridgeIndex& index = Index();
    for (const BridgeAI* black : BlackBridges) {
        for (int island : index.IslandsOf(*black)) {
            for (size_t next : index.BridgesAt(island)) {
                if (Picked(*index.Bridges()[next], Pick::FreeOrOpponents))
                    ExpandRadiation(index.IslandsOf(next), *black, Weight);
            }
        }
    }
}

// Does one step of the radiation rule for bridges given by pointer: the ring is drawn around the
// islands of BridgeDistance2, and BridgeDistance1 is left out. Neither may be null.
void RulesAI::RelevancyRuleRadationExpand(BridgeAI* BridgeDistance2, BridgeAI* BridgeDistance1,
                                          float Weight) {
    ExpandRadiation(Index().IslandsOf(*BridgeDistance2), *BridgeDistance1, Weight);
}

void RulesAI::ExpandRadiation(const std::array<int, 2>& islands, const BridgeAI& nearer,
                              float Weight) {
    const BridgeIndex& index = Index();
    // The bridge the ring starts from is skipped by name; listed bridges compare their names'
    // numbers instead of the names themselves.
    const size_t nearerIndex = index.IndexOf(&nearer);
    // The radiation rule passes an own bridge, which Picked refuses anyway, but
    // RelevancyRuleRadationExpand may pass a free or opposing one that only this test keeps out.
    // NameNumber needs a list position, so a bridge outside the list is compared by its name.
    auto isNearer = [&](size_t k) {
        if (nearerIndex != BridgeIndex::npos)
            return index.NameNumber(k) == index.NameNumber(nearerIndex);
        return index.Bridges()[k]->Object().Name() == nearer.Object().Name();
    };
    // The nearer bridge is met again at both of its own islands, which is why bridges next to
    // black ones weigh twice as much as the ring beyond them.
    for (int island : islands) {
        for (size_t k : index.BridgesAt(island)) {
            BridgeAI* bridge = index.Bridges()[k];
            if (!Picked(*bridge, Pick::FreeOrOpponents) || isNearer(k))
                continue;
            Rate(*bridge, Weight);
        }
    }
}

// Filtering before Rate matters: with Pick::Free the opponent's bridges keep their rating
// unchanged, although Rate itself would add to them.
void RulesAI::RateBridgesAt(int island, Pick pick, float Weight) {
    const BridgeIndex& index = Index();
    for (size_t k : index.BridgesAt(island)) {
        BridgeAI* bridge = index.Bridges()[k];
        if (Picked(*bridge, pick))
            Rate(*bridge, Weight);
    }
}

// Returns the controller's own list, not a copy, or null when there is no game or controller.
// Positions in this list are what SlotOfIsland expects, so callers must walk it by index.
const std::vector<IslandAI*>* RulesAI::IndexedIslands() {
    if (!Game || !Game->IslandsController)
        return nullptr;
    // Called for its effect: it brings index_ up to date with AllBridges before the islands are
    // matched to it.
    Index();
    index_.UseIslands(Game->IslandsController->IslandsAI);
    return &Game->IslandsController->IslandsAI;
}

// Rates the free bridges of neutral islands where one more own bridge brings the count up to
// NrFreeBridges. With NrFreeBridges at 3, two own bridges qualify (2 + 1 is not below 3) and one
// does not.
void RulesAI::RelevancyRuleVictory(float Weight) {
    const std::vector<IslandAI*>* islands = IndexedIslands();
    if (!islands)
        return;
    for (size_t i = 0; i < islands->size(); ++i) {
        const IslandAI* island = (*islands)[i];
        if (island->State != kNeutral || OwnBridgesAt(*island) + 1 < island->NrFreeBridges)
            continue;
        RateBridgesAt(index_.SlotOfIsland(i), Pick::Free, Weight);
    }
}

// Mirrors the victory rule with the opponent's count, so taking the bridge denies it to the other
// side. An island where both sides are one bridge short earns both weights.
void RulesAI::RelevancyRulePrevent(float Weight) {
    const std::vector<IslandAI*>* islands = IndexedIslands();
    if (!islands)
        return;
    for (size_t i = 0; i < islands->size(); ++i) {
        const IslandAI* island = (*islands)[i];
        if (island->State != kNeutral || OpponentBridgesAt(*island) + 1 < island->NrFreeBridges)
            continue;
        RateBridgesAt(index_.SlotOfIsland(i), Pick::Free, Weight);
    }
}

// This rates free bridges, not the opponent's. Its islands are those of the victory rule that also
// have an opposing bridge, so its weight comes on top of that rule's.
void RulesAI::RelevancyRuleDestroy(float Weight) {
    const std::vector<IslandAI*>* islands = IndexedIslands();
    if (!islands)
        return;
    for (size_t i = 0; i < islands->size(); ++i) {
        const IslandAI* island = (*islands)[i];
        if (island->State != kNeutral || OwnBridgesAt(*island) + 1 < island->NrFreeBridges ||
            OpponentBridgesAt(*island) < 1)
            continue;
        RateBridgesAt(index_.SlotOfIsland(i), Pick::Free, Weight);
    }
}

void RulesAI::RelevancyRuleSteal(float Weight) {
    const std::vector<IslandAI*>* islands = IndexedIslands();
    if (!islands)
        return;
    for (size_t i = 0; i < islands->size(); ++i) {
        const IslandAI* island = (*islands)[i];
        // One bridge less and the opponent no longer holds more than half.
        if (island->State != *opponent_ ||
            OpponentBridgesAt(*island) - 1 > island->NrTotalBridges / 2)
            continue;
        RateBridgesAt(index_.SlotOfIsland(i), Pick::Opponents, Weight);
    }
}

void RulesAI::RelevancyRuleConsolidate(float Weight) {
    const std::vector<IslandAI*>* islands = IndexedIslands();
    if (!islands)
        return;
    for (size_t i = 0; i < islands->size(); ++i) {
        if ((*islands)[i]->State == *own_)
            RateBridgesAt(index_.SlotOfIsland(i), Pick::Free, Weight);
    }
}

// Scales the weight by each island's card count, and a bridge collects from both ends: with weight
// 2, ends counting 3 and 1 give it 6 + 2 = 8.
void RulesAI::RelevancyRuleCardsInPlayForIsland(float Weight) {
    const std::vector<IslandAI*>* islands = IndexedIslands();
    if (!islands)
        return;
    for (size_t i = 0; i < islands->size(); ++i) {
        const float weight = static_cast<float>((*islands)[i]->CardsInPlayForIsland) * Weight;
        RateBridgesAt(index_.SlotOfIsland(i), Pick::FreeOrOpponents, weight);
    }
}

// A bridge between two islands of exactly three bridges gets the weight twice, once from each end.
void RulesAI::RelevancyRuleCheapVictory(float Weight) {
    const std::vector<IslandAI*>* islands = IndexedIslands();
    if (!islands)
        return;
    for (size_t i = 0; i < islands->size(); ++i) {
        if ((*islands)[i]->NrTotalBridges == 3)
            RateBridgesAt(index_.SlotOfIsland(i), Pick::FreeOrOpponents, Weight);
    }
}

// Puts the hand and then the open row into scratchCards_. DetermineBestCardToDraw reuses the same
// list, so the contents hold only until the next fill.
void RulesAI::CollectReachableCards() {
    scratchCards_.clear();
    if (Computer)
        CardsOf(Computer->Object(), scratchCards_);
    if (Game && Game->OpenCards)
        CardsOf(Game->OpenCards->Object(), scratchCards_);
}

// Needs a card for both ends of a bridge. Cards only set a flag per island, so duplicates add
// nothing and a bridge gets the weight at most once.
void RulesAI::RelevancyRuleNeighborCards(float Weight) {
    // An island is reachable when a card of the computer's hand or of the open row names it.
    const BridgeIndex& index = Index();
    CollectReachableCards();
    scratchReachable_.assign(index.SlotCount(), 0);
    for (const CardAI* card : scratchCards_) {
        const int island = index.SlotOf(card->CardName);
        // A name without a slot gives a negative number, which the cast would turn into a huge
        // index.
        if (island >= 0)
            scratchReachable_[static_cast<size_t>(island)] = 1;
    }
    // No filter by state is needed here, because Rate holds own bridges at 0.
    for (size_t k = 0; k < index.Bridges().size(); ++k) {
        const std::array<int, 2>& islands = index.IslandsOf(k);
        if (scratchReachable_[static_cast<size_t>(islands[0])] &&
            scratchReachable_[static_cast<size_t>(islands[1])])
            Rate(*index.Bridges()[k], Weight);
    }
}

void RulesAI::RelevancyRuleIslandPreference(float Weight) {
    if (!Computer)
        return;
    const BridgeIndex& index = Index();
    const int favourite = index.SlotOf(Computer->AIProfileName);
    // A profile name that matches no island means no preference, and the rule adds nothing.
    if (favourite < 0)
        return;
    for (size_t k = 0; k < index.Bridges().size(); ++k) {
        const std::array<int, 2>& islands = index.IslandsOf(k);
        if (islands[0] == favourite || islands[1] == favourite)
            Rate(*index.Bridges()[k], Weight);
    }
}

// Unlike the neighbor cards rule, every single card counts, duplicates included. With weight 4,
// two cards for one end of a bridge and one for the other add 12.
void RulesAI::RelevancyRuleCardsOnHandOrTable(float Weight) {
    const BridgeIndex& index = Index();
    CollectReachableCards();
    for (const CardAI* card : scratchCards_)
        RateBridgesAt(index.SlotOf(card->CardName), Pick::FreeOrOpponents, Weight);
}

}  // namespace pelumo
