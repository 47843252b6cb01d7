// Reads the board files (islands, bridges, cards, face offsets, characters) into plain records.
#include "content/BoardData.h"

#include <algorithm>
#include <cstddef>

#include "content/BoardPlaces.h"
#include "content/TableData.h"
#include "platform/Csv.h"
#include "platform/Parse.h"

namespace pelumo {

namespace {

// Finds several columns at once, in the order asked; false at the first one missing.
bool Columns(const TableData& table, const std::vector<std::string>& names,
             std::vector<std::size_t>& indices, std::string& error) {
    // The result follows the order of the names asked for and not of the file, so a parser can
    // rely on col[0] being its first name even if the columns in the file are moved.
    indices.assign(names.size(), 0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (!table.Column(names[i], indices[i], error))
            return false;
    }
    return true;
}

// Rejects an empty field, which would leave a name or a key blank.
bool NotEmpty(const TableData& table, std::size_t row, std::size_t column,
              const std::string& columnName, std::string& error) {
    // The message gives the row and the column, so whoever edits the table can go straight to the
    // field.
    if (!table.Field(row, column).empty())
        return true;
    error = table.Where(row) + ": column '" + columnName + "' is empty";
    return false;
}

// Refuses a name holding a character that the saved game gives a meaning of its own (";" ends a
// record, "|" an entry, ":" a key, "$" the move log, "%" begins an escape) or that separates the
// move log's steps (","), or a control character: every save of the board would fail to load.
bool SavableName(const TableData& table, std::size_t row, std::size_t column,
                 const std::string& columnName, std::string& error) {
    const std::string& name = table.Field(row, column);
    for (char c : name) {
        // The cast matters for letters outside ASCII: "ö" is two bytes in UTF-8, both above 0x7F,
        // which a signed char holds as negative numbers. Without it they would count as control
        // characters.
        if (std::string_view(";|:$%,").find(c) == std::string_view::npos &&
            static_cast<unsigned char>(c) >= 0x20)
            continue;
        const std::string shown = static_cast<unsigned char>(c) < 0x20 ? "a control character"
                                                                       : std::string("'") + c + "'";
        error = table.Where(row) + ": column '" + columnName + "' holds '" + name + "', with " +
                shown + ", which saved games keep for themselves";
        return false;
    }
    return true;
}

// A field that names something: not empty, and fit for a saved game.
bool ReadName(const TableData& table, std::size_t row, std::size_t column,
              const std::string& columnName, std::string& error) {
    // The test for an empty field is needed on its own, since the search for forbidden characters
    // finds nothing wrong with an empty name.
    return NotEmpty(table, row, column, columnName, error) &&
           SavableName(table, row, column, columnName, error);
}

// The cells of the face atlas: four columns, three rows.
constexpr int kAtlasColumns = 4;
// Together with the columns this gives twelve cells, counted from 0, with column 3 and row 2 as
// the last.
constexpr int kAtlasRows = 3;

// Reads one board file below contentDir with the given parser.
template <typename Record, typename Parser>
bool LoadFile(const std::string& contentDir, const std::string& relativePath, Parser parse,
              std::vector<Record>& records, std::string& error) {
    // The full path is also handed to the parser as the file's name, so an error within a row
    // names the same file as a failure to open it. The records are left to the parser, which may
    // empty them or add to what is there.
    const std::string path = contentDir + "/" + relativePath;
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = path + ": cannot be opened";
        return false;
    }
    return parse(text, path, records, error);
}

}  // namespace

// Nothing separates the two names; they can be told apart because CheckBoardAgrees insists on four
// letters each. "Abcd" and "Efgh" give "AbcdEfgh", while the same bridge written the other way
// round would have another name.
std::string BridgeData::Name() const {
    return island1 + island2;
}

