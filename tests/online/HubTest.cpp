// The game-services hub: the sign-in and the identity tables, the players' pictures, the reports
// of results, achievements and scores, the services' own screens, and the hand-over of a turn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "achievements/AchievementsAI.h"
#include "achievements/DialogAchievementListAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessEngine.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "online/GameHubEvents.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"
#include "support/GameFixture.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// The id is written out here and compared with the hub's own leaderBoardID in a later test, so a
// change on one side alone shows up.
const std::string kLeaderboard = "pelumo.leaderboard.rating";

// These tests stand on both sides of the hub. They play the services' part by completing sign-ins,
// supplying pictures and opening matches, and then read the hub's tables and events or the calls
// that it made to the services.
class Hub : public GameFixture {
  protected:
    GameHubAI& TheHub() { return *Game().GameHub; }
    RecordingGameServices& Services() { return game.Online(); }
    // The services know the player Ana, with her picture when `picture` is given.
    void SignInAna(std::optional<std::string> picture = "photos/ana") {
        // User, profile and picture are in place before the sign-in completes, because the hub
        // asks for the profile on completion and files the picture under the player's id straight
        // away.
        Services().localUser = {"p-7", "Ana"};
        Services().profiles["p-7"] = Services().localUser;
        if (picture)
            Services().pictures["p-7"] = *picture;
        Services().CompleteSignIn(true);
    }
    const std::string& WhitePhoto() {
        return Object("PTextureWhite").GetComponent<Photo>()->textureName;
    }
    // Ends the match now with these totals, as the last round's score leads to it.
    void EndTheMatch(int32_t white, int32_t black) {
        // The totals are written into the current round's result, so a match must have been
        // started before this helper is called; without one there may be no result to write to.
        ResultAI* result = Game().ResultsController->Result(Game().CurrentRound);
        ASSERT_NE(result, nullptr);
        result->TotalScorePlayerWhite = white;
        result->TotalScorePlayerBlack = black;
        // Showing the end dialog is what makes the game report the match, so the totals have to be
        // written first.
        Object("DialogEndGame").GetComponent<DialogEndGameAI>()->Show();
        RunFor(1);
    }
};

TEST_F(Hub, WithoutASignInWhiteIsYouAndTheServicesScreensStayShut) {
    // The hub asks for a sign-in when the scene starts; the services answer nothing.
    EXPECT_EQ(Services().Count("SignIn"), 1);
    EXPECT_FALSE(TheHub().isAuthenticated());
    EXPECT_EQ(TheHub().LocalPlayerId, "");
    StartSinglePlayerMatch();
    // Without a name from the services the player is called by the game's own localized word for
    // "you", and the id stays empty.
    EXPECT_EQ(Player("white").ProfileName, Game().Localize(kTextYou));
    EXPECT_EQ(Player("white").PlayerID, "");
    Game().ShowAchievements();
    Game().ShowLeaderboard();
    // The recorded calls are counted by how they begin, so "Show" covers the achievements and the
    // leaderboard together.
    EXPECT_EQ(Services().Count("Show"), 0);
    EXPECT_FALSE(Game().DialogTitle->ButtonScore->IsEnabled());
}

TEST_F(Hub, ASignInFillsTheIdentityTablesAndOpensTheLeaderboard) {
    SignInAna();
    EXPECT_TRUE(TheHub().isAuthenticated());
    EXPECT_EQ(TheHub().LocalPlayerId, "p-7");
    // Both tables are keyed by the player's id, one giving the name and the other the picture's
    // texture name. They are filled as soon as the sign-in completes, before any game time has
    // run.
    EXPECT_EQ(TheHub().AliasTable.at("p-7"), "Ana");
    EXPECT_EQ(TheHub().PhotoTable.at("p-7"), "photos/ana");
    EXPECT_EQ(Services().Count("LoadProfiles p-7"), 1);
    EXPECT_TRUE(Game().DialogTitle->ButtonScore->IsEnabled());
    RunFor(0.5);
    // The loaded profile's picture is filed under the player's name.
    EXPECT_EQ(TheHub().PhotoTable.at("Ana"), "photos/ana");

    // The match is started after the sign-in, so white takes over the id, name and picture that
    // the hub holds by then.
    StartSinglePlayerMatch();
    EXPECT_EQ(Player("white").PlayerID, "p-7");
    EXPECT_EQ(Player("white").ProfileName, "Ana");
    EXPECT_EQ(WhitePhoto(), "photos/ana");
    Game().ShowAchievements();
    Game().ShowLeaderboard();
    EXPECT_EQ(Services().Count("ShowAchievements"), 1);
    EXPECT_EQ(Services().Count("ShowLeaderboard " + kLeaderboard), 1);
}

