// The hub between the game and the platform's game services: the sign-in and the players'
// names and pictures, the online match's hand-over, the reports of results, achievements and
// scores, and the issue mail with the screen's picture.
#include "online/GameHubAI.h"

#include <algorithm>

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/SafeServiceName.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/MessageAI.h"

namespace pelumo {

namespace {
// How often the wait for the players' pictures looks again: once a frame at the usual rate.
constexpr double kPicturePoll = 1.0 / 60;

// Replaces every "{name}" in a text.
std::string Filled(std::string text, const std::string& name, const std::string& value) {
    const std::string mark = "{" + name + "}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
        text.replace(at, mark.size(), value);
        at += value.size();
    }
    return text;
}
}  // namespace

GameHubAI::~GameHubAI() {
    // The game's own services outlive the scene: they must not report to a hub that has gone.
    // Services of this device go with the scene, maybe before the hub: they are left alone.
    if (online_)
        online_->SetListener(nullptr);
}

void GameHubAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    online_ = services_ = &GetEngine().Online();
    services_->SetListener(this);
}

void GameHubAI::Start() {
    services_->SignIn();
}

// --- Whose services carry the matches ---

void GameHubAI::PlayThrough(GameServices& services) {
    if (services_ == &services)
        return;
    if (!OnThisDevice())
        onlineLocalId_ = LocalPlayerId;
    services_->SetListener(nullptr);
    services_ = &services;
    services_->SetListener(this);
    LocalPlayerId = services_->LocalUser().id;
    RemotePlayerId.clear();
    LoadedMatch = {};
    std::vector<std::string> players;
    for (const OnlineMatch& match : services_->Matches())
        players.insert(players.end(), match.participants.begin(), match.participants.end());
    LoadPlayers(players);
}

void GameHubAI::PlayOnline() {
    if (!OnThisDevice())
        return;
    services_->SetListener(nullptr);
    services_ = online_;
    services_->SetListener(this);
    LocalPlayerId = onlineLocalId_;
    RemotePlayerId.clear();
    LoadedMatch = {};
    CatchUpWithTheOnlineServices();
}

void GameHubAI::CatchUpWithTheOnlineServices() {
    // A sign-in that the server answered meanwhile was told to nobody.
    if (online_->IsSignedIn() && (!signedIn_ || LocalPlayerId != online_->LocalUser().id))
        OnAuthenticated(true);
    if (online_->IsConnected() != Connected)
        ConnectionChanged(online_->IsConnected());
    // The services kept what they heard; they are asked for the matches again all the same, and
    // the list shows what they hold now.
    if (isAuthenticated())
        online_->ShowMatchInbox();
    OnMatchesChanged.Fire();
}

// --- Sign-in and players ---

void GameHubAI::SignIn() {
    services_->SignIn();
}

void GameHubAI::OnAuthenticated(bool success) {
    if (!success) {
        OnSignInFailed.Fire();
        return;
    }
    signedIn_ = true;
    const ServicesPlayer local = services_->LocalUser();
    LocalPlayerId = local.id;
    AliasTable[local.id] = SafeServiceName(local.userName);
    PhotoTable[local.id] = services_->PictureOf(local.id);
    services_->LoadProfiles({local.id});
    OnAuthenticationComplete.Fire();
}

void GameHubAI::OnPlayerDataLoaded(std::vector<ServicesPlayer> profiles) {
    // A loaded profile names its player wherever the game shows them (the games list, a match).
    for (const ServicesPlayer& profile : profiles) {
        if (!profile.id.empty() && !profile.userName.empty())
            AliasTable[profile.id] = SafeServiceName(profile.userName);
    }
    WaitForImages(std::move(profiles));
}

void GameHubAI::LoadPlayers(const std::vector<std::string>& playerIds) {
    if (!playerIds.empty())
        services_->LoadProfiles(playerIds);
}

Routine GameHubAI::WaitForImages(std::vector<ServicesPlayer> profiles) {
    // The first question starts the fetching of every picture at once.
    for (const ServicesPlayer& profile : profiles)
        services_->PictureOf(profile.id);
    while (PictureMissing(profiles))
        co_await Wait(kPicturePoll);
    for (const ServicesPlayer& profile : profiles)
        PhotoTable[SafeServiceName(profile.userName)] = services_->PictureOf(profile.id);
    OnPicturesLoaded.Fire();
}

bool GameHubAI::PictureMissing(const std::vector<ServicesPlayer>& profiles) const {
    return std::any_of(profiles.begin(), profiles.end(), [this](const ServicesPlayer& p) {
        return services_->PictureOf(p.id).empty();
    });
}

void GameHubAI::DeterminePlayerData() {
    LocalPlayerId.clear();
    RemotePlayerId.clear();
    services_->LoadProfiles({});
}

bool GameHubAI::isAuthenticated() const {
    return signedIn_ && online_ && online_->IsSignedIn();
}

bool GameHubAI::OnlineConnected() const {
    return online_ && online_->IsConnected();
}

// --- Online matches ---

bool GameHubAI::IsCurrentPlayersTurn() const {
    return services_ && services_->IsLocalPlayersTurn();
}

std::string GameHubAI::DetermineNextPlayer() const {
    return services_ ? services_->NextParticipant() : "";
}

void GameHubAI::StartInbox() {
    services_->ShowMatchInbox();
}

void GameHubAI::StartInvite() {
    services_->InviteOpponent();
}

void GameHubAI::StartQuickMatch() {
    services_->FindQuickMatch();
}

void GameHubAI::StartJoin(const std::string& code) {
    services_->JoinMatchByCode(code);
}

