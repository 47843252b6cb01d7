// Turns: each accepted one raises the version, every refusal changes nothing, the long poll
// answers with the next turn, and a match ends by its finish or by a player leaving.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "ServerHarness.h"

namespace pelumo::test {
namespace {

using nlohmann::json;

// Plays recorded turns of a real match through the API and checks what the server accepts, refuses
// and reports. SetUp signs up Ana and Bob and opens a match with Ana as white, and the tests send
// T[v] on version v, since the server checks each turn against the state the last one left. Long
// polls run on a second thread while the test acts. Tests that need a match still waiting for its
// opponent open another one.
class Turns : public ApiTest {
  protected:
    void SetUp() override {
        ApiTest::SetUp();
        // When the inherited SetUp failed there may be no client yet, and signing up would go
        // through a null pointer.
        if (HasFatalFailure())
            return;
        ana = SignUp("Ana");
        bob = SignUp("Bob");
        // Holds the path and not the bare id, so that a test only appends "/turns", "/finish" or a
        // query.
        match = "/v1/matches/" + std::to_string(ActiveMatch(ana, bob));
    }

    // `next` is JSON so that a test can pass a player's id or nullptr, which is sent as null.
    Answer Turn(const TestPlayer& by, int64_t version, const std::string& data, const json& next) {
        return api->Post(match + "/turns", {{"version", version}, {"data", data}, {"next", next}},
                         by.token);
    }

