// The API's matches: opening, joining by code, the quick match, the list, the long poll for
// the next turn, turns, finishing and leaving.
#include <httplib.h>

#include <algorithm>
#include <chrono>

#include "server/Api.h"
#include "server/HttpReplies.h"
#include "server/MatchSignals.h"
#include "server/Secrets.h"

namespace pelumo::server {

using nlohmann::json;

namespace {
// How often a long poll looks at the database although nobody woke it: the notices of other
// servers may have been missed while their connection was lost.
constexpr auto kLookAgain = std::chrono::seconds(5);

// The id is the route's first capture group, so a route that leads here must capture it first.
// Text that is no whole number gives none, which the callers answer with the 404 of an unknown
// match.
std::optional<int64_t> MatchIdOf(const httplib::Request& request) {
    return WholeNumber(request.matches[1]);
}
}  // namespace

// Refusal::None sends nothing, so a caller tests for it first and writes its own answer.
void Api::AnswerRefusal(const MatchAnswer& answer, Response& response) {
    int status = 400;
    switch (answer.refusal) {
        case Refusal::None:
            return;
        case Refusal::NoSuchMatch:
            status = 404;
            break;
        case Refusal::NotInMatch:
        case Refusal::NotYourTurn:
            status = 403;
            break;
        // These clash with the state the match is in now. The request may have been right a moment
        // ago, so a client should fetch the match again rather than repeat the call.
        case Refusal::StaleVersion:
        case Refusal::MatchOver:
        case Refusal::NotWaiting:
        case Refusal::OwnMatch:
            status = 409;
            break;
        case Refusal::BadNext:
            status = 400;
            break;
        case Refusal::IllegalTurn:
            status = 422;
            break;
    }
    json body = {{"error", answer.why}};
    // GameStore::AddTurn hands over the match when its first version test fails, but not when its
    // UPDATE finds no row; the id tells the two apart. A turn played on version 4 of a match at 6
    // gets a 409 with "version": 6.
    if (answer.refusal == Refusal::StaleVersion && answer.match.id != 0)
        body["version"] = answer.match.version;
    Reply(response, status, body);
}

void Api::OpenMatch(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    // The token is looked at before the body. Nothing in the body is used, yet a body that
    // BodyObject turns down still keeps the match from being opened.
    if (!caller || !BodyObject(request, response))
        return;
    MatchRow match = store_.OpenMatch(*caller);
    json body = MatchJson(match, false);
    Reply(response, 201, body);
}

void Api::JoinMatch(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    std::optional<json> body = BodyObject(request, response);
    if (!body)
        return;
    auto code = body->find("code");
    // The test for end() must come first, since the iterator of a missing field may not be
    // dereferenced.
    if (code == body->end() || !code->is_string()) {
        Refuse(response, 400, "joining needs the invite code (a text)");
        return;
    }
    // The store compares codes by plain equality, so the code is brought to its normal form here.
    // One without a normal form gets the same 404 as an unknown code, without a look at the
    // database.
    const std::string normal = NormalInviteCode(code->get<std::string>());
    if (normal.empty()) {
        Refuse(response, 404, "no match waits with this code");
        return;
    }
    MatchAnswer answer = store_.JoinMatch(normal, *caller);
    if (answer.refusal != Refusal::None) {
        AnswerRefusal(answer, response);
        return;
    }
    Reply(response, 200, MatchJson(answer.match, true));
}

void Api::QuickMatch(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller || !BodyObject(request, response))
        return;
    // GameStore::QuickMatch sets no refusal, so there is none to test. A caller whose own quick
    // match still waits gets that match back with joined false, and so a 201 as for a new one.
    MatchAnswer answer = store_.QuickMatch(*caller);
    json body = MatchJson(answer.match, true);
    body["joined"] = answer.joined;
    Reply(response, answer.joined ? 200 : 201, body);
}

void Api::ListMatches(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    json matches = json::array();
    // MatchesOf gives at most 100 matches, the latest change first, with their turn data left
    // empty.
    for (const MatchRow& match : store_.MatchesOf(*caller))
        matches.push_back(MatchJson(match, false));
    Reply(response, 200, json{{"matches", matches}});
}

