// The online screens on the recording game services: the sign-in keeps the name and the server
// and opens the games list once signed in; the list's entries show how each match stands (the
// round, the islands and the points of both sides, the invite code of a waiting match) and its
// buttons ask the services for a quick match or a match by code; the news line tells a lost
// connection until it is back, an invite code and a refused code, and the in-game options tell
// the online player and the connection; a match the opponent left ends on the waiting device;
// the leaderboard shows the services' board a page at a time; and a name from outside is shown
// without the characters that mean something in the game's texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/GameAI.h"
#include "online/DialogGamesListAI.h"
#include "online/DialogLeaderboardAI.h"
#include "online/DialogOnlineSignInAI.h"
#include "online/GameHubAI.h"
#include "online/GameHubEvents.h"
#include "online/GameListItemAI.h"
#include "online/OnlineNoticeAI.h"
#include "online/SafeServiceName.h"
#include "platform/Localization.h"
#include "platform/OnlineSettings.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "simulator/RecordedTurns.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "ui/NameField.h"
#include "ui/PlayerOptionsAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// The screens are driven from both ends here: the tests press buttons and type into fields as a
// player would, and bring news as the services would, either through the recording services or by
// calling the hub's handlers directly.
class OnlineScreens : public GameFixture {
  protected:
    RecordingGameServices& Services() { return game.Online(); }
    GameHubAI& Hub() { return *Game().GameHub; }
    std::string State(const char* dialog) {
        return Object(dialog).GetComponent<ShowHideAI>()->State;
    }
    DialogOnlineSignInAI& SignInPage() {
        return *Object("DialogOnlineSignIn").GetComponent<DialogOnlineSignInAI>();
    }
    DialogGamesListAI& List() { return *Game().DialogGamesList; }
    OnlineNoticeAI& Notice() { return *Object("OnlineNotice").GetComponent<OnlineNoticeAI>(); }
    void SignIn() {
        Services().localUser = {"p-7", "Ana"};
        game.Call([&] { Services().CompleteSignIn(true); });
    }
    // Enters the text through the field's own typing calls, so the field's rules on allowed
    // characters apply to it. The old text is cleared first; otherwise the new one would be added
    // to it.
    void Type(NameField& field, const std::string& text) {
        game.Call([&] {
            field.BeginTyping();
            field.text.clear();
            field.TakeText(text);
            field.EndTyping();
        });
    }
    std::vector<GameListItemAI*> Entries() {
        std::vector<GameListItemAI*> entries;
        for (GameObject* o : List().GamesList->Object().Children()) {
            if (o->ActiveSelf())
                entries.push_back(o->GetComponent<GameListItemAI>());
        }
        return entries;
    }
};

TEST_F(OnlineScreens, TheSignInKeepsTheNameAndServerAndOpensTheGamesListOnceSignedIn) {
    game.Call([&] { SignInPage().Show(); });
    RunFor(1);
    ASSERT_EQ(State("DialogOnlineSignIn"), "Shown");
    // The name holds a letter outside ASCII, a blank and an apostrophe, and all three must come
    // back unchanged from the settings.
    Type(*SignInPage().NameInput, "Zoë O'Neil");
    Type(*SignInPage().ServerInput, "play.example:7373");
    // The hub already asks for a sign-in when the scene starts, so the page's own request is
    // counted from here.
    const int before = Services().Count("SignIn");
    game.Call([&] { SignInPage().SignIn(); });
    EXPECT_EQ(game.GetSettings().GetString(kOnlineNameKey), "Zoë O'Neil");
    EXPECT_EQ(game.GetSettings().GetString(kOnlineServerKey), "play.example:7373");
    EXPECT_EQ(Services().Count("SignIn"), before + 1);
    EXPECT_EQ(SignInPage().StatusLine->text, Game().Localize("OnlineSigningIn"));
    // The connection's news shows on the page while the sign-in waits for it.
    game.Call([&] { Hub().ConnectionChanged(false); });
    // Losing the connection changes the line but does not call the sign-in off: it can still
    // complete afterwards, as the next step does.
    EXPECT_EQ(SignInPage().StatusLine->text, Game().Localize("OnlineNoServer"));
    SignIn();
    // Gives the page time to close and the games list time to open.
    RunFor(1.5);
    EXPECT_EQ(State("DialogOnlineSignIn"), "Hidden");
    EXPECT_EQ(State("DialogGamesList"), "Shown");
}

