// The names of the pause tasks that hold the match, one constant each, so that the part that
// opens a task and everything that asks about it (tests, the simulator, the autoplay) spell it
// the same way. The texts are the ones the move log and the debug overlay show.
#pragma once

#include <string>
#include <string_view>

namespace pelumo {

// The controller's own start-up.
inline const std::string kTaskStartUp = "GAMEAI:Start";
// A hand-over between the players.
inline const std::string kTaskChangeTurn = "GAME:CHANGETURN";
// The opening of the next round.
inline const std::string kTaskStartNewRound = "GAME:STARTNEWROUND";
// The playing back of a received online turn.
inline const std::string kTaskReplay = "GameAI: Replay";
// The wait before a match ends early because one side has no bridge left.
inline const std::string kTaskPrematureEnding = "GAMEAI: Preturnconditions";

// A banner's lines.
inline const std::string kTaskConverse = "MESSAGEAI:CONVERSE";
// The round's score waiting for the move that ended the round to play out and be seen.
inline const std::string kTaskScoreWaits = "DIALOGSCORE:WAITFORTHELASTMOVE";
// The way from the round-score dialog to the next round.
inline const std::string kTaskNextRound = "DIALOGSCORE:NEXTROUND";
// The campaign dialog while it is up.
inline const std::string kTaskCampaign = "DIALOGCAMPAIGNAI";

// An island taken, and an island lost to the opponent.
inline const std::string kTaskConquerIsland = "ISLANDSCONTROLLERAI:CONQUERISLAND";
inline const std::string kTaskLoseIsland = "ISLANDSCONTROLLERAI:OPPONENTLOSESISLAND";
// The bridges of a lost island being taken down.
inline const std::string kTaskRemoveBridges = "BridgesController: RemoveBridges";

// The draw pile gathering, shuffling and dealing.
inline const std::string kTaskReshuffle = "DeckAI: Reshuffle";
// A draw from the pile, and the deal of the open row.
inline const std::string kTaskOpenRowDraw = "OPENCARDS:DRAWCARD";
inline const std::string kTaskRedealOpenRow = "OPENCARDSAI: RedealOpenCards";
inline const std::string kTaskShowOpenRow = "OPENCARDSAI: Show";
// A player's draw, hand layout and discards.
inline const std::string kTaskPlayerDraw = "PLAYERAI:DRAWCARD";
inline const std::string kTaskPlayerDrawCards = "PlayerAI: DrawCards";
inline const std::string kTaskShowHand = "PLAYERAI:SHOWCARDS";
inline const std::string kTaskDiscardCard = "PlayerAI: DiscardCard";
inline const std::string kTaskDiscardSelected = "PlayerAI: DiscardSelectedCards";

// The computer's moves.
inline const std::string kTaskComputerMove = "RulesAI: MakeAIMove";
inline const std::string kTaskComputerPlayOneCard = "RulesAI: ActionRulePlayOneCard";
inline const std::string kTaskComputerPlayRandomCard = "RulesAI: ActionRulePlayRandomCard";
inline const std::string kTaskComputerDiscard = "RulesAI: ActionRuleDiscardCard";
inline const std::string kTaskComputerDrawFromDeck = "RulesAI: ActionRuleDrawCardFromDeck";
inline const std::string kTaskComputerDrawOpenCard = "RulesAI: ActionRuleDrawOpenCard";
// The master thinking about its next action, and making it.
inline const std::string kTaskMasterThinks = "MasterAI: Think";
inline const std::string kTaskMasterActs = "MasterAI: Act";

// Returns the task that a dialog's panel holds while it is open: one per dialog object.
inline std::string DialogTask(std::string_view dialogObject) {
    return "SHOWHIDEAI: " + std::string(dialogObject);
}

}  // namespace pelumo
