// The rule checks after every move (conquests, losses, a board held by one player) and the
// bridge and hand queries that the checks and the computer opponent share.
#include "board/BridgeAI.h"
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
#include "platform/Scene.h"
#include "ui/DialogEndGameAI.h"

namespace pelumo {

namespace {
bool Touches(const BridgeAI& bridge, const std::string& island) {
    return bridge.Island1 == island || bridge.Island2 == island;
}
}  // namespace

void RulesAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    AllBridges = GetScene().FindAllWithTag("Bridge");
    ButtonDebugMove = GetScene().FindObjectOfType<ButtonDebugMoveAI>();
}

void RulesAI::Start() {
    if (!Game)
        return;
    const bool currentIsBlack = Game->CurrentPlayer && Game->CurrentPlayer->Color == kBlack;
    Computer = currentIsBlack ? Game->CurrentPlayer : Game->OtherPlayer;
}

void RulesAI::CheckRules() {
    RuleCheckConqueredIslands();
    RuleCheckLostIslands();
    RuleCheckAllIslandsOwnedByOne();
}

Routine RulesAI::CheckRules(bool ChangeTurn) {
    CheckRules();
    if (!ChangeTurn || !Game)
        co_return;
    if (!co_await MatchTicket::ForMatch(*Game).WhilePaused())
        co_return;
    Game->ChangeTurn();
}

void RulesAI::RuleCheckConqueredIslands() {
    if (!Game || !Game->CurrentPlayer || !Game->IslandsController)
        return;
    // The conquest walk takes its first island before this call returns.
    if (HasGainedAscendency(Game->CurrentPlayer->Color))
        Game->IslandsController->ConquerIsland();
}

void RulesAI::RuleCheckLostIslands() {
    if (!Game || !Game->IslandsController)
        return;
    if (Game->IslandsController->WhoLostAscendency() != kNobody)
        Game->IslandsController->OpponentLosesIsland();
}

void RulesAI::RuleCheckAllIslandsOwnedByOne() {
    if (!Game || !Game->IslandsController || !Game->IslandsController->AllOwnedByOne())
        return;
    if (Game->ResultsController) {
        Game->ResultsController->CalculateResult();
        Game->ResultsController->Show();
    }
    if (GameObject* dialog = GetScene().Find("DialogEndGame")) {
        if (auto* endGame = dialog->GetComponent<DialogEndGameAI>())
            endGame->Show();
    }
}

bool RulesAI::HasGainedAscendency(const std::string& PlayerColor) const {
    return Game && Game->IslandsController &&
           Game->IslandsController->WhoGainedAscendency() == PlayerColor;
}

bool RulesAI::LastCardDrawn() const {
    if (!Game)
        return false;
    const bool openLeft = Game->OpenCards && Game->OpenCards->CardsLeft();
    const bool deckLeft = Game->Deck && Game->Deck->CardsLeft();
    return !openLeft && !deckLeft;
}

bool RulesAI::CannotPlayACard(const PlayerAI* Player) const {
    if (!Player)
        return true;
    const std::vector<BridgeAI*> bridges = Bridges();
    for (const CardAI* card : Player->Cards()) {
        for (const BridgeAI* bridge : bridges) {
            if (bridge->State == kSleep && Touches(*bridge, card->CardName))
                return false;
        }
    }
    return true;
}

std::string RulesAI::BridgeName(const std::string& Name) const {
    const std::string first = Name.substr(0, 4);
    const std::string second = Name.size() > 4 ? Name.substr(4, 4) : std::string();
    return first + "-" + second;
}

std::vector<BridgeAI*> RulesAI::Bridges() const {
    std::vector<BridgeAI*> bridges;
    bridges.reserve(AllBridges.size());
    for (GameObject* object : AllBridges) {
        if (auto* bridge = object->GetComponent<BridgeAI>())
            bridges.push_back(bridge);
    }
    return bridges;
}

std::vector<BridgeAI*> RulesAI::GetOccupiedBridges(const std::string& Color) const {
    std::vector<BridgeAI*> found;
    for (BridgeAI* bridge : Bridges()) {
        if (bridge->State == Color)
            found.push_back(bridge);
    }
    return found;
}

std::vector<BridgeAI*> RulesAI::GetBridgesForCard(const std::string& Island) const {
    std::vector<BridgeAI*> found;
    for (BridgeAI* bridge : Bridges()) {
        if (bridge->State == kSleep && Touches(*bridge, Island))
            found.push_back(bridge);
    }
    return found;
}

std::vector<BridgeAI*> RulesAI::GetAllBridgesForCard(const std::string& Island) const {
    std::vector<BridgeAI*> found;
    for (BridgeAI* bridge : Bridges()) {
        if ((bridge->State == kSleep || bridge->State == kWhite) && Touches(*bridge, Island))
            found.push_back(bridge);
    }
    return found;
}

std::vector<BridgeAI*> RulesAI::GetBridgesForIsland(const std::string& Island) const {
    return GetAllBridgesForCard(Island);
}

}  // namespace pelumo
