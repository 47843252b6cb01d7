// A real single-player match with black moved by the test, and helpers that lay out hands and
// piles, read the banner and the match buttons, and count open pause tasks.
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
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/GameFixture.h"
#include "ui/ShowHideAI.h"
#include "ui/UIRootAI.h"

namespace pelumo::test {

class MatchFixture : public GameFixture {
  protected:
    explicit MatchFixture(uint64_t seed = 1) : GameFixture(seed) {}

    // Starts a match in which the test plays black's turns itself.
    void StartMatch() {
        StartSinglePlayerMatch();
        Game().ComputerControlsBlack = false;
    }

    PlayerAI& White() { return Player("white"); }
    PlayerAI& Black() { return Player("black"); }

    Button& EndTurnButton() { return *Game().UIRoot->ButtonEndTurn; }
    Button& MenuButton() { return *Game().UIRoot->ButtonMenu; }
    // The text the banner shows now.
    const std::string& Banner() {
        return Object("DialogMessage").FindDescendant("LabelMessage")->GetComponent<Label>()->text;
    }
    // The first line of a banner text, as the banner shows it first.
    std::string FirstLine(const std::string& key) {
        std::string text = Game().Localize(key);
        return text.substr(0, text.find('|'));
    }
    // Whether the round-score dialog is up.
    bool ScoreShown() { return Object("DialogScore").GetComponent<ShowHideAI>()->State == "Shown"; }
    int32_t Task(const std::string& name) {
        auto it = Game().Tasks.find(name);
        return it == Game().Tasks.end() ? 0 : it->second;
    }

    // Empties the draw pile, and the open row but for `keepOpen` cards, into the discard pile.
    void EmptyPiles(int keepOpen = 0) {
        for (GameObject* o : std::vector<GameObject*>(Game().Deck->Object().Children())) {
            if (auto* card = o->GetComponent<CardAI>())
                MoveCard(*card, Game().Discarded->Object(), "Discarded");
        }
        std::vector<GameObject*> open(Game().OpenCards->Object().Children());
        for (size_t i = static_cast<size_t>(keepOpen); i < open.size(); ++i) {
            if (auto* card = open[i]->GetComponent<CardAI>())
                MoveCard(*card, Game().Discarded->Object(), "Discarded");
        }
    }
    // The highlight object of a bridge.
    GameObject& HighlightObject(const std::string& bridge) {
        return Bridge(bridge).GetHighlight()->Object();
    }
    std::string HighlightOf(const std::string& bridge) {
        return Bridge(bridge).GetHighlight()->State;
    }
    // White takes the first open card, which ends white's turn a second later.
    void WhiteDrawsAnOpenCard() {
        CardAI* open = Game().OpenCards->Card(0);
        ASSERT_NE(open, nullptr);
        Game().CardTouched(open->Front());
        RunUntilIdle();
    }
};

}  // namespace pelumo::test
