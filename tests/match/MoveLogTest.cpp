// The move log written by a turn in a real match, and that its steps name single scene objects
// so that the other device can play them back.
#include <gtest/gtest.h>

#include "match/MatchFixture.h"
#include "platform/Engine.h"
#include "support/CaseNames.h"

namespace pelumo::test {
namespace {

// The log is one string of steps parted by commas: C with a card's name, H with a highlight
// object's name, and D alone for a discard. The tests touch cards, highlights and the discard pile
// through Game() and compare the text, so they empty it or set it to a known value first. SetUp
// takes away white's dealt cards, so that the cards a test gives are the whole hand.
class MoveLog : public MatchFixture {
  protected:
    void SetUp() override {
        MatchFixture::SetUp();
        StartMatch();
        EmptyHand(White());
    }
};

TEST_F(MoveLog, ASelectionAPlayAndADrawLeaveThreeSteps) {
    CardAI& card = Give(White(), "DUDA");
    // Cleared after the setup so that the comparison covers just the touches that follow.
    Game().ReplaySteps.clear();
    Game().CardTouched(card.Front());
    Game().HighlightTouched(&HighlightObject("DUDAJOJO"));
    RunUntilIdle();
    CardAI* open = Game().OpenCards->Card(0);
    ASSERT_NE(open, nullptr);
    const std::string drawn = open->Object().Name();
    Game().CardTouched(open->Front());

    EXPECT_EQ(Game().ReplaySteps, "C" + card.Object().Name() + ",H" +
                                      HighlightObject("DUDAJOJO").Name() + ",C" + drawn);
    EXPECT_FALSE(Game().NewGame);
}

TEST_F(MoveLog, ADrawFromThePileLogsTheCardDrawnAndADiscardLogsD) {
    CardAI& card = Give(White(), "PELU");
    Game().ReplaySteps.clear();
    Game().CardTouched(card.Front());
    Game().DiscardPileTouched();
    RunUntilIdle();
    // DrawCard hands over the top card, but the touch is what moves it into the hand and logs it,
    // as the check of its parent shows.
    CardAI* top = Game().Deck->DrawCard();
    ASSERT_NE(top, nullptr);
    Game().CardTouched(top->Front());
    EXPECT_EQ(Game().ReplaySteps, "C" + card.Object().Name() + ",D,C" + top->Object().Name());
    EXPECT_EQ(top->Object().Parent(), &White().Object());
}

TEST_F(MoveLog, SelectingAndDeselectingACardLeavesTheLogAsItWas) {
    CardAI& card = Give(White(), "DUDA");
    // A known step in front shows that deselecting removes the card's own step and leaves earlier
    // ones alone.
    Game().ReplaySteps = "CX";
    Game().CardTouched(card.Front());
    ASSERT_EQ(Game().ReplaySteps, "CX,C" + card.Object().Name());
    Game().CardTouched(card.Front());
    // The separator before the dropped step may stay; the next step and the replay skip it.
    EXPECT_TRUE(Game().ReplaySteps == "CX" || Game().ReplaySteps == "CX,") << Game().ReplaySteps;
    // Nothing is selected any more, so this touch adds no D.
    Game().DiscardPileTouched();
    // Both allowed forms lead to the same text: "CX" gets a comma and "CX," gets none.
    Game().AddReplayStep("E", nullptr);
    EXPECT_EQ(Game().ReplaySteps, "CX,E");
}

TEST_F(MoveLog, ADrawThatAFullHandRefusesLogsNothing) {
    // Five cards fill a hand, so both ways to draw must be refused.
    for (const char* island : {"DUDA", "PELU", "JOJO", "KIMO", "TAVA"})
        Give(White(), island);
    ASSERT_TRUE(White().HandIsFull());
    Game().ReplaySteps = "CX";
    CardAI* open = Game().OpenCards->Card(0);
    CardAI* top = Game().Deck->DrawCard();
    ASSERT_NE(open, nullptr);
    ASSERT_NE(top, nullptr);
    Game().CardTouched(open->Front());
    // Lets the first refusal run out, so that the second touch is refused for the full hand and
    // not because the match is held.
    RunUntilIdle();
    Game().CardTouched(top->Front());
    RunUntilIdle();
    EXPECT_EQ(Game().ReplaySteps, "CX");
    EXPECT_EQ(open->CardStatus, "OpenCard");
    EXPECT_EQ(top->CardStatus, "Deck");
    // A refused draw does not end the turn either.
    EXPECT_EQ(Game().CurrentPlayer, &White());
}

// One edit of the log and the text it must leave. Each case either removes or appends, and the
// field of the other kind is empty.
struct LogEdit {
    const char* before;
    const char* removeCard;  // a card name whose steps go, or "" to append instead
    const char* appendStep;
    const char* after;
};

// The edits work on the text alone, so no match is started.
class MoveLogEdit : public GameFixture, public ::testing::WithParamInterface<LogEdit> {};

TEST_P(MoveLogEdit, EditsTheLogText) {
    Game().ReplaySteps = GetParam().before;
    // The first character of an empty C string is the terminating zero, so an empty removeCard
    // selects the append.
    if (*GetParam().removeCard) {
        Game().RemoveReplayStep(GetParam().removeCard);
    } else {
        Game().AddReplayStep(GetParam().appendStep, nullptr);
    }
    EXPECT_EQ(Game().ReplaySteps, GetParam().after);
}

// An append adds a comma unless the log is empty or already ends in one, so "CA" and "CA," both
// take just one. A removal takes the step and the comma after it: "CA,CB" without A leaves "CB",
// while "CB,CA" leaves "CB,". Removing a card that is not in the log changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveLogEdit,
    ::testing::Values(LogEdit{"", "", "CA", "CA"}, LogEdit{"", "", "D", "D"},
                      LogEdit{"CA", "", "D", "CA,D"}, LogEdit{"CA,", "", "E", "CA,E"},
                      LogEdit{"CA,CB", "A", "", "CB"}, LogEdit{"CB,CA", "A", "", "CB,"},
                      LogEdit{"CB,CA,D", "A", "", "CB,D"}, LogEdit{"CA", "A", "", ""},
                      LogEdit{"CB,D", "A", "", "CB,D"}),
    [](const auto& test) {
        const auto& c = test.param;
        return *c.removeCard ? CaseName("From", c.before, "Remove", c.removeCard)
                             : CaseName("From", c.before, "Append", c.appendStep);
    });

TEST_F(MoveLog, NothingIsLoggedDuringAReplay) {
    CardAI& card = Give(White(), "DUDA");
    Game().ReplaySteps = "CX";
    // The flag stops the logging but not the touches, so the bridge still turns white below.
    Game().Replaying = true;
    Game().CardTouched(&card.Object(), false);
    Game().HighlightTouched(&HighlightObject("DUDAJOJO"), false);
    Game().Replaying = false;
    EXPECT_EQ(Bridge("DUDAJOJO").State, "white");
    EXPECT_EQ(Game().ReplaySteps, "CX");
}

TEST_F(MoveLog, TheLoggedHighlightIsTheOnlySceneObjectOfItsName) {
    CardAI& card = Give(White(), "DUDA");
    Game().ReplaySteps.clear();
    Game().CardTouched(card.Front());
    Game().HighlightTouched(&HighlightObject("DUDAJOJO"));
    const std::string steps = Game().ReplaySteps;
    const size_t at = steps.find(",H");
    ASSERT_NE(at, std::string::npos) << steps;
    // The play is the last step, so its name runs from behind the two characters ",H" to the end
    // of the text.
    const std::string name = steps.substr(at + 2);
    // A replay finds the object by this name: it must be the highlight that was played.
    EXPECT_EQ(GetEngine().GetScene().Find(name), &HighlightObject("DUDAJOJO")) << name;
}

TEST_F(MoveLog, EveryCardCanBeFoundByItsLoggedName) {
    for (CardAI* card : AllCards()) {
        SCOPED_TRACE(card->Object().Name());
        // Comparing addresses catches a second object of the same name that a replay would find in
        // the card's place.
        EXPECT_EQ(GetEngine().GetScene().Find(card->Object().Name()), &card->Object());
    }
}

}  // namespace
}  // namespace pelumo::test
