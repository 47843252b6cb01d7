// The message banner: line timing, the pause tasks it holds, localised texts and silence during
// the computer's turn.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "support/HandBuiltBoard.h"
#include "ui/MessageAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// Checks the message banner at two levels. The first tests use a hand-built scene, where lines are
// timed to fractions of a second and the label, the panel and two holds on the game are read
// directly: kTaskConverse while lines are being told, and kPanel, which lasts until the panel has
// finished closing. The later ones run the real game and load a match while banners are up. In
// both, a banner that ends or is cut off has to give back its own holds, or the game would stay
// paused.
const std::string kPanel = DialogTask("DialogMessage");

struct Banner : HandBuiltScene {
    MessageAI* message = nullptr;
    ShowHideAI* panel = nullptr;
    Label* label = nullptr;

    Banner() {
        GameObject& dialog = scene.Create("DialogMessage");
        label = &Path(dialog, "Container/LabelMessage").AddComponent<Label>();
        panel = &dialog.AddComponent<ShowHideAI>();
        // The dialog's parts are complete before the scene starts. The message component is not
        // handed its label; it finds it by itself.
        panel->ContainerToMove = dialog.FindChild("Container");
        message = &dialog.AddComponent<MessageAI>();
        Start();
    }
    // The label text at each whole second from now, `seconds` long.
    std::vector<std::string> TextEachSecond(int seconds) {
        std::vector<std::string> seen;
        for (int i = 0; i < seconds; ++i) {
            // The first step is half a second, so samples fall at 0.5 s, 1.5 s, 2.5 s and so on,
            // well away from the whole seconds where lines change.
            RunFor(i == 0 ? 0.5 : 1);
            seen.push_back(label->text);
        }
        return seen;
    }
};

TEST(Message, FindsItsLabelAndStartsHidden) {
    Banner b;
    EXPECT_EQ(b.message->_msg, b.label);
    EXPECT_FALSE(b.scene.Find("Container")->ActiveSelf());
}

TEST(Message, EachLineShowsForTheDelayAndTheMatchIsHeldMeanwhile) {
    Banner b;
    b.message->Converse("one|two|three", 2);
    EXPECT_TRUE(b.scene.Find("Container")->ActiveSelf());
    EXPECT_EQ(b.TextEachSecond(6),
              (std::vector<std::string>{"one", "one", "two", "two", "three", "three"}));
    // The last sample was taken at 5.5 s, and three lines of 2 s each last until 6 s, so the
    // banner is still being told.
    EXPECT_EQ(b.Count(kTaskConverse), 1);
    b.RunFor(0.6);  // 6.1 s
    EXPECT_EQ(b.Count(kTaskConverse), 0);
    EXPECT_EQ(b.Count(kPanel), 1);  // the panel closes Speed + 0.2 later
    b.RunFor(0.4);
    EXPECT_EQ(b.Count(kPanel), 0);
    EXPECT_FALSE(b.game->Paused);
    EXPECT_FALSE(b.scene.Find("Container")->ActiveSelf());
}

TEST(Message, EmptyPiecesAreLinesOfTheirOwn) {
    Banner b;
    b.message->Converse("a||b", 1);
    // The samples at 0.5, 1.5 and 2.5 s each meet another line, so the empty piece takes a full
    // second of its own.
    EXPECT_EQ(b.TextEachSecond(3), (std::vector<std::string>{"a", "", "b"}));
    b.RunFor(0.6);
    EXPECT_EQ(b.Count(kTaskConverse), 0);
}

TEST(Message, AKeyReplacesTheTextAndItsBarsSplitIntoLines) {
    Banner b;
    b.message->Announce("Ready", 1);  // "Ready" reads "Set|Go"
    EXPECT_EQ(b.TextEachSecond(2), (std::vector<std::string>{"Set", "Go"}));
    // The two samples end at 1.5 s, so this reaches 2.1 s, just past two lines of 1 s.
    b.RunFor(0.6);
    EXPECT_EQ(b.Count(kTaskConverse), 0);
}

TEST(Message, ATextIsShownAsGiven) {
    Banner b;
    // "Ready" is also a key of the scene's texts, so seeing the word itself shows that Converse
    // looks nothing up. The label is read without running a frame: the first line is set within
    // the call.
    b.message->Converse("Ready", 1);
    EXPECT_EQ(b.label->text, "Ready");
}

// One row of the table: whose turn it is, whether a match is just beginning, what is announced and
// whether it should appear. A row without a key sends plain text through Converse instead of
// Announce.
struct SuppressionCase {
    bool computerOnTurn;
    bool newGame;
    std::string key;
    bool shown;
};

class MessageSuppression : public testing::TestWithParam<SuppressionCase> {};