// Stops at the first bad row and leaves the rows before it in the list, so the list is of use only
// when the result is true. The other parsers that fill a list work the same way.
bool ParseIslandTable(std::string_view text, const std::string& fileName,
                      std::vector<IslandData>& islands, std::string& error) {
    islands.clear();
    TableData table;
    std::vector<std::size_t> col;
    if (!table.Parse(text, fileName, error) ||
        !Columns(table, {"name", "x", "z", "atlas_column", "atlas_row"}, col, error)) {
        return false;
    }
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        IslandData island;
        island.name = table.Field(r, col[0]);
        if (!ReadName(table, r, col[0], "name", error) ||
            !table.Number(r, col[1], island.x, error) ||
            !table.Number(r, col[2], island.z, error) ||
            !table.Integer(r, col[3], island.atlasColumn, error) ||
            !table.Integer(r, col[4], island.atlasRow, error)) {
            return false;
        }
        // Allows columns 0 to 3 and rows 0 to 2. A column of 4 would give an offset of a whole
        // atlas width in FaceOffsets.
        if (island.atlasColumn < 0 || island.atlasColumn >= kAtlasColumns || island.atlasRow < 0 ||
            island.atlasRow >= kAtlasRows) {
            error = table.Where(r) + ": atlas cell " + std::to_string(island.atlasColumn) + "," +
                    std::to_string(island.atlasRow) + " is outside the face atlas of " +
                    std::to_string(kAtlasColumns) + " columns and " + std::to_string(kAtlasRows) +
                    " rows";
            return false;
        }
        // The row's place is kept in the record, so that checks made after all files are read can
        // still point to it.
        island.where = table.Where(r);
        islands.push_back(island);
    }
    return true;
}

// Tests the two names only as text. Whether they are islands can't be known from this file alone,
// so CheckBoardAgrees decides it later.
bool ParseBridgeTable(std::string_view text, const std::string& fileName,
                      std::vector<BridgeData>& bridges, std::string& error) {
    bridges.clear();
    TableData table;
    std::vector<std::size_t> col;
    if (!table.Parse(text, fileName, error) ||
        !Columns(table, {"island1", "island2"}, col, error)) {
        return false;
    }
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        if (!ReadName(table, r, col[0], "island1", error) ||
            !ReadName(table, r, col[1], "island2", error)) {
            return false;
        }
        bridges.push_back({table.Field(r, col[0]), table.Field(r, col[1]), table.Where(r)});
    }
    return true;
}

// The three names are read separately here; MakeBoardLayout later tests that the object name ends
// in the card's island.
bool ParseCardTable(std::string_view text, const std::string& fileName,
                    std::vector<CardData>& cards, std::string& error) {
    cards.clear();
    TableData table;
    std::vector<std::size_t> col;
    if (!table.Parse(text, fileName, error) ||
        !Columns(table, {"object_name", "card_name", "unique_name"}, col, error)) {
        return false;
    }
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        if (!ReadName(table, r, col[0], "object_name", error) ||
            !ReadName(table, r, col[1], "card_name", error) ||
            !ReadName(table, r, col[2], "unique_name", error)) {
            return false;
        }
        cards.push_back({table.Field(r, col[0]), table.Field(r, col[1]), table.Field(r, col[2]),
                         table.Where(r)});
    }
    return true;
}

// Fills in the classic play only. The graded profile stays blank until ParseGradedTable runs over
// the same list.
bool ParseCharacterTable(std::string_view text, const std::string& fileName,
                         std::vector<CharacterData>& characters, std::string& error) {
    characters.clear();
    TableData table;
    std::vector<std::size_t> col;
    if (!table.Parse(text, fileName, error) ||
        !Columns(table,
                 {"object_name", "display_key", "avatar", "actions", "relevancies", "rating"}, col,
                 error)) {
        return false;
    }
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        if (!ReadName(table, r, col[0], "object_name", error) ||
            !ReadName(table, r, col[1], "display_key", error) ||
            !ReadName(table, r, col[2], "avatar", error)) {
            return false;
        }
        // The two empty braces are the classic and the graded profile, which are filled in
        // afterwards.
        CharacterData character{
            table.Field(r, col[0]), table.Field(r, col[1]), table.Field(r, col[2]), {}, {},
            table.Where(r)};
        // The profile reader reports what is wrong but not where, so the row is put in front of
        // its message below.
        std::string problem;
        if (!ReadCharacterProfile(table.Field(r, col[3]), table.Field(r, col[4]),
                                  table.Field(r, col[5]), character.profile, problem)) {
            error = table.Where(r) + ": " + problem;
            return false;
        }
        characters.push_back(std::move(character));
    }
    return true;
}

