// The game's own questions: drawn over everything and holding the match while they wait, answered
// by a press, Enter or Escape (the cautious answer), and asked by the device's alert where the
// scene has no question dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusFixture.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/KeyboardFocus.h"
#include "support/CaseNames.h"
#include "support/HandBuiltBoard.h"
#include "ui/DialogQuestionAI.h"

namespace pelumo::test {
namespace {

class Questions : public MenusFixture {
  protected:
    // A list and not a single string, so that an answer given twice, or one from the wrong
    // question, shows up.
    std::vector<std::string> answers;

    // Only the cautious side differs between the tests. The question keeps a pointer to the
    // fixture in its answer function, so it must not be answered after the test has ended.
    Question Ask(Device::Cautious cautious) {
        Question q;
        q.title = "Leave the island?";
        q.details = "Against Pip, in round 2";
        q.message = "The boat waits.";
        q.positive = "Sail";
        q.negative = "Stay";
        q.cautious = cautious;
        // The answer arrives as the text of the chosen button, here "Sail" or "Stay", not as a yes
        // or no.
        q.answer = [this](const std::string& a) { answers.push_back(a); };
        return q;
    }
    DialogQuestionAI& Dialog() {
        return *Object("DialogQuestion").GetComponent<DialogQuestionAI>();
    }
};

TEST_F(Questions, AQuestionShowsItsTextsAndHoldsTheMatchUntilItIsAnswered) {
    StartSinglePlayerMatch();
    AskQuestion(Game(), Ask(Device::Cautious::Negative));
    // Gives the dialog time to open before its texts and its hold on the match are looked at.
    RunFor(0.5);
    EXPECT_EQ(Dialog().Title->text, "Leave the island?");
    EXPECT_EQ(Dialog().Details->text, "Against Pip, in round 2");
    EXPECT_EQ(Dialog().Message->text, "The boat waits.");
    EXPECT_TRUE(Game().Paused);
    // The scene has a question dialog, so the device's own alert must stay out of it.
    EXPECT_EQ(game.Device().alertsShown, 0);
    // The veil keeps the table's touches from reaching the match below.
    CardAI* card = Game().Me->Cards().front();
    // A touch at the card's place on the screen, unlike a call on the card itself, has to pass
    // whatever lies above it.
    game.Touch(*card->Front());
    EXPECT_FALSE(card->Selected);
    EXPECT_TRUE(game.Press(*Dialog().ButtonPositive));
    EXPECT_EQ(answers, std::vector<std::string>{"Sail"});
    // The match is let go once the dialog has had time to close, so the task count and the pause
    // are read a second after the press.
    RunFor(1);
    EXPECT_EQ(Task(DialogTask("DialogQuestion")), 0);
    EXPECT_FALSE(Game().Paused);
}

// Enter and Escape both give the cautious answer, whichever of the two it is; the arrows reach the
// other one.
struct KeyCase {
    Device::Cautious cautious;
    // "Back" stands for the back key and a plain name for that key. A pair such as "Left,Return"
    // is cut at the comma: the arrow is pressed twice, then Enter.
    std::string key;
    std::string answer;
};

class QuestionKeys : public Questions, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(QuestionKeys, GiveTheCautiousAnswerOrTheOneTheFocusReaches) {
    const KeyCase& c = GetParam();
    // Asked anew for each case with its own cautious side, so the same key must give "Stay" in one
    // case and "Sail" in another.
    AskQuestion(Game(), Ask(c.cautious));
    RunFor(0.5);
    if (c.key == "Back") {
        game.PressBack();
    } else if (c.key == "Left,Return" || c.key == "Right,Return") {
        // The first arrow shows the focus on the cautious answer, the second moves it.
        game.PressKey(c.key.substr(0, c.key.find(',')));
        game.PressKey(c.key.substr(0, c.key.find(',')));
        game.PressKey(kKeyReturn);
    } else {
        game.PressKey(c.key);
    }
    EXPECT_EQ(answers, std::vector<std::string>{c.answer});
    EXPECT_EQ(game.Device().quits, 0) << "the back key went to the question, not the title";
}

// The arrow cases show the layout: Left from "Stay" reaches "Sail", and Right from "Sail" reaches
// "Stay". Swapping the two buttons in the dialog would break both.
INSTANTIATE_TEST_SUITE_P(
    Keys, QuestionKeys,
    ::testing::Values(KeyCase{Device::Cautious::Negative, "Back", "Stay"},
                      KeyCase{Device::Cautious::Positive, "Back", "Sail"},
                      KeyCase{Device::Cautious::Negative, "Return", "Stay"},
                      KeyCase{Device::Cautious::Positive, "Return", "Sail"},
                      KeyCase{Device::Cautious::Negative, "Left,Return", "Sail"},
                      KeyCase{Device::Cautious::Positive, "Right,Return", "Stay"}),
    [](const auto& test) { return CaseName(test.param.key, test.param.answer); });

TEST_F(Questions, ASecondQuestionReplacesTheFirstAndOnlyItsAnswerComes) {
    AskQuestion(Game(), Ask(Device::Cautious::Negative));
    Question second = Ask(Device::Cautious::Negative);
    // Only the second question has a "Fish" button, so the answer below cannot be taken for one to
    // the first.
    second.positive = "Fish";
    // The prefix tells which question's function was called; a plain entry in the list would mean
    // that the first one had answered.
    second.answer = [this](const std::string& a) { answers.push_back("second " + a); };
    AskQuestion(Game(), std::move(second));
    RunFor(0.5);
    EXPECT_TRUE(game.AnswerQuestion("Fish"));
    EXPECT_EQ(answers, std::vector<std::string>{"second Fish"});
    RunFor(1);
    EXPECT_EQ(Task(DialogTask("DialogQuestion")), 0) << "one question open, one count";
}

// The hand-built board has no question dialog in its scene, which sends AskQuestion to the
// device's alert instead.
TEST(QuestionWithoutItsDialog, IsAskedByTheDevicesAlert) {
    HandBuiltBoard b;
    b.AddPlayers("Wendy", "Bruno");
    b.Start();
    std::string answer;
    // The cautious side is left unset here; the alert's Negative further down shows what a
    // question has by default.
    Question q;
    q.title = "Give up?";
    q.details = "Against Bruno";
    q.message = "The match ends.";
    q.positive = "Give up";
    q.negative = "Keep playing";
    q.answer = [&answer](const std::string& a) { answer = a; };
    AskQuestion(*b.game, q);
    ASSERT_EQ(b.device.alertsShown, 1);
    EXPECT_EQ(b.device.alertTitle, "Give up?");
    // The alert has one text where the dialog has two, so the details and the message are joined
    // by a line break.
    EXPECT_EQ(b.device.alertMessage, "Against Bruno\nThe match ends.");
    EXPECT_EQ(b.device.alertCautious, Device::Cautious::Negative);
    EXPECT_TRUE(b.device.AnswerAlert("Keep playing"));
    EXPECT_EQ(answer, "Keep playing");
}

}  // namespace
}  // namespace pelumo::test
