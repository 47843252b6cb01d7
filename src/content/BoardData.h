// The shipped board as plain records: islands, bridges, the card set, face offsets, characters.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/CharacterProfile.h"
#include "rules/BoardLayout.h"

namespace pelumo {

// One island: its name of four letters, its centre on the table and its cell in the face atlas.
struct IslandData {
    std::string name;
    float x = 0, z = 0;
    int atlasColumn = 0, atlasRow = 0;
    // "file:line" of its row, for messages.
    std::string where{};
    // How far its name stands across from under its middle, clear of the bridges' flags
    // (worked out by LoadBoardData).
    float nameShift = 0;
};

// One bridge between two islands, in the order of the bridge list.
struct BridgeData {
    std::string island1, island2;
    // "file:line" of its row, for messages.
    std::string where{};
    // How far its flags stand along it from its middle towards its second island, clear of the
    // islands' names (worked out by LoadBoardData).
    float flagShift = 0;
    // Gives the bridge's object name: the first island's name followed by the second's.
    std::string Name() const;
};

// One card of the set: its starting object name, the island it names and its lasting id.
struct CardData {
    std::string objectName, cardName, uniqueName;
    // "file:line" of its row, for messages.
    std::string where{};
};

// The position of a card face within the face atlas.
struct AtlasOffset {
    float u = 0, v = 0;
};

// One campaign character: its object name, the localisation key of its name, its picture and
// its ways of playing on the classic ladder and on the graded one.
struct CharacterData {
    std::string objectName, displayKey, avatar;
    CharacterProfile profile;
    CharacterProfile graded;
    // "file:line" of its row, for messages.
    std::string where{};
};

// The places of the campaign, each with its character.
inline constexpr std::size_t kCampaignPlaces = 12;

// Everything the board files hold, in file order.
struct BoardData {
    std::vector<IslandData> islands;
    std::vector<BridgeData> bridges;
    std::vector<CardData> cards;
    // Where each card's face sits in the face atlas: its island's cell (worked out by
    // LoadBoardData).
    std::vector<AtlasOffset> cardOffsets;
    std::vector<CharacterData> characters;
    // The master above both ladders: its object name, name key, picture and rating (it plays by
    // looking ahead, not by a profile). One, read into a list like the other tables.
    std::vector<CharacterData> master;
    // The board as the rules see it: islands, bridges and cards by id (made by LoadBoardData,
    // or by MakeBoardLayout for a board put together by hand).
    std::shared_ptr<const rules::BoardLayout> layout;
};

// Parses the island table (name, x, z, atlas_column, atlas_row) read from `fileName`.
bool ParseIslandTable(std::string_view text, const std::string& fileName,
                      std::vector<IslandData>& islands, std::string& error);
// Parses the bridge table (island1, island2) read from `fileName`.
bool ParseBridgeTable(std::string_view text, const std::string& fileName,
                      std::vector<BridgeData>& bridges, std::string& error);
// Parses the card table (object_name, card_name, unique_name) read from `fileName`.
bool ParseCardTable(std::string_view text, const std::string& fileName,
                    std::vector<CardData>& cards, std::string& error);
// Parses the character table (object_name, display_key, avatar) read from `fileName`.
bool ParseCharacterTable(std::string_view text, const std::string& fileName,
                         std::vector<CharacterData>& characters, std::string& error);

// Parses the graded ladder's table (object_name, actions, relevancies, scale, conquer_first,
// rating) into the graded profiles of the characters read before: one row for each of them, in
// their order.
bool ParseGradedTable(std::string_view text, const std::string& fileName,
                      std::vector<CharacterData>& characters, std::string& error);

// Checks that the campaign has its twelve characters, each at the place its name begins with
// ("01" to "12") and named after an island of the board; false with "file:line: problem".
bool CheckCampaignPlaces(const BoardData& board, std::string& error);
// Returns the face atlas offset of every card, in card order: the cell of the island it names.
std::vector<AtlasOffset> FaceOffsets(const BoardData& board);

// Parses the master's table (object_name, display_key, avatar, rating): exactly one row.
bool ParseMasterTable(std::string_view text, const std::string& fileName,
                      std::vector<CharacterData>& master, std::string& error);

// Checks that the board files agree: island names of four letters, each once; bridges between
// two different known islands, each pair once; cards that name known islands, two per island.
// False with "file:line: problem" at the first disagreement.
bool CheckBoardAgrees(const BoardData& board, std::string& error);

// Makes the rules' board from the records (which CheckBoardAgrees has passed); false with
// "file:line: problem" at the first record the rules cannot take.
bool MakeBoardLayout(const BoardData& board, rules::BoardLayout& layout, std::string& error);

// Reads every board file below contentDir, checks that they agree and places the islands' names
// and the bridges' flags; on a fault returns false and names the file, line and problem in
// `error`. The rules' board (`layout`) is made from them too.
bool LoadBoardData(const std::string& contentDir, BoardData& board, std::string& error);
// Counts the bridges that touch an island.
int BridgeCount(const BoardData& board, const std::string& island);
// Returns the island of that name, or none.
const IslandData* FindIsland(const BoardData& board, std::string_view name);

}  // namespace pelumo
