// The computer's rating of every bridge before each of its moves, by the rules core's table of
// rules weighted by the character's relevancy profile; this side shows the core the scene's
// position and keeps the ratings on the bridges, where the choice, the debug overlay and the
// tests read them.
#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "rules/RelevancyRules.h"
#include "ui/DialogDebugAI.h"

namespace pelumo {

using rules::ComputerBoard;
using rules::ComputerPosition;
using rules::ComputerProfile;
using rules::RatingContext;
using rules::RelevancyRule;
using rules::SeenCard;
using rules::SeenIsland;
using rules::Whose;

// Static, so it touches no member. The whole text goes through the rules core, and `weights` is
// filled whether or not the read succeeded, which lets a caller go on with a damaged profile.
bool RulesAI::ReadRelevancyProfile(const std::string& profile, std::vector<float>& weights) {
    ComputerProfile read;
    const bool whole = rules::ReadComputerRelevancies(profile, read);
    // assign replaces whatever the caller's vector held, and its length is kWeightedRelevancyRules
    // even after a failed read. Profile() counts on that when it copies the vector over the front
    // of its own weights.
    weights.assign(read.weights.begin(), read.weights.begin() + rules::kWeightedRelevancyRules);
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

// Computer must not be null here: it is dereferenced at once, so DetermineRelevancy and
// DetermineAction test it first. The result refers to profile_, which the next call refreshes in
// place.
const ComputerProfile& RulesAI::Profile() {
    const std::string& relevancies = Computer->AIProfileRelevancies;
    // Parsing runs only when the relevancy text differs from the one kept, so a damaged text is
    // warned about once per change and not on every move. The flag forces the first read, when no
    // text has been kept yet.
    if (!weightsRead_ || relevancies != weightsProfile_) {
        const std::vector<float> weights = ParseRelevancyProfile(relevancies);
        std::copy(weights.begin(), weights.end(), profile_.weights.begin());
        // This weight has no place in the profile text. It sits at the index just after the copied
        // ones, so the copy above never overwrites it.
        profile_.weights[rules::kWeightedRelevancyRules] = rules::kCardsOnHandOrTableWeight;
        weightsProfile_ = relevancies;
        weightsRead_ = true;
    }
    // The habits are read as the player carries them now: the campaign, a resumed match and the
    // tests set them on the player.
    profile_.reach = Computer->AIReach;
    profile_.neglect = Computer->AINeglect;
    profile_.patience = Computer->AIPatience;
    profile_.hand = Computer->AIHand;
    profile_.noise = Computer->AINoise;
    profile_.favouriteIsland = Computer->AIProfileName;
    // Only a graded character has knobs; a classic one's noise is carried and never read.
    const bool graded = Computer->AIGraded;
    // A classic character gets neutral values whatever its player fields hold: scale 100, no
    // conquer-first and a random-move chance of 0. A graded one with AINoise 15 gets 15 both as
    // noise and as randomMoveChance.
    profile_.weightScale = graded ? Computer->AIWeightScale : 100;
    profile_.conquerFirst = graded && Computer->AIConquerFirst;
    profile_.randomMoveChance = graded ? Computer->AINoise : 0;
    return profile_;
}

// Hands out the controller's own list, not a copy. A null result is a normal case: SeePosition
// then leaves the islands empty.
const std::vector<IslandAI*>* RulesAI::Islands() const {
    if (!Game || !Game->IslandsController)
        return nullptr;
    return &Game->IslandsController->IslandsAI;
}

// Builds position_ afresh for one pass. Bridges go in index order, so entry k here, ratings_[k]
// and Bridges()[k] are the same bridge, and the core's answers can be turned back into scene
// objects by number alone. Card ids belong to this pass too, because the next call refills
// seenCards_.
void RulesAI::SeePosition(bool pileTop) {
    const BridgeIndex& index = Index();
    const ComputerBoard& board = index.Board();
    ComputerPosition& seen = position_;
    seen.bridges.clear();
    for (const BridgeAI* bridge : index.Bridges()) {
        // Colours become sides here, so the core never needs to know which one the computer plays.
        // After PlayAs(kWhite) a white bridge is Whose::Computer and a black one Whose::Opponent;
        // a state that matches neither counts as Nobody.
        seen.bridges.push_back(bridge->State == *own_        ? Whose::Computer
                               : bridge->State == *opponent_ ? Whose::Opponent
                                                             : Whose::Nobody);
    }
    seen.islands.clear();
    if (const std::vector<IslandAI*>* islands = Islands()) {
        for (const IslandAI* island : *islands) {
            SeenIsland& s = seen.islands.emplace_back();
            s.holder = island->State == *own_        ? Whose::Computer
                       : island->State == *opponent_ ? Whose::Opponent
                                                     : Whose::Nobody;
            s.computer = OwnBridgesAt(*island);
            s.opponent = OpponentBridgesAt(*island);
            s.free = island->NrFreeBridges();
            s.total = island->NrTotalBridges();
            s.cardsInPlay = island->CardsInPlayForIsland();
        }
    }

    seenCards_.clear();
    // The id is the list's size before the card is added, which is the card's own index in
    // seenCards_, as SeenCardAt expects. With three cards in hand the ids are 0 to 2, and the
    // first open card gets 3.
    auto see = [&](CardAI* card) {
        const SeenCard s{static_cast<int32_t>(seenCards_.size()),
                         board.IslandNamed(card->CardName)};
        seenCards_.push_back(card);
        return s;
    };
    // Children without a CardAI are skipped, so a card's place in `into` can differ from its place
    // among the children. A move's card number counts in `into`.
    auto seeAll = [&](const GameObject& holder, std::vector<SeenCard>& into) {
        into.clear();
        for (GameObject* child : holder.Children()) {
            if (auto* card = child->GetComponent<CardAI>())
                into.push_back(see(card));
        }
    };
    // Each list is cleared outside its guard, so a missing player or row leaves it empty instead
    // of keeping cards whose ids belong to an earlier pass.
    seen.hand.clear();
    if (Computer)
        seeAll(Computer->Object(), seen.hand);
    seen.openRow.clear();
    if (Game && Game->OpenCards)
        seeAll(Game->OpenCards->Object(), seen.openRow);
    seen.opponentHand.clear();
    if (Game && Game->OtherPlayer)
        seeAll(Game->OtherPlayer->Object(), seen.opponentHand);
    // Without this reset, a pass that does not ask for the pile top would keep an id into the old
    // seenCards_.
    seen.pileTop.reset();
    // The top of the pile joins the open row for the look, so there is none without a row.
    if (pileTop && Game && Game->Deck && Game->OpenCards) {
        if (CardAI* top = Game->Deck->DrawCard())
            seen.pileTop = see(top);
    }
}

// Starts the core from what the bridges hold now, in Bridges() order, so ratings written on them
// from elsewhere count as well.
void RulesAI::SeeRatings() {
    ratings_.clear();
    for (const BridgeAI* bridge : Bridges())
        ratings_.push_back(bridge->Relevancy);
}

void RulesAI::KeepRatings() {
    const std::vector<BridgeAI*>& bridges = Bridges();
    // Debug mode writes each rating beside its bridge as soon as it is made.
    DialogDebugAI* overlay = Game ? Game->DialogDebug : nullptr;
    // Both lengths are checked because the core has had ratings_ in its hands; a bridge beyond its
    // end keeps the rating it had.
    for (size_t k = 0; k < bridges.size() && k < ratings_.size(); ++k) {
        bridges[k]->Relevancy = ratings_[k];
        if (overlay)
            overlay->Show(bridges[k]);
    }
}

void RulesAI::ResetRelevancy() {
    DialogDebugAI* overlay = Game ? Game->DialogDebug : nullptr;
    for (BridgeAI* bridge : Bridges()) {
        bridge->Relevancy = 0;
        if (overlay)
            overlay->Show(bridge);
    }
    // The two-card and draw searches set candidate 1 only when they find a move, so an old bridge
    // would otherwise survive into the new pass. The one-card candidates are left as they are.
    BridgeCandidate1 = nullptr;
    BridgeCandidate2 = nullptr;
}

// The reset and the list of held bridges come before the test for a computer, so without one the
// bridges still end at 0 and BlackBridges is still current.
void RulesAI::DetermineRelevancy() {
    ResetRelevancy();
    BlackBridges.clear();
    for (BridgeAI* bridge : Bridges()) {
        // Compares with the computer's own colour, so the list holds white bridges when this
        // computer plays white.
        if (bridge->State == *own_)
            BlackBridges.push_back(bridge);
    }
    if (!Computer)
        return;
    SeePosition(false);
    rules::RateBridges(Index().Board(), position_, Profile(), ratings_);
    KeepRatings();
}

// Reads the bridges' ratings, runs one rule on them and writes them back, so rules called in turn
// each start from the result of the one before. The weight is the caller's: the profile's weights
// and scale play no part.
void RulesAI::RateBy(std::string_view rule, float Weight) {
    const RelevancyRule* row = rules::FindRelevancyRule(rule);
    // An unknown rule name changes nothing and reports nothing, so the names passed by the
    // functions below must match the core's table exactly.
    if (!row)
        return;
    SeePosition(false);
    SeeRatings();
    // Looked up by name on each call, because the player's profile name can change between calls.
    // Without a computer, -1 is passed in place of an island number.
    const int32_t favourite =
        Computer ? Index().Board().IslandNamed(Computer->AIProfileName) : int32_t{-1};
    row->rate(RatingContext{Index().Board(), position_, favourite}, Weight, ratings_);
    KeepRatings();
}

void RulesAI::RelevancyRuleNeighbor(float Weight) {
    RateBy("Neighbor", Weight);
}

void RulesAI::RelevancyRuleRadiation(float Weight) {
    RateBy("Radiation", Weight);
}

// Calls the core directly instead of going through RateBy, because this step needs two bridges
// besides the weight. Like RateBy, it works on the current ratings and writes them back.
void RulesAI::RelevancyRuleRadationExpand(BridgeAI* BridgeDistance2, BridgeAI* BridgeDistance1,
                                          float Weight) {
    const size_t near = Index().IndexOf(BridgeDistance2);
    // The first bridge must be in the index, or nothing is rated. The second is not tested here;
    // its index goes to the core as IndexOf returns it.
    if (near == BridgeIndex::npos)
        return;
    SeePosition(false);
    SeeRatings();
    rules::RateRadiationRing(RatingContext{Index().Board(), position_}, near,
                             Index().IndexOf(BridgeDistance1), Weight, ratings_);
    KeepRatings();
}

void RulesAI::RelevancyRuleVictory(float Weight) {
    RateBy("Victory", Weight);
}

void RulesAI::RelevancyRulePrevent(float Weight) {
    RateBy("Prevent", Weight);
}

void RulesAI::RelevancyRuleDestroy(float Weight) {
    RateBy("Destroy", Weight);
}

void RulesAI::RelevancyRuleSteal(float Weight) {
    RateBy("Steal", Weight);
}

void RulesAI::RelevancyRuleConsolidate(float Weight) {
    RateBy("Consolidate", Weight);
}

void RulesAI::RelevancyRuleCardsInPlayForIsland(float Weight) {
    RateBy("CardsInPlayForIsland", Weight);
}

void RulesAI::RelevancyRuleCheapVictory(float Weight) {
    RateBy("CheapVictory", Weight);
}

void RulesAI::RelevancyRuleNeighborCards(float Weight) {
    RateBy("NeighborCards", Weight);
}

void RulesAI::RelevancyRuleIslandPreference(float Weight) {
    RateBy("IslandPreference", Weight);
}

void RulesAI::RelevancyRuleCardsOnHandOrTable(float Weight) {
    RateBy("CardsOnHandOrTable", Weight);
}

}  // namespace pelumo
