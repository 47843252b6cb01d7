// The computer's choice of action after a rating pass: the best one-card occupy, the best
// two-card destroy and the best card to draw, compared by the ratings of their bridges.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

namespace pelumo {

namespace {

// The tag of the computer's diagnostic lines.
const std::string kDeveloper = "AI";

bool Matches(const CardAI* card, const BridgeAI* bridge) {
    return card->CardName == bridge->Island1 || card->CardName == bridge->Island2;
}

// Cuts a rating to a whole number toward zero; ratings beyond 32 bits stop at the limit
// instead of wrapping.
int32_t Truncate(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double kLow = std::numeric_limits<int32_t>::min();
    constexpr double kHigh = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(value), kLow, kHigh));
}

size_t Neglected(const PlayerAI* computer) {
    return computer ? static_cast<size_t>(std::max(computer->AINeglect, 0)) : 0;
}

}  // namespace

void RulesAI::RankBridges(std::vector<BridgeAI*>& found, Pick pick) const {
    // A stable insertion: equal ratings keep the list order. The board has a few dozen
    // bridges, and the list's storage is kept from one move to the next.
    found.clear();
    for (BridgeAI* bridge : Bridges()) {
        if (!Picked(*bridge, pick))
            continue;
        auto place = found.end();
        while (place != found.begin() && (*(place - 1))->Relevancy < bridge->Relevancy)
            --place;
        found.insert(place, bridge);
    }
}

std::vector<BridgeAI*> RulesAI::GetBestBridgesForState(const std::string& State) const {
    std::vector<BridgeAI*> found;
    if (State == kSleep) {
        RankBridges(found, Pick::Free);
    } else if (State == *opponent_) {
        RankBridges(found, Pick::Opponents);
    } else {
        // The computer's own bridges, rated 0, in list order.
        for (BridgeAI* bridge : Bridges()) {
            if (bridge->State == State)
                found.push_back(bridge);
        }
        std::stable_sort(found.begin(), found.end(), [](const BridgeAI* a, const BridgeAI* b) {
            return a->Relevancy > b->Relevancy;
        });
    }
    return found;
}

std::vector<BridgeAI*> RulesAI::GetBestBridges() const {
    std::vector<BridgeAI*> found;
    RankBridges(found, Pick::FreeOrOpponents);
    return found;
}

CardAI* RulesAI::DetermineBestCard() {
    Cards.clear();
    if (Computer)
        CardsOf(Computer->Object(), Cards);
    RankBridges(BestBridges, Pick::Free);

    CardAI* first = nullptr;
    CardAI* second = nullptr;
    BridgeAI* target = nullptr;
    for (size_t i = Neglected(Computer); i < BestBridges.size() && !target; ++i) {
        BridgeAI* bridge = BestBridges[i];
        for (CardAI* card : Cards) {
            if (!first && Matches(card, bridge)) {
                first = card;
                target = bridge;
            } else if (target && !second && card != first && Matches(card, target)) {
                second = card;
            }
        }
    }
    if (!first)
        return nullptr;

    CardAI* chosen = first;
    if (second) {
        // Of two cards for the same bridge, spend the one whose island has less to offer
        // elsewhere; the other keeps its better bridges for later.
        const auto average = [this](const CardAI* card) {
            const BridgeIndex& index = Index();
            int32_t sum = 0;
            int32_t count = 0;
            for (size_t k : index.BridgesAt(index.SlotOf(card->CardName))) {
                const BridgeAI* bridge = index.Bridges()[k];
                if (!Picked(*bridge, Pick::Free))
                    continue;
                sum = Truncate(static_cast<float>(sum) + bridge->Relevancy);
                ++count;
            }
            return count == 0 ? 0 : sum / count;
        };
        if (average(second) < average(first))
            chosen = second;
    }
    BridgeCandidate0 = target;
    CardCandidate0 = chosen;
    return chosen;
}

