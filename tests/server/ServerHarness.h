// A real pelumo-server for the API tests, on either storage, and a client that speaks its JSON:
// each test gets a server of its own on 127.0.0.1 and a free port, on a fresh SQLite folder or
// a fresh database of the tests' throwaway PostgreSQL cluster.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/ServerProcess.h"

namespace pelumo::test {

// Where a test server keeps its data.
enum class Storage { Sqlite, Postgresql };

// Returns the storage's name for test names.
std::string StorageName(Storage storage);

// An answer of the server.
struct Answer {
    int status = 0;
    nlohmann::json body;
};

// Talks to one server, as one player when given a token.
class ApiClient {
  public:
    explicit ApiClient(int port) : port_(port) {}
    Answer Get(const std::string& path, const std::string& token = "") const;
    Answer Post(const std::string& path, const nlohmann::json& body,
                const std::string& token = "") const;
    // Sends a body as it is, with any content.
    Answer PostRaw(const std::string& path, const std::string& body,
                   const std::string& token = "") const;
    int Port() const { return port_; }

  private:
    int port_;
};

// A player signed up for a test.
struct TestPlayer {
    int64_t id = 0;
    std::string name;
    std::string token;
};

// The storage of one test: a folder of its own, or a database of its own on the cluster.
class TestStorage {
  public:
    explicit TestStorage(Storage storage);
    ~TestStorage();
    TestStorage(const TestStorage&) = delete;
    TestStorage& operator=(const TestStorage&) = delete;
    // Returns "" when the storage is ready, else why not.
    const std::string& Fault() const { return fault_; }
    // Returns the server's arguments for this storage.
    std::vector<std::string> ServerArgs() const;
    // For SQLite, the file the server keeps its data in.
    std::string SqliteFile() const { return folder_ + "/pelumo-server.db"; }
    // For PostgreSQL, the database's address.
    const std::string& Url() const { return url_; }

  private:
    Storage storage_;
    std::string fault_;
    std::string folder_;
    std::string database_;
    std::string clusterUrl_;
    std::string url_;
};

// Returns the path of the pelumo-server program of this build.
std::string ServerProgram();

// Returns the data of the first twelve turns of a real match (made once per test program): the
// server plays every turn on the rules, so the tests send the game's own.
const std::vector<std::string>& RealTurns();

// A test with a server on the storage of its parameter.
class ApiTest : public ::testing::TestWithParam<Storage> {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Signs a player up and returns them (the test fails when that is refused).
    TestPlayer SignUp(const std::string& name);
    // Opens an invite match of `white` that `black` joins; returns its id.
    int64_t ActiveMatch(const TestPlayer& white, const TestPlayer& black);
    // Starts the server again on the same storage (after Kill or Stop).
    void Restart();

    std::unique_ptr<TestStorage> storage;
    server::ServerProcess server;
    std::unique_ptr<ApiClient> api;
};

// Names the storage cases.
std::string StorageCaseName(const ::testing::TestParamInfo<Storage>& info);

// Both storages, for INSTANTIATE_TEST_SUITE_P.
#define PELUMO_ON_BOTH_STORAGES(suite)                                                           \
    INSTANTIATE_TEST_SUITE_P(                                                                    \
        Storages, suite,                                                                         \
        ::testing::Values(::pelumo::test::Storage::Sqlite, ::pelumo::test::Storage::Postgresql), \
        ::pelumo::test::StorageCaseName)

}  // namespace pelumo::test
