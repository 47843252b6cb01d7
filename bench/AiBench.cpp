// How long the computer takes to think about one move on the real board in mid-game: a full
// rating pass and the choice of action, for the weakest and the strongest character; through the
// scene's computer, and in the rules core alone on the same position read into the match state.
#include <benchmark/benchmark.h>

#include <string>

#include <vector>

#include "board/BridgeAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "match/SceneMatchState.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "rules/ComputerChoice.h"
#include "rules/ComputerProfile.h"
#include "rules/ComputerView.h"
#include "rules/RelevancyRules.h"

namespace {

using namespace pelumo;

// Picks the campaign character whose object name starts with the two-digit number.
bool ChooseCharacter(HeadlessGame& game, int number) {
    const std::string prefix = (number < 10 ? "0" : "") + std::to_string(number);
    for (CharacterAI* character : game.GetEngine().GetScene().FindObjectsOfType<CharacterAI>()) {
        if (character->Object().Name().rfind(prefix, 0) == 0) {
            game.Game().DialogCampaign->Select(&character->Object(), false);
            return true;
        }
    }
    return false;
}

// A match a few turns in: both colours hold bridges around the board, the hands as dealt.
bool MidGame(HeadlessGame& game, int character, std::string& error) {
    if (!game.Build(error))
        return false;
    game.Start();
    GameAI& controller = game.Game();
    if (!controller.DialogCampaign || !ChooseCharacter(game, character)) {
        error = "no campaign character " + std::to_string(character);
        return false;
    }
    controller.DialogCampaign->Play();
    game.RunFor(20);
    Scene& scene = game.GetEngine().GetScene();
    for (const char* name : {"PELUDUDA", "JOJOKIMO", "RONISEBA", "NUFAWEPO", "LIRAZOKI"})
        scene.Find(name)->GetComponent<BridgeAI>()->ShowStick("white", true);
    for (const char* name : {"DUDARONI", "SEBAMAKO", "TAVALIRA", "SEBANUFA", "WEPOZOKI"})
        scene.Find(name)->GetComponent<BridgeAI>()->ShowStick("black", true);
    controller.CurrentPlayer = controller.PlayerOfColor("black");
    controller.OtherPlayer = controller.PlayerOfColor("white");
    return true;
}

void BM_ComputerThinks(benchmark::State& state) {
    HeadlessGame game(1);
    std::string error;
    if (!MidGame(game, static_cast<int>(state.range(0)) + 1, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    RulesAI& rules = *game.Game().Rules;
    for (auto _ : state) {
        rules.DetermineRelevancy();
        benchmark::DoNotOptimize(rules.DetermineAction());
        // The history line would grow with every pass.
        if (game.Game().HistoryText)
            game.Game().HistoryText->text.clear();
    }
}

// Profile 0 (the first character of the campaign) is the weakest, profile 11 the strongest.
BENCHMARK(BM_ComputerThinks)->Arg(0)->Arg(11)->ArgName("profile");

void BM_CoreComputerThinks(benchmark::State& state) {
    HeadlessGame game(1);
    std::string error;
    if (!MidGame(game, static_cast<int>(state.range(0)) + 1, error) || !game.Game().Board) {
        state.SkipWithError(error.empty() ? "the scene has no board layout" : error.c_str());
        return;
    }
    const rules::BoardLayout& layout = *game.Game().Board;
    rules::MatchState match;
    std::vector<std::string> problems;
    if (!ReadMatchState(game.Game(), layout, match, problems)) {
        state.SkipWithError("the position does not read into the match state");
        return;
    }
    const PlayerAI& computer = *game.Game().PlayerOfColor("black");
    rules::ComputerProfile profile;
    rules::ReadComputerActions(computer.AIProfileActions, profile);
    rules::ReadComputerRelevancies(computer.AIProfileRelevancies, profile);
    profile.favouriteIsland = computer.AIProfileName;
    const rules::ComputerBoard board = rules::ComputerBoardOf(layout);
    rules::ComputerPosition position;
    std::vector<float> ratings;
    for (auto _ : state) {
        rules::SeePosition(board, match, rules::Side::Black, position);
        rules::RateBridges(board, position, profile, ratings);
        benchmark::DoNotOptimize(rules::ChooseAction(board, position, ratings, profile, false));
    }
}

BENCHMARK(BM_CoreComputerThinks)->Arg(0)->Arg(11)->ArgName("profile");

}  // namespace
