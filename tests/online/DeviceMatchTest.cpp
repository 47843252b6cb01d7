// A match of two players on this device, piece by piece, on the shipped game: the set-up with
// its typed, remembered names and the beginner that changes from match to match; the hand-over
// screen that waits for the table to come to rest and starts the turn with Enter; leaving and
// resuming, after which the hub hears the online services again; undo within the mover's own
// turn; the end with its rematch and what it counts; and a damaged stored match.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "DeviceMatchPlay.h"
#include "achievements/AchievementsAI.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "online/DeviceMatchAI.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "online/GameListItemAI.h"
#include "online/OnlineNoticeAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/KeyboardFocus.h"
#include "platform/Widgets.h"
#include "simulator/RecordedTurns.h"
#include "state/GameStateManagerAI.h"
#include "support/GameFixture.h"
#include "ui/DialogDeviceMatchAI.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogHandOverAI.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/NameField.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

class OnThisDevice : public GameFixture {
  protected:
    DeviceMatchAI& Match() { return people.Match(); }
    DialogHandOverAI& Cover() { return people.Cover(); }
    DialogDeviceMatchAI& TheSetUp() {
        return *Game().DialogTitle->DialogTwoPlayers->DeviceMatchSetUp;
    }
    DialogQuestionAI& Question() {
        return *GetEngine().GetScene().FindComponent<DialogQuestionAI>("DialogQuestion");
    }
    std::string State(const char* dialog) {
        return Object(dialog).GetComponent<ShowHideAI>()->State;
    }
    // Runs until the hand-over screen waits for the next player, presses its button and runs
    // until that player may move.
    void StartTheWaitingTurn() {
        for (int i = 0; i < 400 && !people.HandOverWaits(); ++i)
            people.Frame();
        ASSERT_TRUE(people.HandOverWaits()) << "the hand-over screen never waited";
        ASSERT_TRUE(game.Press(*Cover().ButtonStart));
        RunUntilTheMoverMayMove();
    }
    void RunUntilTheMoverMayMove() {
        for (int i = 0; i < 2000 && !MoverMayMove(); ++i)
            people.Frame();
        ASSERT_TRUE(MoverMayMove()) << "the turn never came to the player at the device";
    }
    bool MoverMayMove() {
        GameAI& g = Game();
        return g.Mode == GameMode::MultiPlayer && g.Me && g.CurrentPlayer == g.Me && !g.Paused &&
               !g.Replaying && !Cover().IsOpen();
    }
    // A card of the mover's hand that can occupy a bridge, and that bridge's highlight, both
    // found where the table shows them.
    std::pair<CardAI*, HighlightAI*> APlay() {
        for (CardAI* card : Game().Me->Cards()) {
            if (!Game().Rules->GetBridgesForCard(card->CardName).empty()) {
                game.Touch(*card->Front());
                for (BridgeAI* bridge : Game().BridgesController->Bridges()) {
                    HighlightAI* h = bridge->GetHighlight();
                    if (h && h->State == "occupy")
                        return {card, h};
                }
            }
        }
        return {nullptr, nullptr};
    }
    // Draws the first open card by touching it, which ends the turn.
    void DrawAnOpenCard() {
        for (GameObject* o : Object("OpenCards").Children()) {
            if (auto* card = o->GetComponent<CardAI>(); card && card->Front()) {
                ASSERT_TRUE(game.Touch(*card->Front()));
                return;
            }
        }
        FAIL() << "no open card to draw";
    }

    TwoAtOneDevice people{game, 3};
};

