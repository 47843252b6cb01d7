// The game's network services against a real pelumo-server on 127.0.0.1: the first sign-in
// makes the player and keeps the token, a match goes from the invite to the opponent's device
// turn by turn through the long poll, a lost server is told and waited for with nothing lost
// (a write to a connection it closed ends nothing), what arrives while nobody listens waits in
// the matches, and leaderboards, achievements and the end of a match reach the other side.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "frontend/headless/LogRecorder.h"
#include "frontend/network/NetworkGameServices.h"
#include "frontend/network/ServerLink.h"
#include "platform/MemorySettings.h"
#include "platform/OnlineSettings.h"
#include "server/ServerProcess.h"
#include "simulator/RecordedTurns.h"

namespace pelumo::test {
namespace {

// What the game would hear from the services.
struct HeardEvents final : GameServicesListener {
    // SignedIn() counts into signIns or failedSignIns by its flag, so a test can tell a refusal
    // from an answer still to come.
    int signIns = 0, failedSignIns = 0, ended = 0, joined = 0, boards = 0, refused = 0;
    // Each entry is a copy of the match as it stood when it was told, with the isNew flag beside
    // it. The tests count the entries to see that nothing was told twice.
    std::vector<std::pair<OnlineMatch, bool>> loaded;
    // Changes in the order they were told: front() is the first one, back() the state told last.
    // It stays empty while no change is told.
    std::vector<bool> connection;
    LeaderboardView board;
    void SignedIn(bool success) override { ++(success ? signIns : failedSignIns); }
    void ProfilesLoaded(const std::vector<ServicesPlayer>& /*profiles*/) override {}
    void MatchLoaded(const OnlineMatch& match, bool isNew) override {
        loaded.emplace_back(match, isNew);
    }
    void MatchEnded(const OnlineMatch& /*match*/) override { ++ended; }
    void OtherPlayerJoined(const OnlineMatch& /*match*/) override { ++joined; }
    void MatchDeclined(const OnlineMatch& /*match*/) override {}
    void ScoreAsked() override {}
    void LeaderboardLoaded(const LeaderboardView& view) override {
        ++boards;
        board = view;
    }
    void ConnectionChanged(bool connected) override { connection.push_back(connected); }
    void JoinRefused(const std::string& /*code*/) override { ++refused; }
};

// Stands between the game and the server, as a load balancer would, and loses the server's
// answer to the first score report on the way back: the report reached the server, but the
// game hears only that it could not be served.
class LosingProxy {
  public:
    explicit LosingProxy(int serverPort) : serverPort_(serverPort) {
        // Runs on the proxy's own threads, several requests at a time if need be, so each request
        // makes its own client to the real server.
        auto forward = [this](const httplib::Request& request, httplib::Response& response) {
            httplib::Client server("127.0.0.1", serverPort_);
            // The long poll passes through here too and stays unanswered while the server waits
            // for a turn, so a read gets a whole minute before it counts as failed.
            server.set_read_timeout(60);
            httplib::Headers headers;
            // The token travels in this header, and without it the server could not tell whose
            // request it is. No other header is carried over.
            if (request.has_header("Authorization"))
                headers.emplace("Authorization", request.get_header_value("Authorization"));
            httplib::Result answer =
                request.method == "GET"
                    ? server.Get(request.target, headers)
                    : server.Post(request.target, headers, request.body, "application/json");
            // The path is compared, not the target used for forwarding, because the target also
            // holds the query.
            const bool score = request.method == "POST" && request.path == "/v1/scores";
            if (score) {
                std::lock_guard lock(mutex_);
                // Recorded after the server was asked and before the choice below, which counts on
                // it: the first report makes the size 1 and is answered with 502, its repeat makes
                // it 2 and gets the server's own answer.
                scoreBodies.push_back(request.body);
            }
            // An answer that did not come at all is passed on as 502 too, for any request, so a
            // dead server and a lost answer look the same to the game.
            if (!answer || (score && scoreBodies.size() == 1)) {
                response.status = 502;
                return;
            }
            response.status = answer->status;
            response.set_content(answer->body, "application/json");
        };
        proxy_.Get(".*", forward);
        proxy_.Post(".*", forward);
        // Binding comes before the thread starts, so the port is known to the constructor and
        // Port() needs no waiting.
        port_ = proxy_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { proxy_.listen_after_bind(); });
        // Holds the constructor until the thread is listening, so that a device can connect at
        // once and stop() in the destructor finds a running server to end.
        while (!proxy_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LosingProxy() {
        // stop() makes listen_after_bind() return, which lets the thread end. Joining first would
        // wait forever, and destroying the thread unjoined would terminate the test program.
        proxy_.stop();
        thread_.join();
    }
    int Port() const { return port_; }
    // The score reports that passed, as sent.
    std::vector<std::string> ScoreBodies() {
        std::lock_guard lock(mutex_);
        // Hands out a copy made under the lock, so the caller can read it while later requests are
        // still being added.
        return scoreBodies;
    }

  private:
    int serverPort_;
    int port_ = 0;
    httplib::Server proxy_;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<std::string> scoreBodies;
};

// One device: its settings, its services and what it heard.
struct Device {
    explicit Device(const std::string& name, int port) {
        // The name and the address must be in the settings before Connect(), which builds the
        // services on them.
        settings.SetString(kOnlineNameKey, name);
        settings.SetString(kOnlineServerKey, "127.0.0.1:" + std::to_string(port));
        Connect();
    }
    // Makes the services anew on the same settings, as a restarted game does.
    void Connect() {
        // The new services are built before the assignment destroys the old ones. Whatever the old
        // ones held only in memory is gone after this; what they kept in the settings is found by
        // the new ones.
        services = std::make_unique<NetworkGameServices>(settings);
        // Counts and lists start from nothing in each run, so after a Connect() a test waits for
        // loaded to fill again, not to grow. The object keeps its place in the device, and the
        // listener pointer set next points to it.
        heard = HeardEvents();
        services->SetListener(&heard);
    }
    // Declared before the services so that it outlives them, and left alone by Connect(): the
    // token, an undelivered turn and unanswered scores pass from one run to the next through it.
    MemorySettings settings;
    std::unique_ptr<NetworkGameServices> services;
    HeardEvents heard;
};

std::string Text(const std::vector<unsigned char>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The reverse of Text(), byte for byte, so a turn sent with Bytes() can be compared with the text
// that arrives.
std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// A real match's first turns: the server plays every turn on the rules.
const std::vector<std::string>& Turns() {
    // Recorded once, at the first call, and shared by the tests after it. The second turn follows
    // from the first, so a match must be given them in this order: the opener sends [0], the other
    // side answers with [1].
    static const std::vector<std::string> turns = [] {
        std::vector<std::string> made = pelumo::RecordTurns(17, 2);
        // Makes the list exactly two long. Should the recording give fewer, the filler keeps
        // Turns()[1] a valid index, and the test fails on its own checks instead of reading past
        // the end.
        made.resize(2, "no turn");
        return made;
    }();
    return turns;
}

// Each test gets a folder and a server of its own, so no player, match or score is left over from
// another test. The devices are locals of the test body and are gone before TearDown() stops the
// server.
class NetworkServices : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = "/tmp/pelumo-network-test.XXXXXX";
        // mkdtemp() writes the real name over the six X's in place, so folder names the new
        // directory from here on.
        ASSERT_TRUE(mkdtemp(folder.data()));
        // Start() returns the fault as text, empty when the server is up. No port is asked for
        // here; the tests read the one in use from Port().
        ASSERT_EQ(server.Start(PELUMO_SERVER_PROGRAM, {"--data", folder}), "");
    }
    void TearDown() override {
        // The server is stopped first, so that it no longer writes into the folder while it is
        // removed.
        server.Stop();
        std::filesystem::remove_all(folder);
    }

