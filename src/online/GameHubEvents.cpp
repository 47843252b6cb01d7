// What the hub's events do in the game, and the hand-over of a finished online turn to the hub.
#include "online/GameHubEvents.h"

#include <vector>

#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/TextKeys.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "online/OnlineNoticeAI.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "state/GameStateManagerAI.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/MessageAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// How often a received turn that waits for the table to come to rest looks again, in seconds.
constexpr double kRestPoll = 0.1;
}  // namespace

// The hub sits on the same object, so it can be fetched here; Start then relies on Hub being set
// when it subscribes.
void GameHubEvents::Awake() {
    Hub = Object().GetComponent<GameHubAI>();
}

void GameHubEvents::Start() {
    Scene& scene = GetScene();
    Game = scene.FindObjectOfType<GameAI>();
    GameStateManager = scene.FindObjectOfType<GameStateManagerAI>();
    if (GameObject* dialog = scene.Find("DialogMultiplayer"))
        DialogMultiPlayerShowHide = dialog->GetComponent<ShowHideAI>();
    Notice = scene.FindComponent<OnlineNoticeAI>("OnlineNotice");
    if (GameObject* dialog = scene.Find("DialogEndGame"))
        DialogEndGame = dialog->GetComponent<DialogEndGameAI>();
    if (!Hub)
        return;
    Hub->OnNewMatchLoaded.Add([this] { OnNewMatchLoaded(); });
    Hub->OnExistingMatchLoaded.Add([this] { OnExistingMatchLoaded(); });
    Hub->OnAuthenticationComplete.Add([this] { OnAuthenticationComplete(); });
    Hub->OnPicturesLoaded.Add([this] { OnPicturesLoaded(); });
    Hub->OnMatchEnded.Add([this] { OnMatchEnded(); });
    Hub->OnShowScore.Add([this] { OnShowScore(); });
    Hub->OnMatchDeclined.Add([this] { OnMatchDeclined(); });
    Hub->OnConnectionChanged.Add([this] { OnConnectionChanged(); });
}

// --- The hub's events ---

void GameHubEvents::OnShowScore() {}

void GameHubEvents::OnOtherPlayerJoined() {}

void GameHubEvents::OnAuthenticationComplete() {
    if (Game)
        Game->OnAuthenticationComplete();
}

void GameHubEvents::OnMatchDeclined() {}

void GameHubEvents::DeclineMatch() {}

void GameHubEvents::OnExistingMatchLoaded() {
    SetupExistingMatch();
}

void GameHubEvents::OnNewMatchLoaded() {
    SetupNewMatch();
}

void GameHubEvents::OnMatchEnded() {
    EndMatch();
}

void GameHubEvents::OnPicturesLoaded() {
    SetupProfilePictures();
}

void GameHubEvents::OnConnectionChanged() {
    if (!Game || !Hub || !Notice)
        return;
    // The loss shows until the connection is back.
    Notice->Tell(
        Game->Localize(Hub->Connected ? kTextOnlineConnectionBack : kTextOnlineConnectionLost),
        Hub->Connected ? 3 : 0);
}

std::string GameHubEvents::OpponentName() const {
    if (!Hub)
        return "";
    auto alias = Hub->AliasTable.find(Hub->RemotePlayerId);
    return alias != Hub->AliasTable.end() ? alias->second
                                          : (Game ? Game->Localize(kTextOpponent) : "");
}

void GameHubEvents::EndMatch() {
    OpponentLeft();
}

Routine GameHubEvents::OpponentLeft() {
    // The services tell the end of the match on the table only; another one shows as over in
    // the games list.
    if (!Game || !Hub || Game->Mode != GameMode::MultiPlayer || Hub->MPGameEnded)
        co_return;
    Hub->MPGameEnded = true;
    const MatchTicket ticket = MatchTicket::ForMatch(*Game);
    if (Game->Message)
        Game->Message->Converse(FillIn(Game->Localize(kTextOnlineOpponentLeft), {OpponentName()}),
                                5);
    if (!co_await ticket.Wait(5))
        co_return;
    BackToMenu();
}