TEST_F(OnThisDevice, TheSetUpRemembersTheNamesAndTheTwoTakeTurnsAtBeginning) {
    people.OpenOnThisDevice();
    ASSERT_TRUE(TheSetUp().IsOpen());
    // The first time the names are the defaults, and the first name begins.
    EXPECT_EQ(TheSetUp().FirstName->Name(), "Player 1");
    EXPECT_EQ(TheSetUp().SecondName->Name(), "Player 2");
    EXPECT_EQ(TheSetUp().BeginsLine->text, "Player 1 begins");
    people.TypeName("FirstName", "Ana");
    people.TypeName("SecondName", "Bo");
    RunFor(0.1);
    EXPECT_EQ(TheSetUp().BeginsLine->text, "Ana begins");
    ASSERT_TRUE(people.PressWhenShown(*TheSetUp().ButtonPlay));
    RunFor(0.5);
    EXPECT_EQ(Cover().AskedFor(), "Ana");
    EXPECT_EQ(Cover().Line->text, "Ana begins the match. Only Ana should see the screen now.");
    StartTheWaitingTurn();
    EXPECT_EQ(Game().Me->ProfileName, "Ana");
    EXPECT_EQ(Game().Me->Color, "white");
    EXPECT_EQ(Game().PlayerOfColor("black")->ProfileName, "Bo");
    // The table names the player to move, and whose hand lies at the bottom.
    RunFor(0.1);
    EXPECT_EQ(Object("TurnIndicator").FindChild("Text")->GetComponent<Label>()->text, "Ana's turn");
    EXPECT_EQ(Object("PlaceYourHand").FindChild("Text")->GetComponent<Label>()->text, "Ana's hand");

    // Left for the menus and begun anew: the names come back, and now Bo begins, as white.
    game.PressBack();
    RunFor(1);
    ASSERT_EQ(State("DialogTitle"), "Shown");
    people.OpenOnThisDevice();
    ASSERT_TRUE(Question().IsOpen());
    ASSERT_TRUE(people.PressWhenShown(*Question().ButtonPositive));  // "New game"
    RunFor(0.5);
    ASSERT_TRUE(TheSetUp().IsOpen());
    EXPECT_EQ(TheSetUp().FirstName->text, "Ana");
    EXPECT_EQ(TheSetUp().SecondName->text, "Bo");
    EXPECT_EQ(TheSetUp().BeginsLine->text, "Bo begins");
    ASSERT_TRUE(people.PressWhenShown(*TheSetUp().ButtonPlay));
    StartTheWaitingTurn();
    EXPECT_EQ(Game().Me->ProfileName, "Bo");
    EXPECT_EQ(Game().Me->Color, "white");
}

TEST_F(OnThisDevice, TwoPlayersOfOneNameAreToldApartAndAnEmptyNameTakesItsDefault) {
    const struct {
        std::array<std::string, 2> typed, names;
    } cases[] = {
        {{"Ana", "Ana"}, {"Ana", "Ana 2"}},
        {{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"}, {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMN 2"}},
        {{"", " "}, {"Player 1", "Player 2"}},
        {{"Player 2", ""}, {"Player 2", "Player 2 2"}},
    };
    for (const auto& c : cases) {
        Match().BeginMatch(c.typed);
        const auto& seats = Match().Services.Seats();
        EXPECT_EQ(seats[0].userName, c.names[0]) << c.typed[0] << "/" << c.typed[1];
        EXPECT_EQ(seats[1].userName, c.names[1]) << c.typed[0] << "/" << c.typed[1];
        EXPECT_EQ(game.GetSettings().GetString(DeviceMatchAI::kSecondNameKey), c.names[1]);
        Game().DialogTitle->Show();
    }
}

TEST_F(OnThisDevice, ANameFieldTakesEveryKeyWhileTypingAndOnlyTheLettersANameMayHold) {
    people.OpenOnThisDevice();
    NameField& field = *TheSetUp().FirstName;
    ASSERT_TRUE(game.Press(*field.Object().GetComponent<Button>()));
    EXPECT_TRUE(field.Typing());
    InputState& input = GetEngine().Input();
    for (int i = 0; i < 10; ++i)
        input.keysDown.push_back("Backspace");
    game.Step(0.02);
    EXPECT_EQ(field.text, "");
    // Space and digits type; they press no button and pick no card.
    input.textTyped = "Ana;| 2";
    input.keysDown = {"Space", "2"};
    game.Step(0.02);
    EXPECT_EQ(field.text, "Ana 2");
    input.keysDown = {"Backspace", "Backspace"};
    game.Step(0.02);
    EXPECT_EQ(field.text, "Ana");
    // Enter ends the typing and does not press Play, whose key it is otherwise.
    input.keysDown = {"Return"};
    game.Step(0.02);
    EXPECT_FALSE(field.Typing());
    EXPECT_TRUE(TheSetUp().IsOpen());
    EXPECT_FALSE(Match().Playing());
    // The back key while typing ends the typing only; an emptied field gives its default.
    ASSERT_TRUE(game.Press(*TheSetUp().SecondName->Object().GetComponent<Button>()));
    for (int i = 0; i < 10; ++i)
        input.keysDown.push_back("Backspace");
    game.Step(0.02);
    game.PressBack();
    EXPECT_FALSE(TheSetUp().SecondName->Typing());
    EXPECT_TRUE(TheSetUp().IsOpen());
    EXPECT_EQ(TheSetUp().SecondName->Name(), "Player 2");
    // A press elsewhere ends the typing too.
    ASSERT_TRUE(game.Press(*field.Object().GetComponent<Button>()));
    game.TouchScreen({5, 5});
    EXPECT_FALSE(field.Typing());
}

