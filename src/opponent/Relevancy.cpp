// The computer's rating of every bridge before each of its moves: twelve rules that each add
// a weight to the bridges they select, weighted by the character's relevancy profile.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "ui/DialogDebugAI.h"

namespace pelumo {

namespace {

// The profile positions that carry a rule's weight; the twelfth is never read.
constexpr size_t kWeightedRules = 11;
// Every character gives cards in hand or on the table the same weight.
constexpr float kCardsOnHandOrTableWeight = 4;

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Reads a whole decimal number in 32-bit range; anything else is unreadable.
bool ReadWhole(std::string_view text, int32_t& value) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        items.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos)
            return items;
        start = comma + 1;
    }
}

bool Names(const std::vector<std::string>& names, const std::string& island) {
    for (const std::string& name : names) {
        if (name == island)
            return true;
    }
    return false;
}

}  // namespace

std::vector<float> RulesAI::ParseRelevancyProfile(const std::string& profile) {
    const std::vector<std::string_view> items = SplitAtCommas(profile);
    std::vector<float> weights(kWeightedRules, 0.0f);
    bool damaged = false;
    for (size_t i = 0; i < kWeightedRules; ++i) {
        int32_t value = 0;
        if (i < items.size() && ReadWhole(items[i], value))
            weights[i] = static_cast<float>(value);
        else
            damaged = true;
    }
    // A damaged profile still leaves a computer that plays; it only ignores the lost weights.
    if (damaged)
        Log::Warn("Relevancy profile \"" + profile +
                  "\" does not hold eleven whole numbers; the unreadable weights count as 0");
    return weights;
}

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
    BlackBridges = GetOccupiedBridges(kBlack);
    if (!Computer)
        return;
    const std::vector<float> w = ParseRelevancyProfile(Computer->AIProfileRelevancies);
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

void RulesAI::RelevancyRuleNeighbor(float Weight) {
    for (const BridgeAI* black : BlackBridges) {
        for (const std::string* island : {&black->Island1, &black->Island2}) {
            for (BridgeAI* bridge : GetBridgesForIsland(*island)) {
                if (bridge->State == kSleep)
                    bridge->UpdateRelevancy(Weight);
            }
        }
    }
}

void RulesAI::RelevancyRuleRadiation(float Weight) {
    for (BridgeAI* black : BlackBridges) {
        for (const std::string* island : {&black->Island1, &black->Island2}) {
            for (BridgeAI* next : GetBridgesForIsland(*island))
                RelevancyRuleRadationExpand(next, black, Weight);
        }
    }
}

void RulesAI::RelevancyRuleRadationExpand(BridgeAI* BridgeDistance2, BridgeAI* BridgeDistance1,
                                          float Weight) {
    // The nearer bridge is met again at both of its own islands, which is why bridges next to
    // black ones weigh twice as much as the ring beyond them.
    for (const std::string* island : {&BridgeDistance2->Island1, &BridgeDistance2->Island2}) {
        for (BridgeAI* bridge : GetBridgesForIsland(*island)) {
            if (bridge->Object().Name() == BridgeDistance1->Object().Name())
                continue;
            if (bridge->State == kSleep || bridge->State == kWhite)
                bridge->UpdateRelevancy(Weight);
        }
    }
}

void RulesAI::RelevancyRuleVictory(float Weight) {
    if (!Game || !Game->IslandsController)
        return;
    for (const IslandAI* island : Game->IslandsController->IslandsAI) {
        if (island->State != kNeutral || island->NrBridgesBlack + 1 < island->NrFreeBridges)
            continue;
        for (BridgeAI* bridge : GetBridgesForCard(island->Name))
            bridge->UpdateRelevancy(Weight);
    }
}

void RulesAI::RelevancyRulePrevent(float Weight) {
    if (!Game || !Game->IslandsController)
        return;
    for (const IslandAI* island : Game->IslandsController->IslandsAI) {
        if (island->State != kNeutral || island->NrBridgesWhite + 1 < island->NrFreeBridges)
            continue;
        for (BridgeAI* bridge : GetBridgesForCard(island->Name))
            bridge->UpdateRelevancy(Weight);
    }
}

