// A saved game as plain values: the match as the rules hold it, and what the saved records hold
// besides: where each thing lies on the table and how it shows (positions, angles, a card's
// shade, a highlight's light), and the match's names, profiles and settings. A save writes its
// text from these values; an undo point is a copy of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/GameTypes.h"
#include "platform/Math.h"
#include "rules/MatchState.h"

namespace pelumo {

// Where a saved thing lies: its position on the table and its three angles, where its
// animations leave them.
struct SavedPlace {
    Vec3 position;
    Vec3 angles;

    bool operator==(const SavedPlace&) const = default;
};

// What the records hold of the table besides the rules' state, each list in the order of the
// objects in SavedObjects.
struct TableLooks {
    // The match controller's settings.
    GameMode mode = GameMode::Unset;
    bool newGame = true;
    std::string matchId;

    // A player: where it sits, its names and, for the computer, the character that steers it.
    struct Player {
        SavedPlace place;
        std::string color;
        std::string profileName;
        int32_t aiReach = 0;
        int32_t side = 0;
        std::string playerId;
        int32_t aiProfileNumber = 0;
        std::string aiProfileActions;
        std::string aiProfileRelevancies;
        std::string aiProfileName;
        std::string aiProfileSpriteName;

        bool operator==(const Player&) const = default;
    };
    std::vector<Player> players;

    // A card, by card id: where it lies, where its shade lies on it and whether it shows.
    struct Card {
        SavedPlace place;
        Vec3 maskPosition;
        bool masked = false;

        bool operator==(const Card&) const = default;
    };
    std::vector<Card> cards;

    // The bridges, highlights, islands and draw piles where they lie.
    std::vector<SavedPlace> bridges;
    // A bridge's highlight: where it lies (a lit one turns) and its light ("sleep", "occupy" or
    // "destroy").
    struct Highlight {
        SavedPlace place;
        std::string state;

        bool operator==(const Highlight&) const = default;
    };
    std::vector<Highlight> highlights;
    std::vector<SavedPlace> islands;
    std::vector<SavedPlace> decks;

    // A round result's names and time, which the rules do not keep.
    struct Result {
        std::string playerWhite, playerBlack;
        int32_t timeElapsed = 0;

        bool operator==(const Result&) const = default;
    };
    std::vector<Result> results;

    // The campaign dialog: its place, the stars and the character played.
    struct Campaign {
        SavedPlace place;
        std::string score;
        int32_t currentOpponent = 0;

        bool operator==(const Campaign&) const = default;
    };
    std::vector<Campaign> campaigns;

    bool operator==(const TableLooks&) const = default;
};

// A whole saved game: the rules' state and the table's looks.
struct SavedGame {
    rules::MatchState match;
    TableLooks looks;

    bool operator==(const SavedGame&) const = default;
};

}  // namespace pelumo
