// The games list: opened from the title menu's two-player choice, its buttons resting for a
// second, the line that says why it is empty, the entries of the player's online matches with
// the buttons each status allows, and the numbering and centring of added entries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "online/ButtonAddGame.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "online/GameListItemAI.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "ui/DialogTitleAI.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// The matches in these tests are put into the recording services before the list is opened, and
// the checks then read the entry objects, their labels and buttons, and the calls the services
// recorded.
class GamesList : public GameFixture {
  protected:
    DialogGamesListAI& List() { return *Game().DialogGamesList; }
    ButtonAddGame& Adder() { return *List().Entries; }
    RecordingGameServices& Services() { return game.Online(); }
    std::string State(const char* dialog) {
        return Object(dialog).GetComponent<ShowHideAI>()->State;
    }
    // The user is set before the sign-in completes, so that the hub finds the player's id when it
    // hears of the completion. The id p-7 also stands among the participants of the matches below,
    // which makes the other id in each the opponent's.
    void SignIn() {
        Services().localUser = {"p-7", "Ana"};
        Services().CompleteSignIn(true);
    }
    // Opens the two-player choice and takes its online entry.
    void OpenFromTheTitle() {
        // A failed ASSERT leaves this helper but not the test that called it, so the test's own
        // checks still run afterwards. ASSERT also needs a function that returns void.
        ASSERT_TRUE(game.Press(*Game().DialogTitle->ButtonTwoPlayers));
        // The choice gets half a second to open before its pointer is read and its online button
        // pressed.
        RunFor(0.5);
        DialogTwoPlayersAI* choice = Game().DialogTitle->DialogTwoPlayers;
        ASSERT_NE(choice, nullptr);
        ASSERT_TRUE(game.Press(*choice->ButtonOnline));
    }
    // Returns the entries in child order, which the tests read as the order of the matches.
    // Inactive children are skipped, so the size of the result is the number of entries in use.
    std::vector<GameListItemAI*> Entries() {
        std::vector<GameListItemAI*> entries;
        for (GameObject* o : List().GamesList->Object().Children()) {
            if (o->ActiveSelf())
                entries.push_back(o->GetComponent<GameListItemAI>());
        }
        return entries;
    }
    const std::string& EmptyLine() { return List().EmptyListLine->text; }
    // Asks for the whole hierarchy and not just the line's own flag, so the line counts as shown
    // only while the objects above it are active too.
    bool EmptyLineShown() { return List().EmptyListLine->Object().ActiveInHierarchy(); }
};

TEST_F(GamesList, OpenedWithoutASignInItIsEmptyWithTheLineThatOnlineMatchesNeedAGameService) {
    // The list is shown by a direct call and not through the title's buttons, so no game time has
    // passed when the resting buttons are first checked.
    Game().DialogTitle->ShowGamesList();
    EXPECT_EQ(State("DialogGamesList"), "Shown");
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(EmptyLineShown());
    EXPECT_EQ(EmptyLine(), Game().Localize("NeedsGameService"));
    // Both buttons rest for the first second, so that the tap that opened the list presses
    // neither; then the way back opens, and a new match only for a signed-in player.
    EXPECT_FALSE(List().ButtonMenu->IsEnabled());
    EXPECT_FALSE(List().ButtonNewGame->IsEnabled());
    // 0.9 seconds stay just short of the one-second rest and the next 0.2 seconds pass it, 1.1 in
    // all, so the two checks hold the end of the rest between them.
    RunFor(0.9);
    EXPECT_FALSE(List().ButtonMenu->IsEnabled());
    RunFor(0.2);
    EXPECT_TRUE(List().ButtonMenu->IsEnabled());
    EXPECT_FALSE(List().ButtonNewGame->IsEnabled());
    EXPECT_TRUE(game.Press(*List().ButtonMenu));
    RunFor(1);
    EXPECT_EQ(State("DialogGamesList"), "Hidden");
    EXPECT_EQ(State("DialogTitle"), "Shown");
    // Looking at the list and going back must not start a match, so the mode is still None.
    EXPECT_EQ(Game().Mode, GameMode::None);
}

