// The rule checks after a move and the bridge and hand queries, on a hand-built board and on the
// shipped one.
#include <gtest/gtest.h>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/GameFixture.h"
#include "support/HandBuiltBoard.h"
#include "ui/DialogEndGameAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// Turns bridges into their names in the same order, so a comparison checks the order too and a
// failure prints readable text.
std::vector<std::string> Names(const std::vector<BridgeAI*>& bridges) {
    std::vector<std::string> names;
    for (const BridgeAI* b : bridges)
        names.push_back(b->Object().Name());
    return names;
}

using Names_ = std::vector<std::string>;

// PELU with four bridges, QUAR and RENO joined to it and to each other.
SmallBoard Board() {
    // PELU and RENO end three bridges each, QUAR and SALT two. More than half therefore means two
    // bridges at all four islands, which for QUAR and SALT is both of them.
    return SmallBoard(
        {"PELU", "QUAR", "RENO", "SALT"},
        {{"PELU", "QUAR"}, {"PELU", "RENO"}, {"QUAR", "RENO"}, {"PELU", "SALT"}, {"RENO", "SALT"}});
}

TEST(RuleChecks, BridgeQueriesKeepListOrderAndFilterByState) {
    SmallBoard board = Board();
    // Two white, one black and two left free give each query something to keep and something to
    // leave out.
    board.Occupy("PELUQUAR", "white");
    board.Occupy("PELURENO", "black");
    board.Occupy("RENOSALT", "white");
    RulesAI& rules = *board.rules;
    EXPECT_EQ(Names(rules.Bridges()),
              (Names_{"PELUQUAR", "PELURENO", "QUARRENO", "PELUSALT", "RENOSALT"}));
    EXPECT_EQ(Names(rules.GetOccupiedBridges("white")), (Names_{"PELUQUAR", "RENOSALT"}));
    EXPECT_EQ(Names(rules.GetOccupiedBridges("black")), (Names_{"PELURENO"}));
    // A free bridge is in the state "sleep", so the query by colour also finds the free ones.
    EXPECT_EQ(Names(rules.GetOccupiedBridges("sleep")), (Names_{"QUARRENO", "PELUSALT"}));
    // One card can occupy only free bridges.
    EXPECT_EQ(Names(rules.GetBridgesForCard("PELU")), (Names_{"PELUSALT"}));
    EXPECT_EQ(Names(rules.GetBridgesForCard("RENO")), (Names_{"QUARRENO"}));
    // The computer's view: free or white, never its own black bridges.
    EXPECT_EQ(Names(rules.GetAllBridgesForCard("PELU")), (Names_{"PELUQUAR", "PELUSALT"}));
    // PELURENO is black and drops out; the white RENOSALT stays, although GetBridgesForCard leaves
    // it out for the same card.
    EXPECT_EQ(Names(rules.GetAllBridgesForCard("RENO")), (Names_{"QUARRENO", "RENOSALT"}));
    EXPECT_EQ(Names(rules.GetBridgesForIsland("RENO")), Names(rules.GetAllBridgesForCard("RENO")));
    // No island here has this name, and the answer is an empty list.
    EXPECT_TRUE(rules.GetBridgesForCard("ZOKI").empty());
}

TEST(RuleChecks, BridgeNameSplitsTheTwoIslands) {
    SmallBoard board = Board();
    EXPECT_EQ(board.rules->BridgeName("AAAABBBB"), "AAAA-BBBB");
    // There is no such bridge on this board: the split works on the text alone, after the fourth
    // letter.
    EXPECT_EQ(board.rules->BridgeName("PELUDUDA"), "PELU-DUDA");
}

// Follows one hand through four stages: empty, playable, blocked, and playable again with a second
// card.
TEST(RuleChecks, CannotPlayACardWhenNoCardNamesAnIslandOfAFreeBridge) {
    SmallBoard board = Board();
    EXPECT_TRUE(board.rules->CannotPlayACard(board.white));  // empty hand
    board.GiveCard(*board.white, "QUAR");
    EXPECT_FALSE(board.rules->CannotPlayACard(board.white));
    // QUAR has just two bridges. One goes to each colour, so the card is blocked by white's own
    // bridge as much as by black's.
    board.Occupy("PELUQUAR", "black");
    board.Occupy("QUARRENO", "white");
    EXPECT_TRUE(board.rules->CannotPlayACard(board.white));
    // Both SALT bridges are still free, and one playable card is enough even though the QUAR card
    // stays blocked.
    board.GiveCard(*board.white, "SALT");
    EXPECT_FALSE(board.rules->CannotPlayACard(board.white));
}

