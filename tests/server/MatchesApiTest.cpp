// Matches: opened with an invite code, joined by it, the quick match, the caller's list, and
// another player's match refused.
#include <gtest/gtest.h>

#include "ServerHarness.h"

namespace pelumo::test {
namespace {

using nlohmann::json;

// Drives the match calls over the API as several signed-up players and checks the status codes and
// JSON that come back. A match starts as waiting with an empty second seat, turns active when an
// opponent joins by code or quick match, and moves its version on with each turn posted. The tests
// build on that order: they open, join and play through the API first, then look at what each
// player may see or do.
class Matches : public ApiTest {};
PELUMO_ON_BOTH_STORAGES(Matches);

TEST_P(Matches, AnOpenedMatchWaitsWithACodeAndTheOpenerToMove) {
    TestPlayer ana = SignUp("Ana");
    Answer opened = api->Post("/v1/matches", json::object(), ana.token);
    ASSERT_EQ(opened.status, 201);
    const json& match = opened.body;
    EXPECT_GT(match["match"].get<int64_t>(), 0);
    EXPECT_EQ(match["status"], "waiting");
    // The second seat is there from the start and holds null until someone joins.
    EXPECT_EQ(match["players"], json::array({ana.id, nullptr}));
    EXPECT_EQ(match["turn"], ana.id);
    EXPECT_EQ(match["version"], 0);
    const std::string code = match["code"];
    EXPECT_EQ(code.size(), 6u);
    // The alphabet leaves out I, L, O, 0 and 1, which are easily mistaken for one another; npos
    // means that every character of the code belongs to it.
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKMNPQRSTUVWXYZ23456789"), std::string::npos);
    EXPECT_TRUE(match["updated"].is_string());
}

TEST_P(Matches, TheCodeJoinsTheMatchOnceAsTypedInAnyCase) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    TestPlayer cyd = SignUp("Cyd");
    Answer opened = api->Post("/v1/matches", json::object(), ana.token);
    std::string code = opened.body["code"];
    // The refusal must not use up the code, as the join further down still needs it.
    EXPECT_EQ(api->Post("/v1/matches/join", {{"code", code}}, ana.token).status, 409)
        << "one's own match";
    // Turns a code such as ABCDEF into abc-def, so the server has to drop the dash and ignore case
    // before it looks the code up.
    std::string typed = code.substr(0, 3) + "-" + code.substr(3);
    for (char& c : typed)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The cast to unsigned char above matters because tolower is undefined for negative values;
    // the result here must reach the same match as the code in its original form.
    Answer joined = api->Post("/v1/matches/join", {{"code", typed}}, bob.token);
    ASSERT_EQ(joined.status, 200) << joined.body.dump();
    EXPECT_EQ(joined.body["match"], opened.body["match"]);
    EXPECT_EQ(joined.body["status"], "active");
    EXPECT_EQ(joined.body["players"], json::array({ana.id, bob.id}));
    EXPECT_EQ(joined.body["turn"], ana.id);
    // Once the second seat is taken there is nobody left to invite, so the code is no longer sent.
    EXPECT_FALSE(joined.body.contains("code"));
    Answer again = api->Post("/v1/matches/join", {{"code", code}}, cyd.token);
    EXPECT_EQ(again.status, 404) << "a code joins one opponent";
    EXPECT_EQ(api->Post("/v1/matches/join", {{"code", "ZZZZZZ"}}, cyd.token).status, 404);
    // A code that could never have been given out is answered like an unknown one, with 404; only
    // a body without any code is a bad request, 400.
    EXPECT_EQ(api->Post("/v1/matches/join", {{"code", "O0"}}, cyd.token).status, 404);
    EXPECT_EQ(api->Post("/v1/matches/join", json::object(), cyd.token).status, 400);
}

TEST_P(Matches, QuickMatchesPairPlayersInTheOrderTheyCame) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    TestPlayer cyd = SignUp("Cyd");
    // The status tells the two results apart: 201 when a new match was opened to wait, 200 when
    // the caller was put into one already waiting.
    Answer first = api->Post("/v1/matches/quick", json::object(), ana.token);
    ASSERT_EQ(first.status, 201);
    EXPECT_EQ(first.body["status"], "waiting");
    EXPECT_EQ(first.body["joined"], false);
    EXPECT_FALSE(first.body.contains("code"));
    Answer same = api->Post("/v1/matches/quick", json::object(), ana.token);
    EXPECT_EQ(same.body["match"], first.body["match"]) << "one waiting quick match a player";
    Answer second = api->Post("/v1/matches/quick", json::object(), bob.token);
    ASSERT_EQ(second.status, 200);
    EXPECT_EQ(second.body["joined"], true);
    EXPECT_EQ(second.body["match"], first.body["match"]);
    EXPECT_EQ(second.body["players"], json::array({ana.id, bob.id}));
    EXPECT_EQ(second.body["turn"], ana.id);
    // The first match is full by now, so this call has to open another, which then waits for the
    // last step of the test.
    Answer third = api->Post("/v1/matches/quick", json::object(), cyd.token);
    EXPECT_EQ(third.status, 201);
    EXPECT_NE(third.body["match"], first.body["match"]);
    // An invite match is no quick match.
    api->Post("/v1/matches", json::object(), ana.token);
    // Two matches are waiting here, the invite just opened and the third player's quick match;
    // only the latter may be handed out. Being in an active match already does not keep the caller
    // from getting a second one.
    EXPECT_EQ(api->Post("/v1/matches/quick", json::object(), bob.token).body["match"],
              third.body["match"]);
}