std::vector<OnlineMatch> GameHubAI::Matches() const {
    return services_ ? services_->Matches() : std::vector<OnlineMatch>{};
}

void GameHubAI::SelectMatch(const std::string& matchId) {
    services_->SelectMatch(matchId);
}

std::string GameHubAI::LoadedTurnData() const {
    return std::string(LoadedMatch.data.begin(), LoadedMatch.data.end());
}

void GameHubAI::TakeTurn(const std::vector<unsigned char>& matchData,
                         const std::string& pendingPlayerId) {
    services_->TakeTurn(matchData, pendingPlayerId);
}

void GameHubAI::QuitGame() {
    services_->LeaveMatch();
}

// --- Results, achievements and the leaderboard ---

void GameHubAI::GetAchievement(int32_t achievementNr) {
    if (achievementNr < 0 || achievementNr >= static_cast<int32_t>(achievementsMapping2.size())) {
        Log::Warn("GameHubAI: achievement " + std::to_string(achievementNr) +
                  " has no id at the game services; it is not reported");
        return;
    }
    online_->UnlockAchievement(achievementsMapping2[static_cast<size_t>(achievementNr)]);
}

void GameHubAI::ProcessResultsMultiPlayer(const std::string& result, bool totalDefeat) {
    MatchOutcome outcome = MatchOutcome::Tied;
    if (result == "win") {
        outcome = MatchOutcome::Won;
    } else if (result == "loss") {
        outcome = MatchOutcome::Lost;
    } else if (result != "tie") {
        Log::Warn("GameHubAI: '" + result + "' is no result of a match; it is not reported");
        return;
    }
    services_->FinishMatch(outcome, totalDefeat);
}

void GameHubAI::ProcessResultsSinglePlayer(const std::string& result, int32_t rating) {
    if (result == "win")
        IncreaseScore(ScoreForWin(rating));
}

void GameHubAI::IncreaseScore(int32_t amount) {
    Log::Info("GameHubAI: IncreaseScore: amount: " + std::to_string(amount));
    online_->IncreaseScore(leaderBoardID, amount);
}

void GameHubAI::ShowAchievements() {
    online_->ShowAchievements();
}

void GameHubAI::ShowLeaderboard() {
    online_->ShowLeaderboard(leaderBoardID);
}

// --- What the services report ---

void GameHubAI::SignedIn(bool success) {
    OnAuthenticated(success);
}

void GameHubAI::ProfilesLoaded(const std::vector<ServicesPlayer>& profiles) {
    OnPlayerDataLoaded(profiles);
}

void GameHubAI::TakeMatch(const OnlineMatch& match) {
    LoadedMatch = match;
    // At this device the local player is whoever has just taken it.
    if (OnThisDevice())
        LocalPlayerId = services_->LocalUser().id;
    RemotePlayerId.clear();
    for (const std::string& id : match.participants) {
        if (id != LocalPlayerId && RemotePlayerId.empty())
            RemotePlayerId = id;
    }
}

void GameHubAI::MatchLoaded(const OnlineMatch& match, bool isNew) {
    TakeMatch(match);
    // The end of an earlier match says nothing about this one.
    MPGameEnded = false;
    MultiPlayerGameRunning = true;
    if (isNew) {
        OnNewMatchLoaded.Fire();
    } else {
        OnExistingMatchLoaded.Fire();
    }
}

void GameHubAI::MatchEnded(const OnlineMatch& match) {
    TakeMatch(match);
    OnMatchEnded.Fire();
}

void GameHubAI::OtherPlayerJoined(const OnlineMatch& match) {
    TakeMatch(match);
    OnOtherPlayerJoined.Fire();
}

void GameHubAI::MatchDeclined(const OnlineMatch& match) {
    LoadedMatch = match;
    OnMatchDeclined.Fire();
}

void GameHubAI::ScoreAsked() {
    OnShowScore.Fire();
}

void GameHubAI::LeaderboardLoaded(const LeaderboardView& board) {
    LoadedLeaderboard = board;
    OnLeaderboardLoaded.Fire();
}

void GameHubAI::MatchesChanged() {
    OnMatchesChanged.Fire();
}

void GameHubAI::ConnectionChanged(bool connected) {
    Connected = connected;
    OnConnectionChanged.Fire();
}

void GameHubAI::JoinRefused(const std::string& code) {
    RefusedCode = code;
    OnJoinRefused.Fire();
}

// --- The issue mail ---

void GameHubAI::SendIssueMail(const std::string& text) {
    MailIssue(text);
}

Routine GameHubAI::MailIssue(std::string text) {
    // The picture is taken of a whole frame, drawn after the report was asked for.
    co_await NextFrame();
    Device& device = GetEngine().GetDevice();
    const std::string folder = device.DataFolder();
    const std::string picture = folder + "myImage.png";
    const std::string report = folder + "myIssue.txt";
    const bool pictured = device.Screenshot(picture);
    const bool written = device.WriteTextFile(report, text);
    if (!pictured || !written)
        Log::Warn("the issue report's files could not all be written in '" + folder + "'");
    const bool opened = device.ComposeMail(IssueAddress, "Pelumo issue " + device.LocalDateTime(),
                                           text, pictured ? picture : "");
    if (!Game || !Game->Message)
        co_return;
    std::string banner = Game->Localize(opened ? kTextIssueMailOpened : kTextIssueMailNotOpened);
    banner =
        Filled(Filled(banner, "folder", folder.empty() ? "." : folder), "address", IssueAddress);
    Game->Message->Converse(banner, 4);
}

}  // namespace pelumo
