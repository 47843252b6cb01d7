// The test servers: their storages, the process, and the client.
#include "ServerHarness.h"

#include "simulator/RecordedTurns.h"

#include <httplib.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pelumo::test {

using nlohmann::json;

namespace {
// Gives API tests a running server on storage of their own. ApiTest::SetUp makes a TestStorage,
// starts the server process with that storage's arguments and then points an ApiClient at its
// port; Restart repeats the last two steps on the same storage. Requests go out through a new HTTP
// client per call and come back through AnswerOf as a status and parsed JSON, where a request that
// got no answer keeps status 0. Storage faults are kept as text for SetUp to assert on.
Answer AnswerOf(const httplib::Result& result) {
    Answer answer;
    if (!result)
        return answer;
    answer.status = result->status;
    // The `false` turns exceptions off: a body that is no JSON becomes a discarded value, and the
    // status can still be checked.
    answer.body = json::parse(result->body, nullptr, false);
    return answer;
}

httplib::Headers HeadersFor(const std::string& token) {
    httplib::Headers headers;
    // Without a token the header is left out altogether, which is how a request from nobody is
    // sent.
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    return headers;
}

httplib::Client ClientOn(int port) {
    httplib::Client client("127.0.0.1", port);
    // The tests ask the server to hold a poll for up to 30 s, so the client has to wait longer
    // than that for its answer.
    client.set_read_timeout(60);
    return client;
}

// Runs one statement on the cluster; returns "" or what went wrong.
std::string RunOnCluster(const std::string& url, const std::string& sql) {
    PGconn* db = PQconnectdb(url.c_str());
    std::string fault;
    // A failed connection still yields an object that holds the error text, so PQfinish below runs
    // on both paths.
    if (PQstatus(db) != CONNECTION_OK) {
        fault = PQerrorMessage(db);
    } else {
        PGresult* result = PQexec(db, sql.c_str());
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            fault = PQresultErrorMessage(result);
        // The message belongs to the result, so it is copied into `fault` before the result is
        // cleared.
        PQclear(result);
    }
    PQfinish(db);
    return fault;
}

// Returns the address of the tests' PostgreSQL cluster, or "" with the reason in `fault`.
std::string ClusterUrl(std::string& fault) {
    const char* file = std::getenv("PELUMO_TEST_POSTGRES_FILE");
    if (!file) {
        fault = "no PostgreSQL for the tests: run them through ctest, whose fixture starts one";
        return "";
    }
    std::ifstream in(file);
    std::string url;
    // A file that cannot be opened leaves `url` empty too, so a missing file and an empty one end
    // in the same fault.
    std::getline(in, url);
    if (url.empty())
        fault = std::string("the tests' PostgreSQL did not start (no address in ") + file +
                "): see the output of the test ServerPostgres.Start";
    return url;
}

// Changes the first match only; a text without `from` comes back as it was.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}
}  // namespace

std::string StorageName(Storage storage) {
    return storage == Storage::Sqlite ? "Sqlite" : "Postgresql";
}

// GoogleTest takes only letters, digits and underscores in a case name, so the parts are joined
// without a blank: "OnSqlite".
std::string StorageCaseName(const ::testing::TestParamInfo<Storage>& info) {
    return "On" + StorageName(info.param);
}

std::string ServerProgram() {
    return PELUMO_SERVER_PROGRAM;
}

// The match is played at the first call and kept for the rest of the program; later calls return
// the same list.
const std::vector<std::string>& RealTurns() {
    static const std::vector<std::string> turns = [] {
        std::vector<std::string> made = pelumo::RecordTurns(17, 12);
        EXPECT_EQ(made.size(), 12u) << "the match to take turns from was not played";
        // Tests index this list directly, so it is brought to twelve entries even when the
        // recording fell short: they then fail on a refused turn, not on a read past the end.
        made.resize(12, "no turn");
        return made;
    }();
    return turns;
}

Answer ApiClient::Get(const std::string& path, const std::string& token) const {
    httplib::Client client = ClientOn(port_);
    return AnswerOf(client.Get(path.c_str(), HeadersFor(token)));
}

