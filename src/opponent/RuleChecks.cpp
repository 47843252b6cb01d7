// The rule checks after every play (conquests, losses, a board held by one player), which show
// what the rules core resolved, and the bridge and hand queries that the computer opponent uses.
#include "board/BoardPacing.h"
#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonDebugMoveAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "match/MatchTicket.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Parse.h"
#include "platform/Scene.h"
#include "ui/DialogEndGameAI.h"

namespace pelumo {

// Black is the default side. The pointers refer to the game's colour constants, so changing sides
// copies no text.
RulesAI::RulesAI() : own_(&kBlack), opponent_(&kWhite) {}

// Any colour other than kWhite means black, so the two sides are always opposite. Computer is not
// chosen again here: Start() picks it by own_, so call this before Start() or set Computer as
// well.
void RulesAI::PlayAs(const std::string& color) {
    own_ = color == kWhite ? &kWhite : &kBlack;
    opponent_ = color == kWhite ? &kBlack : &kWhite;
}

bool RulesAI::Picked(const BridgeAI& bridge, Pick pick) const {
    switch (pick) {
        case Pick::Free:
            return bridge.State == kSleep;
        case Pick::Opponents:
            return bridge.State == *opponent_;
        case Pick::FreeOrOpponents:
            return bridge.State == kSleep || bridge.State == *opponent_;
    }
    // Reached only by a value outside the enumeration; such a pick takes no bridge.
    return false;
}

// Compares addresses, not text, which works because the constructor and PlayAs point own_ at the
// constants themselves.
int32_t RulesAI::OwnBridgesAt(const IslandAI& island) const {
    return own_ == &kWhite ? island.NrBridgesWhite() : island.NrBridgesBlack();
}

int32_t RulesAI::OpponentBridgesAt(const IslandAI& island) const {
    return own_ == &kWhite ? island.NrBridgesBlack() : island.NrBridgesWhite();
}

void RulesAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    // Bridges() and the queries built on it draw on this list through Index(), so before this call
    // they have no bridges to find.
    AllBridges = GetScene().FindAllWithTag("Bridge");
    ButtonDebugMove = GetScene().FindObjectOfType<ButtonDebugMoveAI>();
}

void RulesAI::Start() {
    if (!Game)
        return;
    // Only the current player's colour is tested. If it is not this computer's, or there is no
    // current player, the other player is taken without a look at its colour, and that may be
    // null.
    const bool currentIsMine = Game->CurrentPlayer && Game->CurrentPlayer->Color == *own_;
    Computer = currentIsMine ? Game->CurrentPlayer : Game->OtherPlayer;
}

void RulesAI::CheckRules() {
    if (!Game || !Game->Board)
        return;
    // The first conquest or loss shows before this call returns.
    Game->PlayBoard(PaceBoardEvents(*Game->Board, Game->State, Game->LastEvents));
}

// Filters the events kept from the last play instead of examining the board, so the answer changes
// as soon as Game->LastEvents does. An island is listed once per event, and the result is empty
// without a game.
std::vector<rules::IslandId> RulesAI::RuleCheckConqueredIslands() const {
    std::vector<rules::IslandId> islands;
    if (Game) {
        for (const rules::Event& event : Game->LastEvents) {
            if (event.kind == rules::EventKind::IslandConquered)
                islands.push_back(event.island);
        }
    }
    return islands;
}

std::vector<rules::IslandId> RulesAI::RuleCheckLostIslands() const {
    std::vector<rules::IslandId> islands;
    if (Game) {
        for (const rules::Event& event : Game->LastEvents) {
            if (event.kind == rules::EventKind::IslandLost)
                islands.push_back(event.island);
        }
    }
    return islands;
}

void RulesAI::RuleCheckAllIslandsOwnedByOne() {
    if (!Game || !Game->IslandsController || !Game->IslandsController->AllOwnedByOne())
        return;
    if (Game->ResultsController) {
        // The result is calculated before it is shown, so that the display has this round's
        // totals. The results and the dialog are each skipped on their own when absent.
        Game->ResultsController->CalculateResult();
        Game->ResultsController->Show();
    }
    if (GameObject* dialog = GetScene().Find("DialogEndGame")) {
        if (auto* endGame = dialog->GetComponent<DialogEndGameAI>())
            endGame->Show();
    }
}

