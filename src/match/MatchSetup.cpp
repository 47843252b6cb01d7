// Creating the players, choosing the local player, and resetting the board for a new match.
#include "achievements/AchievementsAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "tips/TipsAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"

namespace pelumo {

namespace {
// Creates the two players, settles which of them is local, and brings the board to the start of a
// match or to its idle state for the menus. Reset and MPReset share one course: raise MatchNumber,
// gather the cards into the deck, settle the players, reset the parts, then read the rules' state
// from the table. Reset can go on to shuffle and deal. The starting methods set Mode before
// calling Reset, because the choice of players depends on it.
PlayerAI* PlayerAt(GameObject* players, int index) {
    GameObject* child = players ? players->Child(index) : nullptr;
    return child ? child->GetComponent<PlayerAI>() : nullptr;
}
}  // namespace

void GameAI::CreatePlayers() {
    if (!Players)
        return;
    if (Players->ChildCount() == 0) {
        // White has to be created first: child 0 of Players is taken as the player to move here,
        // in MPReset and in a single-player Reset.
        CreatePlayer("1White", kWhite, Localize(kTextYou), 1);
        CreatePlayer("2Black", kBlack, "Fisherman", -1);
    }
    CurrentPlayer = PlayerAt(Players, 0);
    OtherPlayer = PlayerAt(Players, 1);
    if (OtherPlayer)
        OtherPlayer->DisableCards();
}

void GameAI::CreatePlayer(const std::string& PlayerName, const std::string& NewColor,
                          const std::string& ProfileName, int32_t Side) {
    if (!PlayerTemplate)
        return;
    GameObject* object = PlayerTemplate(GetScene());
    if (!object)
        return;
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalEulerAngles({0, 0, 0});
    object->SetName(PlayerName);
    object->SetParent(Players, false);
    auto* player = object->GetComponent<PlayerAI>();
    if (!player)
        return;
    player->ProfileName = ProfileName;
    player->Color = NewColor;
    player->Side = Side;
    player->ShowName();
}

void GameAI::CreateDeck() {
    // A deck that is already set is kept, so running WireScene again does not replace it.
    if (Deck)
        return;
    Deck = GetScene().FindComponent<DeckAI>("Deck");
}

void GameAI::CreateOpenCards() {
    if (OpenCards)
        return;
    OpenCards = GetScene().FindComponent<OpenCardsAI>("OpenCards");
}

// Against the computer and in the menus the local player is white. Online it is whoever carries
// the local id, so the ids must be bound before this runs; if none matches, Me keeps its old
// value. In the Unset mode nothing changes.
void GameAI::DetermineMe() {
    if (!Players)
        return;
    std::string localId = GameHub ? GameHub->LocalPlayerId : "";
    if (Mode == GameMode::SinglePlayer || Mode == GameMode::None) {
        for (GameObject* child : Players->Children()) {
            auto* p = child->GetComponent<PlayerAI>();
            if (!p || p->Color != kWhite)
                continue;
            Me = p;
            // White may still carry the opponent's id from an online match in which the local
            // player was black, so the id is written anew.
            p->PlayerID = localId;
            // A signed-in player keeps the name the game services know them by.
            p->ProfileName = Localize(kTextYou);
            if (GameHub && GameHub->isAuthenticated()) {
                auto alias = GameHub->AliasTable.find(localId);
                // Without an alias the localised name set above stays.
                if (alias != GameHub->AliasTable.end())
                    p->ProfileName = alias->second;
            }
        }
    } else if (Mode == GameMode::MultiPlayer) {
        for (GameObject* child : Players->Children()) {
            auto* p = child->GetComponent<PlayerAI>();
            if (p && p->PlayerID == localId)
                Me = p;
        }
    }
}

void GameAI::ShowMultiPlayers(bool ResumingMatch) {
    if (!Players)
        return;
    for (GameObject* child : Players->Children()) {
        auto* p = child->GetComponent<PlayerAI>();
        if (!p)
            continue;
        // In a fresh online match white is the local player and moves first. A resumed match skips
        // this and keeps the ids and the turn it already has, as the local player may be black
        // there.
        if (!ResumingMatch) {
            if (p->Color == kWhite) {
                p->PlayerID = GameHub ? GameHub->LocalPlayerId : "";
                CurrentPlayer = p;
            } else {
                p->PlayerID = GameHub ? GameHub->RemotePlayerId : "";
                OtherPlayer = p;
            }
        }
        // Points into AliasTable instead of copying the name, so it must be used before the table
        // changes. It stays null for a player with an empty id or without an alias, who then gets
        // a general name.
        const std::string* alias = nullptr;
        if (GameHub && !p->PlayerID.empty()) {
            auto it = GameHub->AliasTable.find(p->PlayerID);
            if (it != GameHub->AliasTable.end())
                alias = &it->second;
        }
        const bool local = GameHub && p->PlayerID == GameHub->LocalPlayerId;
        if (alias) {
            p->ProfileName = *alias;
        } else {
            // The device that receives a match plays black: the names go by who is local.
            p->ProfileName = Localize(local ? kTextYou : kTextOpponent);
        }
        if (ResumingMatch) {
            p->Show(true);
        } else {
            p->ShowName();
        }
    }
}

Routine GameAI::StartSinglePlayer() {
    // Set before Reset, which puts child 0 back as the player to move only in this mode.
    Mode = GameMode::SinglePlayer;
    if (PlayerAI* white = PlayerOfColor(kWhite)) {
        white->ProfileName = Localize(kTextYou);
        white->ShowName();
        if (GameHub && GameHub->isAuthenticated()) {
            white->PlayerID = GameHub->LocalPlayerId;
            auto alias = GameHub->AliasTable.find(GameHub->LocalPlayerId);
            if (alias != GameHub->AliasTable.end())
                white->ProfileName = alias->second;
            white->SetAvatarPicture();
            white->ShowName();
        }
    }
    PlaySound("Beach");
    Reset();
    // The ticket is taken after Reset because Reset raises MatchNumber; a ticket taken earlier
    // would belong to the match before this one.
    const MatchTicket ticket = MatchTicket::ForMatch(*this);
    // If the match ends or another begins during the wait, the routine stops here, so neither the
    // save nor the first tip reaches a match it was not meant for.
    if (!co_await ticket.Wait(6))
        co_return;
    if (GameStateManager)
        GameStateManager->AutoSave();
    if (Tips)
        Tips->CheckTip(0);
}

void GameAI::StartMultiPlayer() {
    FirstTurnPlayed = false;
    Mode = GameMode::MultiPlayer;
    DialogScore->TotalDefeat = false;
    ReplaySteps.clear();
    // Must come before Reset: online, Reset leaves CurrentPlayer and OtherPlayer as they are, and
    // DetermineMe compares the ids bound here.
    ShowMultiPlayers();
    PlaySound("Beach");
    Reset();
}

namespace {
// Both players, the score dialog, the islands, the bridges and the results must exist by now; only
// the achievements may be missing.
void ResetParts(GameAI& game) {
    game.CurrentPlayer->Reset();
    game.OtherPlayer->Reset();
    game.DialogScore->Reset();
    game.IslandsController->Reset();
    game.BridgesController->Reset();
    game.ResultsController->Reset();
    if (game.Achievements)
        game.Achievements->Reset();
}

// Finds the cards by tag, wherever they lie, so hands, open row and discard pile need no separate
// handling. A card already in the deck gets its status and selection reset but is not attached
// again.
void GatherCardsIntoDeck(GameAI& game) {
    GameObject& deck = game.Deck->Object();
    for (GameObject* o : game.GetScene().FindAllWithTag("Card")) {
        if (auto* card = o->GetComponent<CardAI>()) {
            card->CardStatus = kStatusDeck;
            card->Selected = false;  // a card selected when the match ended is held no longer
        }
        if (o->Parent() != &deck)
            o->SetParent(&deck);
    }
}
}  // namespace

// The body never waits, so the board is fully reset in one go. With StartGame false it stops at a
// gathered deck, without a shuffle or a deal.
Routine GameAI::Reset(bool StartGame) {
    ++MatchNumber;
    CurrentRound = 1;
    ShowRound();
    ClearHistory();
    if (MatchLog)
        MatchLog->NewMatch();
    NewGame = true;
    Deck->ShowCardsInDeck(true);
    ReplaySteps.clear();
    Message->Announce(kTextReady, 1.5f);
    GatherCardsIntoDeck(*this);
    // The last match may have ended in black's turn, so the order is restored here. An online
    // match had its players set by ShowMultiPlayers.
    if (Mode == GameMode::SinglePlayer) {
        CurrentPlayer = PlayerAt(Players, 0);
        OtherPlayer = PlayerAt(Players, 1);
    }
    DetermineMe();
    // Comes after the players are settled; earlier it could switch off the cards of the player who
    // is about to move.
    OtherPlayer->DisableCards();
    ResetParts(*this);
    // The first turn of a match follows no turn: a pass that ended the last match must not
    // count as the turn before it, or the first press of end turn is refused.
    if (ButtonEndTurn)
        ButtonEndTurn->TurnsPassed = 1;
    // The rules begin the match on the cards as the table has gathered them; the table's
    // shuffle and deal follow (from the same random stream, so they agree).
    ReadStateFromTable();
    if (StartGame)
        StartMatchState();
    // Follows StartMatchState, since the table is to show the shuffle that the rules have already
    // made.
    if (StartGame)
        Deck->Reshuffle(false);
    co_return;
}

// Unlike Reset, this announces nothing, starts no new match log and deals no cards. It also takes
// child 0 as the player to move in every mode, so an online match's order of players does not
// survive it.
void GameAI::MPReset() {
    ++MatchNumber;
    CurrentRound = 1;
    ShowRound();
    ClearHistory();
    Deck->ShowCardsInDeck(true);
    ReplaySteps.clear();
    GatherCardsIntoDeck(*this);
    Deck->CorrectPosition();
    Tweens& tweens = GetEngine().Animations();
    for (GameObject* card : Deck->Object().Children()) {
        tweens.Rotate(*card, {0, 180, 0}, 0.3).SetEase(Ease::EaseInOutSine);
        // Each card keeps its own height while x and z become the same for all, so the cards slide
        // together into one pile without sinking into each other.
        float y = card->GetTransform().Position().y;
        tweens.Move(*card, {-2, y, -6.15f}, 1).SetEase(Ease::EaseInOutSine);
        if (GameObject* mask = card->FindChild("Mask"))
            mask->SetActive(false);
    }
    CurrentPlayer = PlayerAt(Players, 0);
    OtherPlayer = PlayerAt(Players, 1);
    DetermineMe();
    OtherPlayer->DisableCards();
    ResetParts(*this);
    // Read last, so that the rules' state matches the table after the cards are gathered and the
    // parts are reset.
    ReadStateFromTable();
}

void GameAI::ShowLeaderboard() {
    if (GameHub && GameHub->isAuthenticated())
        GameHub->ShowLeaderboard();
}

void GameAI::ShowAchievements() {
    if (GameHub && GameHub->isAuthenticated())
        GameHub->ShowAchievements();
}

void GameAI::OnAuthenticationComplete() {
    Log::Info("GameAI: OnAuthenticationComplete");
    // The local id and alias may have become known only with the sign-in, so the local player is
    // determined again.
    DetermineMe();
    if (DialogTitle) {
        // Either button may be absent from the title menu, so each is tested before it is switched
        // on.
        for (Button* button : {DialogTitle->ButtonScore, DialogTitle->ButtonTwoPlayers}) {
            if (button)
                button->SetEnabled(true);
        }
    }
}

}  // namespace pelumo
