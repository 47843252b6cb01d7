// Watching the table after the end of a match.
#include "simulator/AfterTheMatch.h"

#include "autoplay/DialogWatch.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Scene.h"

namespace pelumo {

namespace {
// The task that the campaign dialog holds while it is up.
const char* const kCampaignTask = "DIALOGCAMPAIGNAI";

// Where the finished match stands: whose turn, the round, every card's place and every bridge's
// and island's holder.
std::string Standing(GameAI& game) {
    // The result is a plain text meant for comparing, so two calls give equal text only when
    // round, mover, card places and statuses, and holders all agree. A missing current player is
    // written as "nobody", so losing or gaining one also shows as a difference.
    std::string s = "round " + std::to_string(game.CurrentRound) + ", to move " +
                    (game.CurrentPlayer ? game.CurrentPlayer->Color : "nobody") + ";";
    for (GameObject* o : game.GetScene().FindAllWithTag("Card")) {
        auto* card = o->GetComponent<CardAI>();
        // A card without a parent leaves the place empty, as in "name@/status", instead of
        // following a null pointer.
        s += " " + o->Name() + "@" + (o->Parent() ? o->Parent()->Name() : "") + "/" +
             (card ? card->CardStatus : "");
    }
    for (BridgeAI* bridge : game.BridgesController->Bridges())
        s += " " + bridge->Object().Name() + "=" + bridge->State;
    for (IslandAI* island : game.IslandsController->IslandsAI)
        s += " " + island->Name + "=" + island->State;
    return s;
}

// Each name is added with a space before it, so the caller can append the result straight after
// "by"; an empty result means that no task but the campaign's is held.
std::string OpenTasks(const GameAI& game) {
    std::string open;
    for (const auto& [task, count] : game.Tasks) {
        if (task != kCampaignTask)
            open += " '" + task + "'";
    }
    return open;
}
}  // namespace

std::vector<std::string> WatchAfterTheMatch(HeadlessGame& headless, double seconds) {
    std::vector<std::string> found;
    GameAI& game = headless.Game();
    Engine& engine = headless.GetEngine();
    WatchedDialog score = WatchDialog(engine.GetScene(), "DialogScore");
    WatchedDialog end = WatchDialog(engine.GetScene(), "DialogEndGame");
    // Taken before the clock runs on, since the closing comparison needs the state the match ended
    // in.
    const std::string ended = Standing(game);
    const double until = engine.Time() + seconds;
    bool dialogBack = false;
    while (engine.Time() < until && !dialogBack) {
        // Time advances in slices of at most 0.5 s, so the dialogs are looked at between slices;
        // the minimum keeps the last slice from passing the end. From 100.0 with 1.2 seconds, the
        // targets are 100.5, 101.0 and 101.2.
        engine.RunUntil(std::min(until, engine.Time() + 0.5), 0.5);
        if (score.Shown()) {
            found.push_back("the round-score dialog opened after the end of the match");
            dialogBack = true;
        }
        if (end.Shown()) {
            found.push_back("the end-of-match dialog opened again after its button");
            dialogBack = true;
        }
    }
    if (std::string open = OpenTasks(game); !open.empty())
        found.push_back("the finished match still holds the game by" + open);
    // Runs after an early stop too, so a returning dialog and a changed table can both be
    // reported. MatchDriver::Fail keeps just the first line it gets, which makes the dialog lines
    // take precedence.
    if (Standing(game) != ended)
        found.push_back("the finished match moved on after its end");
    return found;
}

}  // namespace pelumo