    // Lets the devices hear their answers until `done` holds; false after `seconds`.
    bool Until(const std::function<bool()>& done, std::vector<Device*> devices,
               double seconds = 20) {
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < until) {
            // The devices hear things only when asked here, on the test's own thread, so `done`
            // can read their lists without a lock. A device left out of the list is not asked
            // during this wait.
            for (Device* device : devices)
                device->services->HandOver();
            // Checked after the handing over, so an answer that came in this round counts at once.
            // When the time is up there is no last check.
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    bool SignedIn(Device& device) {
        // Only starts the sign-in; the answer is heard through the loop in Until(). It serves a
        // first sign-in and one after Connect() alike.
        device.services->SignIn();
        return Until([&] { return device.services->IsSignedIn(); }, {&device});
    }

    // Ana opens a match with a code, Bob joins it by the code; returns the match's id.
    std::string Paired(Device& ana, Device& bob) {
        ana.services->InviteOpponent();
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns
        // a string. Callers stop on the empty id instead.
        EXPECT_TRUE(Until([&] { return !ana.heard.loaded.empty(); }, {&ana}));
        if (ana.heard.loaded.empty())
            return "";
        const std::string code = ana.heard.loaded.back().first.inviteCode;
        // Only Bob is handed his answers while he joins, so Ana may not know of him yet when this
        // returns. Tests that go on from here name Bob by his own id and not by her
        // NextParticipant().
        bob.services->JoinMatchByCode(code);
        EXPECT_TRUE(Until([&] { return !bob.heard.loaded.empty(); }, {&bob}));
        // Each device has heard one load by now, so the next turn Bob hears makes his count 2. If
        // Bob's join failed, the failure is recorded but the id is still returned.
        return ana.heard.loaded.back().first.id;
    }

    std::string folder;
    server::ServerProcess server;
};

TEST(ServerLinkAlone, AWriteToAConnectionTheServerClosedFailsWithoutEndingTheGame) {
    // Nothing is sent through the link; that it exists is the point. A write to a closed socket
    // raises SIGPIPE by default, which ends the process, so the checks below are reached only if
    // that signal no longer does so.
    ServerLink link("http://127.0.0.1:1");
    // The server's end of a kept connection is gone, as when the server was killed.
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    close(ends[1]);
    const char request[] = "POST /v1/matches/1/turns HTTP/1.1\r\n";
    // The size is taken without the string's closing zero. errno is read right after the write,
    // before close() could change it.
    EXPECT_EQ(write(ends[0], request, sizeof request - 1), -1);
    EXPECT_EQ(errno, EPIPE);
    close(ends[0]);
}

TEST_F(NetworkServices, TheFirstSignInMakesThePlayerAndTheNextOneUsesTheKeptToken) {
    LogRecorder log(true);
    // The quotes and the semicolon must pass through the JSON and the server's storage and come
    // back unchanged.
    Device ana("Ana \"the\" Bold; DROP", server.Port());
    ASSERT_TRUE(SignedIn(ana));
    EXPECT_EQ(ana.heard.signIns, 1);
    const ServicesPlayer first = ana.services->LocalUser();
    EXPECT_EQ(first.userName, "Ana \"the\" Bold; DROP");
    const std::string token = ana.settings.GetString(kOnlineTokenKey);
    EXPECT_GT(token.size(), 40u);
    EXPECT_EQ(ana.settings.GetString(kOnlineTokenServerKey),
              "http://127.0.0.1:" + std::to_string(server.Port()));
    ana.Connect();
    ASSERT_TRUE(SignedIn(ana));
    EXPECT_EQ(ana.services->LocalUser().id, first.id) << "the same player, not a new one";
    EXPECT_EQ(ana.settings.GetString(kOnlineTokenKey), token);
    // The token is the player's id, a dot and a secret. The id may stand in the log, as the next
    // check shows; the part after the dot may not, in either sign-in.
    EXPECT_FALSE(log.Mentions(token.substr(token.find('.') + 1)));
    EXPECT_TRUE(log.Mentions("signed in as player " + first.id));
}

TEST_F(NetworkServices, AServerThatForgotThePlayerGetsThemAgainUnderTheSameName) {
    Device ana("Ana", server.Port());
    ASSERT_TRUE(SignedIn(ana));
    const std::string first = ana.services->LocalUser().id;
    // The id stays and the secret is replaced by one the server did not give out, so the sign-in
    // is refused just as if the server had lost its players. A new id under the old name shows
    // that a new player was made.
    ana.settings.SetString(kOnlineTokenKey, first + ".AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");
    ana.Connect();
    ASSERT_TRUE(SignedIn(ana));
    EXPECT_NE(ana.services->LocalUser().id, first);
    EXPECT_EQ(ana.services->LocalUser().userName, "Ana");
}

TEST_F(NetworkServices, WithoutANameNoPlayerIsMade) {
    Device nobody("", server.Port());
    nobody.services->SignIn();
    // Here the wait is meant to run out, so the test takes the full half second each time it
    // passes; hence the short limit.
    EXPECT_FALSE(Until([&] { return nobody.services->IsSignedIn(); }, {&nobody}, 0.5));
    EXPECT_EQ(nobody.settings.GetString(kOnlineTokenKey), "");
}

TEST_F(NetworkServices, ATurnGoesToTheOpponentsDeviceAndTheirsComesBack) {
    Device ana("Ana", server.Port());
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(ana) && SignedIn(bob));
    ana.services->InviteOpponent();
    ASSERT_TRUE(Until([&] { return !ana.heard.loaded.empty(); }, {&ana}));
    // A copy, since loaded grows later and may move its entries.
    const OnlineMatch opened = ana.heard.loaded.back().first;
    EXPECT_TRUE(ana.heard.loaded.back().second) << "a new match begins on the opener's device";
    EXPECT_EQ(opened.inviteCode.size(), 6u);
    EXPECT_TRUE(ana.services->IsLocalPlayersTurn());
    EXPECT_EQ(ana.services->NextParticipant(), "") << "nobody has joined yet";