void RulesAI::RelevancyRuleDestroy(float Weight) {
    if (!Game || !Game->IslandsController)
        return;
    for (const IslandAI* island : Game->IslandsController->IslandsAI) {
        if (island->State != kNeutral || island->NrBridgesBlack + 1 < island->NrFreeBridges ||
            island->NrBridgesWhite < 1)
            continue;
        for (BridgeAI* bridge : GetBridgesForCard(island->Name))
            bridge->UpdateRelevancy(Weight);
    }
}

void RulesAI::RelevancyRuleSteal(float Weight) {
    if (!Game || !Game->IslandsController)
        return;
    for (const IslandAI* island : Game->IslandsController->IslandsAI) {
        // One white bridge less and white no longer holds more than half.
        if (island->State != kWhite || island->NrBridgesWhite - 1 > island->NrTotalBridges / 2)
            continue;
        for (BridgeAI* bridge : GetBridgesForIsland(island->Name)) {
            if (bridge->State == kWhite)
                bridge->UpdateRelevancy(Weight);
        }
    }
}

void RulesAI::RelevancyRuleConsolidate(float Weight) {
    if (!Game || !Game->IslandsController)
        return;
    for (const IslandAI* island : Game->IslandsController->IslandsAI) {
        if (island->State != kBlack)
            continue;
        for (BridgeAI* bridge : GetBridgesForCard(island->Name))
            bridge->UpdateRelevancy(Weight);
    }
}

void RulesAI::RelevancyRuleCardsInPlayForIsland(float Weight) {
    if (!Game || !Game->IslandsController)
        return;
    for (const IslandAI* island : Game->IslandsController->IslandsAI) {
        const float weight = static_cast<float>(island->CardsInPlayForIsland) * Weight;
        for (BridgeAI* bridge : GetBridgesForIsland(island->Name))
            bridge->UpdateRelevancy(weight);
    }
}

void RulesAI::RelevancyRuleCheapVictory(float Weight) {
    if (!Game || !Game->IslandsController)
        return;
    for (const IslandAI* island : Game->IslandsController->IslandsAI) {
        if (island->NrTotalBridges != 3)
            continue;
        for (BridgeAI* bridge : GetBridgesForIsland(island->Name))
            bridge->UpdateRelevancy(Weight);
    }
}

void RulesAI::RelevancyRuleNeighborCards(float Weight) {
    std::vector<std::string> reachable;
    if (Computer) {
        for (const CardAI* card : Computer->Cards())
            reachable.push_back(card->CardName);
    }
    if (Game && Game->OpenCards) {
        for (int i = 0; i < Game->OpenCards->NrOpenCards(); ++i) {
            if (const CardAI* card = Game->OpenCards->Card(i))
                reachable.push_back(card->CardName);
        }
    }
    for (BridgeAI* bridge : Bridges()) {
        if (Names(reachable, bridge->Island1) && Names(reachable, bridge->Island2))
            bridge->UpdateRelevancy(Weight);
    }
}

void RulesAI::RelevancyRuleIslandPreference(float Weight) {
    if (!Computer)
        return;
    const std::string& favourite = Computer->AIProfileName;
    for (BridgeAI* bridge : Bridges()) {
        if (bridge->Island1 == favourite || bridge->Island2 == favourite)
            bridge->UpdateRelevancy(Weight);
    }
}

void RulesAI::RelevancyRuleCardsOnHandOrTable(float Weight) {
    std::vector<const CardAI*> cards;
    if (Computer) {
        for (const CardAI* card : Computer->Cards())
            cards.push_back(card);
    }
    if (Game && Game->OpenCards) {
        for (int i = 0; i < Game->OpenCards->NrOpenCards(); ++i) {
            if (const CardAI* card = Game->OpenCards->Card(i))
                cards.push_back(card);
        }
    }
    for (const CardAI* card : cards) {
        for (BridgeAI* bridge : GetAllBridgesForCard(card->CardName))
            bridge->UpdateRelevancy(Weight);
    }
}

}  // namespace pelumo