// Serves the plain fetch and the long poll. Without "after" the first look answers; with it the
// loop looks, sleeps on signals_ and looks again until there is news, the time is up or the server
// stops. The request's thread is held all that while, hence the limit on "wait".
void Api::GetMatch(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    const std::optional<int64_t> id = MatchIdOf(request);
    std::optional<int64_t> after;
    int64_t wait = 0;
    if (request.has_param("after")) {
        after = WholeNumber(request.get_param_value("after"));
        // A match starts at version 0, so after=-1 finds news in whatever is there, while after=0
        // waits for the first turn.
        if (!after || *after < -1) {
            Refuse(response, 400, "after is a version: a whole number from -1");
            return;
        }
    }
    if (request.has_param("wait")) {
        std::optional<int64_t> seconds = WholeNumber(request.get_param_value("wait"));
        // The message below spells out the value of kMaxWaitSeconds, so the two must be changed
        // together.
        if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds) {
            Refuse(response, 400, "wait is a whole number of seconds from 0 to 30");
            return;
        }
        wait = *seconds;
    }
    using Clock = MatchSignals::Clock;
    // The deadline is set once, outside the loop, so that waking without news does not lengthen
    // the wait. Without "after" there is no version to wait past, and "wait" counts as 0.
    const Clock::time_point until = Clock::now() + std::chrono::seconds(after ? wait : 0);
    // The status the client last saw: a match that has left it since is news too.
    std::string statusBefore = request.get_param_value("status");
    // A client that sends no status is measured against the first look. One that sends
    // status=waiting also hears of an opponent who joined between two polls, which the version
    // cannot show because joining leaves it unchanged.
    for (;;) {
        // The mark is taken before the look, so that a turn that lands in between wakes us.
        const MatchSignals::Mark mark = signals_.Now(id.value_or(0));
        // An id that could not be read skips the database and ends in the same 404. The mark taken
        // for match 0 is then not used.
        std::optional<MatchRow> match = id ? store_.FindMatch(*id) : std::nullopt;
        if (!match) {
            Refuse(response, 404, "no such match");
            return;
        }
        if (!match->Has(*caller)) {
            Refuse(response, 403, "the caller does not play in this match");
            return;
        }
        // Besides a turn, the opponent's arrival and the end of the match are news: a match
        // that is over has no further turn to wait for.
        if (statusBefore.empty())
            statusBefore = match->status;
        // With after=5 and an unchanged status, an active match at version 5 is no news and at
        // version 6 it is. A finished match is news whatever version was asked for.
        const bool news = !after || match->version > *after || match->status == "finished" ||
                          match->status != statusBefore;
        // A poll that runs out also answers 200 with the match as it stands; the client sees from
        // the version and status that nothing happened. The test follows the read, so even wait=0
        // gets one full look.
        if (news || stopping_ || Clock::now() >= until) {
            Reply(response, 200, MatchJson(*match, true));
            return;
        }
        signals_.WaitForChange(mark, std::min(until, Clock::now() + kLookAgain));
    }
}

void Api::AddTurn(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    std::optional<json> body = BodyObject(request, response);
    if (!body)
        return;
    auto version = body->find("version");
    auto data = body->find("data");
    auto next = body->find("next");
    // A number written with a fraction, such as 3.0, is not an integer to the JSON library and is
    // refused too.
    if (version == body->end() || !version->is_number_integer()) {
        Refuse(response, 400, "a turn needs the version it was played on (a whole number)");
        return;
    }
    if (data == body->end() || !data->is_string()) {
        Refuse(response, 400, "a turn needs its data (a text)");
        return;
    }
    std::optional<int64_t> nextPlayer;
    // A missing "next" and a null one mean the same: the store then picks the player to move.
    if (next != body->end() && !next->is_null()) {
        if (!next->is_number_integer()) {
            Refuse(response, 400, "next is the id of the player to move next, or null");
            return;
        }
        nextPlayer = next->get<int64_t>();
    }
    const std::optional<int64_t> id = MatchIdOf(request);
    if (!id) {
        Refuse(response, 404, "no such match");
        return;
    }
    // The store takes the turn only if the match is still at this version. Of two turns sent on
    // version 7, one makes it 8 and the other gets a 409.
    MatchAnswer answer = store_.AddTurn(*id, *caller, version->get<int64_t>(),
                                        data->get<std::string>(), nextPlayer, check_);
    if (answer.refusal != Refusal::None) {
        AnswerRefusal(answer, response);
        return;
    }
    // The new version is what the client passes as "after" in its next long poll.
    Reply(response, 200, json{{"version", answer.match.version}});
}

void Api::FinishMatch(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller)
        return;
    std::optional<json> body = BodyObject(request, response);
    if (!body)
        return;
    auto outcome = body->find("outcome");
    // A missing outcome, or one that is not a text, becomes "" and so falls under the same 400 as
    // an unknown word.
    const std::string word =
        outcome != body->end() && outcome->is_string() ? outcome->get<std::string>() : "";
    if (word != "win" && word != "loss" && word != "tie") {
        Refuse(response, 400, "the outcome is \"win\", \"loss\" or \"tie\"");
        return;
    }
    const std::optional<int64_t> id = MatchIdOf(request);
    if (!id) {
        Refuse(response, 404, "no such match");
        return;
    }
    // The word is the caller's own result, kept in the caller's column only. The opponent may
    // still report after the match is finished.
    MatchAnswer answer = store_.Finish(*id, *caller, word);
    if (answer.refusal != Refusal::None) {
        AnswerRefusal(answer, response);
        return;
    }
    Reply(response, 200, MatchJson(answer.match, false));
}

void Api::LeaveMatch(const Request& request, Response& response) {
    std::optional<int64_t> caller = Caller(request, response);
    if (!caller || !BodyObject(request, response))
        return;
    const std::optional<int64_t> id = MatchIdOf(request);
    if (!id) {
        Refuse(response, 404, "no such match");
        return;
    }
    // Unlike finishing, leaving works on a match nobody has joined yet, but not on one that is
    // over.
    MatchAnswer answer = store_.Leave(*id, *caller);
    if (answer.refusal != Refusal::None) {
        AnswerRefusal(answer, response);
        return;
    }
    Reply(response, 200, MatchJson(answer.match, false));
}

}  // namespace pelumo::server