TEST_F(OnlineScreens, TheOptionsNameTheOnlinePlayerAndLeadToTheSignIn) {
    GameObject& group = *Object("DialogGameOptions").Find("Container/Panel/Options");
    PlayerOptionsAI& options = *group.GetComponent<PlayerOptionsAI>();
    GameObject& online = *group.FindChild("OptionOnline");
    Label& caption = *online.FindChild("Caption")->GetComponent<Label>();
    // The caption is made up when the options are refreshed, so each change of a setting is
    // followed by a refresh before the text is read.
    game.Call([&] { options.Refresh(); });
    EXPECT_EQ(caption.text,
              Game().Localize("OptOnline") + ": " + Game().Localize("OptOnlineSignIn"));
    game.GetSettings().SetString(kOnlineNameKey, "Ana");
    game.Call([&] { options.Refresh(); });
    // With a name stored, the name takes the place of the invitation to sign in.
    EXPECT_EQ(caption.text, Game().Localize("OptOnline") + ": Ana");
    game.Call([&] { online.GetComponent<Button>()->Press(); });
    RunFor(1);
    EXPECT_EQ(State("DialogOnlineSignIn"), "Shown");
    // The page opens with the stored name already filled in.
    EXPECT_EQ(SignInPage().NameInput->text, "Ana");
}

TEST_F(OnlineScreens, TheInGameOptionsTellTheOnlinePlayerAndWhetherTheServerAnswers) {
    GameObject& group = *Object("DialogInGameOptions").Find("Container/Panel/Options");
    PlayerOptionsAI& options = *group.GetComponent<PlayerOptionsAI>();
    Label& line = *group.FindChild("OnlineLine")->GetComponent<Label>();
    // Refreshes the options and returns a copy of the line as it then stands, so every check below
    // sees the state of that moment.
    auto shown = [&] {
        game.Call([&] { options.Refresh(); });
        return line.text;
    };
    const std::string online = Game().Localize("OptOnline") + ": ";
    EXPECT_EQ(shown(), online + Game().Localize("OptOnlineNotSignedIn"));
    // A name typed but not signed in yet is nobody online.
    game.GetSettings().SetString(kOnlineNameKey, "Ana");
    EXPECT_EQ(shown(), online + Game().Localize("OptOnlineNotSignedIn"));
    SignIn();
    EXPECT_EQ(shown(), online + "Ana · " + Game().Localize("OptOnlineConnected"));
    // Losing the server does not sign the player out: the name stays on the line and only the part
    // after the dot changes, then changes back.
    game.Call([&] { Services().Reach(false); });
    EXPECT_EQ(shown(), online + "Ana · " + Game().Localize("OptOnlineNoConnection"));
    game.Call([&] { Services().Reach(true); });
    EXPECT_EQ(shown(), online + "Ana · " + Game().Localize("OptOnlineConnected"));
}

TEST_F(OnlineScreens, AFailedSignInSaysSoAndStaysOnThePage) {
    game.Call([&] { SignInPage().Show(); });
    RunFor(1);
    Type(*SignInPage().NameInput, "Ana");
    game.Call([&] { SignInPage().SignIn(); });
    // The refusal comes after the page has asked, so it answers the page's own request.
    game.Call([&] { Services().CompleteSignIn(false); });
    RunFor(1);
    EXPECT_EQ(SignInPage().StatusLine->text, Game().Localize("OnlineSignInFailed"));
    EXPECT_EQ(State("DialogOnlineSignIn"), "Shown");
    // The list opens on a completed sign-in, so a refused one must leave it closed.
    EXPECT_EQ(State("DialogGamesList"), "Hidden");
}