TEST_F(OnThisDevice, TheHandOverScreenCoversTheTableAtOnceAndStartsTheTurnWithEnterOnceAtRest) {
    people.BeginFromTheTitle("Ana", "Bo");
    StartTheWaitingTurn();
    DrawAnOpenCard();
    // The turn passes a second after the card has arrived; from that frame on the table is
    // covered whole, and the button waits until nothing on the table moves any more.
    bool sawItWait = false;
    for (int i = 0; i < 200 && !people.HandOverWaits(); ++i) {
        people.Frame();
        if (Cover().Covers() && !Cover().ButtonStart->IsEnabled())
            sawItWait = true;
    }
    ASSERT_TRUE(people.HandOverWaits());
    EXPECT_TRUE(sawItWait);
    EXPECT_EQ(Cover().AskedFor(), "Bo");
    EXPECT_EQ(Cover().Title->text, "Pass to Bo");
    EXPECT_EQ(Cover().Line->text, "Only Bo should see the screen now.");
    // The turn of Ana is stored, waiting for Bo.
    EXPECT_TRUE(game.GetSettings().Has(DeviceMatchAI::kSavedMatchKey));
    GetEngine().Input().keysDown.push_back("Return");
    game.Step(0.02);
    RunUntilTheMoverMayMove();
    EXPECT_EQ(Game().Me->ProfileName, "Bo");
    EXPECT_EQ(Game().GameHub->LocalPlayerId, Game().Me->PlayerID);
    EXPECT_EQ(people.drawnBreach, "");
    // Nobody is waited for at one device: the history line never says so.
    EXPECT_EQ(Game().HistoryText->text.find(Game().Localize("WaitingForOpponent")),
              std::string::npos);
}

TEST_F(OnThisDevice, BothPlayersPlayTheirTurnsByKeysAlone) {
    people.BeginFromTheTitle("Ana", "Bo");
    auto key = [this](const std::string& name) {
        game.PressKey(name);
        RunFor(0.05);
    };
    auto focused = [this]() -> const GameObject* {
        Engine& e = GetEngine();
        std::optional<FocusItem> item =
            e.Focus().Shown(e.GetScene(), e.ScreenWidth(), e.ScreenHeight());
        return item ? item->object : nullptr;
    };
    for (const char* mover : {"Ana", "Bo", "Ana"}) {
        for (int i = 0; i < 400 && !people.HandOverWaits(); ++i)
            people.Frame();
        ASSERT_EQ(Cover().AskedFor(), mover);
        // Enter starts the turn: the screen's own key.
        key(kKeyReturn);
        RunUntilTheMoverMayMove();
        ASSERT_EQ(Game().Me->ProfileName, mover);
        // A number key picks that card of the mover's own hand.
        key("1");
        EXPECT_EQ(Game().Me->NrSelectedCards, 1) << mover;
        // Tab leads to an open card, and Enter draws it, which ends the turn.
        bool onOpenCard = false;
        for (int i = 0; i < 60 && !onOpenCard; ++i) {
            const GameObject* o = focused();
            onOpenCard = o && o->Parent() && o->Parent()->Parent() == &Game().OpenCards->Object();
            if (!onOpenCard)
                key(kKeyTab);
        }
        ASSERT_TRUE(onOpenCard) << mover;
        key(kKeyReturn);
        for (int i = 0; i < 400 && !Cover().IsOpen(); ++i)
            people.Frame();
        EXPECT_NE(Cover().AskedFor(), mover);
    }
    EXPECT_EQ(people.drawnBreach, "");
}

