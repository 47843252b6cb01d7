// The recording game services: requests written down, answers given when the test says.
#include "frontend/headless/RecordingGameServices.h"

#include <algorithm>
#include <utility>

namespace pelumo {

namespace {
// There is no default case, so a compiler that checks switches over enums can point out an outcome
// added later. The words end up in `calls`, where tests compare them.
const char* OutcomeWord(MatchOutcome outcome) {
    switch (outcome) {
        case MatchOutcome::Won:
            return "won";
        case MatchOutcome::Lost:
            return "lost";
        case MatchOutcome::Tied:
            return "tied";
    }
    return "?";
}
}  // namespace

// Only notes the request; signedIn does not change until the test calls CompleteSignIn.
void RecordingGameServices::SignIn() {
    calls.push_back("SignIn");
}

ServicesPlayer RecordingGameServices::LocalUser() const {
    return signedIn ? localUser : ServicesPlayer{};
}

void RecordingGameServices::LoadProfiles(const std::vector<std::string>& playerIds) {
    std::string call = "LoadProfiles";
    for (const std::string& id : playerIds)
        call += " " + id;
    calls.push_back(call);
    // Stored before the answer because AnswerProfiles reads this list. A later request replaces
    // it, and with answerProfilesAtOnce the listener is called before LoadProfiles returns.
    askedProfiles_ = playerIds;
    if (answerProfilesAtOnce)
        AnswerProfiles();
}

std::string RecordingGameServices::PictureOf(const std::string& playerId) {
    // Looked up with find, since operator[] would add an empty entry for each unknown player.
    auto it = pictures.find(playerId);
    return it == pictures.end() ? "" : it->second;
}

void RecordingGameServices::SelectMatch(const std::string& matchId) {
    calls.push_back("SelectMatch " + matchId);
    // `current` becomes a copy, so later turns do not alter the entry in `matches`. An unknown id
    // leaves the current match as it was, and the listener is not told either way.
    for (const OnlineMatch& match : matches) {
        if (match.id == matchId)
            current = match;
    }
}

bool RecordingGameServices::IsLocalPlayersTurn() const {
    // The check for an empty participant matters after a match is over: its participant is cleared
    // and would otherwise equal a localUser whose id was left empty.
    return signedIn && current && !current->currentParticipant.empty() &&
           current->currentParticipant == localUser.id;
}

std::string RecordingGameServices::NextParticipant() const {
    ++nextParticipantQuestions;
    if (!current)
        return "";
    // The first participant who is not the local player moves next; the result is empty while no
    // such participant is in the match.
    for (const std::string& id : current->participants) {
        if (id != localUser.id)
            return id;
    }
    return "";
}

void RecordingGameServices::TakeTurn(const std::vector<unsigned char>& data,
                                     const std::string& nextParticipant) {
    calls.push_back("TakeTurn " + nextParticipant);
    turns.push_back({data, nextParticipant});
    // Without a current match the turn is still recorded. With one, the match now names the next
    // participant, so IsLocalPlayersTurn turns false once the turn goes to the opponent.
    if (current) {
        current->data = data;
        current->currentParticipant = nextParticipant;
        current->status = "waiting for turn";
    }
}

void RecordingGameServices::FinishMatch(MatchOutcome outcome, bool endedEarly) {
    // A match won before its regular end is noted as "FinishMatch won early".
    calls.push_back(std::string("FinishMatch ") + OutcomeWord(outcome) +
                    (endedEarly ? " early" : ""));
    if (current) {
        current->currentParticipant.clear();
        current->status = "game over";
    }
}

void RecordingGameServices::UnlockAchievement(const std::string& achievementId) {
    calls.push_back("UnlockAchievement " + achievementId);
}

void RecordingGameServices::IncreaseScore(const std::string& leaderboardId, int32_t amount) {
    calls.push_back("IncreaseScore " + leaderboardId + " " + std::to_string(amount));
}

void RecordingGameServices::ShowLeaderboard(const std::string& leaderboardId) {
    calls.push_back("ShowLeaderboard " + leaderboardId);
}

int RecordingGameServices::Count(std::string_view request) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        // Compares beginnings only: "IncreaseScore pelumo_rating 6" also counts a call ending in
        // 63, and an empty request counts every call.
        return std::string_view(c).substr(0, request.size()) == request;
    }));
}

void RecordingGameServices::CompleteSignIn(bool success) {
    // Set before the listener is told, so that IsSignedIn already agrees with the news. A failure
    // does not sign out a player who is signed in.
    if (success)
        signedIn = true;
    if (listener_)
        listener_->SignedIn(success);
}

void RecordingGameServices::AnswerProfiles() {
    std::vector<ServicesPlayer> known;
    // Unknown ids are left out and the order asked for is kept. The listener is called even when
    // nothing is known, and since the list of ids stays, the same request can be answered again.
    for (const std::string& id : askedProfiles_) {
        auto it = profiles.find(id);
        if (it != profiles.end())
            known.push_back(it->second);
    }
    if (listener_)
        listener_->ProfilesLoaded(known);
}

void RecordingGameServices::OpenMatch(const OnlineMatch& match, bool isNew) {
    current = match;
    if (listener_)
        listener_->MatchLoaded(match, isNew);
}

void RecordingGameServices::ReceiveTurn(const std::vector<unsigned char>& data) {
    if (!current)
        return;
    current->data = data;
    current->currentParticipant = localUser.id;
    current->status = "it is your turn";
    if (listener_)
        listener_->MatchLoaded(*current, false);
}

// Unlike FinishMatch, this adds nothing to `calls` and tells the listener, because the end comes
// from the services and not from the game.
void RecordingGameServices::EndCurrentMatch() {
    if (!current)
        return;
    current->currentParticipant.clear();
    current->status = "game over";
    if (listener_)
        listener_->MatchEnded(*current);
}

// Leaves `current` alone, even when the new list holds a newer state of the same match.
void RecordingGameServices::ChangeMatches(std::vector<OnlineMatch> now) {
    matches = std::move(now);
    if (listener_)
        listener_->MatchesChanged();
}

void RecordingGameServices::Reach(bool reachable) {
    connected = reachable;
    if (listener_)
        listener_->ConnectionChanged(reachable);
}

}  // namespace pelumo
