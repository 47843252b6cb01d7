// Achievements and leaderboards: earned once, scores added up, the top places in order with
// equal scores sharing a place, and the caller's own place.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ServerHarness.h"
#include "server/PostgresDatabase.h"
#include "server/SqliteDatabase.h"

namespace pelumo::test {
namespace {

using nlohmann::json;

class Scores : public ApiTest {
  protected:
    Answer Add(const TestPlayer& player, const json& amount, const std::string& board = "rating") {
        return api->Post("/v1/scores", {{"leaderboard", board}, {"amount", amount}}, player.token);
    }
    // Sends a score report with its id.
    Answer Report(const TestPlayer& player, const json& report, int64_t amount,
                  const std::string& board = "rating") {
        return api->Post("/v1/scores",
                         {{"leaderboard", board}, {"amount", amount}, {"report", report}},
                         player.token);
    }
    int64_t ScoreOf(const TestPlayer& player, const std::string& board = "rating") {
        const json own = api->Get("/v1/leaderboards/" + board, player.token).body["you"];
        return own.is_object() ? own["score"].get<int64_t>() : 0;
    }
    // Opens the test's storage as the server does, to look at its tables.
    std::unique_ptr<server::SqlDatabase> Tables() {
        if (GetParam() == Storage::Sqlite)
            return std::make_unique<server::SqliteDatabase>(storage->SqliteFile(), 1);
        return std::make_unique<server::PostgresDatabase>(storage->Url(), 1);
    }
};
PELUMO_ON_BOTH_STORAGES(Scores);

TEST_P(Scores, AnAchievementIsEarnedOnce) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    Answer first = api->Post("/v1/achievements/pelumo_first_win", json::object(), ana.token);
    EXPECT_EQ(first.status, 201);
    EXPECT_EQ(first.body["new"], true);
    Answer again = api->Post("/v1/achievements/pelumo_first_win", json::object(), ana.token);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["new"], false);
    api->Post("/v1/achievements/pelumo.bridges-10", json::object(), ana.token);
    EXPECT_EQ(api->Get("/v1/achievements", ana.token).body["achievements"],
              json::array({"pelumo.bridges-10", "pelumo_first_win"}));
    EXPECT_EQ(api->Get("/v1/achievements", bob.token).body["achievements"], json::array());
    EXPECT_EQ(api->Post("/v1/achievements/no%20spaces", json::object(), ana.token).status, 400);
    EXPECT_EQ(
        api->Post("/v1/achievements/" + std::string(65, 'a'), json::object(), ana.token).status,
        400);
}

TEST_P(Scores, ScoresAddUpAndTheBoardRanksThem) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    TestPlayer cyd = SignUp("Cyd");
    TestPlayer dan = SignUp("Dan");
    EXPECT_EQ(Add(ana, 63).body["score"], 63);
    EXPECT_EQ(Add(ana, 16).body["score"], 79);
    Add(bob, 100);
    Add(cyd, 79);
    Add(dan, 5, "another");
    Answer board = api->Get("/v1/leaderboards/rating", cyd.token);
    ASSERT_EQ(board.status, 200);
    const json& top = board.body["top"];
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]["name"], "Bob");
    EXPECT_EQ(top[0]["rank"], 1);
    EXPECT_EQ(top[0]["score"], 100);
    // Ana reached 79 first; both share the second place.
    EXPECT_EQ(top[1]["name"], "Ana");
    EXPECT_EQ(top[1]["rank"], 2);
    EXPECT_EQ(top[2]["name"], "Cyd");
    EXPECT_EQ(top[2]["rank"], 2);
    EXPECT_EQ(board.body["you"]["rank"], 2);
    EXPECT_EQ(board.body["you"]["score"], 79);
    EXPECT_EQ(api->Get("/v1/leaderboards/rating", dan.token).body["you"], nullptr);
    for (const json& bad : {json(0), json(-3), json(1000001), json("5"), json(1.5)})
        EXPECT_EQ(Add(ana, bad).status, 400) << bad.dump();
    EXPECT_EQ(api->Post("/v1/scores", {{"amount", 3}}, ana.token).status, 400);
}

