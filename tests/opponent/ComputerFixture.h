// The real match with the computer (black) put in charge of the move by hand, and helpers to
// lay out its hand, the opponent's hand and the piles for one move of the computer.
#pragma once

#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "support/GameFixture.h"

namespace pelumo::test {

class ComputerFixture : public GameFixture {
  protected:
    PlayerAI& White() { return Player("white"); }
    PlayerAI& Black() { return Player("black"); }
    RulesAI& Rules() { return *Game().Rules; }

    // Starts a match and gives black the move without running its turn routine.
    void BlackToMove() {
        StartSinglePlayerMatch();
        Game().CurrentPlayer = &Black();
        Game().OtherPlayer = &White();
        Black().EnableCards();
    }

    // Empties the open row and the draw pile into the discard pile.
    void EmptyPiles() {
        for (GameObject* holder : {&Game().OpenCards->Object(), &Game().Deck->Object()}) {
            for (GameObject* o : std::vector<GameObject*>(holder->Children())) {
                if (auto* card = o->GetComponent<CardAI>())
                    MoveCard(*card, Game().Discarded->Object(), "Discarded");
            }
        }
    }
    std::string HighlightOf(const std::string& bridge) {
        return Bridge(bridge).GetHighlight()->State;
    }
    // Returns the bridges whose highlight shows `state`.
    std::vector<std::string> Lit(const std::string& state) {
        std::vector<std::string> names;
        for (BridgeAI* b : Rules().Bridges())
            if (b->GetHighlight()->State == state)
                names.push_back(b->Object().Name());
        return names;
    }
    int32_t Task(const std::string& name) {
        auto it = Game().Tasks.find(name);
        return it == Game().Tasks.end() ? 0 : it->second;
    }
};

}  // namespace pelumo::test