Routine GameHubEvents::SetupExistingMatch() {
    if (!Game || !Hub || !GameStateManager)
        co_return;
    const std::string match = Hub->LoadedMatch.id;
    // A match against the computer is not swept off the table: the online turn waits for the
    // player in the games list.
    if (Game->Mode == GameMode::SinglePlayer) {
        Log::Info("GameHubEvents: a turn of the online match " + match +
                  " arrived during a match against the computer; it waits in the games list");
        co_return;
    }
    const std::string turn = Hub->LoadedTurnData();
    if (turn.empty()) {
        // A match just joined: the opponent, who opened it, has not played their first turn.
        Log::Info("GameHubEvents: the online match " + match +
                  " has no turn yet; it waits for the opponent's first one");
        if (Notice)
            Notice->Tell(FillIn(Game->Localize(kTextOnlineWaitingFirstTurn), {OpponentName()}), 6);
        co_return;
    }
    // A turn that arrives while the match on the table still moves (this device's own turn
    // playing out, a banner, the round's score waiting for its player, a menu open over the
    // table) waits until nothing holds the table: loaded over them, it would cut them short,
    // and the score's answer would begin a round over the loaded one. From the menus (the
    // title menu, the games list, and the pages over them, whose hold on the game is let go
    // when the match opens) it opens at once; a later turn takes the place of one that still
    // waits. Two players at this
    // device start each turn from the hand-over screen, whose button waits for the table to
    // come to rest, and the turn is laid out at once under that screen.
    const uint64_t arrival = ++turnsArrived_;
    if (Game->Mode == GameMode::MultiPlayer && !Hub->OnThisDevice() && !InTheMenus()) {
        const MatchTicket ticket = MatchTicket::ForMatch(*Game);
        while (Game->Paused) {
            if (!co_await ticket.Wait(kRestPoll)) {
                Log::Info("GameHubEvents: the match on the table ended before the turn of " +
                          match + " could be played back; it waits in the games list");
                co_return;
            }
            if (arrival != turnsArrived_)
                co_return;
        }
    }
    co_await GameStateManager->LoadMatch(turn);
    if (arrival != turnsArrived_)
        co_return;
    if (!GameStateManager->LastLoadWhole) {
        Log::Warn("GameHubEvents: the turn received in the online match " + match +
                  " could not be loaded; it is not played back and the table stays as it was");
        co_return;
    }
    LeaveMenus();
    // The pictures go by the kind of match: the players' own pictures in a two-player match.
    SetupProfilePictures();
    AskForTheOpponent();
    Game->Replay();
}

void GameHubEvents::SetupNewMatch() {
    if (!Game || Game->Mode == GameMode::SinglePlayer)
        return;
    // A turn of the match on the table that still waits for it to come to rest is not played
    // over the new one.
    ++turnsArrived_;
    LeaveMenus();
    Game->StartMultiPlayer();
    SetupProfilePictures();
    AskForTheOpponent();
    // A match opened for a friend waits for them: the code they join with is read out to them.
    if (Notice && !Hub->LoadedMatch.inviteCode.empty())
        Notice->Tell(FillIn(Game->Localize(kTextOnlineInviteCode), {Hub->LoadedMatch.inviteCode}),
                     20);
}

bool GameHubEvents::InTheMenus() const {
    if (!Game)
        return false;
    auto* title =
        Game->DialogTitle ? Game->DialogTitle->Object().GetComponent<ShowHideAI>() : nullptr;
    return (title && title->State == "Shown") ||
           (Game->DialogGamesList && Game->DialogGamesList->IsOpen());
}

void GameHubEvents::LeaveMenus() {
    if (!Game)
        return;
    auto* title =
        Game->DialogTitle ? Game->DialogTitle->Object().GetComponent<ShowHideAI>() : nullptr;
    if (title && title->State == "Shown")
        Game->DialogTitle->Hide();
    // The games list may have been reached through the options and the sign-in page.
    for (const char* page : {"DialogGameOptions", "DialogOnlineSignIn"}) {
        auto* panel = GetScene().FindComponent<ShowHideAI>(page);
        if (panel && panel->State == "Shown")
            panel->Hide();
    }
    if (Game->DialogGamesList)
        Game->DialogGamesList->HideDialogGamesListAI(false);
}

// --- The game's side ---

void GameHubEvents::BackToMenu() {
    if (!Game || !Game->DialogTitle)
        return;
    Game->DialogTitle->Show();
    Game->PlaySound("Theme");
}

void GameHubEvents::SaveMatch(const std::string& TurnData, bool EndTurn) {
    if (!Hub)
        return;
    // The game's texts are UTF-8 already.
    std::vector<unsigned char> bytes(TurnData.begin(), TurnData.end());
    const std::string next = Hub->DetermineNextPlayer();
    // Without EndTurn nothing is sent: the encoded bytes are dropped when the method returns.
    if (EndTurn)
        Hub->TakeTurn(bytes, next);
}

void GameHubEvents::SetupProfilePictures() {
    if (!Game || !Game->Players)
        return;
    for (GameObject* child : Game->Players->Children()) {
        auto* player = child->GetComponent<PlayerAI>();
        if (!player)
            continue;
        // In an online match a name that has just arrived replaces the stand-in ("Opponent").
        if (Game->Mode == GameMode::MultiPlayer && Hub && !player->PlayerID.empty()) {
            auto alias = Hub->AliasTable.find(player->PlayerID);
            if (alias != Hub->AliasTable.end() && alias->second != player->ProfileName) {
                player->ProfileName = alias->second;
                player->ShowName();
            }
        }
        player->SetAvatarPicture();
    }
}

void GameHubEvents::AskForTheOpponent() {
    if (Hub && !Hub->RemotePlayerId.empty() && !Hub->AliasTable.count(Hub->RemotePlayerId))
        Hub->LoadPlayers({Hub->RemotePlayerId});
}

}  // namespace pelumo
