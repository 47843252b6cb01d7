// The computer's choice of action after a rating pass, made by the rules core from the scene's
// position and the bridges' ratings: the best one-card occupy, the best two-card destroy and the
// best card to draw. This side keeps the chosen cards and bridges in the candidates that the
// actions carry out, and writes the move on the history line.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "match/TextKeys.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "rules/ComputerChoice.h"
#include "rules/ComputerTurn.h"
#include "rules/ComputerView.h"

namespace pelumo {

using rules::ComputerChoice;
using rules::ComputerProfile;
using rules::DrawMove;
using rules::OneCardMove;
using rules::RankedBridges;
using rules::TwoCardMove;

namespace {

// The tag of the computer's diagnostic lines.
const std::string kDeveloper = "AI";

int32_t Neglect(const PlayerAI* computer) {
    return computer ? computer->AINeglect : 0;
}

}  // namespace

std::vector<CardAI*> RulesAI::HandCards() const {
    std::vector<CardAI*> cards;
    if (Computer)
        CardsOf(Computer->Object(), cards);
    return cards;
}

void RulesAI::KeepRanking(RankedBridges kind, std::vector<BridgeAI*>& found) {
    rules::RankBridges(position_, ratings_, kind, ranking_);
    found.clear();
    for (size_t k : ranking_)
        found.push_back(Bridges()[k]);
}

std::vector<BridgeAI*> RulesAI::GetBestBridgesForState(const std::string& State) const {
    std::vector<BridgeAI*> found;
    for (BridgeAI* bridge : Bridges()) {
        if (bridge->State == State)
            found.push_back(bridge);
    }
    std::stable_sort(found.begin(), found.end(), [](const BridgeAI* a, const BridgeAI* b) {
        return a->Relevancy > b->Relevancy;
    });
    return found;
}

std::vector<BridgeAI*> RulesAI::GetBestBridges() const {
    std::vector<BridgeAI*> found;
    for (BridgeAI* bridge : Bridges()) {
        if (Picked(*bridge, Pick::FreeOrOpponents))
            found.push_back(bridge);
    }
    std::stable_sort(found.begin(), found.end(), [](const BridgeAI* a, const BridgeAI* b) {
        return a->Relevancy > b->Relevancy;
    });
    return found;
}

void RulesAI::KeepOneCard(const OneCardMove& move) {
    BridgeCandidate0 = Bridges()[move.bridge];
    CardCandidate0 = SeenCardAt(position_.hand[move.card]);
}

void RulesAI::LookAtPileTop() {
    // The computer's look at the top of the draw pile has always lifted the card into the open
    // row and laid it back, last among the pile's members; the pile's saved order follows that.
    if (CardAI* top = Game->Deck ? Game->Deck->DrawCard() : nullptr) {
        top->Object().SetParent(&Game->OpenCards->Object(), false);
        top->Object().SetParent(&Game->Deck->Object(), false);
        rules::WeighNextCard(Game->State);
    }
}

CardAI* RulesAI::DrawnCard(const DrawMove& move) const {
    return SeenCardAt(move.fromPile ? *position_.pileTop : position_.openRow[move.card]);
}

CardAI* RulesAI::DetermineBestCard() {
    SeePosition(false);
    SeeRatings();
    Cards = HandCards();
    KeepRanking(RankedBridges::Free, BestBridges);
    const std::optional<OneCardMove> move =
        rules::BestOneCard(Index().Board(), position_, ratings_, Neglect(Computer));
    if (!move)
        return nullptr;
    KeepOneCard(*move);
    return CardCandidate0;
}

std::pair<CardAI*, CardAI*> RulesAI::DetermineBestTwoCards() {
    SeePosition(false);
    SeeRatings();
    Cards = HandCards();
    KeepRanking(RankedBridges::Opponents, BestBridges);
    const std::optional<TwoCardMove> move =
        rules::BestTwoCards(Index().Board(), position_, ratings_, Neglect(Computer));
    if (!move)
        return {nullptr, nullptr};
    BridgeCandidate1 = Bridges()[move->bridge];
    return {SeenCardAt(position_.hand[move->first]), SeenCardAt(position_.hand[move->second])};
}

CardAI* RulesAI::DetermineBestCardToDraw() {
    SeePosition(true);
    SeeRatings();
    KeepRanking(RankedBridges::FreeOrOpponents, BestBridges);
    if (BestBridges.empty() || !Game || !Game->OpenCards)
        return nullptr;
    LookAtPileTop();
    const std::optional<DrawMove> move =
        rules::BestCardToDraw(Index().Board(), position_, ratings_);
    if (!move)
        return nullptr;
    BridgeCandidate1 = Bridges()[move->bridge];
    return DrawnCard(*move);
}

ActionType RulesAI::DetermineAction() {
    SeePosition(true);
    SeeRatings();
    static const ComputerProfile kNoProfile;
    const ComputerProfile& profile = Computer ? Profile() : kNoProfile;
    const ComputerChoice choice =
        rules::ChooseAction(Index().Board(), position_, ratings_, profile, ActionDone);

    // What the three searches leave behind, as they leave it when asked one by one: the hand
    // and the last ranking, the one-card candidates, and the destroy's bridge or, after it, the
    // bridge the card to draw is wanted for.
    Cards = HandCards();
    KeepRanking(RankedBridges::FreeOrOpponents, BestBridges);
    if (choice.oneCard)
        KeepOneCard(*choice.oneCard);
    if (choice.twoCards)
        BridgeCandidate1 = Bridges()[choice.twoCards->bridge];
    if (!BestBridges.empty() && Game && Game->OpenCards) {
        LookAtPileTop();
        if (choice.draw)
            BridgeCandidate1 = Bridges()[choice.draw->bridge];
    }

    if (choice.drawBonus && Log::DeveloperEnabled())
        Game->Log("adding multiplier", kDeveloper);
    if (Log::DeveloperEnabled()) {
        Game->Log("Relevancies: " + std::to_string(choice.oneCardRating) + " : " +
                      std::to_string(choice.twoCardRating) + " : " +
                      std::to_string(choice.drawRating),
                  kDeveloper);
    }
    ShowChoice(choice);
    return choice.action;
}

void RulesAI::ShowChoice(const ComputerChoice& choice) {
    const std::string who = Computer ? Computer->ProfileName : std::string();
    const int32_t best = std::max({choice.oneCardRating, choice.twoCardRating, choice.drawRating});
    if (best <= 0)
        return;
    switch (choice.action) {
        case ActionType::PlayOneCard:
            Game->ShowShortMessage(who + " " + Game->Localize(kTextPlays) + " " +
                                   CardCandidate0->CardName + " > " +
                                   BridgeName(BridgeCandidate0->Object().Name()));
            return;
        case ActionType::PlayTwoCards:
            Game->ShowShortMessage(who + " " + Game->Localize(kTextDestroysBridge) + " " +
                                   BridgeName(Bridges()[choice.twoCards->bridge]->Object().Name()));
            return;
        default:
            Game->ShowShortMessage(who + " " + Game->Localize(kTextDrawsCard) + " " +
                                   DrawnCard(*choice.draw)->CardName);
            return;
    }
}

}  // namespace pelumo
