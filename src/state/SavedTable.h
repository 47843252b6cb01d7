// The objects of the table that a save writes, found once for a scene in the order the save
// writes them, with the names and holders their records carry (which never change while the
// scene lasts: only cards change holders, and where a card lies is the rules' to say). Reads
// the table's looks into a TableLooks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/BoardLayout.h"
#include "rules/Ids.h"
#include "state/RecordKey.h"
#include "state/RecordWriter.h"
#include "state/SavedGame.h"

namespace pelumo {

class BridgeAI;
class CardAI;
class DeckAI;
class DialogCampaignAI;
class GameAI;
class GameObject;
class HighlightAI;
class IslandAI;
class PlayerAI;
class ResultAI;
class Scene;

// The saved objects of one scene.
class SavedTable {
  public:
    // One saved object: its name, its holder's name (none: it lies in nothing), and its last
    // record: the values it was written from and its text, which the next save copies when the
    // values are the same (and the texts of its vectors, copied where they are the same).
    struct Entry {
        std::string name;
        std::optional<std::string> parent;
        RecordKey key;
        std::string text;
        KeptVectorTexts kept;
    };
    struct Controller : Entry {
        GameAI* game = nullptr;
    };
    struct Player : Entry {
        PlayerAI* player = nullptr;
    };
    struct Card : Entry {
        CardAI* card = nullptr;
        bool hasMask = false;
    };
    struct Bridge : Entry {
        BridgeAI* bridge = nullptr;
        rules::BridgeId id{};
    };
    struct Highlight : Entry {
        HighlightAI* highlight = nullptr;
    };
    struct Island : Entry {
        IslandAI* island = nullptr;
        rules::IslandId id{};
    };
    struct Deck : Entry {
        DeckAI* deck = nullptr;
    };
    struct Result : Entry {
        ResultAI* result = nullptr;
        // The round (0 to 2) whose result it keeps, or none.
        std::optional<size_t> round;
    };
    struct Campaign : Entry {
        DialogCampaignAI* campaign = nullptr;
    };

    // Finds the saved objects of the game's scene, again only when tagged objects were made,
    // changed or removed since the last time. False, with the fault in `error`, when a saved object
    // is not of the board the rules play on.
    bool Follow(GameAI& game, std::string& error);
    // Reads the looks of the table into `looks`: where each saved object lies, the cards'
    // shades, the highlights' lights, the names and profiles.
    void ReadLooks(const GameAI& game, TableLooks& looks);
    // Finds the objects again at the next Follow: a load may have put the members of a holder in
    // another order.
    void Forget() { scene_ = nullptr; }

    std::vector<Controller> controllers;
    std::vector<Player> players;
    // The cards by card id, and the ids in the order of the scene.
    std::vector<Card> cards;
    std::vector<rules::CardId> cardsInSceneOrder;
    // The names of the draw pile, the open row and the discard pile, which hold the cards.
    std::string drawPileName = "Deck", openRowName = "OpenCards", discardPileName = "Discarded";
    std::vector<Bridge> bridges;
    std::vector<Highlight> highlights;
    std::vector<Island> islands;
    std::vector<Deck> decks;
    std::vector<Result> results;
    std::vector<Campaign> campaigns;
    // Room for the values of the record being written, kept from one save to the next.
    RecordKey scratchKey;

  private:
    bool Find(GameAI& game, std::string& error);

    const Scene* scene_ = nullptr;
    const rules::BoardLayout* layout_ = nullptr;
    uint64_t changes_ = 0;
};

}  // namespace pelumo
