// The network game services: signing in, and the requests behind each of the game's calls.
#include "frontend/network/NetworkGameServices.h"

#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <random>

#include "frontend/network/MatchWatch.h"
#include "frontend/network/RequestQueue.h"
#include "frontend/network/ServerLink.h"
#include "platform/Log.h"
#include "platform/OnlineSettings.h"
#include "platform/Settings.h"

namespace pelumo {

using nlohmann::json;

namespace {
// How often the list of matches is fetched again while nothing else asks for it.
constexpr auto kRefreshEvery = std::chrono::seconds(15);
// The picture every online player shows: the server keeps none.
constexpr const char* kSilhouette = "avatars/default";

// The player id a token belongs to: the part before its dot.
std::string TokenOwner(const std::string& token) {
    const size_t dot = token.find('.');
    // "17.abc" gives "17". A token without a dot gives no owner, and CheckToken then asks for a
    // player with an empty id.
    return dot == std::string::npos ? "" : token.substr(0, dot);
}

std::string IdText(const json& id) {
    // 17 becomes "17"; null, text or a fraction becomes "", so a reply without a usable id does
    // not throw here.
    if (id.is_number_integer())
        return std::to_string(id.get<int64_t>());
    return "";
}

// A new id for a score report: 32 random hexadecimal digits.
std::string NewReportId() {
    std::array<unsigned char, 16> bytes{};
    // RAND_bytes returns 1 only when it filled the array. Otherwise the bytes come from
    // random_device, one call for each byte, of which the low eight bits are kept.
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (unsigned char& byte : bytes)
            byte = static_cast<unsigned char>(device());
    }
    static const char* const kDigits = "0123456789abcdef";
    std::string id;
    for (unsigned char byte : bytes) {
        // The high half comes first, so the byte 0x3f adds "3" and then "f"; 16 bytes make the 32
        // digits.
        id += kDigits[byte >> 4];
        id += kDigits[byte & 15];
    }
    return id;
}

// A player id as the server takes it in a body: a number, or null for nobody.
json IdValue(const std::string& id) {
    // Eighteen digits fit into 64 bits (the largest is 999999999999999999), so stoll cannot run
    // out of range here. A sign, a space or a letter gives null as well. LoadProfiles uses this as
    // a test of whether an id can be asked for.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos || id.size() > 18)
        return nullptr;
    return std::stoll(id);
}
}  // namespace

// inbox_ is declared before requests_ and watch_, so it exists when both take a reference to it. A
// match from the long poll counts as a sign of life: connected_ is set before Heard tells the
// listener of the match.
NetworkGameServices::NetworkGameServices(Settings& settings)
    : settings_(settings),
      requests_(std::make_unique<RequestQueue>(inbox_, [this](bool r) { Reachable(r); })),
      watch_(std::make_unique<MatchWatch>(
          inbox_,
          [this](const json& match) {
              Reachable(true);
              Heard(match);
          },
          [this](bool r) { Reachable(r); })) {}

NetworkGameServices::~NetworkGameServices() {
    // The threads end before what they report to goes.
    watch_.reset();
    requests_.reset();
}

bool NetworkGameServices::HandOver() {
    const size_t heard = inbox_.RunAll();
    // RefreshMatches sets lastRefresh_ as it sends, so a slow answer does not cause a refresh on
    // each call. A refresh asked for elsewhere starts the 15 seconds again. The return value
    // counts only what the inbox ran, since the refresh's own answer comes in a later call.
    if (signedIn_ && std::chrono::steady_clock::now() - lastRefresh_ >= kRefreshEvery)
        RefreshMatches();
    return heard > 0;
}