// Goes from one white bridge of three at PELU to two, with the rule checks run as part of the
// play.
TEST(RuleChecks, APlayThatGainsAMajorityStartsOneConquest) {
    SmallBoard board = Board();
    board.Play("PELUQUAR", "white");
    EXPECT_EQ(board.Island("PELU").State, "neutral");  // one of three
    EXPECT_EQ(board.game->Tasks.count(kTaskConquerIsland), 0u);
    EXPECT_TRUE(board.rules->RuleCheckConqueredIslands().empty());
    // Two of three is more than half, so PELU turns now.
    board.Play("PELURENO", "white");
    EXPECT_TRUE(board.rules->HasGainedAscendency("white"));
    EXPECT_FALSE(board.rules->HasGainedAscendency("black"));
    // The check is asked again after the play, and it still names PELU.
    EXPECT_EQ(board.rules->RuleCheckConqueredIslands(),
              (std::vector<rules::IslandId>{*board.game->Board->FindIsland("PELU")}));
    EXPECT_EQ(board.Island("PELU").State, "white");
    // The count stands at 1, so asking again did not start a second conquest.
    EXPECT_EQ(board.game->Tasks.at(kTaskConquerIsland), 1);
    board.RunFor(5);
    // A finished task is taken out of the map; an entry left behind at zero would fail here.
    EXPECT_TRUE(board.game->Tasks.empty());
    // White holds one of QUAR's two bridges, and half is not enough.
    EXPECT_EQ(board.Island("QUAR").State, "neutral");
}

TEST(RuleChecks, FreeingABridgeOfAnIslandHeldByOneMoreThanHalfStartsTheLoss) {
    SmallBoard board = Board();
    board.Play("PELURENO", "black");
    board.Play("QUARRENO", "black");
    ASSERT_EQ(board.Island("RENO").State, "black");  // two of three
    // Lets the conquest of RENO run out first, so that just the loss is left among the tasks
    // below.
    board.RunFor(5);
    board.Play("QUARRENO", "white");
    // A play on a bridge held by the other colour frees it; it does not change hands. Black is
    // left with one of RENO's three.
    EXPECT_EQ(board.Bridge("QUARRENO").State, "sleep");
    EXPECT_EQ(board.rules->RuleCheckLostIslands(),
              (std::vector<rules::IslandId>{*board.game->Board->FindIsland("RENO")}));
    EXPECT_EQ(board.Island("RENO").State, "neutral");
    EXPECT_EQ(board.game->Tasks.at(kTaskLoseIsland), 1);
    // The loss has to be over within a second and a half of game time.
    board.RunFor(1.5);
    EXPECT_TRUE(board.game->Tasks.empty());
}

TEST(RuleChecks, TheLastConquestOfTheBoardScoresTheRoundAsItShows) {
    // With a single bridge, one of one is a majority at both ends, so one play wins the whole
    // board.
    SmallBoard board({"PELU", "QUAR"}, {{"PELU", "QUAR"}});
    board.Play("PELUQUAR", "white");
    // The play took both islands; the second turns a second after the first, and the board held
    // by one player is scored once the walk over the islands is over.
    EXPECT_EQ(board.Island("PELU").State, "white");
    EXPECT_EQ(board.Island("QUAR").State, "neutral");
    EXPECT_EQ(board.results->Result(1)->Outcome, "");
    // Stops just after the second has passed: QUAR has turned, but the round is not scored yet.
    board.RunFor(1.02);
    EXPECT_EQ(board.Island("QUAR").State, "white");
    EXPECT_EQ(board.results->Result(1)->Outcome, "");
    board.RunFor(1.0);
    const ResultAI& r = *board.results->Result(1);
    EXPECT_EQ(r.Outcome, "WhiteWon");
    // Two islands but one point: the score counts the round won, not the islands held.
    EXPECT_EQ(r.NrIslandsWhite, 2);
    EXPECT_EQ(r.TotalScorePlayerWhite, 1);
    EXPECT_EQ(board.pointsWhite->text, "1");
}

