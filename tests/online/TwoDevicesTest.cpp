// An online match between two devices, each a whole headless game on the recording game
// services: the turn that one device sends is handed to the other, which loads it and plays its
// moves back. After every turn both tables must show the same match.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "OnlineDevice.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "online/DialogGamesListAI.h"
#include "online/DialogOnlineSignInAI.h"
#include "online/GameHubAI.h"
#include "online/GameListItemAI.h"
#include "platform/OnlineSettings.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"
#include "ui/DialogTitleAI.h"
#include "ui/MessageAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {
namespace {

// A dialog's panel and its button, by the dialog's object name.
struct Dialog {
    ShowHideAI* panel = nullptr;
    Button* next = nullptr;
};

Dialog FindDialog(GameAI& game, const char* name) {
    Dialog dialog;
    if (GameObject* o = game.GetScene().Find(name)) {
        dialog.panel = o->GetComponent<ShowHideAI>();
        if (GameObject* b = o->Find("Container/Panel/ButtonNext"))
            dialog.next = b->GetComponent<Button>();
    }
    return dialog;
}

// Whether a dialog is up with its button ready, and nothing holds the match but the dialog, a
// replay and the saving of the replayed turn, which wait for it: the moment a player presses
// the button.
bool WaitsForAnswer(GameAI& game, const Dialog& dialog) {
    if (!dialog.panel || dialog.panel->State != "Shown" || !dialog.next ||
        !dialog.next->IsEnabled())
        return false;
    for (const auto& [task, count] : game.Tasks) {
        if (task != dialog.panel->TaskName() && task != kTaskReplay &&
            task != "GAMESTATEMANAGERAI: SaveMatch")
            return false;
    }
    return true;
}

// The pause tasks open now, for a message about a device that is stuck.
std::string OpenTasks(const GameAI& game) {
    std::string tasks;
    for (const auto& [task, count] : game.Tasks)
        tasks += task + " (" + std::to_string(count) + ") ";
    return tasks.empty() ? "no task open" : tasks;
}

class TwoDevices : public ::testing::Test {
  protected:
    explicit TwoDevices(uint64_t aliceSeed = 11) : seed(aliceSeed) {}

    static constexpr double kTurnLimit = 600;

    void SetUp() override {
        ASSERT_TRUE(alice.built && bob.built);
        BeginMatch(alice, bob);
        alice.game.RunFor(8);
        ASSERT_EQ(alice.Game().Mode, GameMode::MultiPlayer);
        ASSERT_EQ(alice.Game().Me, alice.Game().PlayerOfColor("white"));
    }

    // Answers the round-score and end-of-match dialogs of a device that wait for it.
    void AnswerDialogs(OnlineDevice& device) {
        for (const char* name : {"DialogScore", "DialogEndGame"}) {
            Dialog dialog = FindDialog(device.Game(), name);
            if (WaitsForAnswer(device.Game(), dialog))
                device.game.Call([&] { dialog.next->Press(); });
        }
    }

    // The device's player plays until the device has sent the turn; false when it never does.
    bool PlayTurn(OnlineDevice& device) {
        const size_t sent = device.Services().turns.size();
        const double until = device.game.GetEngine().Time() + kTurnLimit;
        while (device.Services().turns.size() == sent) {
            if (device.game.GetEngine().Time() > until) {
                ADD_FAILURE() << device.id << " is stuck: " << OpenTasks(device.Game());
                return false;
            }
            AnswerDialogs(device);
            GameAI& game = device.Game();
            if (!game.Replaying && device.player.CanAct(game))
                device.game.Call([&] { device.player.Act(game); });
            device.game.RunFor(0.25);
        }
        return true;
    }

    // Hands the last turn the sender sent to the receiver and runs the receiver until it has
    // played the turn back, comparing both tables when the turn has been played out; false
    // when the receiver never finishes.
    bool DeliverTurn(OnlineDevice& sender, OnlineDevice& receiver) {
        const RecordingGameServices::SentTurn& turn = sender.Services().turns.back();
        EXPECT_EQ(turn.nextParticipant, receiver.id);
        const int32_t replays = receiver.Game().ReplayNumber;
        receiver.game.Call([&] { receiver.Services().ReceiveTurn(turn.data); });
        return PlayBack(sender, receiver, replays);
    }

