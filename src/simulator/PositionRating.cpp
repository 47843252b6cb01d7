// Rating a saved position as the computer's next move would.
#include "simulator/PositionRating.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "cards/CardAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "state/GameStateManagerAI.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {
// Loads a saved text into a game, has the rules rate the bridges and choose a move for the black
// player, and builds the answer as JSON by joining strings. The steps depend on their order: load,
// look up the computer player, clear old bridge candidates, rate, choose, then read the candidates
// from the rules object. Failures on the way return early with the file name and an error. The
// game passed in keeps the loaded position and the computer player afterwards.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    // Reading bytes as unsigned keeps those from 0x80 up out of the control-character branch, so
    // UTF-8 text passes through unchanged.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

const char* ActionName(ActionType action) {
    switch (action) {
        case ActionType::PlayOneCard:
            return "PlayOneCard";
        case ActionType::PlayTwoCards:
            return "PlayTwoCards";
        case ActionType::PlayRandomCard:
            return "PlayRandomCard";
        case ActionType::DiscardCard:
            return "DiscardCard";
        case ActionType::PassTurn:
            return "PassTurn";
        case ActionType::DrawOpenCard:
            return "DrawOpenCard";
        case ActionType::DrawCardFromDeck:
            return "DrawCardFromDeck";
    }
    return "";
}

std::string CardList(const std::vector<CardAI*>& cards) {
    std::string out = "[";
    for (size_t i = 0; i < cards.size(); ++i)
        out += (i ? "," : "") + Quoted(cards[i]->Object().Name());
    return out + "]";
}
}  // namespace

std::string RatePosition(HeadlessGame& game, const std::string& name, const std::string& text) {
    GameAI& g = game.Game();
    // The object stays open here, and each return below adds its own closing brace.
    const std::string file = "{\"file\":" + Quoted(name);
    GameStateManagerAI* manager = g.GameStateManager;
    if (!manager || !g.Rules)
        return file + ",\"error\":\"the game has no saved-state manager\"}";
    manager->IssueSlot = text;
    const bool loaded = manager->Load();
    // Cleared before the result is checked, so a failed load leaves no text behind either.
    manager->IssueSlot.clear();
    if (!loaded)
        return file + ",\"error\":\"the text does not load\"}";
    RulesAI& rules = *g.Rules;
    rules.Computer = g.PlayerOfColor(kBlack);
    if (!rules.Computer)
        return file + ",\"error\":\"there is no computer player\"}";
    // Without this, a bridge chosen for an earlier position could be reported for this one.
    rules.BridgeCandidate0 = rules.BridgeCandidate1 = rules.BridgeCandidate2 = nullptr;
    rules.DetermineRelevancy();
    std::string out =
        file + ",\"toMove\":" + Quoted(g.CurrentPlayer ? g.CurrentPlayer->Color : std::string()) +
        ",\"relevancy\":{";
    bool first = true;
    for (BridgeAI* bridge : g.BridgesController->Bridges()) {
        out += (first ? "" : ",") + Quoted(bridge->Object().Name()) + ":" +
               FloatText(bridge->Relevancy);
        first = false;
    }
    out += "}";
    const ActionType action = rules.DetermineAction();
    std::vector<CardAI*> cards;
    BridgeAI* bridge = nullptr;
    switch (action) {
        case ActionType::PlayOneCard:
            if (rules.CardCandidate0)
                cards.push_back(rules.CardCandidate0);
            bridge = rules.BridgeCandidate0;
            break;
        case ActionType::PlayTwoCards: {
            // The destroy chooses its pair again when it is carried out; so does the rating.
            auto [a, b] = rules.DetermineBestTwoCards();
            // The pair counts only when both cards exist; otherwise the list stays empty and
            // prints as [].
            if (a && b)
                cards = {a, b};
            bridge = rules.BridgeCandidate1;
            break;
        }
        case ActionType::DrawOpenCard:
        case ActionType::DrawCardFromDeck:
            if (CardAI* drawn = rules.DetermineBestCardToDraw()) {
                cards.push_back(drawn);
                bridge = rules.BridgeCandidate1;
            } else if (g.OpenCards && g.OpenCards->Card(0)) {
                cards.push_back(g.OpenCards->Card(0));
            }
            break;
        // Discarding, passing and playing a random card report no cards and a null bridge.
        default:
            break;
    }
    out += ",\"action\":" + Quoted(ActionName(action)) + ",\"cards\":" + CardList(cards) +
           ",\"bridge\":" + (bridge ? Quoted(bridge->Object().Name()) : std::string("null")) + "}";
    return out;
}

}  // namespace pelumo