// With no bridge taken, the full check must start no task and must not take an untouched board for
// a finished round.
TEST(RuleChecks, AnEmptyCheckChangesNothing) {
    SmallBoard board = Board();
    board.rules->CheckRules();
    EXPECT_TRUE(board.game->Tasks.empty());
    EXPECT_EQ(board.results->Result(1)->Outcome, "");
}

// --- On the shipped board ---

class RuleChecksOnTheBoard : public GameFixture {};

TEST_F(RuleChecksOnTheBoard, TheBridgeListIsTheTaggedBridgesInSceneOrder) {
    RulesAI& rules = *Game().Rules;
    const std::vector<BridgeAI*> bridges = rules.Bridges();
    // An ASSERT, because front() below needs a list that is not empty.
    ASSERT_EQ(bridges.size(), 22u);
    EXPECT_EQ(Names(bridges), Names(Game().BridgesController->Bridges()));
    EXPECT_EQ(bridges.front()->Object().Name(), "PELUDUDA");
    EXPECT_EQ(rules.BridgeName(bridges.front()->Object().Name()), "PELU-DUDA");
    EXPECT_NE(rules.ButtonDebugMove, nullptr);
}

TEST_F(RuleChecksOnTheBoard, TheComputerIsTheBlackPlayer) {
    StartSinglePlayerMatch();
    ASSERT_NE(Game().Rules->Computer, nullptr);
    // Start is run once more during the match, and the computer must still be black afterwards.
    Game().Rules->Start();
    EXPECT_EQ(Game().Rules->Computer->Color, "black");
}

TEST_F(RuleChecksOnTheBoard, TheLastCardIsDrawnWhenRowAndPileAreEmpty) {
    StartSinglePlayerMatch();
    RulesAI& rules = *Game().Rules;
    // Checked before the cards are moved, so the true at the end comes from emptying the row and
    // the pile.
    EXPECT_FALSE(rules.LastCardDrawn());
    // Deal the rest of the set to nobody in particular: into the discard pile.
    for (CardAI* card : AllCards()) {
        // Cards in the players' hands are left alone, so the last card can count as drawn while
        // hands are still full.
        if (card->CardStatus == "Deck" || card->CardStatus == "OpenCard") {
            card->CardStatus = "Discarded";
            // The parent is changed along with the status, so the card has left its old place by
            // either measure.
            card->Object().SetParent(&Object("Discarded"));
        }
    }
    EXPECT_FALSE(Game().Deck->CardsLeft());
    EXPECT_FALSE(Game().OpenCards->CardsLeft());
    EXPECT_TRUE(rules.LastCardDrawn());
}

TEST_F(RuleChecksOnTheBoard, AWholeBoardForOnePlayerEndsTheMatch) {
    StartSinglePlayerMatch();
    // Paints the islands directly, without playing bridges, so the check below is what ends the
    // match.
    for (IslandAI* island : Game().IslandsController->IslandsAI)
        island->Highlight("white", false);
    Game().Rules->RuleCheckAllIslandsOwnedByOne();
    auto* dialog = Object("DialogEndGame").GetComponent<DialogEndGameAI>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ColorWon, "white");
    EXPECT_EQ(Object("DialogEndGame").GetComponent<ShowHideAI>()->State, "Shown");
    // A reference, so the checks after the second call read the result as it stands then.
    const ResultAI& r = *Game().ResultsController->Result(Game().CurrentRound);
    EXPECT_EQ(r.NrIslandsWhite, 12);
    EXPECT_EQ(r.ScorePlayerWhite, 1);
    // Checking again scores the same board the same way.
    Game().Rules->RuleCheckAllIslandsOwnedByOne();
    EXPECT_EQ(r.NrIslandsWhite, 12);
    // Still 1: scoring the same round again must not add a second point to the total.
    EXPECT_EQ(r.TotalScorePlayerWhite, 1);
}

}  // namespace
}  // namespace pelumo::test