TEST_F(GamesList, TheBackKeyClosesItAndLeavesTheTitleMenuUp) {
    OpenFromTheTitle();
    // Runs past the second in which the buttons rest, so the key meets a list that is fully open.
    RunFor(1.5);
    game.PressBack();
    RunFor(1);
    EXPECT_EQ(State("DialogGamesList"), "Hidden");
    EXPECT_EQ(State("DialogTitle"), "Shown");
    // One press of the key closes one thing: the list uses it up, and the title menu beneath
    // neither closes nor lets the game quit.
    EXPECT_EQ(game.Device().quits, 0);
}

TEST_F(GamesList, ASignedInPlayerWithoutMatchesIsAskedToStartOne) {
    SignIn();
    OpenFromTheTitle();
    RunFor(1.1);
    // The services hold no matches here either. The sign-in alone changes the line from the
    // missing game service to the invitation to start a match.
    EXPECT_EQ(EmptyLine(), Game().Localize("NoOnlineMatches"));
    ASSERT_TRUE(List().ButtonNewGame->IsEnabled());
    EXPECT_TRUE(game.Press(*List().ButtonNewGame));
    EXPECT_EQ(Services().Count("InviteOpponent"), 1);
}

TEST_F(GamesList, AddedEntriesAreNumberedFromOneInThreeDigitsAndTheNewestIsCentred) {
    // Entries can be added without opening the list or signing in, so numbering and placing are
    // checked here apart from the services' matches.
    GameObject* first = Adder().AddGame();
    GameObject* second = Adder().AddGame();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Name(), "GameListItem001");
    EXPECT_EQ(second->Name(), "GameListItem002");
    // The number runs on with each added entry: two additions leave it at 2, the same number that
    // the second name ends in.
    EXPECT_EQ(Adder()._nr, 2);
    const Vec3 view = Adder().ScrollView->GetTransform().Position();
    const Vec3 shown = second->GetTransform().Position();
    // The newest entry lies on the scroll view's own position in both directions. The tolerance of
    // 0.01 leaves room for rounding in the float positions.
    EXPECT_NEAR(shown.y, view.y, 0.01);
    EXPECT_NEAR(shown.x, view.x, 0.01);
    // The first sits a row above it.
    EXPECT_NEAR(first->GetTransform().Position().y - shown.y, Adder().Table->rowHeight, 0.01);
    EXPECT_NE(first->GetComponent<GameListItemAI>(), nullptr);
}

// One row of the table: the status given to an entry, whether its close and select buttons must
// then be enabled, and the text key of the select button's label.
struct StatusCase {
    const char* status;
    bool close;
    bool select;
    const char* selectKey;
};

class EntryStatus : public GamesList, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(EntryStatus, SetsTheEntrysButtons) {
    auto* entry = Adder().AddGame()->GetComponent<GameListItemAI>();
    entry->Status = GetParam().status;
    // Show turns the status into button states, so the status has to be assigned before the call.
    entry->Show();
    ASSERT_NE(entry->ButtonClose, nullptr);
    ASSERT_NE(entry->ButtonSelect, nullptr);
    EXPECT_EQ(entry->ButtonClose->IsEnabled(), GetParam().close);
    EXPECT_EQ(entry->ButtonSelect->IsEnabled(), GetParam().select);
    EXPECT_EQ(entry->ButtonSelectLabel->text, Game().Localize(GetParam().selectKey));
}

// A finished match can be closed but not selected, and an invitation allows both and reads Accept.
// The word "unknown" is itself a status the entry knows, treated like a running match; a word
// outside this set is the case of the next test.
INSTANTIATE_TEST_SUITE_P(Cases, EntryStatus,
                         ::testing::Values(StatusCase{"game over", true, false, "Select"},
                                           StatusCase{"it is your turn", false, true, "Select"},
                                           StatusCase{"waiting for turn", false, true, "Select"},
                                           StatusCase{"invited", true, true, "Accept"},
                                           StatusCase{"matching", false, true, "Select"},
                                           StatusCase{"open", false, true, "Select"},
                                           StatusCase{"unknown", false, true, "Select"}),
                         [](const auto& test) { return CaseName(test.param.status); });