TEST_F(Hub, TheAchievementsScreenLeadsASignedInPlayerToTheServicesOwn) {
    auto& list = *Object("DialogAchievementList").GetComponent<DialogAchievementListAI>();
    list.Show();
    RunFor(1);
    EXPECT_FALSE(list.ButtonServiceAchievements->Object().ActiveInHierarchy());
    // The list is closed before the sign-in and opened again after it, so the check covers the
    // button's state as each opening sets it.
    list.Hide();
    RunFor(1);
    SignInAna();
    list.Show();
    RunFor(1);
    ASSERT_TRUE(list.ButtonServiceAchievements->Object().ActiveInHierarchy());
    EXPECT_TRUE(game.Press(*list.ButtonServiceAchievements));
    EXPECT_EQ(Services().Count("ShowAchievements"), 1);
}

TEST_F(Hub, PicturesAreWaitedForAndThenShownOnThePlayers) {
    // Ana signs in without a picture, which leaves the hub waiting for one.
    SignInAna(std::nullopt);
    int loaded = 0;
    TheHub().OnPicturesLoaded.Add([&loaded] { ++loaded; });
    StartSinglePlayerMatch();
    // Keeps the texture white starts with, so that the check after the picture's arrival proves a
    // real change and not a value that was there from the start.
    const std::string before = WhitePhoto();
    RunFor(3);
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(TheHub().PhotoTable.count("Ana"), 0u);
    // Nothing tells the hub that the picture has come; the test just puts it into the services'
    // table. The hub has to look again by itself, and to find it within a tenth of a second.
    Services().pictures["p-7"] = "photos/ana";
    RunFor(0.1);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(TheHub().PhotoTable.at("Ana"), "photos/ana");
    EXPECT_NE(before, "photos/ana");
    // The match was already running when the picture came, so the photo on the table has to be
    // replaced during play.
    EXPECT_EQ(WhitePhoto(), "photos/ana");
}

TEST_F(Hub, AFailedSignInChangesNothing) {
    int completed = 0;
    TheHub().OnAuthenticationComplete.Add([&completed] { ++completed; });
    // The services already have a user when the sign-in fails. The hub must go by the reported
    // result and not by the presence of a user, and so leave its tables empty.
    Services().localUser = {"p-7", "Ana"};
    Services().CompleteSignIn(false);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(TheHub().isAuthenticated());
    EXPECT_TRUE(TheHub().AliasTable.empty());
    EXPECT_TRUE(TheHub().PhotoTable.empty());
    EXPECT_EQ(Services().Count("LoadProfiles"), 0);
    EXPECT_FALSE(Game().DialogTitle->ButtonScore->IsEnabled());
}

// One finished match against a computer character: the result, the character's rating, and the
// amount added to the leaderboard. An empty score means that nothing may be sent at all.
struct SingleResult {
    const char* result;
    int32_t rating;
    std::optional<int32_t> score;
};

class SinglePlayerResults : public Hub, public ::testing::WithParamInterface<SingleResult> {};

TEST_P(SinglePlayerResults, OnlyAWinAddsTheRatingsTenthAndFifteen) {
    LogRecorder log;
    TheHub().ProcessResultsSinglePlayer(GetParam().result, GetParam().rating);
    if (GetParam().score) {
        const std::string amount = std::to_string(*GetParam().score);
        // The exact text of the last call is compared, so the leaderboard's id is checked together
        // with the amount.
        EXPECT_EQ(Services().calls.back(), "IncreaseScore " + kLeaderboard + " " + amount);
        EXPECT_TRUE(log.Mentions("GameHubAI: IncreaseScore: amount: " + amount));
    } else {
        EXPECT_EQ(Services().Count("IncreaseScore"), 0);
        EXPECT_FALSE(log.Mentions("IncreaseScore"));
    }
}