void NetworkGameServices::Request(std::string method, std::string path, json body,
                                  std::function<void(const ServerReply&)> answer, bool again) {
    // The token is copied into the request when it is queued, so a later change of token_ does not
    // alter a request that waits. Callers must therefore set address_ and token_ first. Any method
    // but "GET" goes out as a POST, and a GET leaves the body unused.
    requests_->Add(
        address_,
        [method = std::move(method), path = std::move(path), body = std::move(body),
         token = token_](ServerLink& link) {
            return method == "GET" ? link.Get(path, token) : link.Post(path, body, token);
        },
        [this, answer = std::move(answer)](const ServerReply& reply) {
            // The requests and the long poll each find out on their own that the server has
            // gone; an answer from either shows that it is back.
            if (reply.reached)
                Reachable(true);
            // Failed replies are passed on too, so each callback has to check Ok() itself.
            answer(reply);
        },
        again);
}

void NetworkGameServices::Reachable(bool reachable) {
    // The request queue and the long poll both report here, often with the same news; only a
    // change goes to the log and the listener. As connected_ starts as true, a first success is
    // silent.
    if (connected_ == reachable)
        return;
    connected_ = reachable;
    Log::Info(reachable ? "Online: the server can be reached again"
                        : "Online: the server cannot be reached; the game goes on trying");
    if (listener_)
        listener_->ConnectionChanged(reachable);
}

// --- Signing in ---

void NetworkGameServices::SignIn() {
    // Stays set until SignedInAs or FailSignIn clears it, so a second call cannot sign up another
    // player while the first is still being answered.
    if (signingIn_)
        return;
    const std::string typed = OnlineServer(settings_);
    const std::string address = NormalServerAddress(typed);
    if (address.empty()) {
        FailSignIn("'" + typed + "' is no server address");
        return;
    }
    const std::string token = settings_.GetString(kOnlineTokenKey);
    // A token counts only for the server that gave it. With another address in the options the
    // player is signed up there, and the new token takes the place of the old one in the settings.
    if (!token.empty() && settings_.GetString(kOnlineTokenServerKey) == address) {
        signingIn_ = true;
        CheckToken(address, token);
        return;
    }
    const std::string name = OnlineName(settings_);
    // The listener hears nothing in this case, and signingIn_ is still false, so SignIn can be
    // called again once a name is set.
    if (name.empty())
        return;
    signingIn_ = true;
    SignUp(address, name);
}

void NetworkGameServices::CheckToken(const std::string& address, const std::string& token) {
    address_ = address;
    token_ = token;
    const std::string id = TokenOwner(token);
    Request("GET", "/v1/players/" + id, nullptr, [this, address, token, id](const ServerReply& r) {
        if (r.Ok()) {
            SignedInAs(address, token, id, r.body.value("name", ""));
            return;
        }
        if (r.status == 401 || r.status == 404) {
            // The server no longer knows the player (its data was started afresh): sign up
            // again under the same name.
            settings_.Delete(kOnlineTokenKey);
            settings_.Delete(kOnlineTokenServerKey);
            // signingIn_ stays true through the sign-up, which ends the same attempt. Without a
            // name the code falls through to FailSignIn.
            const std::string name = OnlineName(settings_);
            if (!name.empty()) {
                SignUp(address, name);
                return;
            }
        }
        // After any other error the token stays in the settings, so the next sign-in tries it
        // again instead of making a new player.
        FailSignIn(r.Error());
    });
}

void NetworkGameServices::SignUp(const std::string& address, const std::string& name) {
    address_ = address;
    // Request copies token_, so it is emptied first and the sign-up carries no token of an earlier
    // player.
    token_.clear();
    Request("POST", "/v1/players", {{"name", name}}, [this, address](const ServerReply& r) {
        if (!r.Ok() || !r.body.contains("token")) {
            FailSignIn(r.Error());
            return;
        }
        const std::string token = r.body["token"].get<std::string>();
        // The token and its address are stored as a pair, because SignIn uses the one only if the
        // other matches.
        settings_.SetString(kOnlineTokenKey, token);
        settings_.SetString(kOnlineTokenServerKey, address);
        SignedInAs(address, token, IdText(r.body["player"]), r.body.value("name", ""));
    });
}

