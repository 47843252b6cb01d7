// The devices of an online match in tests.
#include "OnlineDevice.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Scene.h"

namespace pelumo::test {

// Joins two headless games into one match without a network. BeginMatch puts the match into both
// devices' services and opens it on the first, DeliverLastTurn carries the bytes of the newest
// recorded turn across, and Board writes a table as text so that two devices can be compared as
// strings. Work on a game goes through its Call, and a turn must have been sent before it can be
// delivered.
void BeginMatch(OnlineDevice& first, OnlineDevice& second) {
    OnlineMatch match;
    match.id = "match-1";
    match.participants = {first.id, second.id};
    match.currentParticipant = first.id;
    match.status = "it is your turn";
    second.Services().current = match;
    // The second device holds the same match with only the status changed. Nothing is opened on
    // it, so it enters the match with the first turn it receives.
    second.Services().current->status = "waiting for turn";
    first.game.Call([&] { first.Services().OpenMatch(match, true); });
}

void DeliverLastTurn(OnlineDevice& sender, OnlineDevice& receiver) {
    ASSERT_FALSE(sender.Services().turns.empty()) << sender.id << " has sent no turn";
    const std::vector<unsigned char> data = sender.Services().turns.back().data;
    receiver.game.Call([&] { receiver.Services().ReceiveTurn(data); });
}

std::string Board(GameAI& game) {
    Scene& scene = game.GetScene();
    std::ostringstream out;
    out << "round " << game.CurrentRound << ", to move "
        << (game.CurrentPlayer ? game.CurrentPlayer->Color : "nobody") << "\n";
    // The objects are written in the order the scene returns them, so two boards are equal only if
    // both scenes list them alike.
    for (GameObject* o : scene.FindAllWithTag("Bridge")) {
        if (auto* bridge = o->GetComponent<BridgeAI>())
            out << o->Name() << "=" << bridge->State << " ";
    }
    out << "\n";
    for (GameObject* o : scene.FindAllWithTag("Island")) {
        if (auto* island = o->GetComponent<IslandAI>())
            out << o->Name() << "=" << island->State << " ";
    }
    out << "\n";
    // A selected card is marked with a star, so a card left selected on one device makes the
    // boards differ.
    auto names = [](GameObject& holder) {
        std::vector<std::string> cards;
        for (CardAI* card : CardsOf(holder))
            cards.push_back(card->Object().Name() + (card->Selected ? "*" : ""));
        std::sort(cards.begin(), cards.end());
        std::string text;
        for (const std::string& name : cards)
            text += name + " ";
        return text;
    };
    for (const char* color : {"white", "black"}) {
        if (PlayerAI* player = game.PlayerOfColor(color))
            out << color << " holds " << names(player->Object())
                << (player->MadeFinalMove ? "(final move made)" : "") << "\n";
    }
    for (const char* pile : {"OpenCards", "Deck", "Discarded"}) {
        if (GameObject* o = scene.Find(pile))
            out << pile << ": " << names(*o) << "\n";
    }
    // A round without a result is left out, so a result present on only one device shows as a
    // difference.
    for (int round = 1; round <= 3; ++round) {
        if (ResultAI* result = game.ResultsController->Result(round))
            out << "round " << round << " " << result->ScorePlayerWhite << ":"
                << result->ScorePlayerBlack << " total " << result->TotalScorePlayerWhite << ":"
                << result->TotalScorePlayerBlack << "\n";
    }
    return out.str();
}

}  // namespace pelumo::test