TEST_F(GamesList, AnEntryWithAStatusItDoesNotKnowKeepsItsButtonsAndIsLogged) {
    auto* entry = Adder().AddGame()->GetComponent<GameListItemAI>();
    entry->Status = "invited";
    entry->Show();
    // An invited entry has its close button enabled, so switching it off by hand gives a mixture
    // that no row of the table above produces. If the second Show applied any known status, one of
    // the checks below would notice.
    entry->ButtonClose->SetEnabled(false);
    entry->MatchID = "m-5";
    entry->Status = "paused by the referee";
    // The recorder is made just before the second Show, the call whose warning is looked for.
    LogRecorder log;
    entry->Show();
    EXPECT_FALSE(entry->ButtonClose->IsEnabled());
    EXPECT_TRUE(entry->ButtonSelect->IsEnabled());
    EXPECT_EQ(entry->ButtonSelectLabel->text, Game().Localize("Accept"));
    EXPECT_TRUE(log.Mentions("the match m-5 has the status 'paused by the referee'"))
        << testing::PrintToString(log.Warnings());
}

TEST_F(GamesList, ShowsThePlayersMatchesAndSelectingOneMakesItTheOnlineMatch) {
    SignIn();
    // The values of a match stand in this order: id, participants, the participant to move,
    // status, the data of the last turn and the invite code. Ana comes first in one match and
    // second in the other.
    Services().matches = {{"m-1", {"p-7", "q-1"}, "", "game over", {}, ""},
                          {"m-2", {"q-2", "p-7"}, "p-7", "it is your turn", {}, ""}};
    OpenFromTheTitle();
    RunFor(1.1);
    std::vector<GameListItemAI*> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FALSE(EmptyLineShown());
    EXPECT_EQ(entries[0]->Status, "game over");
    EXPECT_EQ(entries[1]->MatchID, "m-2");
    // The opponent is the participant who is not the signed-in player, wherever the id stands in
    // the pair: here q-2 comes first and is still the remote one.
    EXPECT_EQ(entries[1]->RemotePlayerId, "q-2");
    EXPECT_EQ(entries[1]->LabelRoundStatus->text, Game().Localize("StatusYourTurn"));
    // The services have no profile for q-2, so the id stands where the name would be.
    EXPECT_EQ(entries[1]->LabelAdditionalInfo->text, "q-2");
    EXPECT_FALSE(entries[0]->ButtonSelect->IsEnabled());

    // These marks stand for what an earlier match may leave on the players. Selecting a match has
    // to clear them for both colours, or the new match would begin with moves already counted as
    // made.
    Player("white").MadeFinalMove = true;
    Player("black").CardPlayedInTurn = true;
    EXPECT_TRUE(game.Press(*entries[1]->ButtonSelect));
    EXPECT_EQ(Game().Mode, GameMode::MultiPlayer);
    EXPECT_EQ(Game().Me, &Player("white"));
    EXPECT_FALSE(Player("white").MadeFinalMove);
    EXPECT_FALSE(Player("black").CardPlayedInTurn);
    EXPECT_EQ(Services().Count("SelectMatch m-2"), 1);
}

TEST_F(GamesList, TheOpponentsNamesAndPicturesFollowWhenTheServicesSendThem) {
    SignIn();
    // Holds the profiles back until AnswerProfiles is called, so the entry can be seen between the
    // request and the answer.
    Services().answerProfilesAtOnce = false;
    Services().matches = {{"m-2", {"q-2", "p-7"}, "p-7", "it is your turn", {}, ""}};
    OpenFromTheTitle();
    RunFor(1.1);
    // The reference is kept across the answer, so the checks below rely on the entry being updated
    // in place and not built anew.
    GameListItemAI& entry = *Entries().at(0);
    EXPECT_EQ(Services().Count("LoadProfiles q-2"), 1);
    EXPECT_EQ(entry.LabelAdditionalInfo->text, "q-2");
    Services().profiles["q-2"] = {"q-2", "Marta"};
    Services().pictures["q-2"] = "photos/marta";
    Services().AnswerProfiles();
    RunFor(0.1);
    EXPECT_EQ(entry.LabelAdditionalInfo->text, "Marta");
    EXPECT_EQ(entry.TextureBlackAvatar->textureName, "photos/marta");
    EXPECT_EQ(Game().GameHub->AliasTable.at("q-2"), "Marta");
}