void NetworkGameServices::SignedInAs(const std::string& address, const std::string& token,
                                     const std::string& id, const std::string& name) {
    // The state is complete before anything is sent: RefreshMatches returns at once unless
    // signedIn_ is set, Learn compares players with local_.id, and SendPendingScores compares
    // reports with address_.
    signingIn_ = false;
    signedIn_ = true;
    address_ = address;
    token_ = token;
    local_ = {id, name};
    names_[id] = name;
    Log::Info("Online: signed in as player " + id);
    if (listener_)
        listener_->SignedIn(true);
    RefreshMatches();
    SendPendingTurn();
    SendPendingScores();
}

void NetworkGameServices::FailSignIn(const std::string& why) {
    signingIn_ = false;
    Log::Warn("Online: the sign-in failed" + (why.empty() ? std::string() : ": " + why));
    if (listener_)
        listener_->SignedIn(false);
}

ServicesPlayer NetworkGameServices::LocalUser() const {
    return signedIn_ ? local_ : ServicesPlayer{};
}

// --- Profiles ---

void NetworkGameServices::LoadProfiles(const std::vector<std::string>& playerIds) {
    std::vector<std::string> missing;
    for (const std::string& id : playerIds) {
        // Gathers each id once, and only if its name is not known and it is a number. With no
        // names known, "7", "7", "x" leaves just "7".
        if (!names_.count(id) && IdValue(id) != nullptr &&
            std::find(missing.begin(), missing.end(), id) == missing.end())
            missing.push_back(id);
    }
    // Reads names_ when it runs, not when it is made, so it includes names fetched in between. Ids
    // without a name are left out, and the listener may get fewer players than were asked for.
    auto answer = [this, playerIds] {
        std::vector<ServicesPlayer> known;
        for (const std::string& id : playerIds) {
            auto name = names_.find(id);
            if (name != names_.end())
                known.push_back({id, name->second});
        }
        if (listener_)
            listener_->ProfilesLoaded(known);
    };
    // Here the listener is called before LoadProfiles returns; otherwise the call comes with the
    // last answer.
    if (missing.empty() || !signedIn_) {
        answer();
        return;
    }
    // The count shared by all the callbacks starts at the full number before the first request
    // goes out. A plain number is enough, since the answers run on the main thread.
    auto left = std::make_shared<size_t>(missing.size());
    for (const std::string& id : missing) {
        Request("GET", "/v1/players/" + id, nullptr,
                [this, id, left, answer](const ServerReply& r) {
                    // A failed request leaves no name behind, so the id is asked for again next
                    // time.
                    if (r.Ok())
                        names_[id] = r.body.value("name", "");
                    // Failures are counted too; otherwise one of them would keep the whole list
                    // from the listener. With three missing ids the third answer delivers it.
                    if (--*left == 0)
                        answer();
                });
    }
}

std::string NetworkGameServices::PictureOf(const std::string& /*playerId*/) {
    return kSilhouette;
}

// --- Achievements and the leaderboard ---

void NetworkGameServices::UnlockAchievement(const std::string& achievementId) {
    if (!signedIn_)
        return;
    Request("POST", "/v1/achievements/" + achievementId, json::object(),
            [achievementId](const ServerReply& r) {
                if (!r.Ok())
                    Log::Warn("Online: the achievement " + achievementId +
                              " was not taken: " + r.Error());
            });
}

void NetworkGameServices::IncreaseScore(const std::string& leaderboardId, int32_t amount) {
    if (!signedIn_ || amount <= 0)
        return;
    // The server's address is kept with the report so that SendPendingScores can tell whose it is;
    // SendScore leaves it out of the body.
    const json report = {{"leaderboard", leaderboardId},
                         {"amount", amount},
                         {"report", NewReportId()},
                         {"server", address_}};
    // Stored before it is sent, so a report cut off by the end of the program goes out at a later
    // sign-in under the same id.
    KeepScore(report);
    SendScore(report);
}

