// The summary of a table.
#include "TableSummary.h"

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

// Walks the scene and the controller and writes one line per aspect of the match, so that two
// tables can be compared as plain strings. Bridges and islands keep the order in which the scene
// returns them, so equal tables give equal text only if that order matches too.
std::string TableSummary(GameAI& game) {
    Scene& scene = game.GetScene();
    std::ostringstream out;
    // CurrentPlayer may be null, and the text then names "nobody".
    out << "round " << game.CurrentRound << ", to move "
        << (game.CurrentPlayer ? game.CurrentPlayer->Color : "nobody") << "\n";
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
    // A selected card gets a "*", so tables that differ only in selection differ in text.
    auto names = [](GameObject& holder) {
        std::vector<std::string> cards;
        for (CardAI* card : CardsOf(holder))
            cards.push_back(card->Object().Name() + (card->Selected ? "*" : ""));
        // Sorting drops the holder's own order: cards kept as 07ZOKI, 01PELU read "01PELU 07ZOKI
        // ".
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
        // An absent pile leaves out its line, while an empty one still prints its name.
        if (GameObject* o = scene.Find(pile))
            out << pile << ": " << names(*o) << "\n";
    }
    for (int round = 1; round <= 3; ++round) {
        // ResultsController must be set; a round without a record is skipped.
        if (ResultAI* result = game.ResultsController->Result(round))
            out << "round " << round << " " << result->ScorePlayerWhite << ":"
                << result->ScorePlayerBlack << " total " << result->TotalScorePlayerWhite << ":"
                << result->TotalScorePlayerBlack << "\n";
    }
    return out.str();
}

}  // namespace pelumo::test
