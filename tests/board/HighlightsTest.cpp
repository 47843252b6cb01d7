// Which bridges light for a selection, the destroy test, and the computer's single chosen bridge.
#include <gtest/gtest.h>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "support/CaseNames.h"
#include "support/HandBuiltBoard.h"

namespace pelumo::test {
namespace {

// PELU in the middle of a star, with one bridge between two of its neighbours.
SmallBoard Star() {
    // Three of the four bridges meet at PELU, so QUARRENO is the one that tells "at this island"
    // from "anywhere on the board". SALT has a single bridge. A bridge is looked up by its two
    // islands in the order listed here: PELUQUAR, not QUARPELU.
    return SmallBoard({"PELU", "QUAR", "RENO", "SALT"},
                      {{"PELU", "QUAR"}, {"PELU", "RENO"}, {"PELU", "SALT"}, {"QUAR", "RENO"}});
}

TEST(Highlights, OneCardLightsExactlyTheFreeBridgesAtItsIsland) {
    SmallBoard board = Star();
    board.Occupy("PELURENO", "black");
    board.Occupy("PELUSALT", "white");
    board.bridgesController->HighlightOne("QUAR");
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "occupy");
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "occupy");
    // Nothing is cleared between the two calls. QUARRENO was lit for QUAR and does not touch PELU,
    // so its "sleep" below shows that a new selection also puts out the lights of the previous
    // one.
    board.bridgesController->HighlightOne("PELU");
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "occupy");
    EXPECT_EQ(board.HighlightOf("PELURENO"), "sleep");
    EXPECT_EQ(board.HighlightOf("PELUSALT"), "sleep");
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "sleep");
}

TEST(Highlights, TheComputerLightsOnlyItsChosenBridge) {
    SmallBoard board = Star();
    board.SetMover("black");
    // Black has to count as the computer here, or the chosen bridge set next would not be what
    // decides the lights.
    ASSERT_TRUE(board.game->ComputerIsPlaying());
    board.rules->BridgeCandidate0 = &board.Bridge("PELURENO");
    board.bridgesController->HighlightOne("PELU");
    EXPECT_EQ(board.HighlightOf("PELURENO"), "occupy");
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "sleep");
    EXPECT_EQ(board.HighlightOf("PELUSALT"), "sleep");

    // Free bridges at the island that are not chosen keep what they showed.
    board.Bridge("PELUSALT").Highlight("occupy");
    board.bridgesController->HighlightOne("PELU");
    EXPECT_EQ(board.HighlightOf("PELUSALT"), "occupy");
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "sleep");
}

TEST(Highlights, TheComputerWithoutAChosenBridgeLightsAllFreeBridgesAtTheIsland) {
    SmallBoard board = Star();
    board.SetMover("black");
    // BridgeCandidate0 stays unset, which is the only difference from the test above: the same
    // call now lights the three bridges at PELU instead of one.
    board.bridgesController->HighlightOne("PELU");
    for (const char* name : {"PELUQUAR", "PELURENO", "PELUSALT"})
        EXPECT_EQ(board.HighlightOf(name), "occupy") << name;
}

TEST(Highlights, TwoCardsLightOnlyTheOpponentsBridgeBetweenTheirIslands) {
    SmallBoard board = Star();
    board.Occupy("PELUQUAR", "black");
    board.Occupy("PELURENO", "black");
    board.Occupy("QUARRENO", "white");
    // The islands are given in the reverse of the bridge's name, so the match must not depend on
    // order. PELURENO is black too, but it has only PELU of the pair and stays dark.
    board.bridgesController->HighlightTwo("QUAR", "PELU");
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "destroy");
    EXPECT_EQ(board.HighlightOf("PELURENO"), "sleep");
    board.bridgesController->HighlightTwo("RENO", "QUAR");
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "sleep");  // white's own
    // Only the mover changes; the bridge stays white. The same two islands now light it, because
    // whose bridge may be destroyed is judged from the side to move.
    board.SetMover("black");
    board.bridgesController->HighlightTwo("RENO", "QUAR");
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "destroy");
}

TEST(Highlights, TwoCardsOfOneIslandLightEveryOpponentBridgeThere) {
    SmallBoard board = Star();
    board.Occupy("PELUQUAR", "black");
    board.Occupy("PELUSALT", "black");
    board.Occupy("PELURENO", "white");
    // Naming PELU twice asks for one end only, so both black bridges there light, whatever island
    // is at their other end. White's own PELURENO is still left out.
    board.bridgesController->HighlightTwo("PELU", "PELU");
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "destroy");
    EXPECT_EQ(board.HighlightOf("PELUSALT"), "destroy");
    EXPECT_EQ(board.HighlightOf("PELURENO"), "sleep");
    board.bridgesController->HighlightNone();
    for (BridgeAI* b : board.bridgesController->Bridges())
        EXPECT_EQ(b->GetHighlight()->State, "sleep");
}