    // The real match's turns: white's (Ana's) at the even places, black's at the odd ones.
    const std::vector<std::string>& T = RealTurns();
    TestPlayer ana, bob;
    std::string match;
};
PELUMO_ON_BOTH_STORAGES(Turns);

// Returns a turn's data with another move log before its "$".
std::string WithMoves(const std::string& turn, const std::string& moves) {
    // Everything from the "$" on, the state, is kept: "A,B$state" with "C99NOPE" gives
    // "C99NOPE$state". The turn must contain a "$", or substr throws.
    return moves + turn.substr(turn.find('$'));
}

TEST_P(Turns, AcceptedTurnsRaiseTheVersionAndHandTheMatchOver) {
    Answer first = Turn(ana, 0, T[0], bob.id);
    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_EQ(first.body["version"], 1);
    Answer seen = api->Get(match, bob.token);
    EXPECT_EQ(seen.body["version"], 1);
    // `turn` is the id of the player to move, which is the `next` that Ana sent.
    EXPECT_EQ(seen.body["turn"], bob.id);
    EXPECT_EQ(seen.body["data"], T[0]);
    Answer second = Turn(bob, 1, T[1], ana.id);
    ASSERT_EQ(second.status, 200) << second.body.dump();
    EXPECT_EQ(second.body["version"], 2);
    EXPECT_EQ(api->Get(match, ana.token).body["data"], T[1]);
}

TEST_P(Turns, EveryRefusedTurnChangesNothing) {
    ASSERT_EQ(Turn(ana, 0, T[0], bob.id).status, 200);
    // The first move alone: the log ends at "$" and its moves are parted by commas, so the cut is
    // at whichever comes first.
    const std::string firstStep = T[1].substr(0, T[1].find_first_of(",$"));
    struct Case {
        const char* what;
        // A function and not an answer, so that each request is sent in the loop below, right
        // before its check.
        std::function<Answer()> send;
        int status;
    };
    // Every case starts from version 1 with Bob to move and departs from his valid turn. The
    // statuses tell the grounds apart: 409 for a wrong version, 403 for the wrong player, 401 for
    // no token, 400 for a malformed request, 413 for 262,145 bytes, one over the limit, 404 for no
    // match, and 422 for a turn the rules do not allow.
    const std::vector<Case> cases = {
        {"the accepted turn sent again", [&] { return Turn(ana, 0, T[0], bob.id); }, 409},
        {"an old version", [&] { return Turn(bob, 0, T[1], ana.id); }, 409},
        {"a version ahead", [&] { return Turn(bob, 5, T[1], ana.id); }, 409},
        {"not the player to move", [&] { return Turn(ana, 1, T[1], bob.id); }, 403},
        {"the next player not the opponent", [&] { return Turn(bob, 1, T[1], bob.id); }, 400},
        {"no token",
         [&] {
             return api->Post(match + "/turns", {{"version", 1}, {"data", T[1]}, {"next", ana.id}});
         },
         401},
        {"no version",
         [&] {
             return api->Post(match + "/turns", {{"data", T[1]}, {"next", ana.id}}, bob.token);
         },
         400},
        {"data that is no text",
         [&] {
             return api->Post(match + "/turns", {{"version", 1}, {"data", 5}, {"next", ana.id}},
                              bob.token);
         },
         400},
        {"above 256 kB", [&] { return Turn(bob, 1, std::string(256 * 1024 + 1, 'x'), ana.id); },
         413},
        {"no such match",
         [&] {
             return api->Post("/v1/matches/999999/turns",
                              {{"version", 1}, {"data", T[1]}, {"next", ana.id}}, bob.token);
         },
         404},
        {"a state that is no state", [&] { return Turn(bob, 1, "CA,D$not a state", ana.id); }, 422},
        {"a turn without moves",
         [&] { return Turn(bob, 1, T[1].substr(T[1].find('$') + 1), ana.id); }, 422},
        {"a move of a card nobody holds",
         [&] { return Turn(bob, 1, WithMoves(T[1], "C99NOPE"), ana.id); }, 422},
        {"a turn that stops before its draw",
         [&] { return Turn(bob, 1, WithMoves(T[1], firstStep), ana.id); }, 422},
        {"a turn that does not start where the last one ended",
         [&] { return Turn(bob, 1, T[3], ana.id); }, 422},
        {"white's turn played again as black's", [&] { return Turn(bob, 1, T[0], ana.id); }, 422},
    };
    for (const Case& c : cases) {
        Answer answer = c.send();
        EXPECT_EQ(answer.status, c.status) << c.what << ": " << answer.body.dump();
        EXPECT_TRUE(answer.body.contains("error")) << c.what << ": " << answer.body.dump();
        // The match is read again after each refusal. This is the point of the test, and the next
        // case also needs the match unchanged.
        Answer seen = api->Get(match, bob.token);
        EXPECT_EQ(seen.body["version"], 1) << c.what;
        EXPECT_EQ(seen.body["turn"], bob.id) << c.what;
        EXPECT_EQ(seen.body["data"], T[0]) << c.what;
    }
    // The real turn is taken; no next player means the opponent.
    EXPECT_EQ(Turn(bob, 1, T[1], nullptr).status, 200);
    EXPECT_EQ(api->Get(match, bob.token).body["turn"], ana.id);
}

TEST_P(Turns, TheFirstTurnMayBePlayedBeforeTheOpponentComes) {
    Answer opened = api->Post("/v1/matches", json::object(), ana.token);
    const std::string waiting =
        "/v1/matches/" + std::to_string(opened.body["match"].get<int64_t>());
    // Bob is signed up but has not joined this match, so his id is no valid next player yet.
    EXPECT_EQ(
        api->Post(waiting + "/turns", {{"version", 0}, {"data", T[0]}, {"next", bob.id}}, ana.token)
            .status,
        400)
        << "nobody has joined to be next";
    ASSERT_EQ(api->Post(waiting + "/turns", {{"version", 0}, {"data", T[0]}, {"next", nullptr}},
                        ana.token)
                  .status,
              200);
    Answer after = api->Get(waiting, ana.token);
    // With no opponent there is nobody to move, so `turn` is null although the turn itself was
    // stored.
    EXPECT_EQ(after.body["turn"], nullptr);
    EXPECT_EQ(after.body["status"], "waiting");
    Answer joined = api->Post("/v1/matches/join", {{"code", opened.body["code"]}}, bob.token);
    // The answer to the join already carries the whole match, so the one who joins can play on
    // without another request.
    EXPECT_EQ(joined.body["turn"], bob.id) << "the one who joins plays the next turn";
    EXPECT_EQ(joined.body["data"], T[0]);
    EXPECT_EQ(joined.body["version"], 1);
}

TEST_P(Turns, AWaitingOpenerHearsTheOpponentJoinAndPlaysToThem) {
    Answer opened = api->Post("/v1/matches", json::object(), ana.token);
    const std::string waiting =
        "/v1/matches/" + std::to_string(opened.body["match"].get<int64_t>());
    // The poll names the status Ana last saw, as the game does, so that it hears the join
    // whether it already waits at the server or comes after the join on a slow machine.
    auto polled = std::async(std::launch::async, [&] {
        return api->Get(waiting + "?after=0&wait=30&status=waiting", ana.token);
    });
    // Lets the poll arrive first in the usual case; the status it names covers the other order.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto joinedAt = std::chrono::steady_clock::now();
    ASSERT_EQ(api->Post("/v1/matches/join", {{"code", opened.body["code"]}}, bob.token).status,
              200);
    Answer heard = polled.get();
    // Half of the 30 s the poll may last, so an answer that came only because the time was up
    // fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - joinedAt, std::chrono::seconds(15));
    EXPECT_EQ(heard.body["status"], "active");
    // The opener stands first and the one who joined second; the outcomes of a match follow the
    // same order.
    EXPECT_EQ(heard.body["players"], json::array({ana.id, bob.id}));
    // A poll that names the status last seen answers at once when the match has left it.
    const auto asked = std::chrono::steady_clock::now();
    // No turn has been played and the version is still 0, so `after=0` alone would wait. The
    // status that no longer fits is what ends the poll.
    EXPECT_EQ(api->Get(waiting + "?after=0&wait=30&status=waiting", ana.token).body["status"],
              "active");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(15));
    // A turn sent without a next player before the opener knew goes to the one who joined.
    ASSERT_EQ(api->Post(waiting + "/turns", {{"version", 0}, {"data", T[0]}, {"next", nullptr}},
                        ana.token)
                  .status,
              200);
    EXPECT_EQ(api->Get(waiting, ana.token).body["turn"], bob.id);
}

TEST_P(Turns, TheLongPollAnswersWithTheNextTurnOrWhenItsTimeIsUp) {
    auto polled = std::async(std::launch::async,
                             [&] { return api->Get(match + "?after=0&wait=30", bob.token); });
    // Gives the poll time to be waiting when the turn comes, so that the turn has to wake it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(Turn(ana, 0, T[0], bob.id).status, 200);
    Answer answer = polled.get();
    // Long before the 30 s are up: the turn itself ended the wait.
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(15));
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body["version"], 1);
    EXPECT_EQ(answer.body["data"], T[0]);
    // A version already passed answers at once; nothing new answers when the time is up.
    EXPECT_EQ(api->Get(match + "?after=0&wait=30", bob.token).body["version"], 1);
    // The version is 1 already, so nothing is newer. After one second the poll answers 200 with
    // the match as it stands, not with an error.
    Answer nothing = api->Get(match + "?after=1&wait=1", bob.token);
    EXPECT_EQ(nothing.status, 200);
    EXPECT_EQ(nothing.body["version"], 1);
    // 30 s is the longest wait taken, as the polls above use it; 31, a negative wait and values
    // that are no numbers are refused and not trimmed to fit.
    for (const char* bad : {"?after=0&wait=31", "?after=0&wait=-1", "?after=x", "?after=0&wait=a"})
        EXPECT_EQ(api->Get(match + bad, bob.token).status, 400) << bad;
}