TEST_F(OnlineScreens, TheFieldsKeepWhatAnAddressAndACodeMayHold) {
    NameField& server = *SignInPage().ServerInput;
    NameField& code = *List().CodeField;
    Type(server, "https://[::1]:7373/ ; drop");
    // The brackets, colons and slashes of an address stay, while the blanks and the semicolon are
    // dropped and the rest closes up, so "/ ; drop" becomes "/drop".
    EXPECT_EQ(server.text, "https://[::1]:7373/drop");
    Type(code, "ab3-k7m!?");
    // Letters are turned into capitals and the hyphen is kept; the exclamation and question marks
    // are dropped.
    EXPECT_EQ(code.text, "AB3-K7M");
}

TEST_F(OnlineScreens, EntriesShowTheRoundIslandsAndPointsOfTheLastTurnAndAWaitingMatchsCode) {
    // Plays two real turns and takes their saved states, so the entry has to read the same kind of
    // data that a match sends.
    const std::vector<std::string> turns = RecordTurns(17, 2);
    // The second turn is read by its index below, so the test stops here if it is not there.
    ASSERT_EQ(turns.size(), 2u);
    SignIn();
    // Ana plays black in the first match: her side's numbers stand in the white column, under
    // her picture.
    OnlineMatch played{"m-1",
                       {"q-1", "p-7"},
                       "p-7",
                       "it is your turn",
                       std::vector<unsigned char>(turns[1].begin(), turns[1].end()),
                       ""};
    // Waiting for an opponent, this match has one participant, nobody to move, no turn data and a
    // code to pass on.
    OnlineMatch waiting{"m-2", {"p-7"}, "", "open", {}, "AB3K7M"};
    Services().matches = {played, waiting};
    game.Call([&] { List().ShowDialogGamesListAI(); });
    RunFor(1.2);
    ASSERT_EQ(Entries().size(), 2u);
    GameListItemAI& first = *Entries()[0];
    EXPECT_EQ(first.LabelRoundNumber->text, Game().Localize("Round") + " 1");
    EXPECT_EQ(first.LabelRoundStatus->text, Game().Localize("StatusYourTurn"));
    // The four numbers come out of the last turn's data, so empty labels would mean that the state
    // was not read.
    for (Label* number : {first.LabelIslandswhite, first.LabelIslandsblack, first.LabelPointswhite,
                          first.LabelPointsblack})
        EXPECT_FALSE(number->text.empty());
    EXPECT_EQ(first.LabelPointswhite->text, "0");
    // Each pair of numbers stands under its heading, in the player's language.
    ASSERT_TRUE(first.Standing && first.Standing->ActiveInHierarchy());
    // Pairs each heading with its text key and its two numbers, the player's own first, so that
    // both columns go through the same checks.
    const struct {
        const char* heading;
        const char* key;
        Label* own;
        Label* theirs;
    } columns[] = {
        {"LabelIslandsHeading", "UIIslands", first.LabelIslandswhite, first.LabelIslandsblack},
        {"LabelPointsHeading", "UIPoints", first.LabelPointswhite, first.LabelPointsblack}};
    for (const auto& column : columns) {
        // Names the heading in a failure message, as the same checks run once for each column.
        SCOPED_TRACE(column.heading);
        GameObject* heading = first.Standing->FindChild(column.heading);
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->GetComponent<Label>()->text, Game().Localize(column.key));
        const Vec3 at = heading->GetTransform().Position();
        const Vec3 own = column.own->Object().GetTransform().Position();
        const Vec3 theirs = column.theirs->Object().GetTransform().Position();
        // The heading stands above and between its numbers: the player's own to the left, the
        // opponent's to the right, and both on one line.
        EXPECT_LT(own.x, at.x);
        EXPECT_GT(theirs.x, at.x);
        EXPECT_GT(at.y, own.y);
        EXPECT_FLOAT_EQ(own.y, theirs.y);
    }
    GameListItemAI& second = *Entries()[1];
    // The code is filled into the localized text, so the player can read it off the entry and pass
    // it on.
    EXPECT_EQ(second.LabelRoundStatus->text, FillIn(Game().Localize("StatusOpenCode"), {"AB3K7M"}));
    EXPECT_EQ(second.LabelRoundNumber->text, "") << "no turn played yet";
    EXPECT_FALSE(second.Standing->ActiveSelf()) << "no headings over numbers that are not there";
    // A change at the services shows at once while the list is open.
    Services().matches.pop_back();
    // No time runs between the news and the check, so the list must be rebuilt within the call.
    // The entries are fetched again because the earlier pointers may no longer be valid.
    game.Call([&] { Hub().MatchesChanged(); });
    EXPECT_EQ(Entries().size(), 1u);
}

