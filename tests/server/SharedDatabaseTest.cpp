// Several servers on one PostgreSQL database, as behind a load balancer: what one accepts the
// other serves, a long poll on one wakes for a turn sent to the other, and of two turns on the
// same version sent to both, exactly one is accepted.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "ServerHarness.h"

namespace pelumo::test {
namespace {

using nlohmann::json;

// Runs two server processes on one PostgreSQL database, with `api` speaking to the first and
// `other` to the second. The inherited SetUp makes the storage and the first server, and the
// second starts with the same arguments, so the database is what they share. The test signs up,
// joins, polls and plays across the two, then sends the same turn to both at once. TearDown stops
// the second server before the inherited one stops the first.
class TwoServers : public ApiTest {
  protected:
    void SetUp() override {
        ApiTest::SetUp();
        // An ASSERT in the inherited SetUp leaves only that function, so its failure has to be
        // looked for here.
        if (HasFatalFailure())
            return;
        ASSERT_EQ(second.Start(ServerProgram(), storage->ServerArgs()), "");
        other = std::make_unique<ApiClient>(second.Port());
    }
    void TearDown() override {
        second.Stop();
        ApiTest::TearDown();
    }

    server::ServerProcess second;
    std::unique_ptr<ApiClient> other;
};
// PostgreSQL only, so the macro for both storages is not used.
INSTANTIATE_TEST_SUITE_P(Storages, TwoServers, ::testing::Values(Storage::Postgresql),
                         StorageCaseName);

TEST_P(TwoServers, OnOneDatabaseShareThePlayersAndTheirMatches) {
    TestPlayer ana = SignUp("Ana");
    Answer bobSigned = other->Post("/v1/players", {{"name", "Bob"}});
    const std::string bob = bobSigned.body["token"];
    const int64_t bobId = bobSigned.body["player"];
    Answer opened = api->Post("/v1/matches", json::object(), ana.token);
    Answer joined = other->Post("/v1/matches/join", {{"code", opened.body["code"]}}, bob);
    ASSERT_EQ(joined.status, 200);
    const std::string match = "/v1/matches/" + std::to_string(opened.body["match"].get<int64_t>());

    const std::vector<std::string>& turns = RealTurns();
    // The poll blocks until something is new, so it runs on a thread of its own while this one
    // sends the turn.
    auto polled =
        std::async(std::launch::async, [&] { return other->Get(match + "?after=0&wait=30", bob); });
    // Gives the poll time to reach the second server. If the turn came first, the poll would be
    // answered at once and show nothing about waking.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_EQ(api->Post(match + "/turns", {{"version", 0}, {"data", turns[0]}, {"next", bobId}},
                        ana.token)
                  .status,
              200);
    Answer seen = polled.get();
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(4))
        << "the other server heard of the turn, not only looked again later";
    EXPECT_EQ(seen.body["version"], 1);
    EXPECT_EQ(seen.body["data"], turns[0]);

    // turns[v] is the turn that leads from version v to v + 1. Turn 0 was Ana's, so the odd
    // versions are Bob's and the even ones Ana's.
    for (int64_t version = 1; version < 9; ++version) {
        const bool bobs = version % 2 == 1;
        const std::string& token = bobs ? bob : ana.token;
        const int64_t next = bobs ? ana.id : bobId;
        const json turn = {
            {"version", version}, {"data", turns[static_cast<size_t>(version)]}, {"next", next}};
        // Both requests carry the same turn and token, so either server may win; the loser must
        // answer 409, not accept the turn a second time.
        auto viaFirst = std::async(std::launch::async,
                                   [&] { return api->Post(match + "/turns", turn, token); });
        auto viaSecond = std::async(std::launch::async,
                                    [&] { return other->Post(match + "/turns", turn, token); });
        const int a = viaFirst.get().status;
        const int b = viaSecond.get().status;
        EXPECT_TRUE((a == 200 && b == 409) || (a == 409 && b == 200))
            << "version " << version << ": " << a << " and " << b;
    }
    // One turn before the loop and eight in it make 9; a turn counted twice would show here.
    EXPECT_EQ(api->Get(match, ana.token).body["version"], 9);
}

}  // namespace
}  // namespace pelumo::test