    bob.services->JoinMatchByCode(opened.inviteCode);
    ASSERT_TRUE(Until([&] { return !bob.heard.loaded.empty(); }, {&bob}));
    EXPECT_FALSE(bob.heard.loaded.back().second);
    EXPECT_TRUE(bob.heard.loaded.back().first.data.empty()) << "Ana has not played yet";
    EXPECT_FALSE(bob.services->IsLocalPlayersTurn());
    // No event is waited for here: Ana's services must learn of Bob by themselves before the turn
    // can be addressed to him.
    ASSERT_TRUE(
        Until([&] { return ana.services->NextParticipant() == bob.services->LocalUser().id; },
              {&ana}, 20))
        << "Ana's list learns that Bob joined";

    ana.services->TakeTurn(Bytes(Turns()[0]), ana.services->NextParticipant());
    ASSERT_TRUE(Until(
        [&] {
            // Two separate answers: Bob's second load is the turn arriving, while the pending turn
            // is cleared once Ana hears that the server took it. Bob's may come first, so waiting
            // for him alone could leave the check of the setting below too early.
            return bob.heard.loaded.size() == 2 &&
                   ana.settings.GetString(kOnlinePendingTurnKey).empty();
        },
        {&ana, &bob}));
    EXPECT_EQ(Text(bob.heard.loaded.back().first.data), Turns()[0]);
    EXPECT_TRUE(bob.services->IsLocalPlayersTurn());
    EXPECT_FALSE(ana.services->IsLocalPlayersTurn());
    EXPECT_EQ(ana.settings.GetString(kOnlinePendingTurnKey), "") << "taken by the server";