std::pair<CardAI*, CardAI*> RulesAI::DetermineBestTwoCards() {
    Cards.clear();
    if (Computer)
        CardsOf(Computer->Object(), Cards);
    RankBridges(BestBridges, Pick::Opponents);
    const PlayerAI* opponent = Game ? Game->OtherPlayer : nullptr;
    std::vector<CardAI*>& opponentCards = scratchOpponentCards_;
    opponentCards.clear();
    if (opponent)
        CardsOf(opponent->Object(), opponentCards);

    for (size_t i = Neglected(Computer); i < BestBridges.size(); ++i) {
        BridgeAI* bridge = BestBridges[i];
        CardAI* first = nullptr;
        CardAI* second = nullptr;
        for (CardAI* card : Cards) {
            if (!Matches(card, bridge))
                continue;
            if (!first) {
                first = card;
                continue;
            }
            second = card;
            // The computer peeks at the opponent's hand: a destroyed bridge that white can
            // rebuild at once is only worth it with a card to spare for the island.
            const bool opponentCanAnswer =
                std::any_of(opponentCards.begin(), opponentCards.end(),
                            [bridge](const CardAI* c) { return Matches(c, bridge); });
            const bool spareCard = std::any_of(Cards.begin(), Cards.end(), [&](const CardAI* c) {
                return c != first && c != second && Matches(c, bridge);
            });
            if (!opponentCanAnswer || spareCard) {
                BridgeCandidate1 = bridge;
                return {first, second};
            }
            first = nullptr;
            second = nullptr;
        }
    }
    return {nullptr, nullptr};
}

CardAI* RulesAI::DetermineBestCardToDraw() {
    RankBridges(BestBridges, Pick::FreeOrOpponents);
    if (BestBridges.empty() || !Game || !Game->OpenCards)
        return nullptr;

    // The computer also sees the top of the draw pile: it joins the open row for this look
    // only. Local values are kept both ways so that the card comes back exactly where it lay.
    CardAI* top = Game->Deck ? Game->Deck->DrawCard() : nullptr;
    if (top)
        top->Object().SetParent(&Game->OpenCards->Object(), false);

    CardAI* answer = nullptr;
    if (Computer && Computer->NrOfCards() <= 4) {
        scratchCards_.clear();
        CardsOf(Game->OpenCards->Object(), scratchCards_);
        for (BridgeAI* bridge : BestBridges) {
            for (CardAI* card : scratchCards_) {
                if (Matches(card, bridge)) {
                    answer = card;
                    BridgeCandidate1 = bridge;
                    break;
                }
            }
            if (answer)
                break;
        }
    }

    if (top)
        top->Object().SetParent(&Game->Deck->Object(), false);
    return answer;
}

ActionType RulesAI::DetermineAction() {
    CardAI* card = DetermineBestCard();
    const int32_t r1 = card && BridgeCandidate0 ? Truncate(BridgeCandidate0->Relevancy) : 0;

    const std::pair<CardAI*, CardAI*> pair = DetermineBestTwoCards();
    BridgeAI* destroyTarget = pair.first ? BridgeCandidate1 : nullptr;
    const int32_t r2 = destroyTarget ? Truncate(destroyTarget->Relevancy) : 0;

    CardAI* drawn = DetermineBestCardToDraw();
    int32_t r3 = drawn && BridgeCandidate1 ? Truncate(BridgeCandidate1->Relevancy) : 0;
    const int32_t n = Computer ? Computer->NrOfCards() : 0;
    const int32_t patience = Computer ? Computer->AIPatience : 0;
    // A small hand makes drawing more attractive, but never enough to beat a better move by
    // more than a factor just under two.
    if (r3 != 0 && n < patience && r3 < r1 && r3 < r2 && !ActionDone) {
        const float c = 2.0f - static_cast<float>(n + 1) / static_cast<float>(patience);
        if (c > 1.0f) {
            if (Log::DeveloperEnabled())
                Game->Log("adding multiplier", kDeveloper);
            r3 = Truncate(static_cast<double>(static_cast<float>(r3) * c));
        }
    }

    const int32_t best = std::max({r1, r2, r3});
    if (Log::DeveloperEnabled()) {
        Game->Log("Relevancies: " + std::to_string(r1) + " : " + std::to_string(r2) + " : " +
                      std::to_string(r3),
                  kDeveloper);
    }
    if (best <= 0)
        return ActionType::DrawOpenCard;

    const std::string who = Computer ? Computer->ProfileName : std::string();
    if (r1 == best) {
        Game->ShowShortMessage(who + " " + Game->Localize(kTextPlays) + " " + card->CardName +
                               " > " + BridgeName(BridgeCandidate0->Object().Name()));
        return ActionType::PlayOneCard;
    }
    if (r2 == best) {
        Game->ShowShortMessage(who + " " + Game->Localize(kTextDestroysBridge) + " " +
                               BridgeName(destroyTarget->Object().Name()));
        return ActionType::PlayTwoCards;
    }
    Game->ShowShortMessage(who + " " + Game->Localize(kTextDrawsCard) + " " + drawn->CardName);
    return drawn->CardStatus == kStatusDeck ? ActionType::DrawCardFromDeck
                                            : ActionType::DrawOpenCard;
}

}  // namespace pelumo