void NetworkGameServices::SendScore(const json& report) {
    const json body = {{"leaderboard", report.value("leaderboard", "")},
                       {"amount", report.value("amount", 0)},
                       {"report", report.value("report", "")}};
    const std::string id = report.value("report", "");
    // The queue sends it again while the server cannot be reached: the answer is the server's.
    Request("POST", "/v1/scores", body, [this, id](const ServerReply& r) {
        // A refusal lets go of the report as well; it would otherwise be sent again at each
        // sign-in.
        ForgetScore(id);
        if (!r.Ok())
            Log::Warn("Online: a score was not taken: " + r.Error());
    });
}

void NetworkGameServices::SendPendingScores() {
    // With exceptions switched off, text that cannot be parsed gives a value that is no array.
    // Has() then tells damaged text, which is worth a warning, from a key that was never set.
    const json kept = json::parse(settings_.GetString(kOnlinePendingScoresKey), nullptr, false);
    if (!kept.is_array()) {
        if (settings_.Has(kOnlinePendingScoresKey)) {
            Log::Warn("Online: the score reports kept for sending are damaged; they are dropped");
            settings_.Delete(kOnlinePendingScoresKey);
        }
        return;
    }
    // The loop runs over its own parsed copy, so ForgetScore can rewrite the setting meanwhile.
    for (const json& report : kept) {
        // Without an id in text form there is nothing to send the entry under or to find it by.
        if (!report.is_object() || !report.value("report", json()).is_string())
            continue;
        if (report.value("server", "") != address_) {
            // The player of that server is not the one signed in now.
            Log::Info("Online: a score report kept for another server is dropped");
            ForgetScore(report["report"].get<std::string>());
            continue;
        }
        Log::Info("Online: a score report that the server had not answered is sent again");
        SendScore(report);
    }
}

void NetworkGameServices::KeepScore(const json& report) {
    json kept = json::parse(settings_.GetString(kOnlinePendingScoresKey), nullptr, false);
    if (!kept.is_array())
        kept = json::array();
    // Added at the end, so SendPendingScores, which starts at the front, sends the reports in the
    // order they were made.
    kept.push_back(report);
    settings_.SetString(kOnlinePendingScoresKey, kept.dump());
}

void NetworkGameServices::ForgetScore(const std::string& reportId) {
    json kept = json::parse(settings_.GetString(kOnlinePendingScoresKey), nullptr, false);
    if (!kept.is_array())
        return;
    json left = json::array();
    for (const json& report : kept) {
        if (!report.is_object() || report.value("report", "") != reportId)
            left.push_back(report);
    }
    // The key goes with the last report, so that a missing key means that nothing waits.
    if (left.empty())
        settings_.Delete(kOnlinePendingScoresKey);
    else
        settings_.SetString(kOnlinePendingScoresKey, left.dump());
}

void NetworkGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    if (!signedIn_)
        return;
    Request("GET", "/v1/leaderboards/" + leaderboardId, nullptr,
            [this, leaderboardId](const ServerReply& r) {
                if (!r.Ok()) {
                    Log::Warn("Online: the leaderboard could not be read: " + r.Error());
                    return;
                }
                LeaderboardView view;
                view.id = leaderboardId;
                for (const json& place : r.body.value("top", json::array())) {
                    view.top.push_back({place.value("rank", 0), IdText(place["player"]),
                                        place.value("name", ""), place.value("score", int64_t{0})});
                }
                // A missing or null "you" leaves view.own as it was made. The id is filled in from
                // local_, not read from the reply.
                const json& own = r.body.value("you", json());
                if (own.is_object())
                    view.own = {own.value("rank", 0), local_.id, own.value("name", ""),
                                own.value("score", int64_t{0})};
                if (listener_)
                    listener_->LeaderboardLoaded(view);
            });
}

size_t NetworkGameServices::Unsent() const {
    // Counts the request queue alone; the long poll has its own thread and is not in it.
    return requests_->Waiting();
}

}  // namespace pelumo