// Unlike the other parsers it does not empty the list: it adds the graded play to characters
// already read, so the classic table must come first. After a failure the earlier rows keep their
// new graded profiles.
bool ParseGradedTable(std::string_view text, const std::string& fileName,
                      std::vector<CharacterData>& characters, std::string& error) {
    TableData table;
    std::vector<std::size_t> col;
    if (!table.Parse(text, fileName, error) ||
        !Columns(table,
                 {"object_name", "actions", "relevancies", "scale", "conquer_first", "rating"}, col,
                 error)) {
        return false;
    }
    // The graded ladder has the same characters in the same places; only their play differs.
    for (std::size_t r = 0; r < table.RowCount(); ++r) {
        const std::string& name = table.Field(r, col[0]);
        // The length is tested first, so a row too many is reported without reading past the end
        // of the list.
        if (r >= characters.size() || characters[r].objectName != name) {
            error = table.Where(r) + ": '" + name + "' is not the character at this place (" +
                    (r < characters.size()
                         ? "'" + characters[r].objectName + "'"
                         : std::string("there are only ") + std::to_string(characters.size())) +
                    ")";
            return false;
        }
        std::string problem;
        // Writes to the graded profile in place; the classic one beside it is needed unchanged for
        // the comparison that follows.
        if (!ReadGradedProfile(table.Field(r, col[1]), table.Field(r, col[2]),
                               table.Field(r, col[3]), table.Field(r, col[4]),
                               table.Field(r, col[5]), characters[r].graded, problem)) {
            error = table.Where(r) + ": " + problem;
            return false;
        }
        // A saved match tells the ladders apart by the profile's texts alone.
        const CharacterProfile& classic = characters[r].profile;
        // A row is refused only when both texts are equal. A different scale or rating does not
        // help, because a resumed match does not look at them.
        if (classic.actions == characters[r].graded.actions &&
            classic.relevancies == characters[r].graded.relevancies) {
            error = table.Where(r) + ": the actions and relevancies are the classic " + name +
                    "'s; a graded character differs in one of them, so that a resumed match "
                    "knows which of the two it was";
            return false;
        }
    }
    // Rows too many were refused above, so only a shortage is left. The row count is then the
    // index of the first character without a row: with 10 rows for 12 characters, the eleventh is
    // named as missing.
    if (table.RowCount() < characters.size()) {
        error = fileName + ": " + std::to_string(table.RowCount()) +
                " graded characters, but the campaign has " + std::to_string(characters.size()) +
                " (" + characters[table.RowCount()].objectName + " is missing)";
        return false;
    }
    return true;
}

// Needs the islands as well as the characters, so both must be loaded before it is called.
bool CheckCampaignPlaces(const BoardData& board, std::string& error) {
    const std::vector<CharacterData>& characters = board.characters;
    // The campaign's stars are twelve entries, one per place, and a character's place is the
    // number its name begins with: a thirteenth would be drawn over another and its wins could
    // not be kept.
    for (std::size_t r = 0; r < characters.size(); ++r) {
        const CharacterData& character = characters[r];
        // Tested before the name, so that a surplus character is reported as such and not as
        // wrongly numbered.
        if (r >= kCampaignPlaces) {
            error = character.where + ": a character more than the campaign's " +
                    std::to_string(kCampaignPlaces) + " places (" + character.objectName + ")";
            return false;
        }
        // Places count from 1 with two digits: index 0 gives "01", index 8 gives "09" and index 9
        // gives "10".
        const std::string place = (r < 9 ? "0" : "") + std::to_string(r + 1);
        // A name shorter than two characters simply fails to match. Past this test the name has at
        // least two, so taking the rest of it from the third on can't throw.
        if (character.objectName.compare(0, 2, place) != 0) {
            error = character.where + ": character " + character.objectName +
                    " does not begin with its place in the campaign, " + place;
            return false;
        }
        // The computer favours the island its character is named after.
        if (!FindIsland(board, character.objectName.substr(2))) {
            error = character.where + ": character " + character.objectName + " is named after " +
                    character.objectName.substr(2) + ", which is no island of the board";
            return false;
        }
    }
    if (characters.size() < kCampaignPlaces) {
        // With no characters at all there is no row to point to, so the file's name stands in for
        // it.
        error = (characters.empty() ? std::string("characters.csv") : characters.back().where) +
                ": " + std::to_string(characters.size()) + " characters, where the campaign has " +
                std::to_string(kCampaignPlaces) + " places";
        return false;
    }
    return true;
}