TEST_P(Scores, TheBoardShowsTheTopFiftyAndTheCallersPlaceBelowThem) {
    std::vector<TestPlayer> players;
    for (int i = 1; i <= 55; ++i) {
        players.push_back(SignUp("P" + std::to_string(i)));
        ASSERT_EQ(Add(players.back(), i).status, 200);
    }
    Answer board = api->Get("/v1/leaderboards/rating", players[1].token);
    ASSERT_EQ(board.body["top"].size(), 50u);
    EXPECT_EQ(board.body["top"][0]["name"], "P55");
    EXPECT_EQ(board.body["top"][49]["name"], "P6");
    EXPECT_EQ(board.body["you"]["rank"], 54);
    EXPECT_EQ(board.body["you"]["name"], "P2");
}

TEST_P(Scores, AReportSentAgainCountsOnceAndItsIdIsThePlayersOwn) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    Answer first = Report(ana, "win-7f3a", 63);
    ASSERT_EQ(first.status, 200) << first.body.dump();
    EXPECT_EQ(first.body["score"], 63);
    EXPECT_EQ(first.body["counted"], true);
    // The same report again, as a client sends it when the first answer was lost.
    Answer again = Report(ana, "win-7f3a", 63);
    EXPECT_EQ(again.status, 200);
    EXPECT_EQ(again.body["score"], 63);
    EXPECT_EQ(again.body["counted"], false);
    EXPECT_EQ(Report(ana, "win-81c0", 16).body["score"], 79);
    // Another player's report may carry the same id.
    EXPECT_EQ(Report(bob, "win-7f3a", 20).body["counted"], true);
    // An id given again to another score is refused and counts nothing.
    EXPECT_EQ(Report(ana, "win-7f3a", 5).status, 409);
    EXPECT_EQ(Report(ana, "win-7f3a", 63, "another").status, 409);
    for (const json& bad : {json(5), json(""), json("a b"), json(std::string(65, 'x'))})
        EXPECT_EQ(Report(ana, bad, 1).status, 400) << bad.dump();
    // A report without an id (an older game) counts every time.
    Add(ana, 1);
    Add(ana, 1);
    EXPECT_EQ(ScoreOf(ana), 81);
    EXPECT_EQ(ScoreOf(bob), 20);
}

TEST_P(Scores, OneReportSentManyTimesAtOnceCountsOnce) {
    TestPlayer ana = SignUp("Ana");
    std::vector<std::thread> senders;
    std::vector<int> statuses(8, 0);
    for (size_t i = 0; i < statuses.size(); ++i)
        senders.emplace_back([&, i] { statuses[i] = Report(ana, "win-1", 40).status; });
    for (std::thread& sender : senders)
        sender.join();
    for (int status : statuses)
        EXPECT_EQ(status, 200);
    EXPECT_EQ(ScoreOf(ana), 40);
}

// A server of the first version kept no report ids: its tables are brought up to date at the
// next start, with every player and score kept.
TEST_P(Scores, TheTablesOfTheFirstVersionAreUpgradedWithTheirScoresKept) {
    TestPlayer ana = SignUp("Ana");
    ASSERT_EQ(Add(ana, 30).status, 200);
    ASSERT_EQ(server.Stop(), 0);
    Tables()->Write([](server::SqlConnection& db) {
        db.Run("DROP TABLE score_reports");
        db.Run("UPDATE schema_version SET version = 1");
    });
    Restart();
    EXPECT_EQ(ScoreOf(ana), 30);
    EXPECT_EQ(Report(ana, "win-2", 10).body["score"], 40);
    EXPECT_EQ(Report(ana, "win-2", 10).body["counted"], false);
    EXPECT_EQ(ScoreOf(ana), 40);
    int64_t version = 0;
    Tables()->Read([&](server::SqlConnection& db) {
        version = server::IntAt(db.Run("SELECT version FROM schema_version").rows.at(0), 0);
    });
    EXPECT_EQ(version, 2);
}

}  // namespace
}  // namespace pelumo::test