Answer ApiClient::Post(const std::string& path, const json& body, const std::string& token) const {
    return PostRaw(path, body.dump(), token);
}

Answer ApiClient::PostRaw(const std::string& path, const std::string& body,
                          const std::string& token) const {
    httplib::Client client = ClientOn(port_);
    return AnswerOf(client.Post(path.c_str(), HeadersFor(token), body, "application/json"));
}

TestStorage::TestStorage(Storage storage) : storage_(storage) {
    if (storage == Storage::Sqlite) {
        std::string pattern = "/tmp/pelumo-server-test.XXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs the string's own buffer, and
        // `pattern` holds the real path afterwards.
        if (!mkdtemp(pattern.data()))
            fault_ = "cannot make a folder for the test's data";
        folder_ = pattern;
        return;
    }
    clusterUrl_ = ClusterUrl(fault_);
    if (clusterUrl_.empty())
        return;
    static std::atomic<int> made{0};
    // The process id keeps test programs that run side by side apart, and the counter keeps the
    // tests of one program apart: process 4711 makes pelumo_test_4711_1, then pelumo_test_4711_2.
    database_ = "pelumo_test_" + std::to_string(getpid()) + "_" + std::to_string(++made);
    fault_ = RunOnCluster(clusterUrl_, "CREATE DATABASE " + database_);
    // Only the database name in the address changes: "/postgres?" becomes "/pelumo_test_4711_1?",
    // and the host and the options after "?" stay.
    url_ = Replaced(clusterUrl_, "/postgres?", "/" + database_ + "?");
}

TestStorage::~TestStorage() {
    if (!folder_.empty()) {
        std::error_code ignored;
        // The overload with an error code does not throw for a failed removal, which matters
        // inside a destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
    // FORCE ends connections that are still open, since PostgreSQL refuses to drop a database in
    // use. The result is ignored: a failed drop does not fail the test.
    if (!database_.empty() && !clusterUrl_.empty())
        RunOnCluster(clusterUrl_, "DROP DATABASE IF EXISTS " + database_ + " WITH (FORCE)");
}

std::vector<std::string> TestStorage::ServerArgs() const {
    if (storage_ == Storage::Sqlite)
        return {"--data", folder_, "--database-connections", "4"};
    return {"--database", url_, "--database-connections", "4"};
}

void ApiTest::SetUp() {
    storage = std::make_unique<TestStorage>(GetParam());
    // ASSERT leaves SetUp at once, so no server is started on storage that is not ready.
    ASSERT_EQ(storage->Fault(), "");
    ASSERT_EQ(server.Start(ServerProgram(), storage->ServerArgs()), "");
    api = std::make_unique<ApiClient>(server.Port());
}

void ApiTest::TearDown() {
    server.Stop();
}

void ApiTest::Restart() {
    ASSERT_EQ(server.Start(ServerProgram(), storage->ServerArgs()), "");
    // The new process may listen on another port, so the old client cannot be kept.
    api = std::make_unique<ApiClient>(server.Port());
}

// A function that returns a value cannot use ASSERT. A refused sign-up therefore marks the test as
// failed and returns a player with id 0 and no token.
TestPlayer ApiTest::SignUp(const std::string& name) {
    Answer answer = api->Post("/v1/players", {{"name", name}});
    EXPECT_EQ(answer.status, 201) << answer.body.dump();
    TestPlayer player;
    if (answer.status != 201)
        return player;
    player.id = answer.body["player"].get<int64_t>();
    player.name = name;
    player.token = answer.body["token"].get<std::string>();
    return player;
}

int64_t ApiTest::ActiveMatch(const TestPlayer& white, const TestPlayer& black) {
    Answer opened = api->Post("/v1/matches", json::object(), white.token);
    EXPECT_EQ(opened.status, 201) << opened.body.dump();
    Answer joined =
        api->Post("/v1/matches/join", {{"code", opened.body.value("code", "")}}, black.token);
    EXPECT_EQ(joined.status, 200) << joined.body.dump();
    return opened.body.value("match", int64_t{0});
}

}  // namespace pelumo::test