    bob.services->TakeTurn(Bytes(Turns()[1]), bob.services->NextParticipant());
    ASSERT_TRUE(Until([&] { return ana.heard.loaded.size() == 2; }, {&ana, &bob}));
    EXPECT_EQ(Text(ana.heard.loaded.back().first.data), Turns()[1]);
    EXPECT_TRUE(ana.services->IsLocalPlayersTurn());
    // The version counts the turns taken: Ana's made 1, Bob's made 2.
    EXPECT_EQ(ana.services->CurrentVersion(), 2);
    // Each device heard each turn once, and the opener's turn never came back to it.
    EXPECT_EQ(ana.heard.loaded.size(), 2u);
    EXPECT_EQ(bob.heard.loaded.size(), 2u);
}

TEST_F(NetworkServices, AnOpponentsTurnThatComesWithTheMatchIsHeardLikeOneThePollBrings) {
    Device ana("Ana", server.Port());
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(ana) && SignedIn(bob));
    ana.services->InviteOpponent();
    ASSERT_TRUE(Until([&] { return !ana.heard.loaded.empty(); }, {&ana}));
    const OnlineMatch opened = ana.heard.loaded.back().first;
    // Ana plays her first turn before anyone has joined.
    ana.services->TakeTurn(Bytes(Turns()[0]), "");
    // Bob must not join before the server has the turn, or it could reach him through the long
    // poll, which is the other test's case.
    ASSERT_TRUE(Until([&] { return ana.services->LastTurnTaken() == 1; }, {&ana}));

