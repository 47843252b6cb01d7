// The places of the table that the keyboard reaches, found where the player sees them.
#include "match/TableKeys.h"

#include <algorithm>
#include <string>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "tips/TipsAI.h"

namespace pelumo {

// Sorts a copy by world z, smallest first, so the player's own card order stays as it is. The sort
// is stable: cards at the same z keep the order in which Cards() gives them.
std::vector<CardAI*> HandLeftToRight(const PlayerAI& player) {
    std::vector<CardAI*> hand = player.Cards();
    std::stable_sort(hand.begin(), hand.end(), [](const CardAI* a, const CardAI* b) {
        return a->Object().GetTransform().Position().z < b->Object().GetTransform().Position().z;
    });
    return hand;
}

std::vector<FocusPlace> TablePlaces(GameAI& game) {
    std::vector<FocusPlace> places;
    PlayerAI* me = game.Me;
    Camera* camera = game.GetEngine().MainCamera();
    // Without a camera no screen box can be worked out; the other conditions are the times when
    // the local player may not move. Each gives an empty list.
    if (!camera || !me || game.CurrentPlayer != me || game.Mode == GameMode::None || game.Paused ||
        game.Replaying || game.IsRemoteTurn())
        return places;
    // The press actions outlive this call, so they hold a copy of this pointer instead of a
    // reference to a local.
    GameAI* g = &game;
    auto add = [&](const GameObject& object, std::function<void()> touch, const std::string& hint,
                   bool hintAtSide = false) {
        FocusPlace place;
        place.object = &object;
        // The box is measured once, now. After the camera or the object moves, the places must be
        // asked for anew.
        const ScreenRect box = ShownScreenBox(*camera, object);
        place.center = box.center;
        place.size = box.size;
        // As a touch on the table does, a key press ends the flashing of what a tip points at.
        place.press = [g, touch = std::move(touch)] {
            if (g->Tips)
                g->Tips->HighlightsOff();
            touch();
        };
        place.hint = hint;
        place.hintAtSide = hintAtSide;
        places.push_back(std::move(place));
    };
    if (game.BridgesController) {
        for (BridgeAI* bridge : game.BridgesController->Bridges()) {
            // A sleeping highlight means the bridge is not offered. For a lit one, the place and
            // the touch both use the highlight's object, not the bridge's.
            HighlightAI* highlight = bridge->GetHighlight();
            if (!highlight || highlight->State == "sleep")
                continue;
            GameObject* lit = &highlight->Object();
            add(
                *lit, [g, lit] { g->HighlightTouched(lit); },
                game.Localize(highlight->State == "destroy" ? kTextKeyDestroyBridge
                                                            : kTextKeyPlaceFlag));
        }
    }
    int number = 0;
    for (CardAI* card : HandLeftToRight(*me)) {
        GameObject* front = card->Front();
        if (!front)
            continue;
        // Numbers start at 1 and replace the three characters "{0}": "Card {0}" becomes "Card 3"
        // for the third card. A text without the placeholder is shown unchanged.
        std::string hint = game.Localize(kTextKeySelectCard);
        if (size_t at = hint.find("{0}"); at != std::string::npos)
            hint.replace(at, 3, std::to_string(++number));
        add(
            *front, [g, front] { g->CardTouched(front); }, hint, true);
    }
    // Offered only while something is selected and no card has been played this turn.
    if (game.Discarded && me->NrSelectedCards > 0 && !me->CardPlayedInTurn) {
        add(
            game.Discarded->Object(), [g] { g->DiscardPileTouched(); },
            game.Localize(kTextKeyDiscardCards));
    }
    const std::string draw = game.Localize(kTextKeyDrawThisCard);
    if (game.OpenCards) {
        for (int i = 0; i < game.OpenCards->NrOpenCards(); ++i) {
            CardAI* card = game.OpenCards->Card(i);
            GameObject* front = card ? card->Front() : nullptr;
            if (front)
                add(
                    *front, [g, front] { g->CardTouched(front); }, draw);
        }
    }
    if (game.Deck) {
        if (CardAI* top = game.Deck->DrawCard()) {
            GameObject* card = &top->Object();
            // The pile's top card lies face down: its back is what shows.
            GameObject* back = card->FindChild("Back");
            // The back gives the place its screen box, but the touch names the card object itself.
            // Without a "Back" child the card serves for both.
            add(
                back ? *back : *card, [g, card] { g->CardTouched(card, false); }, draw);
        }
    }
    return places;
}

}  // namespace pelumo