// The tenth is cut down to a whole number before 15 is added: 485 gives 48 and so 63, 15 gives 1
// and so 16, and a rating of 0 still earns 15.
INSTANTIATE_TEST_SUITE_P(Cases, SinglePlayerResults,
                         ::testing::Values(SingleResult{"win", 485, 63},
                                           SingleResult{"win", 15, 16}, SingleResult{"win", 0, 15},
                                           SingleResult{"loss", 485, std::nullopt},
                                           SingleResult{"tie", 485, std::nullopt}),
                         [](const auto& test) {
                             // The rating is part of the case's name because three cases share the
                             // result "win", and test names within a suite must differ.
                             return CaseName(test.param.result, "Against", test.param.rating);
                         });

TEST_F(Hub, TheEndOfASinglePlayerMatchReportsItsResultWithTheCharactersRating) {
    StartSinglePlayerMatch();
    // Black is the computer character's side, so the amount comes from black's rating and not from
    // white's. With 485 and a win by 3 to 1 it is 48 + 15 = 63.
    Player("black").Rating = 485;
    EndTheMatch(3, 1);
    EXPECT_EQ(Services().calls.back(), "IncreaseScore " + kLeaderboard + " 63");
}

TEST_F(Hub, TheEndOfAnOnlineMatchIsReportedAndItsCloseEndsTheOnlineMatch) {
    SignInAna();
    StartSinglePlayerMatch();
    // Turns a running single-player match into an online one by hand. The id is set before
    // DetermineMe, which has to find the signed-in player among the two sides.
    Game().Mode = GameMode::MultiPlayer;
    Player("white").PlayerID = "p-7";
    Game().DetermineMe();
    ASSERT_EQ(Game().Me, &Player("white"));
    // White is the player on this device and has 1 point against 4, so the match is reported as
    // lost.
    EndTheMatch(1, 4);
    EXPECT_EQ(Services().Count("FinishMatch lost"), 1);
    EXPECT_EQ(Services().Count("IncreaseScore"), 0);
    // Reporting the result does not end the online match yet. The flag changes when the player
    // leaves the end dialog with Next, so the dialog can still be read until then.
    EXPECT_FALSE(TheHub().MPGameEnded);
    Object("DialogEndGame").GetComponent<DialogEndGameAI>()->Next();
    RunFor(1);
    EXPECT_TRUE(TheHub().MPGameEnded);
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(Object("DialogTitle").GetComponent<ShowHideAI>()->State, "Shown");
}