bool RulesAI::HasGainedAscendency(const std::string& PlayerColor) const {
    if (!Game)
        return false;
    for (const rules::Event& event : Game->LastEvents) {
        // Both tests are needed: a loss event also carries an island, and a conquest may be the
        // other side's.
        if (event.kind == rules::EventKind::IslandConquered &&
            rules::SideName(event.side) == PlayerColor)
            return true;
    }
    return false;
}

// A missing row or deck counts as empty, so an empty deck with no open row gives true, while one
// open card gives false. Without a game the answer is false, not true.
bool RulesAI::LastCardDrawn() const {
    if (!Game)
        return false;
    const bool openLeft = Game->OpenCards && Game->OpenCards->CardsLeft();
    const bool deckLeft = Game->Deck && Game->Deck->CardsLeft();
    return !openLeft && !deckLeft;
}

// Goes from each card to its island and on to that island's bridges, and stops at the first free
// one. Bridges the opponent holds do not count, since taking them needs two cards. No player, like
// an empty hand, gives true.
bool RulesAI::CannotPlayACard(const PlayerAI* Player) const {
    if (!Player)
        return true;
    const BridgeIndex& index = Index();
    for (const CardAI* card : Player->Cards()) {
        for (int32_t k : index.BridgesAt(index.IslandOf(card->CardName))) {
            if (index.Bridges()[static_cast<size_t>(k)]->State == kSleep)
                return false;
        }
    }
    return true;
}

std::string RulesAI::BridgeName(const std::string& Name) const {
    // Island names are four letters, which an accented letter makes more than four bytes.
    const std::string_view first = FirstLetters(Name, 4);
    // The second half starts at the byte length of the first, not at 4. If an accented letter
    // makes the first name five bytes long, a fixed 4 would cut that name's last letter into the
    // second half.
    const std::string_view second = FirstLetters(std::string_view(Name).substr(first.size()), 4);
    return std::string(first) + "-" + std::string(second);
}

// Each query comes through here, and index_ is mutable so that const ones can rebuild it. Bridge
// numbers and references taken from it hold only until the bridge or island list changes, so don't
// keep them across such a change.
const BridgeIndex& RulesAI::Index() const {
    if (!index_.BuiltFrom(AllBridges, Islands()))
        index_.Build(AllBridges, Islands());
    return index_;
}

const std::vector<BridgeAI*>& RulesAI::Bridges() const {
    return Index().Bridges();
}

std::vector<BridgeAI*> RulesAI::GetOccupiedBridges(const std::string& Color) const {
    std::vector<BridgeAI*> found;
    for (BridgeAI* bridge : Bridges()) {
        if (bridge->State == Color)
            found.push_back(bridge);
    }
    return found;
}

// Takes free bridges only, the ones a single card can occupy; GetAllBridgesForCard adds those the
// opponent holds.
std::vector<BridgeAI*> RulesAI::GetBridgesForCard(const std::string& Island) const {
    const BridgeIndex& index = Index();
    std::vector<BridgeAI*> found;
    for (int32_t k : index.BridgesAt(index.IslandOf(Island))) {
        if (Picked(*index.Bridges()[static_cast<size_t>(k)], Pick::Free))
            found.push_back(index.Bridges()[static_cast<size_t>(k)]);
    }
    return found;
}

// The opponent is relative to this computer's side: after PlayAs(kWhite) this returns free and
// black bridges. The computer's own bridges are left out.
std::vector<BridgeAI*> RulesAI::GetAllBridgesForCard(const std::string& Island) const {
    const BridgeIndex& index = Index();
    std::vector<BridgeAI*> found;
    for (int32_t k : index.BridgesAt(index.IslandOf(Island))) {
        if (Picked(*index.Bridges()[static_cast<size_t>(k)], Pick::FreeOrOpponents))
            found.push_back(index.Bridges()[static_cast<size_t>(k)]);
    }
    return found;
}

// Despite its name, this leaves out the bridges the computer itself holds at the island.
std::vector<BridgeAI*> RulesAI::GetBridgesForIsland(const std::string& Island) const {
    return GetAllBridgesForCard(Island);
}

}  // namespace pelumo