TEST_P(MessageSuppression, ComputerTurnDropsBannersExceptThePrematureEnding) {
    const SuppressionCase& c = GetParam();
    Banner b;
    // Black is the computer in the hand-built scene, so making it the current player puts the
    // computer on turn.
    b.game->CurrentPlayer = c.computerOnTurn ? b.black : b.white;
    b.game->NewGame = c.newGame;
    if (c.key.empty())
        b.message->Converse("text", 2);
    else
        b.message->Announce(c.key, 2);
    // A dropped banner must take neither hold, or the computer's turn would wait for a banner that
    // nobody sees.
    EXPECT_EQ(b.Count(kTaskConverse), c.shown ? 1 : 0);
    EXPECT_EQ(b.Count(kPanel), c.shown ? 1 : 0);
    std::string expected = c.key.empty() ? "text" : b.game->Localize(c.key);
    EXPECT_EQ(b.label->text, c.shown ? expected : "");
}

// On the computer's turn an ordinary key and plain text are dropped, while PrematureEnding passes,
// and so does the ordinary key once NewGame is set. On the player's turn both the key and the
// plain text are shown.
INSTANTIATE_TEST_SUITE_P(Table, MessageSuppression,
                         testing::Values(SuppressionCase{true, false, "LastMove", false},
                                         SuppressionCase{true, false, "", false},
                                         SuppressionCase{true, false, "PrematureEnding", true},
                                         SuppressionCase{true, true, "LastMove", true},
                                         SuppressionCase{false, false, "LastMove", true},
                                         SuppressionCase{false, false, "", true}),
                         [](const auto& test) {
                             const auto& c = test.param;
                             return CaseName(c.computerOnTurn ? "ComputerMoves" : "PlayerMoves",
                                             c.newGame ? "NewMatch" : "InMatch",
                                             c.key.empty() ? "NoKey" : c.key);
                         });

TEST(Message, TwoBannersShareTheLabelAndTheFirstToFinishClosesThePanel) {
    Banner b;
    b.message->Converse("a1|a2", 1);
    b.RunFor(0.5);
    b.message->Converse("b1|b2", 1);
    // Both banners write to the same label and the latest write wins: b1 at 0.5 s, a2 at 1 s, b2
    // at 1.5 s.
    EXPECT_EQ(b.label->text, "b1");
    EXPECT_EQ(b.Count(kPanel), 2);
    b.RunFor(1);  // 1.5 s
    EXPECT_EQ(b.label->text, "b2");
    b.RunFor(0.7);  // 2.2 s: the first banner is done and its panel is closing
    EXPECT_EQ(b.Count(kTaskConverse), 1);
    // The first banner ended at 2 s, but its panel hold lasts until the closing is over, so it
    // still counts beside the second banner's.
    EXPECT_EQ(b.Count(kPanel), 2);
    EXPECT_EQ(b.panel->State, "Hidden");
    b.RunFor(1.3);  // 3.5 s
    EXPECT_EQ(b.Count(kTaskConverse), 0);
    EXPECT_EQ(b.Count(kPanel), 0);
}

// The last banner's panel is closing (hidden, its parts up for 0.4 s more); a banner started
// then waits for the closing to end and shows for its whole run.
TEST(Message, ABannerStartedWhileTheLastIsClosingShowsForItsWholeRun) {
    Banner b;
    b.message->Converse("first", 1);
    // The only line ended at 1 s and closing takes 0.4 s, so at 1.1 s the panel is still on its
    // way out.
    b.RunFor(1.1);
    ASSERT_TRUE(b.panel->Closing());
    b.message->Converse("second|third", 1);
    // The new banner begins when the closing ends, at about 1.4 s. The samples at 1.6 and 2.1 s
    // therefore meet "second", and the one at 2.6 s meets "third".
    for (const char* line : {"second", "second", "third"}) {
        b.RunFor(0.5);
        SCOPED_TRACE(line);
        EXPECT_TRUE(b.scene.Find("Container")->ActiveSelf());
        EXPECT_EQ(b.panel->State, "Shown");
        EXPECT_EQ(b.label->text, line);
    }
    b.RunFor(1.5);
    EXPECT_EQ(b.Count(kTaskConverse), 0);
    EXPECT_FALSE(b.scene.Find("Container")->ActiveSelf());
}

// Banners up while the match on the table is replaced by a loaded one (a received online turn):
// the loaded match is another match for every routine of the old one, and each banner of the
// old one stops telling, yet closes its own holds on the game, so that nothing waits for them.
struct BannersOverALoad {
    const char* name;
    // Starts the banners; `load` loads the match at the moment the case needs.
    std::function<void(MessageAI&, const std::function<void()>& load, HeadlessGame&)> run;
};