TEST_P(Turns, AFinishedMatchTakesNoTurnAndKeepsBothOutcomes) {
    ASSERT_EQ(Turn(ana, 0, T[0], bob.id).status, 200);
    // "win" and "loss" are words the server takes; another word is refused and leaves the match
    // open, as the next request shows.
    EXPECT_EQ(api->Post(match + "/finish", {{"outcome", "victory"}}, ana.token).status, 400);
    Answer finished = api->Post(match + "/finish", {{"outcome", "win"}}, ana.token);
    ASSERT_EQ(finished.status, 200);
    EXPECT_EQ(finished.body["status"], "finished");
    EXPECT_EQ(finished.body["turn"], nullptr);
    EXPECT_EQ(finished.body["ended"], "played");
    // Each side reports for itself: Ana's place is filled, and Bob's stays null until he reports.
    EXPECT_EQ(finished.body["outcomes"], json::array({"win", nullptr}));
    // T[1] on version 1 would be Bob's valid turn, so it is the finish alone that refuses it.
    EXPECT_EQ(Turn(bob, 1, T[1], ana.id).status, 409);
    // A finished match still takes the outcome of the side that has not reported.
    Answer other = api->Post(match + "/finish", {{"outcome", "loss"}}, bob.token);
    EXPECT_EQ(other.body["outcomes"], json::array({"win", "loss"}));
    EXPECT_EQ(api->Get(match, bob.token).body["data"], T[0]);
    // Leaving is refused once the match has ended, so it cannot turn a played end into a left one.
    EXPECT_EQ(api->Post(match + "/leave", json::object(), bob.token).status, 409);
    // A match still waiting for its opponent has no end to report.
    Answer waiting = api->Post("/v1/matches", json::object(), ana.token);
    EXPECT_EQ(
        api->Post("/v1/matches/" + std::to_string(waiting.body["match"].get<int64_t>()) + "/finish",
                  {{"outcome", "win"}}, ana.token)
            .status,
        409);
}