TEST_F(OnThisDevice, UndoTakesBackTheMoversOwnMovesOnlyAndTheTurnHandedOverLeavesThemOut) {
    people.BeginFromTheTitle("Ana", "Bo");
    StartTheWaitingTurn();
    GameStateManagerAI& manager = *Game().GameStateManager;
    auto [card, highlight] = APlay();
    ASSERT_NE(card, nullptr);
    const std::string bridge = highlight->Object().Parent()->Name();
    const std::string played = card->Object().Name();
    ASSERT_TRUE(game.Touch(highlight->Object()));
    RunUntilTheMoverMayMove();
    ASSERT_EQ(Object(bridge).GetComponent<BridgeAI>()->State, "white");
    ASSERT_TRUE(manager.CanUndo());
    EXPECT_TRUE(Object("ButtonUndo").ActiveInHierarchy());
    GetEngine().Input().undoDown = true;
    game.Step(0.02);
    RunUntilTheMoverMayMove();
    EXPECT_EQ(Object(bridge).GetComponent<BridgeAI>()->State, "sleep");
    // The move log is back where it was before the play: the card selected, nothing played.
    EXPECT_EQ(Game().ReplaySteps, "C" + played);
    DrawAnOpenCard();
    for (int i = 0; i < 200 && !people.HandOverWaits(); ++i)
        people.Frame();
    ASSERT_FALSE(people.turns.empty());
    const std::string log = MoveLogOf(people.turns.back());
    EXPECT_EQ(log.find("H"), std::string::npos) << log;
    // Behind the screen and in the next player's turn nothing of Ana's turn can be undone.
    EXPECT_FALSE(manager.CanUndo());
    StartTheWaitingTurn();
    EXPECT_FALSE(manager.CanUndo());
    EXPECT_EQ(Object(bridge).GetComponent<BridgeAI>()->State, "sleep");
}

TEST_F(OnThisDevice, LeavingFromTheHandOverScreenKeepsTheMatchAndHandsTheHubBackToOnlinePlay) {
    people.BeginFromTheTitle("Ana", "Bo");
    StartTheWaitingTurn();
    DrawAnOpenCard();
    for (int i = 0; i < 200 && !people.HandOverWaits(); ++i)
        people.Frame();
    ASSERT_TRUE(people.HandOverWaits());
    ASSERT_TRUE(game.Press(*Cover().ButtonMenu));
    RunFor(1);
    EXPECT_EQ(State("DialogTitle"), "Shown");
    EXPECT_FALSE(Cover().IsOpen());
    EXPECT_FALSE(Game().GameHub->OnThisDevice());
    EXPECT_EQ(Game().GameHub->LocalPlayerId, "");
    EXPECT_TRUE(game.GetSettings().Has(DeviceMatchAI::kSavedMatchKey));
    // The question names who plays; resuming asks for Bo, whose turn was waiting.
    people.OpenOnThisDevice();
    ASSERT_TRUE(Question().IsOpen());
    EXPECT_EQ(Question().Shown().details, "Ana and Bo, in round 1");
    ASSERT_TRUE(people.PressWhenShown(*Question().ButtonNegative));  // "Resume"
    RunFor(0.5);
    EXPECT_EQ(Cover().AskedFor(), "Bo");
    StartTheWaitingTurn();
    EXPECT_EQ(Game().Me->ProfileName, "Bo");
    EXPECT_EQ(people.drawnBreach, "");
}