TEST_F(Hub, AnEarnedAchievementIsReportedByTheServicesIdOfItsNumber) {
    ASSERT_EQ(TheHub().achievementsMapping2.size(), 27u);
    EXPECT_EQ(TheHub().leaderBoardID, kLeaderboard);
    Game().Achievements->CompleteAchievement(4);
    EXPECT_EQ(Services().calls.back(), "UnlockAchievement pelumo.achievement.04");
    LogRecorder log;
    // With 27 entries the valid numbers run from 0 to 26, so 27 and -1 lie just outside on either
    // side. Each is logged as a warning and sends nothing, which leaves the count at the one call
    // made above.
    TheHub().GetAchievement(27);
    TheHub().GetAchievement(-1);
    EXPECT_EQ(Services().Count("UnlockAchievement"), 1);
    EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(Hub, OnlyAFinishedTurnIsHandedToTheServices) {
    OnlineMatch match{"m-1", {"p-7", "q-9"}, "p-7", "it is your turn", {}, ""};
    Services().localUser = {"p-7", "Ana"};
    Services().current = match;
    GameHubEvents& events = *Object("GameHub").GetComponent<GameHubEvents>();
    // The second argument says whether the turn is finished. An unfinished one still asks the
    // services once for the next participant but sends nothing.
    events.SaveMatch("CA,D$state", false);
    EXPECT_EQ(Services().nextParticipantQuestions, 1);
    EXPECT_EQ(Services().Count("TakeTurn"), 0);
    events.SaveMatch("CA,D$state", true);
    ASSERT_EQ(Services().turns.size(), 1u);
    // The turn goes to the participant who is not the local player.
    EXPECT_EQ(Services().turns[0].nextParticipant, "q-9");
    // The state travels as bytes. Turning them back into text shows that nothing was added, cut
    // off or converted on the way.
    const std::string sent(Services().turns[0].data.begin(), Services().turns[0].data.end());
    EXPECT_EQ(sent, "CA,D$state");
}

TEST_F(Hub, AMatchTheServicesOpenNamesTheOpponentAndClearsTheLastMatchsEnd) {
    SignInAna();
    // Set by hand as an earlier match would leave it, because a flag still standing would make the
    // newly opened match count as ended.
    TheHub().MPGameEnded = true;
    int existing = 0;
    TheHub().OnExistingMatchLoaded.Add([&existing] { ++existing; });
    // The last argument false marks a match that already exists, so the event for existing matches
    // is the one expected. The participant to move is q-9, which is why it is not the local
    // player's turn.
    Services().OpenMatch({"m-2", {"q-9", "p-7"}, "q-9", "waiting for turn", {}, ""}, false);
    EXPECT_EQ(existing, 1);
    EXPECT_EQ(TheHub().RemotePlayerId, "q-9");
    EXPECT_EQ(TheHub().LoadedMatch.id, "m-2");
    EXPECT_FALSE(TheHub().MPGameEnded);
    EXPECT_TRUE(TheHub().MultiPlayerGameRunning);
    EXPECT_FALSE(TheHub().IsCurrentPlayersTurn());
    EXPECT_EQ(TheHub().DetermineNextPlayer(), "q-9");
}

TEST_F(Hub, TheEventWiringHearsEveryMatchEventButTheOpponentJoining) {
    // The size of an event is its number of listeners. One each means that the wiring is there and
    // was not added twice, which would handle the same news twice.
    for (const HubEvent* event :
         {&TheHub().OnNewMatchLoaded, &TheHub().OnExistingMatchLoaded, &TheHub().OnMatchEnded,
          &TheHub().OnShowScore, &TheHub().OnMatchDeclined})
        EXPECT_EQ(event->Size(), 1u);
    // The sign-in page hears a completed sign-in too.
    EXPECT_EQ(TheHub().OnAuthenticationComplete.Size(), 2u);
    EXPECT_EQ(TheHub().OnOtherPlayerJoined.Size(), 0u);
    // The events wiring and the sign-in page hear the connection's news.
    EXPECT_EQ(TheHub().OnConnectionChanged.Size(), 2u);
    // The games list hears the pictures too, for its entries.
    EXPECT_EQ(TheHub().OnPicturesLoaded.Size(), 2u);
}

TEST_F(Hub, BackToMenuLeavesTheMatchForTheTitleWithItsMusic) {
    StartSinglePlayerMatch();
    // The match's music is noted before leaving, so that the check below sees a change of clip and
    // not just the right one at the end.
    const int match = game.Audio().musicClip;
    Object("GameHub").GetComponent<GameHubEvents>()->BackToMenu();
    RunFor(1);
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(Object("DialogTitle").GetComponent<ShowHideAI>()->State, "Shown");
    // The title's theme is the game's first music.
    EXPECT_NE(game.Audio().musicClip, match);
    EXPECT_EQ(game.Audio().musicClip, 0);
}

TEST(HubAlone, StopsHearingTheServicesWhenItGoes) {
    // The engine holds the services as well as the scene, so they are still there to be asked
    // after the hub has been destroyed.
    HeadlessEngine services;
    Scene& scene = services.engine.GetScene();
    GameObject& hub = scene.Create("GameHub");
    hub.AddComponent<GameHubAI>();
    services.engine.Start();
    EXPECT_TRUE(services.online.HasListener());
    EXPECT_EQ(services.online.Count("SignIn"), 1);
    // Destroying an object and clearing away the destroyed ones are separate steps. The hub is
    // gone after the second, so the listener is checked after both.
    scene.Destroy(hub);
    scene.CollectDestroyed();
    // The services outlive the scene: they must not report to a hub that has gone.
    EXPECT_FALSE(services.online.HasListener());
}

// The services of a game without online play: each question gets an empty answer, even after a
// sign-in was asked for, so callers can use them like real ones.
TEST(InertGameServices, SignNobodyInAndHoldNoMatch) {
    InertGameServices& none = InertGameServices::Shared();
    none.SignIn();
    EXPECT_FALSE(none.IsSignedIn());
    EXPECT_EQ(none.LocalUser().id, "");
    EXPECT_EQ(none.PictureOf("p-7"), "");
    EXPECT_TRUE(none.Matches().empty());
    EXPECT_FALSE(none.IsLocalPlayersTurn());
    EXPECT_EQ(none.NextParticipant(), "");
}

}  // namespace
}  // namespace pelumo::test