    bob.services->JoinMatchByCode(opened.inviteCode);
    ASSERT_TRUE(Until([&] { return !bob.heard.loaded.empty(); }, {&bob}));
    EXPECT_EQ(Text(bob.heard.loaded.back().first.data), Turns()[0]);
    EXPECT_FALSE(bob.heard.loaded.back().second) << "Ana's turn is played back, not a new match";
    EXPECT_TRUE(bob.services->IsLocalPlayersTurn());
    EXPECT_EQ(bob.services->LastTurnHeard(), 1) << "the turn came with the match";

    bob.services->TakeTurn(Bytes(Turns()[1]), bob.services->NextParticipant());
    ASSERT_TRUE(Until([&] { return ana.heard.loaded.size() == 2; }, {&ana, &bob}));
    EXPECT_EQ(ana.services->LastTurnHeard(), 2);
    // Checked only after a further exchange of turns, which gave the poll time to bring version 1
    // once more; that would have made the count 2.
    EXPECT_EQ(bob.heard.loaded.size(), 1u) << "the long poll did not bring Ana's turn again";
    EXPECT_EQ(bob.services->LastTurnHeard(), 1) << "Bob's own turn is no news to him";

    // Chosen again after a restart, a match is heard to hold the opponent's turn only when it
    // is the player's move.
    for (Device* device : {&ana, &bob}) {
        // Connect() empties loaded, so the wait below ends on this run's answer and not on an
        // earlier one.
        device->Connect();
        ASSERT_TRUE(SignedIn(*device));
        device->services->SelectMatch(opened.id);
        ASSERT_TRUE(Until([&] { return !device->heard.loaded.empty(); }, {device}));
    }
    // After two turns it is Ana's move, so the match holds Bob's turn, version 2, and she hears
    // it. Bob made that turn himself, and his new services have heard nothing, hence 0.
    EXPECT_EQ(ana.services->LastTurnHeard(), 2);
    EXPECT_EQ(bob.services->LastTurnHeard(), 0);
}

TEST_F(NetworkServices, ALostServerIsToldAndATurnMadeMeanwhileArrivesWhenItIsBack) {
    Device ana("Ana", server.Port());
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(ana) && SignedIn(bob));
    ASSERT_NE(Paired(ana, bob), "");
    // Read before the kill, because the devices' settings hold this address and the server must
    // come back on the same port to be found.
    const int port = server.Port();
    server.Kill();
    ana.services->TakeTurn(Bytes(Turns()[0]), bob.services->LocalUser().id);
    ASSERT_TRUE(Until([&] { return !ana.heard.connection.empty(); }, {&ana, &bob}));
    // The first change told is the loss: the sign-in before it was not told as a change, or true
    // would stand here.
    EXPECT_FALSE(ana.heard.connection.front());
    EXPECT_NE(ana.settings.GetString(kOnlinePendingTurnKey), "") << "kept until delivered";
    // The same folder as before, so the server comes back knowing the players, their tokens and
    // the match.
    ASSERT_EQ(server.Start(PELUMO_SERVER_PROGRAM, {"--data", folder}, 300, port), "");
    // The opponent has the turn, and the sender has heard that the server took it.
    ASSERT_TRUE(Until(
        [&] {
            return bob.heard.loaded.size() == 2 &&
                   ana.settings.GetString(kOnlinePendingTurnKey).empty();
        },
        {&ana, &bob}, 40));
    EXPECT_EQ(Text(bob.heard.loaded.back().first.data), Turns()[0]);
    EXPECT_TRUE(ana.heard.connection.back()) << "the connection is back";
}