// Gives one offset for each card, in the order of the cards, because DeckAI's two lists are
// matched by index. A card without an island therefore gets a zero offset and is not left out.
std::vector<AtlasOffset> FaceOffsets(const BoardData& board) {
    std::vector<AtlasOffset> offsets;
    for (const CardData& card : board.cards) {
        const IslandData* island = FindIsland(board, card.cardName);
        // Offsets are fractions of the atlas: column 3 and row 2 give 0.75 and 0.666666.
        offsets.push_back(island
                              ? AtlasOffset{static_cast<float>(island->atlasColumn) / kAtlasColumns,
                                            static_cast<float>(island->atlasRow) * 0.333333f}
                              : AtlasOffset{});
    }
    return offsets;
}

// Only the rating of the profile is filled in. The names must not be empty, but they are not held
// to the rules for saved names.
bool ParseMasterTable(std::string_view text, const std::string& fileName,
                      std::vector<CharacterData>& master, std::string& error) {
    master.clear();
    TableData table;
    std::vector<std::size_t> col;
    if (!table.Parse(text, fileName, error) ||
        !Columns(table, {"object_name", "display_key", "avatar", "rating"}, col, error)) {
        return false;
    }
    // Must come before the fields are read, since all that follows takes row 0 for granted.
    if (table.RowCount() != 1) {
        error =
            fileName + ": " + std::to_string(table.RowCount()) + " rows, but there is one master";
        return false;
    }
    if (!NotEmpty(table, 0, col[0], "object_name", error) ||
        !NotEmpty(table, 0, col[1], "display_key", error) ||
        !NotEmpty(table, 0, col[2], "avatar", error)) {
        return false;
    }
    CharacterData read{
        table.Field(0, col[0]), table.Field(0, col[1]), table.Field(0, col[2]), {}, {},
        table.Where(0)};
    const std::optional<int32_t> rating = ReadWholeNumber<int32_t>(table.Field(0, col[3]), 0);
    // Tests whether a number was read and not its value, so a rating of 0 is accepted.
    if (!rating) {
        error = table.Where(0) + ": rating '" + table.Field(0, col[3]) +
                "' is not a whole number of 0 or more";
        return false;
    }
    read.profile.rating = *rating;
    master.push_back(std::move(read));
    return true;
}

// Holds the rules that span several files or rows. The order matters for the messages: names are
// checked before anything is counted, so a misspelt island is reported as unknown and not as a
// wrong number of cards.
bool CheckBoardAgrees(const BoardData& board, std::string& error) {
    auto known = [&board](const std::string& name) { return FindIsland(board, name) != nullptr; };
    for (size_t i = 0; i < board.islands.size(); ++i) {
        const IslandData& island = board.islands[i];
        // Bridge names are two island names run together, read back four letters apiece.
        if (LetterCount(island.name) != 4) {
            error = island.where + ": island name '" + island.name + "' is not four letters";
            return false;
        }
        // Compares with earlier islands only, so the error points to the second mention and names
        // the first as the other place.
        for (size_t j = 0; j < i; ++j) {
            if (board.islands[j].name == island.name) {
                error = island.where + ": island " + island.name + " is named twice (also " +
                        board.islands[j].where + ")";
                return false;
            }
        }
    }
    for (size_t i = 0; i < board.bridges.size(); ++i) {
        const BridgeData& bridge = board.bridges[i];
        for (const std::string* end : {&bridge.island1, &bridge.island2}) {
            if (!known(*end)) {
                error = bridge.where + ": the bridge " + bridge.island1 + "-" + bridge.island2 +
                        " names " + *end + ", which is no island of the board";
                return false;
            }
        }
        if (bridge.island1 == bridge.island2) {
            error = bridge.where + ": the bridge joins " + bridge.island1 + " to itself";
            return false;
        }
        for (size_t j = 0; j < i; ++j) {
            const BridgeData& other = board.bridges[j];
            // A bridge has no direction here: "Abcd" to "Efgh" and "Efgh" to "Abcd" are the same
            // one, though their names differ.
            if ((other.island1 == bridge.island1 && other.island2 == bridge.island2) ||
                (other.island1 == bridge.island2 && other.island2 == bridge.island1)) {
                error = bridge.where + ": the bridge " + bridge.island1 + "-" + bridge.island2 +
                        " is there twice (also " + other.where + ")";
                return false;
            }
        }
    }
    for (const CardData& card : board.cards) {
        // The card name must match an island exactly, including capital letters.
        if (!known(card.cardName)) {
            error = card.where + ": card " + card.objectName + " names " + card.cardName +
                    ", which is no island of the board";
            return false;
        }
    }
    for (const IslandData& island : board.islands) {
        // Gathers the rows of the island's cards while counting, so that with three cards the
        // message lists all three places.
        std::string lines;
        int count = 0;
        for (const CardData& card : board.cards) {
            if (card.cardName == island.name) {
                ++count;
                lines += (lines.empty() ? "" : ", ") + card.where;
            }
        }
        // Since every card names a known island by now, this also fixes the size of the deck at
        // twice the number of islands.
        if (count != 2) {
            error = island.where + ": island " + island.name + " has " + std::to_string(count) +
                    " cards" + (lines.empty() ? "" : " (" + lines + ")") +
                    "; every island has exactly two";
            return false;
        }
    }
    return true;
}