TEST_F(OnlineScreens, TheListsButtonsAskForAQuickMatchAndForAMatchByCode) {
    SignIn();
    game.Call([&] { List().ShowDialogGamesListAI(); });
    // Runs past the first second, in which the list's buttons rest.
    RunFor(1.2);
    ASSERT_TRUE(List().ButtonQuickMatch->IsEnabled());
    ASSERT_TRUE(game.Press(*List().ButtonQuickMatch));
    EXPECT_EQ(Services().Count("FindQuickMatch"), 1);
    // Typed in small letters, the code goes out in capitals, because the field itself changes
    // them.
    Type(*List().CodeField, "ab3k7m");
    ASSERT_TRUE(game.Press(*List().ButtonJoin));
    EXPECT_EQ(Services().Count("JoinMatchByCode AB3K7M"), 1);
    // The recording services just note the request, so the refusal is brought to the hub by hand.
    game.Call([&] { Hub().JoinRefused("AB3K7M"); });
    EXPECT_EQ(Notice().Shown(), FillIn(Game().Localize("OnlineCodeRefused"), {"AB3K7M"}));
}

TEST_F(OnlineScreens, ALostConnectionIsToldUntilItIsBack) {
    game.Call([&] { Hub().ConnectionChanged(false); });
    // A whole minute without any change shows that this line does not run out by itself. The news
    // of the return does: it is gone after four seconds.
    RunFor(60);
    EXPECT_EQ(Notice().Shown(), Game().Localize("OnlineConnectionLost"));
    game.Call([&] { Hub().ConnectionChanged(true); });
    EXPECT_EQ(Notice().Shown(), Game().Localize("OnlineConnectionBack"));
    RunFor(4);
    // An empty text means that no news is being shown.
    EXPECT_EQ(Notice().Shown(), "");
    // The news holds nothing up: only the title menu holds the game.
    EXPECT_EQ(Game().Tasks.size(), 1u);
}

TEST_F(OnlineScreens, ANewMatchForAFriendShowsItsCodeOnTheTable) {
    SignIn();
    game.Call([&] {
        Services().OpenMatch({"m-3", {"p-7"}, "p-7", "it is your turn", {}, "XY7KQ2"}, true);
    });
    RunFor(1);
    // A new match opens on the table at once, even with Ana as its single participant and the
    // friend still to come.
    EXPECT_EQ(Game().Mode, GameMode::MultiPlayer);
    EXPECT_EQ(Notice().Shown(), FillIn(Game().Localize("OnlineInviteCode"), {"XY7KQ2"}));
}

TEST_F(OnlineScreens, AMatchTheOpponentLeftEndsOnTheWaitingDevice) {
    SignIn();
    Services().profiles["q-9"] = {"q-9", "Bob"};
    game.Call([&] {
        Services().OpenMatch({"m-4", {"p-7", "q-9"}, "p-7", "it is your turn", {}, ""}, true);
    });
    // The match gets eight seconds to begin before the opponent leaves, so it ends in the middle
    // of play and not during its opening.
    RunFor(8);
    ASSERT_EQ(Game().Mode, GameMode::MultiPlayer);
    game.Call([&] { Hub().LoadPlayers({"q-9"}); });
    // Brings the end as the services would tell it, with nothing done by the player on this
    // device.
    game.Call([&] { Services().EndCurrentMatch(); });
    // Here the flag is set as soon as the news arrives, unlike a match played to its end, where it
    // waits for the end dialog to be left.
    EXPECT_TRUE(Hub().MPGameEnded);
    // No button is pressed during these seconds: the game has to find its own way back to the
    // title.
    RunFor(7);
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(State("DialogTitle"), "Shown");
}