TEST_F(NetworkServices, WhatArrivesWhileNobodyListensWaitsInTheMatchesAndOpensLater) {
    // While two play on Bob's device, the game does not listen to his online services.
    Device ana("Ana", server.Port());
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(ana) && SignedIn(bob));
    const std::string match = Paired(ana, bob);
    ASSERT_NE(match, "");
    const size_t heardBefore = bob.heard.loaded.size();
    // From here on Bob's services still get his share of HandOver(), but have nobody to tell.
    bob.services->SetListener(nullptr);
    ana.services->TakeTurn(Bytes(Turns()[0]), bob.services->LocalUser().id);
    // Looks for the turn in the list of matches, the only place it can show without a listener.
    // The text and the status must both be right, so a match still waiting for Ana does not pass.
    auto waiting = [&] {
        for (const OnlineMatch& m : bob.services->Matches()) {
            if (m.id == match && Text(m.data) == Turns()[0])
                return m.status == "it is your turn";
        }
        return false;
    };
    ASSERT_TRUE(Until(waiting, {&ana, &bob})) << "the turn shows in Bob's matches";
    const int port = server.Port();
    server.Kill();
    ASSERT_TRUE(Until([&] { return !bob.services->IsConnected(); }, {&ana, &bob}, 40));
    EXPECT_EQ(bob.heard.loaded.size(), heardBefore);
    // The loss was noticed, as IsConnected() has just shown, so an empty list means it was not
    // told, not that it was missed.
    EXPECT_TRUE(bob.heard.connection.empty()) << "told to nobody";

    ASSERT_EQ(server.Start(PELUMO_SERVER_PROGRAM, {"--data", folder}, 300, port), "");
    // Set before the match is chosen, so that the answer finds a listener.
    bob.services->SetListener(&bob.heard);
    bob.services->SelectMatch(match);
    ASSERT_TRUE(Until([&] { return bob.heard.loaded.size() > heardBefore; }, {&bob}, 40));
    EXPECT_EQ(Text(bob.heard.loaded.back().first.data), Turns()[0]);
    EXPECT_TRUE(bob.services->IsLocalPlayersTurn());
    // The answer to the choice shows that the server is back, long before the long poll,
    // which waits at the server for a turn, could tell.
    ASSERT_TRUE(Until([&] { return bob.services->IsConnected(); }, {&bob}, 10));
    // Stops the test here if nothing was told, since back() on an empty list is undefined.
    ASSERT_FALSE(bob.heard.connection.empty());
    EXPECT_TRUE(bob.heard.connection.back()) << "the connection back is told to the listener";
}

TEST_F(NetworkServices, ATurnNotYetDeliveredWhenTheGameEndsIsSentAtTheNextSignIn) {
    Device ana("Ana", server.Port());
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(ana) && SignedIn(bob));
    ASSERT_NE(Paired(ana, bob), "");
    const int port = server.Port();
    server.Kill();
    ana.services->TakeTurn(Bytes(Turns()[0]), bob.services->LocalUser().id);
    // Once the loss is told, the turn has been tried and has failed, so it is still undelivered
    // when the game closes.
    ASSERT_TRUE(Until([&] { return !ana.heard.connection.empty(); }, {&ana}));
    // Done while the server is still down, so the old services cannot deliver the turn and only
    // the one kept in the settings is left.
    ana.Connect();  // the game was closed and started again
    ASSERT_EQ(server.Start(PELUMO_SERVER_PROGRAM, {"--data", folder}, 300, port), "");
    ASSERT_TRUE(SignedIn(ana));
    // Bob was not restarted: his services have to find the server again by themselves before they
    // can hear the turn.
    ASSERT_TRUE(Until([&] { return bob.heard.loaded.size() == 2; }, {&ana, &bob}, 40));
    EXPECT_EQ(Text(bob.heard.loaded.back().first.data), Turns()[0]);
}