class ABannerOverALoadedMatch : public GameFixture,
                                public testing::WithParamInterface<BannersOverALoad> {};

TEST_P(ABannerOverALoadedMatch, ClosesItsHoldsAndLeavesTheGameFree) {
    StartSinglePlayerMatch();
    // Lets whatever the start of the match set going finish first; a hold left from it would be
    // mistaken for a banner's at the end.
    RunUntilIdle();
    ASSERT_FALSE(Game().Paused);
    GameStateManagerAI& manager = *Game().GameStateManager;
    bool whole = false;
    const std::string table = manager.WriteState(whole);
    ASSERT_TRUE(whole);
    // Loads the very state just written. The table looks the same afterwards, yet it counts as a
    // new match for the banners already running.
    auto load = [&] { manager.LoadMatch(table); };
    GetParam().run(*Game().Message, load, game);
    // Longer than the longest banner of the cases, three lines of 2 s, together with its closing.
    RunFor(12);
    // The text after << is evaluated only when the check fails, so begin() is not dereferenced on
    // an empty map.
    EXPECT_TRUE(Game().Tasks.empty()) << Game().Tasks.begin()->first;
    EXPECT_FALSE(Game().Paused);
    ShowHideAI& panel = *Object("DialogMessage").GetComponent<ShowHideAI>();
    EXPECT_EQ(panel.State, "Hidden");
    EXPECT_FALSE(panel.Closing());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ABannerOverALoadedMatch,
    testing::Values(BannersOverALoad{"InItsFirstLine",
                                     [](MessageAI& m, const auto& load, HeadlessGame& g) {
                                         m.Converse("a|b|c", 2);
                                         // One second into a first line of two, with two more
                                         // lines still to come.
                                         g.RunFor(1);
                                         load();
                                     }},
                    BannersOverALoad{"TwoBannersAtOnce",
                                     [](MessageAI& m, const auto& load, HeadlessGame& g) {
                                         m.Converse("a|b", 2);
                                         g.RunFor(0.5);
                                         m.Converse("c|d", 2);
                                         // At 1.5 s both banners are in their first line, so the
                                         // load has to end two sets of holds.
                                         g.RunFor(1);
                                         load();
                                     }},
                    BannersOverALoad{"WaitingForTheLastOneToClose",
                                     [](MessageAI& m, const auto& load, HeadlessGame& g) {
                                         m.Converse("a", 1);
                                         // At 1.05 s the first banner is done and its panel is
                                         // closing, so "b" is still waiting to appear when the
                                         // match is loaded.
                                         g.RunFor(1.05);
                                         m.Converse("b", 1);
                                         load();
                                     }},
                    BannersOverALoad{"AndANewBannerAfterTheLoad",
                                     [](MessageAI& m, const auto& load, HeadlessGame& g) {
                                         m.Converse("a|b|c", 2);
                                         g.RunFor(1);
                                         load();
                                         // Belongs to the loaded match, so it has to run to its
                                         // end and release its holds while the old banner gives up
                                         // its own.
                                         m.Converse("new|lines", 2);
                                     }}),
    [](const auto& test) { return std::string(test.param.name); });

// The banner of the loaded match keeps the panel up for its whole run, though the old match's
// banner stops under it.
TEST_F(ABannerOverALoadedMatch, StartedAfterTheLoadShowsForItsWholeRun) {
    // Runs once, outside the table of cases, so GetParam() must not be used here.
    StartSinglePlayerMatch();
    RunUntilIdle();
    GameStateManagerAI& manager = *Game().GameStateManager;
    bool whole = false;
    const std::string table = manager.WriteState(whole);
    MessageAI& message = *Game().Message;
    // Left running, this banner would write "old" again 1 s after the load and hide the panel 3 s
    // after it.
    message.Converse("old|old", 2);
    RunFor(1);
    manager.LoadMatch(table);
    message.Converse("new|lines", 2);
    ShowHideAI& panel = *Object("DialogMessage").GetComponent<ShowHideAI>();
    const Label& label =
        *Object("DialogMessage").FindDescendant("LabelMessage")->GetComponent<Label>();
    // The samples fall 0.9, 1.8, 2.7 and 3.6 s after the load. The second would catch the old
    // banner's next line over "new", and the last would catch the panel hidden by the old banner's
    // end.
    for (const char* line : {"new", "new", "lines", "lines"}) {
        RunFor(0.9);
        SCOPED_TRACE(line);
        EXPECT_EQ(panel.State, "Shown");
        EXPECT_EQ(label.text, line);
    }
}

}  // namespace
}  // namespace pelumo::test
