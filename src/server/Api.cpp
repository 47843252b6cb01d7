// The API's routes and limits, the caller's token, players, achievements, scores and health.
#include "server/Api.h"

#include <httplib.h>

#include "server/HttpReplies.h"
#include "server/PlayerNames.h"
#include "server/Secrets.h"
#include "server/Sql.h"

namespace pelumo::server {

using nlohmann::json;

namespace {
// Achievement and leaderboard ids: the game's own names for them.
bool IsServiceId(const std::string& id) {
    // An empty id is refused too, which AddScore relies on: there an empty report means that none
    // was sent.
    if (id.empty() || id.size() > 64)
        return false;
    // The ranges are spelled out, so the answer does not depend on the locale, and letters beyond
    // ASCII are refused.
    for (char c : id) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

// The most a single score report may add.
constexpr int64_t kMaxScoreAmount = 1000000;
}  // namespace

// The store and the signals are kept by reference and must outlive this object.
Api::Api(GameStore& store, MatchSignals& signals, TurnCheck check, std::string storageKind)
    : store_(store),
      signals_(signals),
      check_(std::move(check)),
      storageKind_(std::move(storageKind)) {}

void Api::Mount(httplib::Server& server) {
    // Turns a member function into the plain callback that the library wants. Each callback holds
    // this pointer, so the Api must live as long as the server may still call it.
    auto route = [this](void (Api::*handler)(const Request&, Response&)) {
        return [this, handler](const Request& request, Response& response) {
            (this->*handler)(request, response);
        };
    };
    server.Post("/v1/players", route(&Api::AddPlayer));
    // At most 18 digits, so the number stays below 10^18 and fits 64 bits. A longer one matches no
    // route and is answered as an unknown call.
    server.Get(R"(/v1/players/(\d{1,18}))", route(&Api::GetPlayer));
    server.Post("/v1/matches", route(&Api::OpenMatch));
    // Cannot be confused with the route of a single match, whose last part must be digits.
    server.Post("/v1/matches/join", route(&Api::JoinMatch));
    server.Post("/v1/matches/quick", route(&Api::QuickMatch));
    server.Get("/v1/matches", route(&Api::ListMatches));
    server.Get(R"(/v1/matches/(\d{1,18}))", route(&Api::GetMatch));
    server.Post(R"(/v1/matches/(\d{1,18})/turns)", route(&Api::AddTurn));
    server.Post(R"(/v1/matches/(\d{1,18})/finish)", route(&Api::FinishMatch));
    server.Post(R"(/v1/matches/(\d{1,18})/leave)", route(&Api::LeaveMatch));
    server.Post(R"(/v1/achievements/([^/]+))", route(&Api::AddAchievement));
    server.Get("/v1/achievements", route(&Api::ListAchievements));
    server.Post("/v1/scores", route(&Api::AddScore));
    server.Get(R"(/v1/leaderboards/([^/]+))", route(&Api::GetLeaderboard));
    server.Get("/v1/health", route(&Api::Health));

    server.set_payload_max_length(kMaxBodyBytes);
    // Answers that the library makes itself (no such route, a body too large) say what is wrong
    // in the API's form too.
    server.set_error_handler([](const Request& /*request*/, Response& response) {
        // The library calls this for error statuses that the handlers set themselves as well; an
        // answer that already has a body keeps its own message.
        if (!response.body.empty())
            return;
        std::string why = "the request failed";
        if (response.status == 404)
            why = "no such call";
        else if (response.status == 413)
            why = "the request is larger than 256 kB";
        else if (response.status == 400)
            why = "the request is malformed";
        Refuse(response, response.status, why);
    });
    server.set_exception_handler(
        [](const Request& /*request*/, Response& response, std::exception_ptr thrown) {
            // The caller gets this general text, while the details go to the error output.
            std::string why = "internal error";
            int status = 500;
            try {
                // An exception_ptr can only be examined by throwing it again. The catch clauses
                // are tried in order, so the one for the database stands before the general one.
                std::rethrow_exception(thrown);
            } catch (const SqlError& error) {
                std::fprintf(stderr, "pelumo-server: database: %s\n", error.what());
                // A lost connection may pass, so it is told apart with 503 and an invitation to
                // try again; other database errors stay at 500.
                if (error.lost) {
                    status = 503;
                    why = "the database cannot be reached; try again";
                }
            } catch (const std::exception& error) {
                std::fprintf(stderr, "pelumo-server: %s\n", error.what());
            } catch (...) {
                std::fprintf(stderr, "pelumo-server: an unknown failure\n");
            }
            Refuse(response, status, why);
        });
}

void Api::Stop() {
    // Set before the wake-up, so that whatever AllChanged wakes can already find the flag set.
    stopping_ = true;
    signals_.AllChanged();
}

// On none the 401 answer is already written, so a handler must return at once and write nothing
// more.
std::optional<int64_t> Api::Caller(const Request& request, Response& response) {
    const std::string header = request.get_header_value("Authorization");
    constexpr std::string_view kBearer = "Bearer ";
    // The header must be longer than the 7 characters of "Bearer ", which leaves at least one for
    // the token and keeps the comparison within the header. The word itself may be in capitals or
    // small letters.
    if (header.size() <= kBearer.size() ||
        !std::equal(kBearer.begin(), kBearer.end(), header.begin(),
                    [](char a, char b) { return std::tolower(a) == std::tolower(b); })) {
        Refuse(response, 401, "a token is needed: Authorization: Bearer TOKEN");
        return std::nullopt;
    }
    std::optional<int64_t> player = store_.Authenticate(std::string_view(header).substr(7));
    if (!player)
        Refuse(response, 401, "the token is not valid");
    return player;
}

// --- Players ---

void Api::AddPlayer(const Request& request, Response& response) {
    std::optional<json> body = BodyObject(request, response);
    if (!body)
        return;
    auto name = body->find("name");
    // The tests run from left to right: the end must be ruled out before the iterator is followed.
    if (name == body->end() || !name->is_string()) {
        Refuse(response, 400, "a player needs a name (a text)");
        return;
    }
    const std::string text = name->get<std::string>();
    if (std::string fault = NameFault(text); !fault.empty()) {
        Refuse(response, 400, fault);
        return;
    }
    IssuedToken issued = store_.AddPlayer(text);
    // The new player's id is read out of the token just issued, which relies on ReadToken
    // accepting what AddPlayer hands out.
    const int64_t id = ReadToken(issued.token)->playerId;
    Reply(response, 201, json{{"player", id}, {"name", text}, {"token", issued.token}});
}

void Api::GetPlayer(const Request& request, Response& response) {
    // The caller's id is not used; a valid token is all that is needed to look up another player.
    if (!Caller(request, response))
        return;
    std::optional<int64_t> id = WholeNumber(request.matches[1]);
    // A number that cannot be read and a player who does not exist end in the same 404.
    std::optional<PlayerRow> player = id ? store_.FindPlayer(*id) : std::nullopt;
    if (!player) {
        Refuse(response, 404, "no such player");
        return;
    }
    Reply(response, 200, json{{"player", player->id}, {"name", player->name}});
}

// --- Achievements, scores and the rest ---

void Api::AddAchievement(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    const std::string id = request.matches[1];
    // The route lets through whatever has no slash, so the id is narrowed here before it reaches
    // the store.
    if (!IsServiceId(id)) {
        Refuse(response, 400, "an achievement id is 1 to 64 letters, digits, '_', '-' or '.'");
        return;
    }
    const bool added = store_.AddAchievement(*caller, id);
    // Sending the same achievement again is no error: the first time gives 201, a repeat gives 200
    // with "new" false.
    Reply(response, added ? 201 : 200, json{{"achievement", id}, {"new", added}});
}

void Api::ListAchievements(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    Reply(response, 200, json{{"achievements", store_.AchievementsOf(*caller)}});
}

void Api::AddScore(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    std::optional<json> body = BodyObject(request, response);
    if (!body)
        return;
    auto board = body->find("leaderboard");
    auto amount = body->find("amount");
    // The type is tested before get, which throws for a value of another type and would turn a bad
    // request into a 500.
    if (board == body->end() || !board->is_string() || !IsServiceId(board->get<std::string>())) {
        Refuse(response, 400, "a score needs a leaderboard id");
        return;
    }
    // 1 and 1000000 pass; 0, 1000001 and 5.0 do not, the last because it is no integer in JSON. An
    // unsigned number too large for int64_t turns negative in get and fails the lower bound.
    if (amount == body->end() || !amount->is_number_integer() || amount->get<int64_t>() < 1 ||
        amount->get<int64_t>() > kMaxScoreAmount) {
        Refuse(response, 400, "a score's amount is a whole number from 1 to 1000000");
        return;
    }
    // A report with an id counts once, however often it is sent (a client sends it again when
    // the answer did not reach it).
    std::string report;
    // The id is optional, but one that is there must be well formed; it is not quietly treated as
    // missing.
    if (auto id = body->find("report"); id != body->end()) {
        if (!id->is_string() || !IsServiceId(id->get<std::string>())) {
            Refuse(response, 400,
                   "a score's report id is 1 to 64 letters, digits, '_', '-' or '.'");
            return;
        }
        report = id->get<std::string>();
    }
    const ScoreAnswer answer =
        store_.AddScore(board->get<std::string>(), *caller, amount->get<int64_t>(), report);
    // An id already used for a different score gives 409, unlike a plain repeat, which is answered
    // below with 200.
    if (answer.clash) {
        Refuse(response, 409, "this report id was given to another score");
        return;
    }
    Reply(response, 200,
          json{{"leaderboard", board->get<std::string>()},
               {"score", answer.score},
               {"counted", answer.counted}});
}

void Api::GetLeaderboard(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    const std::string id = request.matches[1];
    if (!IsServiceId(id)) {
        Refuse(response, 400, "no such leaderboard id");
        return;
    }
    // The caller's own place is asked for along with the top, since it may lie below the places
    // listed.
    Leaderboard board = store_.Board(id, *caller, kBoardSize);
    json top = json::array();
    for (const BoardPlace& place : board.top) {
        top.push_back({{"rank", place.rank},
                       {"player", place.player},
                       {"name", place.name},
                       {"score", place.score}});
    }
    // Stays null for a caller without a place, so the answer has the key "you" in either case.
    json own = nullptr;
    if (board.own)
        own = {{"rank", board.own->rank}, {"name", board.own->name}, {"score", board.own->score}};
    Reply(response, 200, json{{"leaderboard", id}, {"top", top}, {"you", own}});
}

// Needs no token and does not ask the store, so "ok" says that the server answers, not that the
// database can be reached.
void Api::Health(const Request& /*request*/, Response& response) {
    Reply(response, 200,
          json{{"status", "ok"}, {"storage", storageKind_}, {"version", PELUMO_VERSION}});
}

}  // namespace pelumo::server