TEST_F(GamesList, ALongListShowsItsLastThreeEntriesAndTheArrowsLeadThroughTheRest) {
    SignIn();
    for (int i = 1; i <= 5; ++i)
        Services().matches.push_back(
            {"m-" + std::to_string(i), {"p-7", "q-" + std::to_string(i)}, "", "open", {}, ""});
    OpenFromTheTitle();
    RunFor(1.1);
    std::vector<GameListItemAI*> entries = Entries();
    ASSERT_EQ(entries.size(), 5u);
    const float middle = Adder().ScrollView->GetTransform().Position().y;
    const float row = Adder().Table->rowHeight;
    // Gives an entry's row as its distance from the middle of the view in row heights, positive
    // above it. Rounding takes up small differences in the float positions.
    auto rowOf = [&](size_t i) {
        return std::lround((entries[i]->Object().GetTransform().Position().y - middle) / row);
    };
    // Rows 1, 0 and -1 show: the third, fourth and fifth entry.
    EXPECT_EQ(rowOf(2), 1);
    EXPECT_EQ(rowOf(4), -1);
    Button& up = *List().ButtonScrollUp;
    Button& down = *List().ButtonScrollDown;
    ASSERT_TRUE(up.Object().ActiveInHierarchy());
    EXPECT_TRUE(up.IsEnabled());
    EXPECT_FALSE(down.IsEnabled());
    // Five entries less the three visible ones leave two steps: the first entry stands at row 3
    // and comes down to row 1, where the up arrow goes to rest.
    EXPECT_TRUE(game.Press(up));
    EXPECT_TRUE(game.Press(up));
    EXPECT_EQ(rowOf(0), 1);
    EXPECT_FALSE(up.IsEnabled());
    EXPECT_TRUE(down.IsEnabled());
    // The first entry goes no lower than the top row.
    List().ScrollRows(-3);
    EXPECT_EQ(rowOf(0), 1);
    // One step down moves the entries up by a row, so the first one leaves the three visible rows
    // at row 2.
    EXPECT_TRUE(game.Press(down));
    EXPECT_EQ(rowOf(0), 2);
}

TEST_F(GamesList, AShortListHasNoArrows) {
    SignIn();
    Services().matches = {{"m-1", {"p-7", "q-1"}, "", "open", {}, ""}};
    OpenFromTheTitle();
    RunFor(1.1);
    // With a single entry there is nothing to scroll to, and the arrows are hidden altogether
    // instead of merely disabled as they are at the ends of a long list.
    EXPECT_FALSE(List().ButtonScrollUp->Object().ActiveInHierarchy());
    EXPECT_FALSE(List().ButtonScrollDown->Object().ActiveInHierarchy());
}

TEST_F(GamesList, ClosingAFinishedMatchTakesItOffTheList) {
    SignIn();
    Services().matches = {{"m-1", {"p-7", "q-1"}, "", "game over", {}, ""}};
    OpenFromTheTitle();
    RunFor(1.1);
    ASSERT_EQ(Entries().size(), 1u);
    EXPECT_TRUE(game.Press(*Entries()[0]->ButtonClose));
    // A short run lets the removal take effect before the children are listed again.
    RunFor(0.1);
    EXPECT_TRUE(Entries().empty());
    EXPECT_TRUE(EmptyLineShown());
    EXPECT_EQ(EmptyLine(), Game().Localize("NoOnlineMatches"));
}

}  // namespace
}  // namespace pelumo::test