TEST_F(OnThisDevice, AfterTheMatchTheOnlineServicesAreHeardAgainAndWhatTheyDidMeanwhileShows) {
    RecordingGameServices& online = game.Online();
    online.localUser = {"p-7", "Ana"};
    online.profiles["p-7"] = online.localUser;
    online.profiles["q-9"] = {"q-9", "Cleo"};
    online.pictures = {{"p-7", "photos/ana"}, {"q-9", "photos/cleo"}};
    const std::vector<std::string> turns = RecordTurns(17, 2);
    ASSERT_EQ(turns.size(), 2u);
    people.BeginFromTheTitle("Ana", "Bo");
    StartTheWaitingTurn();
    GameHubAI& hub = *Game().GameHub;
    ASSERT_TRUE(hub.OnThisDevice());
    // While the two play, the server answers the sign-in the game asked for when it started,
    // Cleo's turn arrives in Ana's online match and the connection is lost: the hub hears
    // none of it.
    game.Call([&] {
        online.CompleteSignIn(true);
        online.ChangeMatches({{"m-4",
                               {"p-7", "q-9"},
                               "p-7",
                               "it is your turn",
                               std::vector<unsigned char>(turns[1].begin(), turns[1].end()),
                               ""}});
        online.Reach(false);
    });
    EXPECT_FALSE(hub.isAuthenticated());
    const int fetched = online.Count("ShowMatchInbox");
    DrawAnOpenCard();
    for (int i = 0; i < 200 && !people.HandOverWaits(); ++i)
        people.Frame();
    ASSERT_TRUE(people.HandOverWaits());
    ASSERT_TRUE(game.Press(*Cover().ButtonMenu));
    RunFor(1);
    ASSERT_EQ(State("DialogTitle"), "Shown");
    EXPECT_TRUE(online.HasListener());
    EXPECT_TRUE(hub.isAuthenticated());
    EXPECT_EQ(hub.LocalPlayerId, "p-7");
    EXPECT_TRUE(Game().DialogTitle->ButtonScore->IsEnabled());
    EXPECT_FALSE(hub.Connected);
    auto& notice = *Object("OnlineNotice").GetComponent<OnlineNoticeAI>();
    EXPECT_EQ(notice.Shown(), Game().Localize("OnlineConnectionLost"));
    EXPECT_EQ(online.Count("ShowMatchInbox"), fetched + 1);
    // The games list shows the turn waiting for Ana, against Cleo.
    game.Call([&] { Game().DialogGamesList->ShowDialogGamesListAI(); });
    RunFor(1.2);
    std::vector<GameListItemAI*> entries;
    for (GameObject* o : Game().DialogGamesList->GamesList->Object().Children()) {
        if (o->ActiveSelf())
            entries.push_back(o->GetComponent<GameListItemAI>());
    }
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]->LabelAdditionalInfo->text, "Cleo");
    EXPECT_EQ(entries[0]->LabelRoundStatus->text, Game().Localize("StatusYourTurn"));
    EXPECT_EQ(entries[0]->LabelRoundNumber->text, Game().Localize("Round") + " 1");
    // The connection's news is heard again.
    game.Call([&] { online.Reach(true); });
    EXPECT_TRUE(hub.Connected);
    EXPECT_EQ(notice.Shown(), Game().Localize("OnlineConnectionBack"));
}

TEST_F(OnThisDevice, AStoredMatchThatCannotBeReadIsSaidAndKeptAndANewGameReplacesIt) {
    LogRecorder log;
    game.GetSettings().SetString(DeviceMatchAI::kSavedMatchKey,
                                 "PelumoDeviceMatch 1\nmatch=m\nname1=A");
    people.OpenOnThisDevice();
    ASSERT_TRUE(Question().IsOpen());
    EXPECT_EQ(Question().Shown().details, "");
    ASSERT_TRUE(people.PressWhenShown(*Question().ButtonNegative));  // "Resume"
    RunFor(0.5);
    EXPECT_TRUE(log.Mentions("cannot be resumed"));
    EXPECT_EQ(State("DialogTitle"), "Shown");
    EXPECT_FALSE(Cover().IsOpen());
    EXPECT_FALSE(Game().GameHub->OnThisDevice());
    EXPECT_TRUE(game.GetSettings().Has(DeviceMatchAI::kSavedMatchKey));
    // A turn that does not load (its state damaged) leaves the menus up after the hand-over
    // screen, and the hub to online play.
    Match().BeginMatch({"Ana", "Bo"});
    std::string record = Match().Services.Record();
    record.replace(record.find("new=1"), 5, "new=0");
    record.replace(record.find("data="), 5, "data=CX$Name:GameController|Mode:Nonsense;");
    game.GetSettings().SetString(DeviceMatchAI::kSavedMatchKey, record);
    Game().DialogTitle->Show();
    ASSERT_TRUE(Match().ResumeSavedMatch());
    for (int i = 0; i < 400 && !people.HandOverWaits(); ++i)
        people.Frame();
    ASSERT_TRUE(game.Press(*Cover().ButtonStart));
    RunFor(DeviceMatchAI::kArrivalSeconds + 1);
    EXPECT_FALSE(Cover().IsOpen());
    EXPECT_EQ(State("DialogTitle"), "Shown");
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_FALSE(Game().GameHub->OnThisDevice());
    EXPECT_TRUE(log.Mentions("did not arrive"));
    // "New game" drops what was stored, and the set-up opens.
    people.OpenOnThisDevice();
    ASSERT_TRUE(people.PressWhenShown(*Question().ButtonPositive));
    RunFor(0.5);
    EXPECT_FALSE(game.GetSettings().Has(DeviceMatchAI::kSavedMatchKey));
    EXPECT_TRUE(TheSetUp().IsOpen());
}