    // Runs the receiver of a turn until it has played the turn back (its replays beyond
    // `replays`), as DeliverTurn does.
    bool PlayBack(OnlineDevice& sender, OnlineDevice& receiver, int32_t replays) {
        const double until = receiver.game.GetEngine().Time() + kTurnLimit;
        bool compared = false;
        for (;;) {
            if (receiver.game.GetEngine().Time() > until) {
                ADD_FAILURE() << receiver.id << " is stuck: " << OpenTasks(receiver.Game());
                return false;
            }
            receiver.game.RunFor(0.25);
            GameAI& game = receiver.Game();
            Dialog score = FindDialog(game, "DialogScore");
            Dialog end = FindDialog(game, "DialogEndGame");
            // A turn that ends a round shows the round's score on both devices; the receiver
            // deals the next round only once its player has seen it.
            if (!compared && (WaitsForAnswer(game, score) || WaitsForAnswer(game, end))) {
                CompareBoards(sender, receiver);
                compared = true;
            }
            AnswerDialogs(receiver);
            // The sender's own dialogs wait until the turn has been compared: a sender who
            // closes the match's end at once has left the table that the receiver must match.
            if (compared && answerSender)
                AnswerDialogs(sender);
            if (runSender)
                sender.game.RunFor(0.25);
            if (game.ReplayNumber > replays && !game.Replaying && !game.Paused) {
                if (!compared && runSender)
                    CompareBoards(sender, receiver);
                return true;
            }
            if (game.Mode == GameMode::None) {
                // The match is over on the receiver; the sender closes its end as well.
                for (int i = 0; i < 120 && sender.Game().Mode != GameMode::None; ++i) {
                    AnswerDialogs(sender);
                    sender.game.RunFor(0.25);
                }
                return true;
            }
        }
    }

    void CompareBoards(OnlineDevice& a, OnlineDevice& b) {
        ++comparisons;
        EXPECT_EQ(Board(a.Game()), Board(b.Game())) << "after turn " << turnsPlayed;
    }

    // Plays one turn on `from` and plays it back on `to`.
    void Exchange(OnlineDevice& from, OnlineDevice& to) {
        ASSERT_TRUE(PlayTurn(from)) << "turn " << turnsPlayed << " was never sent";
        ++turnsPlayed;
        ASSERT_TRUE(DeliverTurn(from, to)) << "turn " << turnsPlayed << " was never played back";
    }

