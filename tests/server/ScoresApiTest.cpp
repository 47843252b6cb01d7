// Achievements and leaderboards: earned once, scores added up, the top places in order with
// equal scores sharing a place, and the caller's own place.
#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace pelumo::test {
namespace {

using nlohmann::json;

class Scores : public ApiTest {
  protected:
    Answer Add(const TestPlayer& player, const json& amount, const std::string& board = "rating") {
        return api->Post("/v1/scores", {{"leaderboard", board}, {"amount", amount}}, player.token);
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

}  // namespace
}  // namespace pelumo::test