// The steps stop at the first failure, whose message is the one returned. Their order is needed:
// the places are checked against the islands, the graded table is matched to the characters, and
// the agreement check wants everything. After a false the board may be partly filled and must not
// be used.
bool LoadBoardData(const std::string& contentDir, BoardData& board, std::string& error) {
    board = BoardData{};
    if (!(LoadFile(contentDir, "board/islands.csv", ParseIslandTable, board.islands, error) &&
          LoadFile(contentDir, "board/bridges.csv", ParseBridgeTable, board.bridges, error) &&
          LoadFile(contentDir, "cards/cards.csv", ParseCardTable, board.cards, error) &&
          LoadFile(contentDir, "characters/characters.csv", ParseCharacterTable, board.characters,
                   error) &&
          CheckCampaignPlaces(board, error) &&
          LoadFile(contentDir, "characters/graded.csv", ParseGradedTable, board.characters,
                   error) &&
          LoadFile(contentDir, "characters/master.csv", ParseMasterTable, board.master, error) &&
          CheckBoardAgrees(board, error)))
        return false;
    // Every card is known to have its island by now, so none falls back to the zero offset.
    board.cardOffsets = FaceOffsets(board);
    // Built on its own and handed to the board only once it is complete, so a failed load leaves
    // no half-made layout behind.
    auto layout = std::make_shared<rules::BoardLayout>();
    if (!MakeBoardLayout(board, *layout, error))
        return false;
    board.layout = std::move(layout);
    // The parsers set neither nameShift nor flagShift, which BuildIsland and BuildBridge read
    // later, so this must come before the scene is built.
    PlaceNamesAndFlags(board);
    return true;
}

// Islands go in first because bridges and cards refer to them. The layout is emptied at the start,
// and after a false it holds only what was added before the failing record.
bool MakeBoardLayout(const BoardData& board, rules::BoardLayout& layout, std::string& error) {
    layout = rules::BoardLayout{};
    // Returns false, so that a caller can report the place and leave in one statement.
    auto fail = [&error](const std::string& where, const std::string& problem) {
        error = where + ": " + problem;
        return false;
    };
    std::string problem;
    for (const IslandData& island : board.islands) {
        if (!layout.AddIsland(island.name, problem))
            return fail(island.where, problem);
    }
    for (const BridgeData& bridge : board.bridges) {
        if (!layout.AddBridge(bridge.island1, bridge.island2, problem))
            return fail(bridge.where, problem);
    }
    for (const CardData& card : board.cards) {
        // The object name carries the island as well: the two must agree.
        if (card.objectName.size() < 2 || card.objectName.substr(2) != card.cardName)
            return fail(card.where, "card " + card.objectName + " is not its two-digit number " +
                                        "followed by the island it names, " + card.cardName);
        // Hands over the object name and the unique name but not the island, which the object name
        // has just been shown to contain: "07Abcd" belongs to "Abcd". The length test above comes
        // first because substr throws when a name is shorter than two characters.
        if (!layout.AddCard(card.objectName, card.uniqueName, problem))
            return fail(card.where, problem);
    }
    return true;
}

// The result points into the board's own list, so it holds only as long as that list is not
// changed. Null means that no island has exactly this name.
const IslandData* FindIsland(const BoardData& board, std::string_view name) {
    for (const IslandData& island : board.islands) {
        if (island.name == name)
            return &island;
    }
    return nullptr;
}

// Counts a bridge whichever end the island is on. An unknown name gives 0 and no error.
int BridgeCount(const BoardData& board, const std::string& island) {
    int count = 0;
    for (const BridgeData& bridge : board.bridges) {
        if (bridge.island1 == island || bridge.island2 == island)
            ++count;
    }
    return count;
}

}  // namespace pelumo
