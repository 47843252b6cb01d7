// The network game services' matches: what the server says of them, the one on the table and
// its long poll, the turns sent with their version, and the ends of matches.
#include <algorithm>

#include "frontend/network/MatchWatch.h"
#include "frontend/network/NetworkGameServices.h"
#include "frontend/network/RequestQueue.h"
#include "frontend/network/ServerLink.h"
#include "platform/Log.h"
#include "platform/OnlineSettings.h"
#include "platform/Settings.h"

namespace pelumo {

using nlohmann::json;

namespace {
std::string IdOf(const json& value) {
    // Null or any other type gives "", which stands for nobody in the fields of Known: an empty
    // seat, or no one to move.
    return value.is_number_integer() ? std::to_string(value.get<int64_t>()) : "";
}

std::vector<unsigned char> Bytes(const std::string& text) {
    // Turn data travels as JSON text and is held as bytes; this copies it unchanged, and TakeTurn
    // makes the opposite step.
    return {text.begin(), text.end()};
}

std::string MatchPath(const std::string& id) {
    return "/v1/matches/" + id;
}
}  // namespace

// The pointer leads into matches_, a std::map, so it stays good when other matches are added. An
// answer that is no match gives null before the map is touched. local_ must be set first, as the
// outcome and the list status are worked out for the local player.
NetworkGameServices::Known* NetworkGameServices::Learn(const json& match) {
    if (!match.is_object() || !match.contains("match") || !match["match"].is_number_integer())
        return nullptr;
    const int64_t id = match["match"].get<int64_t>();
    Known& known = matches_[id];
    const json players = match.value("players", json::array());
    known.white = players.size() > 0 ? IdOf(players[0]) : "";
    known.black = players.size() > 1 ? IdOf(players[1]) : "";
    known.version = match.value("version", int64_t{0});
    known.serverStatus = match.value("status", "");
    known.turn = IdOf(match.value("turn", json()));
    known.quick = match.value("quick", false);
    known.ended = match.value("ended", json()).is_string() ? match["ended"].get<std::string>() : "";
    const json outcomes = match.value("outcomes", json::array());
    // Outcomes stand in the order of the players. For local player 7, players [3, 7] and outcomes
    // ["loss", "win"], the index is 1 and the outcome "win". A list too short or a null entry
    // leaves it empty, meaning not known yet.
    const size_t mine = local_.id == known.white ? 0 : 1;
    known.outcome = outcomes.size() > mine && outcomes[mine].is_string()
                        ? outcomes[mine].get<std::string>()
                        : "";
    known.match.id = std::to_string(id);
    known.match.participants.clear();
    for (const std::string* player : {&known.white, &known.black}) {
        if (!player->empty())
            known.match.participants.push_back(*player);
    }
    // A finished match has nobody to move, whatever "turn" says.
    known.match.currentParticipant = known.serverStatus == "finished" ? "" : known.turn;
    // An answer without data leaves the last known turn in place, so a shorter entry from the
    // match list does not wipe what a full fetch brought.
    if (match.contains("data") && match["data"].is_string())
        known.match.data = Bytes(match["data"].get<std::string>());
    known.match.inviteCode = match.value("code", "");
    // Comes after the other fields because ListStatus reads serverStatus, turn and quick from the
    // same entry.
    known.match.status = ListStatus(known);
    return &known;
}

std::string NetworkGameServices::ListStatus(const Known& known) const {
    const bool mine = !known.turn.empty() && known.turn == local_.id;
    if (known.serverStatus == "finished")
        return "game over";
    // A waiting match can still be the local player's to move, as when they opened it and play
    // first. It then falls through to "it is your turn"; "matching" and "open" are for when there
    // is nothing to do but wait.
    if (known.serverStatus == "waiting" && !mine)
        return known.quick ? "matching" : "open";
    return mine ? "it is your turn" : "waiting for turn";
}

NetworkGameServices::Known* NetworkGameServices::Current() {
    // current_ has to be empty or a number, since stoll throws on other text. The ids put there
    // come from Learn or have passed the digit check of SelectMatch.
    auto found = current_.empty() ? matches_.end() : matches_.find(std::stoll(current_));
    return found == matches_.end() ? nullptr : &found->second;
}

const NetworkGameServices::Known* NetworkGameServices::Current() const {
    auto found = current_.empty() ? matches_.end() : matches_.find(std::stoll(current_));
    return found == matches_.end() ? nullptr : &found->second;
}

int64_t NetworkGameServices::CurrentVersion() const {
    const Known* known = Current();
    // -1 means no known match on the table; 0 is a real version, that of a match before its first
    // turn.
    return known ? known->version : -1;
}

std::vector<OnlineMatch> NetworkGameServices::Matches() const {
    std::vector<OnlineMatch> list;
    // The keys are numbers, so match 9 comes before match 10, which would be the other way round
    // if they were compared as text.
    for (const auto& [id, known] : matches_)
        list.push_back(known.match);
    return list;
}

bool NetworkGameServices::IsLocalPlayersTurn() const {
    const Known* known = Current();
    return signedIn_ && known && known->serverStatus != "finished" && known->turn == local_.id;
}

std::string NetworkGameServices::NextParticipant() const {
    const Known* known = Current();
    if (!known)
        return "";
    // Empty while the other seat is free; TakeTurn then sends null as the next player.
    return known->white == local_.id ? known->black : known->white;
}

// To be called after Learn, so that the watch starts from the version and status just received and
// does not bring them again. delivered_ still belongs to the match before until Open sets it, so
// the callers run Open straight after.
void NetworkGameServices::MakeCurrent(const std::string& matchId) {
    current_ = matchId;
    const Known* known = Current();
    watch_->Watch(address_, token_, matchId, known ? known->version : 0,
                  known ? known->serverStatus : "");
}

void NetworkGameServices::Open(const Known& known) {
    const bool mine = known.turn == local_.id;
    // Counts the version as seen before the listener is called. Heard then passes on only later
    // ones: a match opened at version 4 is handed over again at 5.
    delivered_ = known.version;
    if (!listener_)
        return;
    if (known.serverStatus == "finished") {
        Log::Info("Online: the match " + known.match.id + " is over; there is nothing to play");
        return;
    }
    // The opponent's turn handed over with the match (joined after their first turn, or chosen
    // with the player to move) is heard as one that the long poll brings.
    if (known.version > 0 && mine && !known.match.data.empty())
        lastHeard_ = known.version;
    // A match whose first turn is the local player's begins on this device; any other shows
    // the last turn (or, before the opponent's first turn, waits for it).
    listener_->MatchLoaded(known.match, known.version == 0 && mine);
}

// --- Opening and choosing matches ---

void NetworkGameServices::RefreshMatches() {
    if (!signedIn_)
        return;
    // Noted when sending, not when answered, because HandOver compares it on every call and would
    // queue another refresh each time while the answer is out.
    lastRefresh_ = std::chrono::steady_clock::now();
    // The one request here that passes false for `again`: the timer in HandOver asks the same
    // question again anyway.
    Request(
        "GET", "/v1/matches", nullptr,
        [this](const ServerReply& r) {
            if (!r.Ok())
                return;
            for (const json& match : r.body.value("matches", json::array())) {
                const int64_t id = match.value("match", int64_t{0});
                auto before = matches_.find(id);
                // Status and version are read before Learn, which overwrites the very entry that
                // `before` points to.
                const bool waited =
                    before != matches_.end() && before->second.serverStatus == "waiting";
                // -1 for a match not seen before, so one that already has turns differs from it
                // and is fetched in full below. A match at version 0 has no turn to fetch.
                const int64_t version = before != matches_.end() ? before->second.version : -1;
                Known* known = Learn(match);
                if (!known)
                    continue;
                // Heard makes the same check. Whichever sees the change first tells the listener
                // and leaves "active" stored, so the other stays silent.
                if (waited && known->serverStatus == "active") {
                    if (listener_)
                        listener_->OtherPlayerJoined(known->match);
                }
                // The latest turn of a match that moved on, for the entry's round and points.
                if (known->version != version && known->version > 0) {
                    // This answer comes later than the list's, so the listener is told of a change
                    // once for the list and again for each match filled in.
                    Request("GET", MatchPath(known->match.id), nullptr,
                            [this](const ServerReply& full) {
                                if (full.Ok() && Learn(full.body) && listener_)
                                    listener_->MatchesChanged();
                            });
                }
            }
            if (listener_)
                listener_->MatchesChanged();
        },
        false);
}

void NetworkGameServices::ShowMatchInbox() {
    RefreshMatches();
}

void NetworkGameServices::InviteOpponent() {
    if (!signedIn_)
        return;
    Request("POST", "/v1/matches", json::object(), [this](const ServerReply& r) {
        Known* known = r.Ok() ? Learn(r.body) : nullptr;
        if (!known) {
            Log::Warn("Online: no match could be opened: " + r.Error());
            return;
        }
        // current_ has to name the match before Open calls the listener, as IsLocalPlayersTurn,
        // NextParticipant and TakeTurn all work on it.
        MakeCurrent(known->match.id);
        Open(*known);
        if (listener_)
            listener_->MatchesChanged();
    });
}

void NetworkGameServices::FindQuickMatch() {
    if (!signedIn_)
        return;
    Request("POST", "/v1/matches/quick", json::object(), [this](const ServerReply& r) {
        // From here the steps are those of InviteOpponent, whether the server found a waiting
        // match or opened a new one; Open tells the cases apart by the version and whose turn it
        // is.
        Known* known = r.Ok() ? Learn(r.body) : nullptr;
        if (!known) {
            Log::Warn("Online: no quick match could be found: " + r.Error());
            return;
        }
        MakeCurrent(known->match.id);
        Open(*known);
        if (listener_)
            listener_->MatchesChanged();
    });
}

void NetworkGameServices::JoinMatchByCode(const std::string& code) {
    if (!signedIn_)
        return;
    Request("POST", "/v1/matches/join", {{"code", code}}, [this, code](const ServerReply& r) {
        Known* known = r.Ok() ? Learn(r.body) : nullptr;
        if (!known) {
            Log::Info("Online: no match waits with the code '" + code + "': " + r.Error());
            // Any failed answer ends here, not only an unknown code, and the match on the table
            // stays as it was.
            if (listener_)
                listener_->JoinRefused(code);
            return;
        }
        MakeCurrent(known->match.id);
        Open(*known);
        if (listener_)
            listener_->MatchesChanged();
    });
}

void NetworkGameServices::SelectMatch(const std::string& matchId) {
    // The id becomes part of the request's path and later goes through stoll in Current, so only
    // digits are let through.
    if (!signedIn_ || matchId.empty() ||
        matchId.find_first_not_of("0123456789") != std::string::npos)
        return;
    // The match is fetched even if matches_ has it, because the entry may be older than the
    // server's or lack the turn data. Nothing on the table changes until the answer is there.
    Request("GET", MatchPath(matchId), nullptr, [this, matchId](const ServerReply& r) {
        Known* known = r.Ok() ? Learn(r.body) : nullptr;
        if (!known) {
            Log::Warn("Online: the match " + matchId + " could not be opened: " + r.Error());
            return;
        }
        MakeCurrent(matchId);
        Open(*known);
    });
}

// --- What the long poll brings ---

void NetworkGameServices::Heard(const json& match) {
    const int64_t heardId = match.is_object() ? match.value("match", int64_t{0}) : 0;
    auto before = matches_.find(heardId);
    // Read before Learn replaces the stored status; afterwards the step from "waiting" to "active"
    // could not be seen.
    const bool waited = before != matches_.end() && before->second.serverStatus == "waiting";
    Known* known = Learn(match);
    if (!known)
        return;
    if (waited && known->serverStatus == "active" && listener_)
        listener_->OtherPlayerJoined(known->match);
    // News of any other match only updates the games list; the board belongs to the match on the
    // table.
    if (known->match.id == current_) {
        // A version the game has not seen is the opponent's turn (the player's own turns are
        // counted as seen when the server takes them).
        if (known->version > delivered_ && !known->match.data.empty()) {
            // With delivered_ at 4, version 5 is handed over and a second arrival of 5 is not.
            // Both fields are set before the listener is called, so a turn taken from within that
            // call raises delivered_ further and is not undone here.
            delivered_ = known->version;
            lastHeard_ = known->version;
            if (listener_)
                listener_->MatchLoaded(known->match, false);
        }
        const int64_t id = std::stoll(known->match.id);
        // The one who leaves a match loses it.
        const bool leftByOpponent =
            known->serverStatus == "finished" && known->ended == "left" && known->outcome != "loss";
        if (leftByOpponent &&
            std::find(endsTold_.begin(), endsTold_.end(), id) == endsTold_.end()) {
            // A finished match can be heard of more than once, and this list keeps its end to one
            // telling. LeaveMatch adds its own id as well, so the player is not told of their own
            // leaving.
            endsTold_.push_back(id);
            if (listener_)
                listener_->MatchEnded(known->match);
        }
    }
    if (listener_)
        listener_->MatchesChanged();
}

// --- Turns and ends ---

void NetworkGameServices::TakeTurn(const std::vector<unsigned char>& data,
                                   const std::string& nextParticipant) {
    Known* known = Current();
    if (!signedIn_ || !known) {
        Log::Warn("Online: a turn was finished with no online match on the table; it is not sent");
        return;
    }
    json next = nullptr;
    // Only a text of digits becomes a number; an empty or other one leaves null, which names no
    // next player.
    if (!nextParticipant.empty() &&
        nextParticipant.find_first_not_of("0123456789") == std::string::npos)
        next = std::stoll(nextParticipant);
    // The version is the one the turn was played on, so taking it makes version + 1. The match id
    // stays text, as SendPendingTurn expects. The data has to be valid UTF-8, because dump throws
    // on other bytes.
    const json turn = {{"match", known->match.id},
                       {"version", known->version},
                       {"data", std::string(data.begin(), data.end())},
                       {"next", next}};
    // Kept until the server has it, so that a turn survives a lost connection and a restart.
    settings_.SetString(kOnlinePendingTurnKey, turn.dump());
    // The entry runs ahead of the server, so IsLocalPlayersTurn is false at once and the list
    // shows the match as waiting. The version is raised only when the server has taken the turn.
    known->turn = nextParticipant;
    known->match.currentParticipant = nextParticipant;
    known->match.status = ListStatus(*known);
    // The version this turn makes is the player's own: the long poll may bring it back before
    // the server's answer comes, and it must not be played back as the opponent's.
    if (known->match.id == current_)
        delivered_ = std::max(delivered_, known->version + 1);
    // The callback holds the whole turn, since TurnAnswered needs its version and data to find out
    // whether a conflict is only this turn come back.
    Request("POST", MatchPath(known->match.id) + "/turns",
            {{"version", turn["version"]}, {"data", turn["data"]}, {"next", next}},
            [this, turn](const ServerReply& r) { TurnAnswered(turn, r); });
}

void NetworkGameServices::SendPendingTurn() {
    const std::string kept = settings_.GetString(kOnlinePendingTurnKey);
    if (kept.empty())
        return;
    // Parsed without exceptions: broken text gives a value that is no object and is dropped below.
    const json turn = json::parse(kept, nullptr, false);
    if (!turn.is_object() || !turn.contains("match") || !turn["match"].is_string()) {
        Log::Warn("Online: the turn kept for sending is damaged; it is dropped");
        settings_.Delete(kOnlinePendingTurnKey);
        return;
    }
    Log::Info("Online: the turn of match " + turn["match"].get<std::string>() +
              " that had not reached the server is sent again");
    // Built from the kept turn alone, as matches_ may not hold the match yet right after signing
    // in. The old version goes along unchanged, so a turn the server took earlier comes back as a
    // conflict, which TurnAnswered sorts out.
    Request("POST", MatchPath(turn["match"].get<std::string>()) + "/turns",
            {{"version", turn.value("version", int64_t{0})},
             {"data", turn.value("data", "")},
             {"next", turn.value("next", json())}},
            [this, turn](const ServerReply& r) { TurnAnswered(turn, r); });
}

void NetworkGameServices::TurnAnswered(const json& turn, const ServerReply& r) {
    const std::string id = turn["match"].get<std::string>();
    const int64_t version = turn.value("version", int64_t{0});
    // Captures by value because the 409 branch runs it from a second answer, after this method has
    // returned.
    auto accepted = [this, id](int64_t now, const std::string& data) {
        settings_.Delete(kOnlinePendingTurnKey);
        lastTaken_ = now;
        // After a restart the answer can come before the match is known. Looking first keeps
        // operator[] from adding an empty entry to the list.
        if (Known* known = matches_.count(std::stoll(id)) ? &matches_[std::stoll(id)] : nullptr) {
            // The long poll may have been faster: if it has already brought version 6, an answer
            // for version 5 does not take the number back.
            known->version = std::max(known->version, now);
            known->match.data = Bytes(data);
        }
        if (id == current_) {
            delivered_ = std::max(delivered_, now);
            // Lets the long poll skip this version and wait for the one after it, the opponent's.
            watch_->Known(id, now);
        }
        if (listener_)
            listener_->MatchesChanged();
    };
    if (r.Ok()) {
        // If the reply names no version, the one after the version sent is taken: 5 for a turn
        // played on 4.
        accepted(r.body.value("version", version + 1), turn.value("data", ""));
        return;
    }
    if (r.status == 409) {
        // Taken already, when an earlier send reached the server but its answer did not come
        // back; else the match has moved on without this turn.
        Request("GET", MatchPath(id), nullptr,
                [this, turn, id, version, accepted](const ServerReply& m) {
                    const bool mine = m.Ok() &&
                                      m.body.value("version", int64_t{-1}) >= version + 1 &&
                                      m.body.value("data", "") == turn.value("data", "");
                    // A turn played on version 4 counts as taken when the server holds version 5
                    // with the same data. Then it is finished just as if the first answer had
                    // arrived.
                    if (mine && m.body.value("version", int64_t{-1}) == version + 1) {
                        accepted(version + 1, turn.value("data", ""));
                        return;
                    }
                    settings_.Delete(kOnlinePendingTurnKey);
                    Log::Warn("Online: the turn sent in match " + id +
                              " was not taken: the match has moved on");
                    // What the match holds instead is played back.
                    if (id == current_)
                        delivered_ = std::min(delivered_, version);
                    // delivered_ has to be lowered before this call. TakeTurn on version 4 raised
                    // it to 5, and Heard would take the server's own version 5 for one already
                    // seen and not play it back.
                    if (m.Ok())
                        Heard(m.body);
                });
        return;
    }
    // A refused turn is not kept, so the next sign-in does not send it again.
    settings_.Delete(kOnlinePendingTurnKey);
    Log::Warn("Online: the turn sent in match " + id + " was refused: " + r.Error());
    if (id == current_)
        delivered_ = std::min(delivered_, version);
    // Learn then puts the server's turn and status back over those that TakeTurn had set in
    // advance.
    RefreshMatches();
}

void NetworkGameServices::FinishMatch(MatchOutcome outcome, bool /*endedEarly*/) {
    Known* known = Current();
    if (!signedIn_ || !known)
        return;
    // The same three words that Known keeps as its outcome; whatever is neither won nor lost is
    // sent as a tie.
    const char* word = outcome == MatchOutcome::Won    ? "win"
                       : outcome == MatchOutcome::Lost ? "loss"
                                                       : "tie";
    // The id is copied for the callback, because another match may be on the table when the answer
    // comes.
    const std::string id = known->match.id;
    Request("POST", MatchPath(id) + "/finish", {{"outcome", word}},
            [this, id](const ServerReply& r) {
                if (!r.Ok()) {
                    Log::Warn("Online: the end of match " + id + " was not taken: " + r.Error());
                    return;
                }
                Learn(r.body);
                if (listener_)
                    listener_->MatchesChanged();
            });
}

void NetworkGameServices::LeaveMatch() {
    Known* known = Current();
    if (!signedIn_ || !known)
        return;
    const std::string id = known->match.id;
    // Noted before the request goes out: the long poll can bring the finished match ahead of the
    // answer, and Heard would then report it as ended by the opponent if the outcome were not
    // "loss".
    endsTold_.push_back(std::stoll(id));
    Request("POST", MatchPath(id) + "/leave", json::object(), [this, id](const ServerReply& r) {
        if (!r.Ok()) {
            Log::Warn("Online: leaving match " + id + " was not taken: " + r.Error());
            return;
        }
        // Takes over the finished status, so the list shows "game over" without waiting for the
        // next refresh. The match stays the current one until another is opened.
        Learn(r.body);
        if (listener_)
            listener_->MatchesChanged();
    });
}

}  // namespace pelumo
