// All bridges together: lighting them for the mover's selection, the fall of the loser's bridges
// after a conquest, and the reset for a new match.
#include "board/BridgesControllerAI.h"

#include "board/BridgeAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {

namespace {

// A bridge's object name is its two island names joined, so a substring search finds the island at
// either end. An empty island name would match every bridge.
bool NameHas(const BridgeAI& bridge, const std::string& island) {
    return bridge.Object().Name().find(island) != std::string::npos;
}

// A bridge that the mover's opponent occupies (the mover may only ever destroy those).
bool HeldByOpponent(const BridgeAI& bridge, const std::string& moverColor) {
    // With an empty mover colour, which MoverColor returns when there is no current player, every
    // occupied bridge counts as the opponent's.
    return bridge.State != kSleep && bridge.State != moverColor;
}
}  // namespace

void BridgesControllerAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    HighlightNone();
}

const std::vector<BridgeAI*>& BridgesControllerAI::Bridges() const {
    // The list is rebuilt only when the child list differs from the one stored. A BridgeAI added
    // later to a child already listed would therefore go unnoticed. Callers get a reference to the
    // cached list itself, so a loop over it relies on the children staying the same until it ends,
    // even across waits.
    if (listed_ && listedChildren_ == Object().Children())
        return bridges_;
    listed_ = true;
    listedChildren_ = Object().Children();
    bridges_.clear();
    for (GameObject* child : listedChildren_) {
        if (auto* bridge = child->GetComponent<BridgeAI>())
            bridges_.push_back(bridge);
    }
    return bridges_;
}

std::string BridgesControllerAI::MoverColor() const {
    return Game && Game->CurrentPlayer ? Game->CurrentPlayer->Color : std::string();
}

void BridgesControllerAI::Reset() {
    for (BridgeAI* bridge : Bridges())
        bridge->Reset();
}

bool BridgesControllerAI::SelectedPair(CardAI*& a, CardAI*& b) const {
    a = nullptr;
    b = nullptr;
    if (!Game || !Game->CurrentPlayer)
        return false;
    for (CardAI* card : Game->CurrentPlayer->Cards()) {
        if (!card->Selected)
            continue;
        // Each selected card pushes the previous one into b. With the second and fifth cards
        // selected, a is first the second card, then b takes it and a becomes the fifth. If only
        // one is selected, b stays null and the result is false.
        b = a;
        a = card;
    }
    return a && b;
}

void BridgesControllerAI::ShowFall(BridgeAI& bridge) {
    if (!Game)
        return;
    Game->PlaySound("LosingBridge");
    bridge.HideStick(true);
}

void BridgesControllerAI::HighlightOne(const std::string& IslandName) {
    std::vector<std::string> candidates;
    if (Game) {
        for (const BridgeAI* chosen : Game->ComputerCandidates())
            candidates.push_back(chosen->Object().Name());
    }
    for (BridgeAI* bridge : Bridges()) {
        if (!NameHas(*bridge, IslandName) || bridge->State != kSleep) {
            bridge->Highlight(kSleep);
            continue;
        }
        if (candidates.empty()) {
            bridge->Highlight("occupy");
            continue;
        }
        // While the computer moves only the bridge it has chosen lights; the other free
        // bridges keep what they showed.
        for (const std::string& name : candidates) {
            if (name == bridge->Object().Name()) {
                bridge->Highlight("occupy");
                break;
            }
        }
    }
    if (Game)
        Game->CheckTip(1);
}

void BridgesControllerAI::HighlightTwo(const std::string& IslandName1,
                                       const std::string& IslandName2) {
    const std::string mover = MoverColor();
    for (BridgeAI* bridge : Bridges()) {
        const bool lit = NameHas(*bridge, IslandName1) && NameHas(*bridge, IslandName2) &&
                         HeldByOpponent(*bridge, mover);
        bridge->Highlight(lit ? "destroy" : kSleep);
    }
}

void BridgesControllerAI::HighlightNone() {
    for (BridgeAI* bridge : Bridges())
        bridge->Highlight(kSleep);
}

void BridgesControllerAI::HighlightBridges() {
    // Without a mover the highlights stay as they are; they are not put to sleep.
    if (!Game || !Game->CurrentPlayer)
        return;
    PlayerAI& mover = *Game->CurrentPlayer;
    // After a discard no card may be played this turn: no bridge lights as if one could.
    if (mover.CardDiscardedInTurn) {
        HighlightNone();
        return;
    }
    // The count picks the branch while the cards' own Selected flags supply the names, so both
    // must be up to date before this call. A count above two changes no highlight.
    if (mover.NrSelectedCards == 1) {
        for (CardAI* card : mover.Cards()) {
            if (card->Selected)
                HighlightOne(card->CardName);
        }
    } else if (mover.NrSelectedCards == 2) {
        CardAI* a = nullptr;
        CardAI* b = nullptr;
        if (SelectedPair(a, b))
            HighlightTwo(a->CardName, b->CardName);
    } else if (mover.NrSelectedCards == 0) {
        HighlightNone();
    }
}

}  // namespace pelumo