TEST(Highlights, HighlightBridgesFollowsTheNumberOfSelectedCards) {
    SmallBoard board = Star();
    board.Occupy("QUARRENO", "black");
    board.GiveCard(*board.white, "SALT");
    // Only this card is selected. SALT is in hand unselected, so the free PELUSALT must stay dark
    // while QUAR lights PELUQUAR.
    board.GiveCard(*board.white, "QUAR", true);
    board.bridgesController->HighlightBridges();
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "occupy");
    EXPECT_EQ(board.HighlightOf("PELUSALT"), "sleep");

    // With QUAR and RENO selected the rule changes from occupying to destroying: black's QUARRENO
    // lights, and the "occupy" left on PELUQUAR goes out.
    board.GiveCard(*board.white, "RENO", true);
    board.bridgesController->HighlightBridges();
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "destroy");
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "sleep");

    // Three selected cards change nothing.
    board.GiveCard(*board.white, "PELU", true);
    board.bridgesController->HighlightBridges();
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "destroy");

    for (CardAI* card : board.white->Cards())
        card->Selected = false;
    // The selection is held twice, as a flag on each card and as a count on the player. Code that
    // sets the flags directly has to set the count as well.
    board.white->NrSelectedCards = 0;
    board.bridgesController->HighlightBridges();
    EXPECT_EQ(board.HighlightOf("QUARRENO"), "sleep");
}

TEST(Highlights, TwoSelectedCardsActWithTheLastTwoInHandOrder) {
    SmallBoard board = Star();
    board.Occupy("PELUQUAR", "black");
    CardAI& salt = board.GiveCard(*board.white, "SALT", true);
    board.GiveCard(*board.white, "PELU", true);
    board.GiveCard(*board.white, "QUAR", true);
    // Three are selected; the pair taken is the last two: PELU and QUAR.
    salt.Selected = false;
    // Brings the count from 3 to 2 to match the cleared flag; at 3 the call below would leave the
    // lights as they were. SALT is still first in the hand but must be passed over, leaving PELU
    // and QUAR.
    --board.white->NrSelectedCards;
    board.bridgesController->HighlightBridges();
    EXPECT_EQ(board.HighlightOf("PELUQUAR"), "destroy");
}

// bridgeState is the state of PELUQUAR before the touch, with "sleep" for a free bridge; the other
// three bridges are free in each case.
struct DestroyCase {
    std::string first, second, bridgeState;
    bool canDestroy;
};
class SecondCard : public ::testing::TestWithParam<DestroyCase> {};

// A second card touched stays selected with the first only when the two can destroy a bridge of
// the opponent; otherwise it is selected alone.
TEST_P(SecondCard, StaysWithTheFirstOnlyForAnOpponentBridgeNamingBoth) {
    const DestroyCase& c = GetParam();
    SmallBoard board = Star();
    if (c.bridgeState != "sleep")
        board.Occupy("PELUQUAR", c.bridgeState);
    CardAI& first = board.GiveCard(*board.white, c.first, true);
    CardAI& second = board.GiveCard(*board.white, c.second, false);
    board.game->CardTouched(&second.Object(), false);
    EXPECT_TRUE(second.Selected);
    EXPECT_EQ(first.Selected, c.canDestroy);
    EXPECT_EQ(board.white->NrSelectedCards, c.canDestroy ? 2 : 1);
    // Compared with "destroy" alone, since a second card left selected by itself may still light a
    // free PELUQUAR as "occupy".
    EXPECT_EQ(board.HighlightOf("PELUQUAR") == "destroy", c.canDestroy);
}

// Two cards of one island count as a pair: PELU twice or QUAR twice reaches the black PELUQUAR.
// SALT twice fails because its only bridge, PELUSALT, is free, and QUAR with RENO fails because
// PELUQUAR has just one of them and QUARRENO is free.
INSTANTIATE_TEST_SUITE_P(Cases, SecondCard,
                         ::testing::Values(DestroyCase{"PELU", "QUAR", "black", true},
                                           DestroyCase{"QUAR", "PELU", "black", true},
                                           DestroyCase{"PELU", "QUAR", "white", false},
                                           DestroyCase{"PELU", "QUAR", "sleep", false},
                                           DestroyCase{"PELU", "PELU", "black", true},
                                           DestroyCase{"QUAR", "QUAR", "black", true},
                                           DestroyCase{"SALT", "SALT", "black", false},
                                           DestroyCase{"QUAR", "RENO", "black", false}),
                         [](const auto& test) {
                             // Test names within a suite must differ. PELU with QUAR occurs in
                             // three states, and once in the other order, so the name needs both
                             // cards in order and the state.
                             return CaseName(test.param.first, test.param.second, "On",
                                             test.param.bridgeState);
                         });

TEST(Highlights, ResetFreesEveryBridge) {
    SmallBoard board = Star();
    board.Occupy("PELUQUAR", "black");
    board.Occupy("PELURENO", "white");
    board.bridgesController->Reset();
    for (BridgeAI* b : board.bridgesController->Bridges()) {
        EXPECT_EQ(b->State, "sleep");
        // The sticks are objects of their own beside State, so both are checked on each bridge:
        // one was black, one white and two were never taken.
        EXPECT_FALSE(b->StickWhite->ActiveSelf());
        EXPECT_FALSE(b->StickBlack->ActiveSelf());
    }
}

}  // namespace
}  // namespace pelumo::test