TEST_P(Matches, TheListHoldsTheCallersMatchesWithoutTheirData) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    TestPlayer cyd = SignUp("Cyd");
    const int64_t played = ActiveMatch(ana, bob);
    // The turn names version 0, the one it was played on, and raises it to 1 while passing the
    // move on; the list is checked for both below.
    ASSERT_EQ(api->Post("/v1/matches/" + std::to_string(played) + "/turns",
                        {{"version", 0}, {"data", RealTurns()[0]}, {"next", bob.id}}, ana.token)
                  .status,
              200);
    // Made after the turn above, so that it is the match changed last and has to lead the second
    // player's list. It must not show up in the first player's.
    const int64_t others = ActiveMatch(bob, cyd);
    Answer list = api->Get("/v1/matches", ana.token);
    ASSERT_EQ(list.status, 200);
    ASSERT_EQ(list.body["matches"].size(), 1u);
    const json& entry = list.body["matches"][0];
    EXPECT_EQ(entry["match"], played);
    EXPECT_EQ(entry["turn"], bob.id);
    EXPECT_EQ(entry["version"], 1);
    EXPECT_FALSE(entry.contains("data"));
    Answer bobs = api->Get("/v1/matches", bob.token);
    EXPECT_EQ(bobs.body["matches"].size(), 2u);
    EXPECT_EQ(bobs.body["matches"][0]["match"], others) << "the latest changed first";
}

TEST_P(Matches, AnotherPlayersMatchIsRefusedWith403) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    TestPlayer eve = SignUp("Eve");
    const std::string match = "/v1/matches/" + std::to_string(ActiveMatch(ana, bob));
    EXPECT_EQ(api->Get(match, eve.token).status, 403);
    EXPECT_EQ(api->Get(match + "?after=0&wait=1", eve.token).status, 403);
    // Version and next player fit the match, so the refusal rests on who is asking.
    EXPECT_EQ(
        api->Post(match + "/turns", {{"version", 0}, {"data", "x"}, {"next", ana.id}}, eve.token)
            .status,
        403);
    EXPECT_EQ(api->Post(match + "/finish", {{"outcome", "win"}}, eve.token).status, 403);
    EXPECT_EQ(api->Post(match + "/leave", json::object(), eve.token).status, 403);
    // Nothing of it changed.
    Answer seen = api->Get(match, ana.token);
    EXPECT_EQ(seen.body["status"], "active");
    EXPECT_EQ(seen.body["version"], 0);
    // A match that does not exist gives 404, not the 403 of one that belongs to others.
    EXPECT_EQ(api->Get("/v1/matches/999999", eve.token).status, 404);
}

}  // namespace
}  // namespace pelumo::test
