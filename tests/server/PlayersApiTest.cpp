// Players and their tokens: names kept exactly, names refused, tokens checked on every call,
// kept only as a hash and never logged.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ServerHarness.h"

namespace pelumo::test {
namespace {

using nlohmann::json;

// Signs players up through the API and follows their names and tokens from the answer to the log
// and the stored data. A token is the player's id, a dot and a secret, and the tests take it apart
// at the dot to forge near misses or to search for the secret alone. Sign-up comes first in nearly
// every test, since the other calls, apart from health, need the token it returns.
class Players : public ApiTest {};
PELUMO_ON_BOTH_STORAGES(Players);

TEST_P(Players, NamesOfAnyScriptAndWithQuotesSemicolonsAndSqlComeBackExactly) {
    // The limit is 24 characters, not bytes: the last name takes 48 bytes in UTF-8 and is still
    // accepted. Blanks at the ends are kept, not trimmed.
    const std::vector<std::string> names = {
        "Ana",
        "Bob'); DROP TABLE p;--",
        "\"quoted\" ; 'single'",
        "1; SELECT * FROM x",
        "Zoë Ångström",
        "Ηλέκτρα",
        "長谷川",
        "महेश",
        "عائشة",
        "🦜 parrot",
        "%s%n${x}|:$;#",
        "a\\b",
        " spaced out ",
        "abcdefghijklmnopqrstuvwx",  // 24 characters
        "ÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅÅ",  // 24 characters of two bytes each
    };
    for (const std::string& name : names) {
        TestPlayer player = SignUp(name);
        ASSERT_GT(player.id, 0) << name;
        Answer read = api->Get("/v1/players/" + std::to_string(player.id), player.token);
        ASSERT_EQ(read.status, 200) << name;
        EXPECT_EQ(read.body["name"].get<std::string>(), name);
        EXPECT_EQ(read.body["player"].get<int64_t>(), player.id);
    }
}

TEST_P(Players, NamesThatAreNoNamesAreRefusedWith400) {
    // In the raw strings the escapes stay as typed, so the JSON parser on the server turns them
    // into the line break, tab or nul. Blanks alone are refused, also the wide and no-break ones,
    // though blanks around a name are fine.
    const std::vector<std::pair<std::string, std::string>> bodies = {
        {"no name", R"({})"},
        {"empty", R"({"name": ""})"},
        {"25 characters", R"({"name": "abcdefghijklmnopqrstuvwxy"})"},
        {"a line break", R"({"name": "Ana\nBob"})"},
        {"a tab", R"({"name": "Ana\tBob"})"},
        {"a nul", R"({"name": "Ana\u0000"})"},
        {"only blanks", R"({"name": "   "})"},
        {"only wide blanks", R"({"name": "\u3000\u00a0"})"},
        {"a number", R"({"name": 12})"},
        {"not JSON", R"(name=Ana)"},
        {"a list", R"(["Ana"])"},
    };
    for (const auto& [what, body] : bodies) {
        // Sent as raw text because one of the bodies is not JSON at all.
        Answer answer = api->PostRaw("/v1/players", body);
        EXPECT_EQ(answer.status, 400) << what;
        EXPECT_TRUE(answer.body.contains("error")) << what;
    }
}

TEST_P(Players, EveryCallButSignUpAndHealthWantsAValidToken) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    const std::string anaSecret = ana.token.substr(ana.token.find('.') + 1);
    // Most entries spoil one part of a real token, the id or the secret. The changed last letter
    // becomes B if it was A and A otherwise, so it is sure to differ.
    const std::vector<std::pair<std::string, std::string>> tokens = {
        {"none", ""},
        {"garbage", "garbage"},
        {"another's id with this secret", std::to_string(bob.id) + "." + anaSecret},
        {"a secret one letter off",
         ana.token.substr(0, ana.token.size() - 1) + (ana.token.back() == 'A' ? "B" : "A")},
        {"a short secret", ana.token.substr(0, ana.token.size() - 1)},
        {"an unknown player", "999999." + anaSecret},
    };
    const std::string player = "/v1/players/" + std::to_string(ana.id);
    for (const auto& [what, token] : tokens) {
        EXPECT_EQ(api->Get(player, token).status, 401) << what;
        EXPECT_EQ(api->Get("/v1/matches", token).status, 401) << what;
        EXPECT_EQ(api->Post("/v1/matches", json::object(), token).status, 401) << what;
        EXPECT_EQ(api->Post("/v1/scores", {{"leaderboard", "b"}, {"amount", 1}}, token).status, 401)
            << what;
        // The answer has to be 401 whatever the path names, so the token is judged before the
        // leaderboard or achievement is.
        EXPECT_EQ(api->Get("/v1/leaderboards/b", token).status, 401) << what;
        EXPECT_EQ(api->Post("/v1/achievements/a", json::object(), token).status, 401) << what;
    }
    // The real token still works after all the refused tries on the same player.
    EXPECT_EQ(api->Get(player, ana.token).status, 200);
    Answer health = api->Get("/v1/health");
    EXPECT_EQ(health.status, 200);
    EXPECT_EQ(health.body["status"], "ok");
    EXPECT_EQ(health.body["storage"], GetParam() == Storage::Sqlite ? "sqlite" : "postgresql");
}

TEST_P(Players, AnUnknownPlayerIs404) {
    TestPlayer ana = SignUp("Ana");
    EXPECT_EQ(api->Get("/v1/players/999999", ana.token).status, 404);
}

TEST_P(Players, TokensAreLongRandomAndNeitherStoredNorLogged) {
    TestPlayer ana = SignUp("Ana");
    TestPlayer bob = SignUp("Bob");
    const std::string secret = ana.token.substr(ana.token.find('.') + 1);
    EXPECT_GE(secret.size(), 40u);
    EXPECT_NE(secret, bob.token.substr(bob.token.find('.') + 1));
    // Calls made with the token, so that it has passed through the server before the log is
    // searched for it.
    api->Get("/v1/matches", ana.token);
    api->Get("/v1/players/1", ana.token);
    server.Stop();
    const std::string log = server.Output();
    EXPECT_EQ(log.find(secret), std::string::npos) << log;
    // Shows that requests do get logged; with an empty log the search for the secret would prove
    // nothing.
    EXPECT_NE(log.find("GET /v1/matches 200"), std::string::npos) << log;
    EXPECT_NE(log.find("POST /v1/players 201"), std::string::npos) << log;
    if (GetParam() == Storage::Sqlite) {
        std::stringstream stored;
        // SQLite in write-ahead mode can hold recent changes in the -wal file, so both are read.
        // If that one is missing, nothing is added and the text gathered before it stays.
        for (const char* part : {"", "-wal"}) {
            std::ifstream file(storage->SqliteFile() + part, std::ios::binary);
            stored << file.rdbuf();
        }
        EXPECT_EQ(stored.str().find(secret), std::string::npos);
        // Finding the name proves that the player's data really was in the bytes searched.
        EXPECT_NE(stored.str().find("Ana"), std::string::npos);
    }
}

TEST_P(Players, PlayersAndTokensOutliveAKilledServer) {
    TestPlayer ana = SignUp("Ana");
    // Killed rather than stopped, so the player has to be in the storage by the time sign-up is
    // answered. The old token must then pass on the restarted server, which rules out keeping what
    // checks it in memory only.
    server.Kill();
    Restart();
    Answer read = api->Get("/v1/players/" + std::to_string(ana.id), ana.token);
    EXPECT_EQ(read.status, 200);
    EXPECT_EQ(read.body["name"], "Ana");
}

}  // namespace
}  // namespace pelumo::test
