// Finding the saved objects of a scene, and reading the table's looks.
#include "state/SavedTable.h"

#include <algorithm>

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "state/Placement.h"

namespace pelumo {

namespace {

// Returns the objects of a tag that carry the component T, ordered so that the members of each
// holder follow one another in their holder's order (objects in nothing first): restoring makes
// every object the last member of its holder, so that order rebuilds every holder exactly.
template <class T>
std::vector<std::pair<GameObject*, T*>> InMemberOrder(const Scene& scene, std::string_view tag) {
    // Works in two passes: the scan by tag adds objects without a holder at once and notes each
    // holder when first met; then each holder's children are walked. If the scan meets a1 in A, b1
    // in B and a2 in A, the result is A's members in A's own order, then B's.
    std::vector<std::pair<GameObject*, T*>> ordered;
    std::vector<const GameObject*> holders;
    auto add = [&ordered](GameObject* object) {
        if (T* part = object->GetComponent<T>())
            ordered.emplace_back(object, part);
    };
    for (GameObject* object : scene.FindAllWithTag(tag)) {
        const GameObject* holder = object->Parent();
        if (!holder) {
            add(object);
        } else if (std::find(holders.begin(), holders.end(), holder) == holders.end()) {
            // Noted once only, or its members would be listed again for each further child the
            // scan meets.
            holders.push_back(holder);
        }
    }
    for (const GameObject* holder : holders) {
        for (GameObject* child : holder->Children()) {
            // A holder may also have children of other tags, which belong to other groups or to
            // none.
            if (child->Tag() == tag)
                add(child);
        }
    }
    return ordered;
}

template <class E>
E NamedEntry(const GameObject& object) {
    // The entry starts with an empty key and text, so whatever an earlier entry kept of its last
    // record is gone once the lists are rebuilt.
    E entry;
    entry.name = object.Name();
    if (const GameObject* parent = object.Parent())
        entry.parent = parent->Name();
    return entry;
}

SavedPlace PlaceOf(const GameObject& object) {
    SavedPlace place;
    RestingPlace(object, place.position, place.angles);
    return place;
}

}  // namespace

// The lists stand as long as the scene, the board and the scene's count of tagged changes are
// those of the last successful Find. They hold plain pointers to components, so this must succeed
// before the lists are used.
bool SavedTable::Follow(GameAI& game, std::string& error) {
    const Scene& scene = game.GetScene();
    if (scene_ == &scene && layout_ == game.Board.get() && changes_ == scene.TaggedChanges())
        return true;
    // Cleared before the search, since a failing Find leaves the lists partly filled; the next
    // call then searches again instead of taking them for current.
    scene_ = nullptr;
    if (!Find(game, error))
        return false;
    scene_ = &scene;
    layout_ = game.Board.get();
    changes_ = scene.TaggedChanges();
    return true;
}

// Rebuilds each list from nothing and stops at the first fault. `game.Board` must be set, as it is
// used unchecked.
bool SavedTable::Find(GameAI& game, std::string& error) {
    const Scene& scene = game.GetScene();
    const rules::BoardLayout& layout = *game.Board;
    controllers.clear();
    for (auto [object, part] : InMemberOrder<GameAI>(scene, "Game")) {
        controllers.push_back(NamedEntry<Controller>(*object));
        controllers.back().game = part;
    }
    players.clear();
    for (auto [object, part] : InMemberOrder<PlayerAI>(scene, "Player")) {
        players.push_back(NamedEntry<Player>(*object));
        players.back().player = part;
    }
    // Cards are placed by id and not appended, so each slot must exist beforehand; an empty `card`
    // marks one not yet filled.
    cards.assign(layout.CardCount(), Card{});
    cardsInSceneOrder.clear();
    // Cards are the one group not put through InMemberOrder, and their entries get no `parent`:
    // the rules say where a card lies.
    for (GameObject* object : scene.FindAllWithTag("Card")) {
        auto* card = object->GetComponent<CardAI>();
        if (!card)
            continue;
        const std::optional<rules::CardId> id = layout.FindCardByUniqueName(card->UniqueCardName);
        // Refuses a name the set does not know and also a second card with the same unique name,
        // whose slot is already taken.
        if (!id || cards[rules::Index(*id)].card) {
            error = "the card " + card->UniqueCardName + " is no card of the set";
            return false;
        }
        Card& entry = cards[rules::Index(*id)];
        entry.name = object->Name();
        entry.card = card;
        entry.hasMask = card->Mask != nullptr;
        cardsInSceneOrder.push_back(*id);
    }
    // Unknown and repeated cards were refused above, so a full count proves that each slot is
    // filled. ReadLooks depends on this when it follows `cards[i].card` unchecked.
    if (cardsInSceneOrder.size() != layout.CardCount()) {
        error = "the table holds " + std::to_string(cardsInSceneOrder.size()) + " of the " +
                std::to_string(layout.CardCount()) + " cards of the set";
        return false;
    }
    // When the game lacks one of the three holders, its name stays what it was, at first the
    // default from the header.
    if (game.Deck)
        drawPileName = game.Deck->Object().Name();
    if (game.OpenCards)
        openRowName = game.OpenCards->Object().Name();
    if (game.Discarded)
        discardPileName = game.Discarded->Object().Name();
    bridges.clear();
    for (auto [object, part] : InMemberOrder<BridgeAI>(scene, "Bridge")) {
        // The object's name is the link to the rules: it has to be the name the layout knows, so
        // renaming a bridge or island in the scene makes the search fail here.
        const std::optional<rules::BridgeId> id = layout.FindBridge(object->Name());
        if (!id) {
            error = "the bridge " + object->Name() + " is no bridge of the board";
            return false;
        }
        bridges.push_back(NamedEntry<Bridge>(*object));
        bridges.back().bridge = part;
        bridges.back().id = *id;
    }
    highlights.clear();
    for (auto [object, part] : InMemberOrder<HighlightAI>(scene, "Highlight")) {
        highlights.push_back(NamedEntry<Highlight>(*object));
        highlights.back().highlight = part;
    }
    islands.clear();
    for (auto [object, part] : InMemberOrder<IslandAI>(scene, "Island")) {
        const std::optional<rules::IslandId> id = layout.FindIsland(object->Name());
        if (!id) {
            error = "the island " + object->Name() + " is no island of the board";
            return false;
        }
        islands.push_back(NamedEntry<Island>(*object));
        islands.back().island = part;
        islands.back().id = *id;
    }
    decks.clear();
    for (auto [object, part] : InMemberOrder<DeckAI>(scene, "Deck")) {
        decks.push_back(NamedEntry<Deck>(*object));
        decks.back().deck = part;
    }
    results.clear();
    for (auto [object, part] : InMemberOrder<ResultAI>(scene, "Result")) {
        results.push_back(NamedEntry<Result>(*object));
        results.back().result = part;
        // The controller counts rounds from 1 and the entry from 0: a part that is Result(2) gets
        // round 1. Without a results controller, or with no match, the round stays none.
        for (size_t round = 0; round < 3 && game.ResultsController; ++round) {
            if (game.ResultsController->Result(static_cast<int>(round) + 1) == part)
                results.back().round = round;
        }
    }
    campaigns.clear();
    for (auto [object, part] : InMemberOrder<DialogCampaignAI>(scene, "Campaign")) {
        campaigns.push_back(NamedEntry<Campaign>(*object));
        campaigns.back().campaign = part;
    }
    return true;
}

// Call it only after a successful Follow, since it goes through the component pointers found
// there. Each list in `looks` runs parallel to the table's list of the same name, so index i means
// the same object in both. The lists are resized, not cleared, so a `looks` used again keeps its
// storage.
void SavedTable::ReadLooks(const GameAI& game, TableLooks& looks) {
    looks.mode = game.Mode;
    looks.newGame = game.NewGame;
    looks.matchId = game.MatchID;
    looks.players.resize(players.size());
    for (size_t i = 0; i < players.size(); ++i) {
        const PlayerAI& player = *players[i].player;
        TableLooks::Player& seen = looks.players[i];
        seen.place = PlaceOf(player.Object());
        seen.color = player.Color;
        seen.profileName = player.ProfileName;
        seen.aiReach = player.AIReach;
        seen.side = player.Side;
        seen.playerId = player.PlayerID;
        seen.aiProfileNumber = player.AIProfileNumber;
        seen.aiProfileActions = player.AIProfileActions;
        seen.aiProfileRelevancies = player.AIProfileRelevancies;
        seen.aiProfileName = player.AIProfileName;
        seen.aiProfileSpriteName = player.AIProfileSpriteName;
    }
    looks.cards.resize(cards.size());
    // Here i is the card id, as Find placed the cards, and not the place in `cardsInSceneOrder`.
    for (size_t i = 0; i < cards.size(); ++i) {
        const CardAI& card = *cards[i].card;
        TableLooks::Card& seen = looks.cards[i];
        seen.place = PlaceOf(card.Object());
        // For a card without a mask, both fields keep what `looks` already held; the `hasMask` of
        // its entry tells whether they were read.
        if (card.Mask) {
            seen.maskPosition = card.Mask->GetTransform().LocalPosition();
            seen.masked = card.Mask->ActiveSelf();
        }
    }
    looks.bridges.resize(bridges.size());
    for (size_t i = 0; i < bridges.size(); ++i)
        looks.bridges[i] = PlaceOf(bridges[i].bridge->Object());
    looks.highlights.resize(highlights.size());
    for (size_t i = 0; i < highlights.size(); ++i) {
        const HighlightAI& highlight = *highlights[i].highlight;
        // The place is read together with the state because a lit highlight spins, so its angles
        // can differ from one save to the next.
        looks.highlights[i].place = PlaceOf(highlight.Object());
        looks.highlights[i].state = highlight.State;
    }
    looks.islands.resize(islands.size());
    for (size_t i = 0; i < islands.size(); ++i)
        looks.islands[i] = PlaceOf(islands[i].island->Object());
    looks.decks.resize(decks.size());
    for (size_t i = 0; i < decks.size(); ++i)
        looks.decks[i] = PlaceOf(decks[i].deck->Object());
    looks.results.resize(results.size());
    for (size_t i = 0; i < results.size(); ++i) {
        const ResultAI& result = *results[i].result;
        // The values are matched by position, so their order here must follow the order of the
        // members in TableLooks; two of the same type could be swapped unnoticed.
        looks.results[i] = {result.PlayerWhite, result.PlayerBlack, result.TimeElapsed};
    }
    looks.campaigns.resize(campaigns.size());
    for (size_t i = 0; i < campaigns.size(); ++i) {
        const DialogCampaignAI& campaign = *campaigns[i].campaign;
        // Filled by position as well: place, score, then the current opponent.
        looks.campaigns[i] = {PlaceOf(campaign.Object()), campaign.Score,
                              campaign.CurrentAIOpponent};
    }
}

}  // namespace pelumo