    // Whether the sender of a turn goes on meanwhile (its table comes to rest, and its round's
    // score shows), and whether its dialogs are answered.
    bool runSender = true;
    bool answerSender = true;
    // The seed of Alice's game; Bob's is the next.
    const uint64_t seed;
    OnlineDevice alice{seed, "alice-id", "Alice", "white"};
    OnlineDevice bob{seed + 1, "bob-id", "Bob", "black"};
    int turnsPlayed = 0;
    int comparisons = 0;
};

TEST_F(TwoDevices, ThreeTurnsEachWayLeaveBothTablesAlikeAfterEveryTurn) {
    for (int i = 0; i < 3; ++i) {
        Exchange(alice, bob);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(bob.Game().Me, bob.Game().CurrentPlayer);
        EXPECT_EQ(bob.Game().Me, bob.Game().PlayerOfColor("black"));
        Exchange(bob, alice);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(alice.Game().Me, alice.Game().CurrentPlayer);
    }
    EXPECT_EQ(comparisons, 6);
    // Every turn went to the other player, and no device sent a turn it only played back.
    EXPECT_EQ(alice.Services().Count("TakeTurn bob-id"), 3);
    EXPECT_EQ(bob.Services().Count("TakeTurn alice-id"), 3);
    EXPECT_EQ(alice.Services().Count("TakeTurn"), 3);
    EXPECT_EQ(bob.Services().Count("TakeTurn"), 3);
}

// A match that Alice wins, from its first deal to both end-of-match dialogs.
class AWholeOnlineMatch : public TwoDevices {
  protected:
    AWholeOnlineMatch() : TwoDevices(17) {}
};

TEST_F(AWholeOnlineMatch, EndsAlikeOnBothDevicesEachReportingItsOwnSide) {
    LogRecorder log;
    bool over = false;
    int32_t highestRound = 1;
    while (!over && turnsPlayed < 400) {
        for (OnlineDevice* from : {&alice, &bob}) {
            OnlineDevice* to = from == &alice ? &bob : &alice;
            Exchange(*from, *to);
            ASSERT_FALSE(HasFatalFailure());
            highestRound = std::max(highestRound, to->Game().CurrentRound);
            if (alice.Game().GameHub->MPGameEnded && bob.Game().GameHub->MPGameEnded) {
                over = true;
                break;
            }
        }
    }
    ASSERT_TRUE(over) << "the match did not end in " << turnsPlayed << " turns";
    RecordProperty("turns", turnsPlayed);
    EXPECT_EQ(comparisons, turnsPlayed);
    EXPECT_EQ(highestRound, 3);
    // Both devices reported the same end, each from its own side, once.
    EXPECT_EQ(alice.Services().Count("FinishMatch"), 1);
    EXPECT_EQ(bob.Services().Count("FinishMatch"), 1);
    EXPECT_EQ(alice.Services().Count("FinishMatch won"), 1);
    EXPECT_EQ(bob.Services().Count("FinishMatch lost"), 1);
    for (OnlineDevice* device : {&alice, &bob}) {
        EXPECT_EQ(device->Game().Mode, GameMode::None);
        EXPECT_TRUE(device->Game().GameHub->MPGameEnded);
    }
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

// A turn that arrives while the receiving device is still busy (its own last turn playing out, a
// banner up, the round's score waiting for its player) waits until that device's table is at
// rest, and then plays back as any other; the match goes on from there.
class TurnsAtAwkwardMoments : public TwoDevices {
  protected:
    // Runs a device until nothing holds it (at most a minute).
    static void RunUntilFree(OnlineDevice& device) {
        for (int i = 0; i < 240 && device.Game().Paused; ++i)
            device.game.RunFor(0.25);
    }
    // Hands the sender's last turn to the receiver, which is busy, and checks that it keeps
    // the turn waiting: for `seconds`, in which nothing is loaded or played back and the round
    // stays; or, with no time given, until the load begins, which must find nothing holding
    // the table in the frame before.
    void DeliverAndSeeItWait(OnlineDevice& sender, OnlineDevice& receiver, double seconds = 0) {
        GameAI& game = receiver.Game();
        const int32_t round = game.CurrentRound;
        const int32_t replays = game.ReplayNumber;
        // The turn comes a moment off the receiver's frames, so that the frame in which the
        // load begins is not also the one in which the table comes to rest.
        receiver.game.RunFor(0.013);
        ASSERT_TRUE(game.Paused) << "the receiver is at rest already";
        const std::vector<unsigned char> data = sender.Services().turns.back().data;
        receiver.game.Call([&] { receiver.Services().ReceiveTurn(data); });
        std::string heldBefore = OpenTasks(game);
        for (double waited = 0; seconds <= 0 || waited < seconds; waited += kStep) {
            if (game.Tasks.count(kTaskLoadMatch)) {
                ASSERT_EQ(seconds, 0) << "loaded after " << waited << " s";
                EXPECT_EQ(heldBefore, "no task open") << "loaded after " << waited << " s";
                return;
            }
            ASSERT_EQ(game.ReplayNumber, replays) << "after " << waited << " s";
            ASSERT_EQ(game.CurrentRound, round);
            ASSERT_LT(waited, 60) << OpenTasks(game);
            heldBefore = OpenTasks(game);
            receiver.game.RunFor(kStep);
        }
    }
    static constexpr double kStep = 0.01;
    static inline const std::string kTaskLoadMatch = "GAMESTATEMANAGERAI: LoadMatch";
    // Two more turns each way, played out as usual, from the device whose player is to move.
    void TheMatchGoesOn() {
        OnlineDevice* from = alice.Game().Me == alice.Game().CurrentPlayer ? &alice : &bob;
        for (int i = 0; i < 4; ++i) {
            OnlineDevice* to = from == &alice ? &bob : &alice;
            Exchange(*from, *to);
            ASSERT_FALSE(HasFatalFailure());
            from = to;
        }
    }
};

TEST_F(TurnsAtAwkwardMoments, OneArrivingWhileTheDevicesOwnTurnStillPlaysOutWaitsForIt) {
    Exchange(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    // Bob's turn goes out at his hand-over; his table is stopped there, its last draw still
    // gliding into his hand, while Alice plays his turn back and answers at once.
    ASSERT_TRUE(PlayTurn(bob));
    runSender = false;
    ASSERT_TRUE(DeliverTurn(bob, alice));
    ASSERT_TRUE(PlayTurn(alice));
    runSender = true;
    turnsPlayed += 2;
    ASSERT_TRUE(bob.Game().Paused) << "Bob's hand-over should still be playing out";
    const int32_t replays = bob.Game().ReplayNumber;
    DeliverAndSeeItWait(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayBack(alice, bob, replays));
    EXPECT_EQ(bob.Game().Me, bob.Game().CurrentPlayer);
    EXPECT_TRUE(bob.Game().Tasks.empty()) << OpenTasks(bob.Game());
    TheMatchGoesOn();
}

TEST_F(TurnsAtAwkwardMoments, OneArrivingDuringABannerWaitsForItsEnd) {
    Exchange(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    Exchange(bob, alice);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayTurn(alice));
    ++turnsPlayed;
    RunUntilFree(bob);
    bob.game.Call([&] { bob.Game().Message->Converse("one|two|three", 2); });
    bob.game.RunFor(1);
    const int32_t replays = bob.Game().ReplayNumber;
    DeliverAndSeeItWait(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayBack(alice, bob, replays));
    EXPECT_TRUE(bob.Game().Tasks.empty()) << OpenTasks(bob.Game());
    TheMatchGoesOn();
}

TEST_F(TurnsAtAwkwardMoments, OneArrivingWhileTheRoundsScoreIsUpWaitsForItsAnswer) {
    // Turns go to and fro until one device's own turn ends the round: its score shows, and
    // its player has not answered it when the other's first turn of the next round arrives.
    answerSender = false;
    for (OnlineDevice* from = &alice; turnsPlayed < 200;) {
        OnlineDevice* to = from == &alice ? &bob : &alice;
        ASSERT_TRUE(PlayTurn(*from));
        ++turnsPlayed;
        ASSERT_TRUE(DeliverTurn(*from, *to));
        const Dialog score = FindDialog(from->Game(), "DialogScore");
        if (score.panel->State == "Shown") {
            answerSender = true;
            ASSERT_TRUE(PlayTurn(*to));
            ++turnsPlayed;
            ASSERT_TRUE(WaitsForAnswer(from->Game(), score));
            const int32_t replays = from->Game().ReplayNumber;
            DeliverAndSeeItWait(*to, *from, 5);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(score.panel->State, "Shown");
            from->game.Call([&] { score.next->Press(); });
            ASSERT_TRUE(PlayBack(*to, *from, replays));
            EXPECT_EQ(from->Game().CurrentRound, to->Game().CurrentRound);
            EXPECT_EQ(from->Game().CurrentRound, 2);
            EXPECT_TRUE(from->Game().Tasks.empty()) << OpenTasks(from->Game());
            TheMatchGoesOn();
            return;
        }
        from = to;
    }
    FAIL() << "no round ended in " << turnsPlayed << " turns";
}

// A player who went back to the menus opens the match from the games list, where the
// opponent's turn waits for them: it opens on the table and plays back at once, whichever way
// they came to the list (the title's online choice, or the options and the sign-in page), and
// no menu stays open over the table.
class OpeningFromTheGamesList : public TurnsAtAwkwardMoments,
                                public ::testing::WithParamInterface<const char*> {
  protected:
    // Returns a part of a dialog of the device, by the dialog's name and the part's path.
    GameObject& Part(OnlineDevice& device, const char* dialog, const char* path = "") {
        GameObject* o = device.Game().GetScene().Find(dialog);
        if (o && *path)
            o = o->Find(path);
        EXPECT_NE(o, nullptr) << dialog << "/" << path;
        return *o;
    }
    std::string State(OnlineDevice& device, const char* dialog) {
        return Part(device, dialog).GetComponent<ShowHideAI>()->State;
    }
};

TEST_P(OpeningFromTheGamesList, PlaysTheWaitingTurnBackAtOnce) {
    Exchange(alice, bob);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PlayTurn(bob));
    ++turnsPlayed;
    RunUntilFree(alice);
    GameAI& game = alice.Game();
    alice.game.Call([&] { game.DialogTitle->Show(); });
    alice.game.RunFor(1);
    if (std::string(GetParam()) == "ThroughTheOptions") {
        alice.game.GetSettings().SetString(kOnlineNameKey, "Alice");
        alice.game.Call(
            [&] { Part(alice, "DialogGameOptions").GetComponent<ShowHideAI>()->Show(); });
        alice.game.RunFor(1);
        GameObject& options = Part(alice, "DialogGameOptions", "Container/Panel/Options");
        ASSERT_TRUE(alice.game.Press(*options.FindChild("OptionOnline")->GetComponent<Button>()));
        alice.game.RunFor(1);
        auto* signIn = Part(alice, "DialogOnlineSignIn").GetComponent<DialogOnlineSignInAI>();
        ASSERT_TRUE(alice.game.Press(*signIn->ButtonSignIn));
        alice.game.Call([&] { alice.Services().CompleteSignIn(true); });
    } else {
        alice.game.Call([&] { game.DialogGamesList->ShowDialogGamesListAI(); });
    }
    alice.game.RunFor(1.5);
    ASSERT_EQ(State(alice, "DialogGamesList"), "Shown");
    // The services list the match with Bob's turn, which they hand over when it is chosen.
    OnlineMatch waiting = *alice.Services().current;
    waiting.data = bob.Services().turns.back().data;
    waiting.currentParticipant = alice.id;
    waiting.status = "it is your turn";
    alice.game.Call([&] { alice.Services().ChangeMatches({waiting}); });
    GameObject& list = Part(alice, "DialogGamesList", "Container/Panel/ScrollView/GamesList");
    GameListItemAI* entry = nullptr;
    for (GameObject* o : list.Children()) {
        if (o->ActiveSelf())
            entry = o->GetComponent<GameListItemAI>();
    }
    ASSERT_NE(entry, nullptr);
    const int32_t replays = game.ReplayNumber;
    ASSERT_TRUE(alice.game.Press(*entry->ButtonSelect));
    EXPECT_EQ(alice.Services().Count("SelectMatch " + waiting.id), 1);
    alice.game.Call([&] { alice.Services().OpenMatch(waiting, false); });
    ASSERT_TRUE(PlayBack(bob, alice, replays));
    for (const char* menu :
         {"DialogTitle", "DialogGameOptions", "DialogOnlineSignIn", "DialogGamesList"})
        EXPECT_EQ(State(alice, menu), "Hidden") << menu;
    EXPECT_EQ(game.Me, game.CurrentPlayer);
    EXPECT_TRUE(game.Tasks.empty()) << OpenTasks(game);
    TheMatchGoesOn();
}

INSTANTIATE_TEST_SUITE_P(Ways, OpeningFromTheGamesList,
                         ::testing::Values("FromTheTitle", "ThroughTheOptions"), ValueName{});

}  // namespace
}  // namespace pelumo::test