TEST_F(NetworkServices, AMatchLeftByTheOpponentEndsOnTheWaitingDevice) {
    Device ana("Ana", server.Port());
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(ana) && SignedIn(bob));
    ASSERT_NE(Paired(ana, bob), "");
    bob.services->LeaveMatch();
    ASSERT_TRUE(Until([&] { return ana.heard.ended == 1; }, {&ana, &bob}));
    EXPECT_EQ(bob.heard.ended, 0) << "the one who left is not told";
    EXPECT_FALSE(ana.services->IsLocalPlayersTurn());
    // The match stays in Ana's list after its end. It is the only one there, so front() is the
    // right one.
    EXPECT_EQ(ana.services->Matches().front().status, "game over");
}

TEST_F(NetworkServices, AWrongCodeIsRefusedAndJoinsNothing) {
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(bob));
    // Six characters long like a real code, but the server is new and has no match for it to name.
    bob.services->JoinMatchByCode("ZZZZZZ");
    ASSERT_TRUE(Until([&] { return bob.heard.refused == 1; }, {&bob}));
    EXPECT_TRUE(bob.heard.loaded.empty());
    EXPECT_EQ(bob.services->CurrentMatch(), "");
}

TEST_F(NetworkServices, QuickMatchesPairTwoPlayersWhoAsk) {
    Device ana("Ana", server.Port());
    Device bob("Bob", server.Port());
    ASSERT_TRUE(SignedIn(ana) && SignedIn(bob));
    ana.services->FindQuickMatch();
    // Ana's match must exist before Bob asks, so that it is certain who opens and who joins.
    ASSERT_TRUE(Until([&] { return !ana.heard.loaded.empty(); }, {&ana}));
    EXPECT_TRUE(ana.heard.loaded.back().second);
    EXPECT_EQ(ana.heard.loaded.back().first.inviteCode, "");
    bob.services->FindQuickMatch();
    ASSERT_TRUE(Until([&] { return !bob.heard.loaded.empty(); }, {&bob}));
    // The same id shows that Bob was put into Ana's waiting match and did not open a second one.
    EXPECT_EQ(bob.heard.loaded.back().first.id, ana.heard.loaded.back().first.id);
    EXPECT_FALSE(bob.heard.loaded.back().second);
}

TEST_F(NetworkServices, ScoresAndAchievementsReachTheServerAndTheBoardComesBack) {
    Device ana("Ana", server.Port());
    ASSERT_TRUE(SignedIn(ana));
    ana.services->IncreaseScore("pelumo_rating", 63);
    ana.services->IncreaseScore("pelumo_rating", 16);
    ana.services->UnlockAchievement("pelumo_first_win");
    // Asked for without waiting for the reports, so the total below also shows that requests are
    // served in the order they were made.
    ana.services->ShowLeaderboard("pelumo_rating");
    ASSERT_TRUE(Until([&] { return ana.heard.boards == 1; }, {&ana}));
    ASSERT_EQ(ana.heard.board.top.size(), 1u);
    EXPECT_EQ(ana.heard.board.top[0].name, "Ana");
    // Both reports are added up: 63 + 16 = 79.
    EXPECT_EQ(ana.heard.board.top[0].score, 79);
    EXPECT_EQ(ana.heard.board.own.rank, 1);
    EXPECT_EQ(ana.services->Unsent(), 0u);
}

