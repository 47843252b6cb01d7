// Two whole games, each a process of its own, play a match through a real pelumo-server: the
// server is killed outright (SIGKILL) between turns and started again on the same storage, and
// the match goes on to its end with no accepted turn lost: every turn one side sent is the one
// the other side played back, and both tables end alike.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <tuple>

#include "ServerHarness.h"

extern char** environ;

namespace pelumo::test {
namespace {

using Clock = std::chrono::steady_clock;

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// One game process, its output kept in a file.
class PlayerProcess {
  public:
    PlayerProcess(const std::string& folder, const std::string& name)
        : output_(folder + "/" + name) {}
    ~PlayerProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool Start(std::vector<std::string> args) {
        args.insert(args.begin(), ONLINE_PLAYER_PROGRAM);
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, (output_ + ".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool started =
            posix_spawn(&pid_, ONLINE_PLAYER_PROGRAM, &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        return started;
    }
    // Returns its exit status once it has ended, or -1 while it runs.
    int Ended() {
        if (pid_ <= 0)
            return status_;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_)
            return -1;
        pid_ = -1;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        return status_;
    }
    std::string Output() const { return ReadWhole(output_); }
    std::string Errors() const { return ReadWhole(output_ + ".err"); }
    // Returns the numbers of the lines that begin with `word`.
    std::vector<int64_t> Numbers(const std::string& word) const {
        std::vector<int64_t> numbers;
        std::istringstream lines(Output());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(word + " ", 0) == 0)
                numbers.push_back(std::stoll(line.substr(word.size() + 1)));
        }
        return numbers;
    }
    std::string Line(const std::string& word) const {
        std::istringstream lines(Output());
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind(word + " ", 0) == 0)
                return line.substr(word.size() + 1);
        }
        return "";
    }

  private:
    std::string output_;
    pid_t pid_ = -1;
    int status_ = -1;
};

class TwoGames : public ::testing::TestWithParam<Storage> {};

TEST_P(TwoGames, PlayAWholeMatchThroughAServerKilledBetweenTurns) {
    TestStorage storage(GetParam());
    ASSERT_EQ(storage.Fault(), "");
    server::ServerProcess server;
    ASSERT_EQ(server.Start(ServerProgram(), storage.ServerArgs()), "");
    const int port = server.Port();
    const std::string address = "127.0.0.1:" + std::to_string(port);
    std::string folder = "/tmp/pelumo-netplay.XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));

    // Each game gives up by itself after this many seconds; the test waits as long for Ana's
    // invite code, however slowly a loaded machine starts her game.
    const std::string limit = "150";
    PlayerProcess ana(folder, "ana"), bob(folder, "bob");
    ASSERT_TRUE(ana.Start(
        {"--server", address, "--name", "Ana", "--seed", "17", "--open", "--limit", limit}));
    for (auto until = Clock::now() + std::chrono::seconds(std::stoi(limit));
         ana.Line("code").size() < 6 && ana.Ended() < 0 && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string code = ana.Line("code");
    ASSERT_EQ(code.size(), 6u) << ana.Output() << ana.Errors();
    ASSERT_TRUE(bob.Start(
        {"--server", address, "--name", "Bob", "--seed", "18", "--join", code, "--limit", limit}));

    // The server is killed twice, each time once a few more turns were accepted.
    std::vector<size_t> killAt = {8, 24};
    size_t kills = 0;
    const auto until = Clock::now() + std::chrono::seconds(200);
    while ((ana.Ended() < 0 || bob.Ended() < 0) && Clock::now() < until) {
        const size_t accepted = Count(server.Output(), "/turns 200");
        if (kills < killAt.size() && accepted >= killAt[kills]) {
            server.Kill();
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            ASSERT_EQ(server.Start(ServerProgram(), storage.ServerArgs(), 300, port), "");
            ++kills;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(kills, killAt.size()) << "the match ended before the server was killed twice";
    ASSERT_EQ(ana.Ended(), 0) << ana.Errors().substr(0, 4000);
    ASSERT_EQ(bob.Ended(), 0) << bob.Errors().substr(0, 4000);

    // Both tables ended alike.
    EXPECT_NE(ana.Line("summary"), "");
    EXPECT_EQ(ana.Line("summary"), bob.Line("summary"));
    // Every version of the match was made by one side and arrived at the other, which played
    // it back (all but the last, whose playing back the end of the match cuts short).
    auto set = [](const std::vector<int64_t>& numbers) {
        return std::set<int64_t>(numbers.begin(), numbers.end());
    };
    const std::set<int64_t> anaSent = set(ana.Numbers("sent")), bobSent = set(bob.Numbers("sent"));
    const std::set<int64_t> anaHeard = set(ana.Numbers("heard")),
                            bobHeard = set(bob.Numbers("heard"));
    EXPECT_EQ(anaSent, bobHeard) << "every turn Ana sent reached Bob";
    EXPECT_EQ(bobSent, anaHeard) << "every turn Bob sent reached Ana";
    ASSERT_FALSE(anaSent.empty() || bobSent.empty());
    const int64_t last = std::max(*anaSent.rbegin(), *bobSent.rbegin());
    std::set<int64_t> all = anaSent;
    all.insert(bobSent.begin(), bobSent.end());
    EXPECT_EQ(static_cast<int64_t>(all.size()), last) << "no version missing";
    EXPECT_EQ(anaSent.size() + bobSent.size(), all.size()) << "no version made twice";
    for (auto [side, received, opponentSent] :
         {std::tuple{"Ana", set(ana.Numbers("received")), bobSent},
          std::tuple{"Bob", set(bob.Numbers("received")), anaSent}}) {
        std::set<int64_t> expected = opponentSent;
        if (!expected.empty() && *expected.rbegin() == last)
            expected.erase(last);
        for (int64_t v : expected)
            EXPECT_TRUE(received.count(v)) << side << " did not play version " << v << " back";
    }
    EXPECT_GT(last, 30) << "a whole match has more turns";
    server.Stop();
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Storages, TwoGames,
                         ::testing::Values(Storage::Sqlite, Storage::Postgresql), StorageCaseName);

}  // namespace
}  // namespace pelumo::test