TEST_F(OnThisDevice, TheEndCountsATwoPlayerMatchLeavesTheStreakAndOffersARematchTheOtherBegins) {
    AchievementsAI& achievements = *Game().Achievements;
    game.GetSettings().SetInt("ac6ac7ac8", 9);
    game.GetSettings().SetInt("ac12ac13ac14", 4);
    achievements.CryptIn();
    people.BeginFromTheTitle("Ana", "Bo");
    auto* endDialog = GetEngine().GetScene().FindComponent<DialogEndGameAI>("DialogEndGame");
    Button& rematch = *endDialog->ButtonRematch;
    ASSERT_TRUE(
        people.Play([&] { return rematch.Object().ActiveInHierarchy() && rematch.IsEnabled(); }));
    EXPECT_TRUE(endDialog->ButtonRematch->Object().ActiveInHierarchy());
    // The way to the menu stands beside the rematch.
    EXPECT_GT(endDialog->ButtonNext->Object().GetTransform().LocalPosition().x, 0);
    // The tenth two-player match played earns its achievement; the wins in a row belong to the
    // online player and stay as they were.
    EXPECT_EQ(achievements.NrGamesMultiPlayer, 10);
    EXPECT_TRUE(achievements.Earned(6));
    EXPECT_EQ(achievements.NrGamesWonMultiPlayer, 4);
    EXPECT_FALSE(game.GetSettings().Has(DeviceMatchAI::kSavedMatchKey));
    ASSERT_TRUE(game.Press(*endDialog->ButtonRematch));
    RunFor(1);
    EXPECT_EQ(Cover().AskedFor(), "Bo");
    StartTheWaitingTurn();
    EXPECT_EQ(Game().Me->ProfileName, "Bo");
    EXPECT_EQ(Game().CurrentRound, 1);
    EXPECT_EQ(achievements.NrGamesMultiPlayer, 10);
}

TEST_F(OnThisDevice, EachPlayerCountsTheIslandsTheyConquerInTheMatchOnTheirOwn) {
    people.BeginFromTheTitle("Ana", "Bo");
    StartTheWaitingTurn();
    AchievementsAI& achievements = *Game().Achievements;
    PlayerAI* ana = Game().Me;
    PlayerAI* bo = Game().PlayerOfColor("black");
    achievements.UpdateIslandsConqueredInGame(1);
    achievements.UpdateIslandsConqueredInGame(1);
    EXPECT_EQ(achievements.IslandsConqueredInGame, 2);
    // Bo has the device: Bo's count starts at none, and a loss of Ana's is not Bo's.
    Game().Me = Game().CurrentPlayer = bo;
    Game().OtherPlayer = ana;
    achievements.UpdateIslandsConqueredInGame(1);
    EXPECT_EQ(achievements.IslandsConqueredInGame, 1);
    // Ana has it again, with her two.
    Game().Me = Game().CurrentPlayer = ana;
    Game().OtherPlayer = bo;
    achievements.UpdateIslandsConqueredInGame(1);
    EXPECT_EQ(achievements.IslandsConqueredInGame, 3);
}

}  // namespace
}  // namespace pelumo::test