TEST_F(OnlineScreens, TheLeaderboardShowsTenPlacesAPageAndThePlayersOwn) {
    SignIn();
    LeaderboardView board;
    board.id = "pelumo_rating";
    // Fills 14 places, more than one page holds. Place i has 100 - i points, so the first has 99,
    // and the third is Ana's with 97.
    for (int i = 1; i <= 14; ++i)
        board.top.push_back({i, i == 3 ? "p-7" : "q-" + std::to_string(i),
                             i == 3 ? "Ana" : "Player [" + std::to_string(i) + "]", 100 - i});
    // The player's own place is given apart from the top places, with the same values as the third
    // of them, so the line beneath the rows can be checked against it.
    board.own = {3, "p-7", "Ana", 97};
    game.Call([&] { Hub().LeaderboardLoaded(board); });
    RunFor(1);
    DialogLeaderboardAI& dialog = *Object("DialogLeaderboard").GetComponent<DialogLeaderboardAI>();
    ASSERT_EQ(State("DialogLeaderboard"), "Shown");
    // Square brackets begin a colour tag in the game's texts, so those in a name are replaced by
    // their wide forms.
    EXPECT_EQ(dialog.Rows[0]->text, "1.  Player ［1］  99");
    // The colour tag at the front is put there by the game itself. Brackets inside a name lose
    // that power, so a player cannot colour a row by choosing a name.
    EXPECT_EQ(dialog.Rows[2]->text, "[ffe27a]3.  Ana  97") << "the player's own row stands out";
    EXPECT_EQ(dialog.OwnPlace->text, FillIn(Game().Localize("LeaderboardYourPlace"), {"3", "97"}));
    EXPECT_FALSE(dialog.ButtonUp->IsEnabled());
    ASSERT_TRUE(dialog.ButtonDown->IsEnabled());
    // The second page holds places 11 to 14 in its first four rows. The fifth row must be emptied,
    // or place 5 of the first page would still stand there, and the down button rests because no
    // third page follows.
    game.Call([&] { dialog.Page(1); });
    EXPECT_EQ(dialog.Rows[0]->text, "11.  Player ［11］  89");
    EXPECT_EQ(dialog.Rows[4]->text, "");
    EXPECT_FALSE(dialog.ButtonDown->IsEnabled());
}

// A label for the test's name, the text as it comes from the services, and the text as the game
// may show it.
struct NameCase {
    const char* name;
    std::string outside;
    std::string shown;
};

// Plain text goes in and comes out, so these cases run without a game or a scene.
class AServicesName : public ::testing::TestWithParam<NameCase> {};

TEST_P(AServicesName, IsShownWithoutWhatMeansSomethingInTheGamesTexts) {
    EXPECT_EQ(SafeServiceName(GetParam().outside), GetParam().shown);
}

// Brackets and the upright bar are replaced by look-alikes that have no meaning to the game, while
// tabs and line breaks vanish without leaving a blank. Quotes, semicolons and other scripts stay
// as they are. A name of blanks alone becomes a question mark, so there is something to see in its
// place.
INSTANTIATE_TEST_SUITE_P(Names, AServicesName,
                         ::testing::Values(NameCase{"plain", "Ana", "Ana"},
                                           NameCase{"quotes and semicolons", "\"Bob\"; DROP TABLE",
                                                    "\"Bob\"; DROP TABLE"},
                                           NameCase{"a colour tag", "[ff0000]Red", "［ff0000］Red"},
                                           NameCase{"a banner's line break", "Line|Two",
                                                    "Line¦Two"},
                                           NameCase{"control characters", "A\tB\nC", "ABC"},
                                           NameCase{"blanks only", "   ", "?"},
                                           NameCase{"other scripts", "長谷川 Ζωή", "長谷川 Ζωή"}),
                         NamedCase());

}  // namespace
}  // namespace pelumo::test