TEST_F(NetworkServices, AScoreReportWhoseAnswerWasLostIsSentAgainAndCountsOnce) {
    // Declared before the device, so the device and its services are destroyed first and the proxy
    // is there until they are done.
    LosingProxy proxy(server.Port());
    Device ana("Ana", proxy.Port());
    ASSERT_TRUE(SignedIn(ana));
    ana.services->IncreaseScore("pelumo_rating", 63);
    ASSERT_TRUE(Until([&] { return ana.services->Unsent() == 0; }, {&ana}, 30));
    const std::vector<std::string> sent = proxy.ScoreBodies();
    // Exactly two: one would mean no repeat, three a repeat after the good answer.
    ASSERT_EQ(sent.size(), 2u) << "the report is sent again after the lost answer";
    // The report carries the same id both times, which lets the server know the second as the
    // first come again.
    EXPECT_EQ(nlohmann::json::parse(sent[0])["report"], nlohmann::json::parse(sent[1])["report"]);
    EXPECT_EQ(ana.settings.GetString(kOnlinePendingScoresKey), "") << "answered, so let go";
    ana.services->ShowLeaderboard("pelumo_rating");
    ASSERT_TRUE(Until([&] { return ana.heard.boards == 1; }, {&ana}));
    // The server had counted the first one although its answer was lost; counting the repeat too
    // would give 126.
    EXPECT_EQ(ana.heard.board.own.score, 63);
}

TEST_F(NetworkServices, AScoreNotYetAnsweredWhenTheGameEndsIsSentAtTheNextSignInOnce) {
    Device ana("Ana", server.Port());
    ASSERT_TRUE(SignedIn(ana));
    const int port = server.Port();
    server.Kill();
    ana.services->IncreaseScore("pelumo_rating", 40);
    ASSERT_TRUE(Until([&] { return !ana.heard.connection.empty(); }, {&ana}));
    const std::string kept = ana.settings.GetString(kOnlinePendingScoresKey);
    EXPECT_NE(kept, "") << "kept until the server answers";
    // As with a kept turn, the restart comes before the server is back, so the score can only come
    // from the settings.
    ana.Connect();  // the game was closed and started again
    ASSERT_EQ(server.Start(PELUMO_SERVER_PROGRAM, {"--data", folder}, 300, port), "");
    ASSERT_TRUE(SignedIn(ana));
    ASSERT_TRUE(
        Until([&] { return ana.settings.GetString(kOnlinePendingScoresKey).empty(); }, {&ana}, 40));
    // Signing in again sends nothing twice.
    ana.Connect();
    ASSERT_TRUE(SignedIn(ana));
    ana.services->ShowLeaderboard("pelumo_rating");
    ASSERT_TRUE(Until([&] { return ana.heard.boards == 1; }, {&ana}));
    // Three runs of the game have had the report or its traces in hand, and it counts once: 40,
    // not 80.
    EXPECT_EQ(ana.heard.board.own.score, 40);
}

TEST_F(NetworkServices, DamagedOrForeignKeptScoreReportsAreDroppedWithALogLine) {
    LogRecorder log;
    Device ana("Ana", server.Port());
    // JSON cut off in the middle. It is written after the services were built, so the test also
    // needs them to read it no earlier than the sign-in.
    ana.settings.SetString(kOnlinePendingScoresKey, "[{\"report\": ");
    ASSERT_TRUE(SignedIn(ana));
    EXPECT_TRUE(log.Mentions("score reports kept for sending are damaged"));
    EXPECT_FALSE(ana.settings.Has(kOnlinePendingScoresKey));
    // Sound JSON this time, but its server is not the one the device plays on, so the amount must
    // not be counted here.
    ana.settings.SetString(kOnlinePendingScoresKey,
                           R"([{"leaderboard": "pelumo_rating", "amount": 9, "report": "a1",)"
                           R"( "server": "http://127.0.0.1:1"}])");
    ana.Connect();
    ASSERT_TRUE(SignedIn(ana));
    EXPECT_TRUE(log.Mentions("kept for another server is dropped"));
    EXPECT_FALSE(ana.settings.Has(kOnlinePendingScoresKey));
    ana.services->ShowLeaderboard("pelumo_rating");
    ASSERT_TRUE(Until([&] { return ana.heard.boards == 1; }, {&ana}));
    // Rank 0 is no place on the board. Had the 9 been sent, Ana would stand first, with rank 1.
    EXPECT_EQ(ana.heard.board.own.rank, 0) << "nothing was counted";
}

}  // namespace
}  // namespace pelumo::test