TEST_P(Turns, TheOtherSideSeesAMatchThatAPlayerLeftEnd) {
    // No turn is sent in this test before the poll returns, so Bob's leaving itself has to end
    // Ana's wait.
    auto polled = std::async(std::launch::async,
                             [&] { return api->Get(match + "?after=0&wait=30", ana.token); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto left = std::chrono::steady_clock::now();
    Answer leaving = api->Post(match + "/leave", json::object(), bob.token);
    ASSERT_EQ(leaving.status, 200);
    Answer seen = polled.get();
    EXPECT_LT(std::chrono::steady_clock::now() - left, std::chrono::seconds(15));
    EXPECT_EQ(seen.body["status"], "finished");
    EXPECT_EQ(seen.body["ended"], "left");
    // The one who leaves loses and the other wins, without either of them reporting an outcome.
    EXPECT_EQ(seen.body["outcomes"], json::array({"win", "loss"}));
    EXPECT_EQ(seen.body["turn"], nullptr);
    // The same turn opens a match in the other tests; here it is refused because the match is
    // over.
    EXPECT_EQ(Turn(ana, 0, T[0], bob.id).status, 409);
}

TEST_P(Turns, OfTwoTurnsSentAtOnceOnTheSameVersionExactlyOneIsAccepted) {
    for (int round = 0; round < 10; ++round) {
        const int64_t version = round;
        // Ana moves in the even rounds and Bob in the odd ones, as in the recorded match, and the
        // round's number is also the version it starts from.
        const TestPlayer& mover = round % 2 == 0 ? ana : bob;
        const int64_t next = round % 2 == 0 ? bob.id : ana.id;
        std::vector<std::future<Answer>> sends;
        for (int i = 0; i < 4; ++i) {
            // The threads borrow this round's locals by reference, so all four answers must be
            // collected before the round ends.
            sends.push_back(std::async(std::launch::async, [&] {
                return Turn(mover, version, T[static_cast<size_t>(round)], next);
            }));
        }
        int accepted = 0, stale = 0;
        for (auto& send : sends) {
            const int status = send.get().status;
            // Adds 1 when the comparison holds and 0 when it does not.
            accepted += status == 200;
            stale += status == 409;
        }
        EXPECT_EQ(accepted, 1) << "round " << round;
        // One accepted and three stale make four, so no request got any other answer, such as a
        // server error.
        EXPECT_EQ(stale, 3) << "round " << round;
        // The version rises by one in a round, not by the number of sends: after round 3 it is 4.
        EXPECT_EQ(api->Get(match, ana.token).body["version"], version + 1);
    }
}

TEST_P(Turns, AcceptedTurnsOutliveAKilledServer) {
    ASSERT_EQ(Turn(ana, 0, T[0], bob.id).status, 200);
    ASSERT_EQ(Turn(bob, 1, T[1], ana.id).status, 200);
    // Kill and not Stop: a turn has to be stored by the time its 200 is sent, not when the server
    // shuts down.
    server.Kill();
    Restart();
    Answer seen = api->Get(match, ana.token);
    EXPECT_EQ(seen.body["version"], 2);
    EXPECT_EQ(seen.body["data"], T[1]);
    EXPECT_EQ(seen.body["turn"], ana.id);
    // Ana's token and the match both carry on after the restart, and the server still checks her
    // turn against the stored T[1].
    EXPECT_EQ(Turn(ana, 2, T[2], bob.id).status, 200);
}

}  // namespace
}  // namespace pelumo::test
