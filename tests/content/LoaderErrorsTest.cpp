// Checks that damaged content files are refused with a message naming the file, line and fault.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/BoardData.h"
#include "frontend/headless/LogRecorder.h"
#include "platform/Localization.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

namespace fs = std::filesystem;

// Both lines end in a carriage return and a line feed. The return must not stick to the last
// field: the header must still yield atlas_row, and the row's last value must still read as the
// whole number 1.
TEST(BoardLoader, ReadsWellFormedTablesWithWindowsLineEnds) {
    std::vector<IslandData> islands;
    std::string error;
    ASSERT_TRUE(ParseIslandTable("name,x,z,atlas_column,atlas_row\r\nAAAA,-1.5,2,3,1\r\n",
                                 "islands.csv", islands, error))
        << error;
    // Stops the test here when no row was read, because the checks below index islands[0] and
    // would otherwise read past the end of an empty vector.
    ASSERT_EQ(islands.size(), 1u);
    EXPECT_EQ(islands[0].name, "AAAA");
    EXPECT_FLOAT_EQ(islands[0].x, -1.5f);
    EXPECT_FLOAT_EQ(islands[0].z, 2.0f);
    EXPECT_EQ(islands[0].atlasColumn, 3);
    EXPECT_EQ(islands[0].atlasRow, 1);
}

// The header puts island2 before island1, so the row BBBB,AAAA must give island1 = AAAA and
// island2 = BBBB. A reader that went by position would swap the two ends of the bridge.
TEST(BoardLoader, ColumnsAreFoundByName) {
    std::vector<BridgeData> bridges;
    std::string error;
    ASSERT_TRUE(ParseBridgeTable("island2,island1\nBBBB,AAAA\n", "bridges.csv", bridges, error));
    ASSERT_EQ(bridges.size(), 1u);
    EXPECT_EQ(bridges[0].Name(), "AAAABBBB");
}

// The row is as long as its header, so only the lack of a z column can cause the refusal. The
// message has to name both the file and the column.
TEST(BoardLoader, MissingColumnIsNamed) {
    std::vector<IslandData> islands;
    std::string error;
    EXPECT_FALSE(ParseIslandTable("name,x,atlas_column,atlas_row\nAAAA,1,0,0\n", "islands.csv",
                                  islands, error));
    EXPECT_NE(error.find("islands.csv"), std::string::npos) << error;
    EXPECT_NE(error.find("missing column 'z'"), std::string::npos) << error;
}

TEST(BoardLoader, NonNumberCoordinateNamesFileLineAndColumn) {
    const char* text =
        "name,x,z,atlas_column,atlas_row\n"
        "AAAA,1,1,0,0\n"
        "\n"
        "BBBB,1.5,north,1,0\n";
    // Four ways to fail: a word, a number with text after it, an empty field, and "nan", which the
    // standard conversion functions accept as a number and which therefore has to be refused
    // separately.
    for (const char* bad : {"north", "1.5x", "", "nan"}) {
        std::string damaged = text;
        // The 5 is the length of "north". Each round damages a fresh copy of the text, since the
        // word must still be there for find to locate it.
        damaged.replace(damaged.find("north"), 5, bad);
        SCOPED_TRACE(std::string("z = '") + bad + "'");
        std::vector<IslandData> islands;
        std::string error;
        EXPECT_FALSE(ParseIslandTable(damaged, "islands.csv", islands, error));
        EXPECT_NE(error.find("islands.csv:4:"), std::string::npos) << error;
        EXPECT_NE(error.find("'z'"), std::string::npos) << error;
    }
}

// 0.5 is a valid number and would pass as a coordinate, but an atlas cell is counted in whole
// columns and rows, so it must be refused rather than cut down to 0.
TEST(BoardLoader, NonWholeAtlasCellIsRefused) {
    std::vector<IslandData> islands;
    std::string error;
    EXPECT_FALSE(ParseIslandTable("name,x,z,atlas_column,atlas_row\nAAAA,1,1,0.5,0\n",
                                  "islands.csv", islands, error));
    EXPECT_NE(error.find("islands.csv:2:"), std::string::npos) << error;
    EXPECT_NE(error.find("atlas_column"), std::string::npos) << error;
}

// The quote before the second AAAA never closes, so the comma, the card's id and the line end all
// fall inside one field. Only the file and the word "unclosed" are asked for here, not a line
// number.
TEST(BoardLoader, UnclosedQuoteNamesTheFile) {
    std::vector<CardData> cards;
    std::string error;
    EXPECT_FALSE(ParseCardTable("object_name,card_name,unique_name\n01AAAA,\"AAAA,Card01\n",
                                "cards.csv", cards, error));
    EXPECT_NE(error.find("cards.csv"), std::string::npos) << error;
    EXPECT_NE(error.find("unclosed"), std::string::npos) << error;
}

const char* const kCharacterHeader = "object_name,display_key,avatar,actions,relevancies,rating\n";
// The two lists are quoted because they hold commas themselves: five actions, then twelve
// relevancies, each list being one field of the row. The rating follows as a field of its own.
const char* const kGoodCharacter =
    "01AAAA,CharA,AAAA,\"2,4,0,1,1\",\"1,1,1,2,1,1,4,0,0,1,0,4\",15\n";

TEST(BoardLoader, ShortRowNamesItsLine) {
    std::vector<CharacterData> characters;
    std::string error;
    EXPECT_FALSE(
        ParseCharacterTable(std::string(kCharacterHeader) + kGoodCharacter + "02BBBB,CharB\n",
                            "characters.csv", characters, error));
    EXPECT_NE(error.find("characters.csv:3:"), std::string::npos) << error;
}

TEST(BoardLoader, ACharacterReadsItsProfile) {
    std::vector<CharacterData> characters;
    std::string error;
    ASSERT_TRUE(ParseCharacterTable(std::string(kCharacterHeader) + kGoodCharacter,
                                    "characters.csv", characters, error))
        << error;
    ASSERT_EQ(characters.size(), 1u);
    const CharacterProfile& p = characters[0].profile;
    // The five actions "2,4,0,1,1" fill reach, neglect, patience, hand and noise in that order,
    // and 15 comes from the rating column. Comparing them as one vector prints all the values
    // together when one differs.
    EXPECT_EQ((std::vector<int32_t>{p.reach, p.neglect, p.patience, p.hand, p.noise, p.rating}),
              (std::vector<int32_t>{2, 4, 0, 1, 1, 15}));
    // The profile keeps the text of both lists as well as the numbers read from them, without the
    // quotes that surrounded them in the table.
    EXPECT_EQ(p.actions, "2,4,0,1,1");
    EXPECT_EQ(p.relevancies, "1,1,1,2,1,1,4,0,0,1,0,4");
}

struct DamagedProfileCase {
    const char* name;
    const char* profile;  // the row's last three fields
    // Text that the message must contain: the name of the column at fault.
    const char* problem;
};

class DamagedCharacterProfile : public testing::TestWithParam<DamagedProfileCase> {};

TEST_P(DamagedCharacterProfile, IsRefusedNamingItsLineAndField) {
    std::vector<CharacterData> characters;
    std::string error;
    EXPECT_FALSE(ParseCharacterTable(std::string(kCharacterHeader) + kGoodCharacter +
                                         "02BBBB,CharB,BBBB," + GetParam().profile + "\n",
                                     "characters.csv", characters, error));
    EXPECT_NE(error.find("characters.csv:3:"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// The lists fail in two ways: by their length, with four actions instead of five or three
// relevancies instead of twelve, and by an entry that is no number in a list of the right length.
// A rating of -5 is a whole number and is still refused, as ratings may not be negative.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedCharacterProfile,
    testing::Values(
        DamagedProfileCase{"FourActions", "\"2,4,0,1\",\"1,1,1,2,1,1,4,0,0,1,0,4\",15", "actions"},
        DamagedProfileCase{"ActionNotANumber", "\"2,x,0,1,1\",\"1,1,1,2,1,1,4,0,0,1,0,4\",15",
                           "actions"},
        DamagedProfileCase{"ShortRelevancies", "\"2,4,0,1,1\",\"1,1,1\",15", "relevancies"},
        DamagedProfileCase{"RelevancyNotANumber", "\"2,4,0,1,1\",\"1,1,1,2,1,1,4,0,y,1,0,4\",15",
                           "relevancies"},
        DamagedProfileCase{"NegativeRating", "\"2,4,0,1,1\",\"1,1,1,2,1,1,4,0,0,1,0,4\",-5",
                           "rating"},
        DamagedProfileCase{"RatingNotANumber", "\"2,4,0,1,1\",\"1,1,1,2,1,1,4,0,0,1,0,4\",high",
                           "rating"}),
    test::NamedCase());

// Two classic characters, and the graded table's header.
std::vector<CharacterData> TwoCharacters() {
    std::vector<CharacterData> characters;
    std::string error;
    // EXPECT is used because an ASSERT leaves the function with a plain return, which does not
    // compile in a function that returns a value.
    EXPECT_TRUE(ParseCharacterTable(std::string(kCharacterHeader) + kGoodCharacter +
                                        "02BBBB,CharB,BBBB,\"3,0,4,0,0\",\"2,1,4,1,1,1,4,4,1,"
                                        "1,0,4\",225\n",
                                    "characters.csv", characters, error))
        << error;
    return characters;
}
// The graded table repeats neither the display key nor the avatar. Its rows add to characters that
// have already been read, so the classic table must be parsed first.
const char* const kGradedHeader = "object_name,actions,relevancies,scale,conquer_first,rating\n";
const char* const kGradedFirst = "01AAAA,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n";

// The parser fills the graded profile of the characters passed in. Rows are matched by place as
// well as by name: the first row must be 01AAAA's and the second 02BBBB's.
TEST(GradedLoader, EachCharacterReadsItsGradedKnobs) {
    std::vector<CharacterData> characters = TwoCharacters();
    std::string error;
    ASSERT_TRUE(ParseGradedTable(std::string(kGradedHeader) + kGradedFirst +
                                     "02BBBB,\"5,0,5,0,0\",\"3,1,4,4,1,10,1,8,1,1,0,4\",300,1,"
                                     "900\n",
                                 "graded.csv", characters, error))
        << error;
    const CharacterProfile& first = characters[0].graded;
    EXPECT_TRUE(first.graded);
    // From the actions "1,0,5,0,40" come the reach 1 and the noise 40, the first and last entries.
    // The scale column gives 25 and the rating column 30.
    EXPECT_EQ((std::vector<int32_t>{first.reach, first.noise, first.weightScale, first.rating}),
              (std::vector<int32_t>{1, 40, 25, 30}));
    EXPECT_FALSE(first.conquerFirst);
    const CharacterProfile& second = characters[1].graded;
    EXPECT_EQ(second.weightScale, 300);
    EXPECT_TRUE(second.conquerFirst);
    // The classic profiles stay as they were read, without knobs.
    EXPECT_FALSE(characters[1].profile.graded);
    EXPECT_EQ(characters[1].profile.actions, "3,0,4,0,0");
}

struct DamagedGradedCase {
    const char* name;
    const char* table;  // the rows after the header
    // Most cases give the start of the message with its file and line, so a right refusal reported
    // at the wrong row still fails the test.
    const char* problem;
};

class DamagedGradedTable : public testing::TestWithParam<DamagedGradedCase> {};

// Each case starts from two newly read characters. Many tables hold only one row, yet the expected
// message is about that row and not about the missing 02BBBB, so a row's own faults must be
// reported before the number of rows is.
TEST_P(DamagedGradedTable, IsRefusedNamingTheFileTheLineAndTheFault) {
    std::vector<CharacterData> characters = TwoCharacters();
    std::string error;
    EXPECT_FALSE(ParseGradedTable(std::string(kGradedHeader) + GetParam().table, "graded.csv",
                                  characters, error));
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// The limits are tested one step beyond: a noise of 101 where 100 is the most, and a scale of
// 1001. A missing character belongs to no row, so that message has no line number. In the last
// case the header still has its scale column; it is the row that has five fields instead of six.
// The classic case repeats both lists of 01AAAA exactly, since a graded character must differ from
// its classic self.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedGradedTable,
    testing::Values(
        DamagedGradedCase{"ACharacterOutOfPlace",
                          "02BBBB,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n",
                          "graded.csv:2: '02BBBB' is not the character at this place ('01AAAA')"},
        DamagedGradedCase{"AThirdCharacter",
                          "01AAAA,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n"
                          "02BBBB,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n"
                          "03CCCC,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n",
                          "graded.csv:4: '03CCCC' is not the character at this place (there are "
                          "only 2)"},
        DamagedGradedCase{"ACharacterMissing",
                          "01AAAA,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n",
                          "graded.csv: 1 graded characters, but the campaign has 2 (02BBBB is "
                          "missing)"},
        DamagedGradedCase{"NoiseAboveAHundred",
                          "01AAAA,\"1,0,5,0,101\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n",
                          "graded.csv:2: actions '1,0,5,0,101' give a noise of 101"},
        DamagedGradedCase{"ScaleNotANumber",
                          "01AAAA,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",half,0,30\n",
                          "graded.csv:2: scale 'half'"},
        DamagedGradedCase{"ScaleTooLarge",
                          "01AAAA,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",1001,0,30\n",
                          "graded.csv:2: scale '1001'"},
        DamagedGradedCase{"ConquerFirstNeitherOnNorOff",
                          "01AAAA,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,2,30\n",
                          "graded.csv:2: conquer_first '2' is neither 0 nor 1"},
        DamagedGradedCase{"ShortActions", "01AAAA,\"1,0,5\",\"3,1,4,4,1,10,1,8,1,1,0,4\",25,0,30\n",
                          "graded.csv:2: actions"},
        DamagedGradedCase{"TheClassicProfileAgain",
                          "01AAAA,\"2,4,0,1,1\",\"1,1,1,2,1,1,4,0,0,1,0,4\",25,0,30\n",
                          "graded.csv:2: the actions and relevancies are the classic 01AAAA's"},
        DamagedGradedCase{"NoScaleColumn",
                          "01AAAA,\"1,0,5,0,40\",\"3,1,4,4,1,10,1,8,1,1,0,4\",0,30\n",
                          "graded.csv:2:"}),
    test::NamedCase());

// The master's table has no actions or relevancies columns, so it is read without them. The rating
// still ends up in the profile, as it does for the other characters.
TEST(MasterLoader, ReadsTheOneMaster) {
    std::vector<CharacterData> master;
    std::string error;
    ASSERT_TRUE(ParseMasterTable("object_name,display_key,avatar,rating\nMaster,CharM,MMMM,1400\n",
                                 "master.csv", master, error))
        << error;
    ASSERT_EQ(master.size(), 1u);
    EXPECT_EQ(master[0].displayKey, "CharM");
    EXPECT_EQ(master[0].avatar, "MMMM");
    EXPECT_EQ(master[0].profile.rating, 1400);
}

TEST(MasterLoader, ADamagedTableIsRefusedNamingTheFileAndTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"object_name,display_key,avatar,rating\n", "master.csv: 0 rows, but there is one master"},
        {"object_name,display_key,avatar,rating\nMaster,CharM,MMMM,1\nOther,CharO,OOOO,2\n",
         "master.csv: 2 rows"},
        {"object_name,display_key,avatar,rating\nMaster,CharM,MMMM,strong\n",
         "master.csv:2: rating 'strong'"},
        {"object_name,display_key,avatar,rating\nMaster,,MMMM,1\n",
         "master.csv:2: column 'display_key' is empty"},
        {"object_name,display_key,rating\nMaster,CharM,1\n", "missing column 'avatar'"}};
    for (const auto& [table, problem] : cases) {
        SCOPED_TRACE(table);
        std::vector<CharacterData> master;
        std::string error;
        EXPECT_FALSE(ParseMasterTable(table, "master.csv", master, error));
        EXPECT_NE(error.find(problem), std::string::npos) << error;
    }
}

// The comma at the end makes a second field that is present but empty, so this row is not too
// short. The message must therefore name the column island2 as well as the line.
TEST(BoardLoader, EmptyNameIsRefused) {
    std::vector<BridgeData> bridges;
    std::string error;
    EXPECT_FALSE(ParseBridgeTable("island1,island2\nAAAA,\n", "bridges.csv", bridges, error));
    EXPECT_NE(error.find("bridges.csv:2:"), std::string::npos) << error;
    EXPECT_NE(error.find("island2"), std::string::npos) << error;
}

// A file without any text lacks even a header, which is different from a table that has a header
// and no rows.
TEST(BoardLoader, EmptyFileIsRefused) {
    std::vector<CardData> cards;
    std::string error;
    EXPECT_FALSE(ParseCardTable("", "cards.csv", cards, error));
    EXPECT_NE(error.find("cards.csv"), std::string::npos) << error;
}

TEST(BoardLoader, MissingContentFolderNamesTheFirstFile) {
    BoardData board;
    std::string error;
    // None of the content files exists under this path. The message must name islands.csv and say
    // that it cannot be opened, rather than treat it as an empty table.
    EXPECT_FALSE(LoadBoardData("/nonexistent/pelumo-content", board, error));
    EXPECT_NE(error.find("islands.csv"), std::string::npos) << error;
    EXPECT_NE(error.find("cannot be opened"), std::string::npos) << error;
}

// A copy of the shipped content with one file damaged: the loader names that file.
TEST(BoardLoader, DamagedShippedFileIsNamed) {
    // The process id in the folder's name keeps test processes that run at the same time from
    // changing each other's copy.
    const fs::path dir =
        fs::temp_directory_path() / ("pelumo-content-damaged-bridges-" + std::to_string(getpid()));
    // A failed ASSERT below returns before the clean-up at the end, so an earlier run may have
    // left a folder of this name behind.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(PELUMO_SOURCE_CONTENT_DIR "/board", dir / "board", fs::copy_options::recursive);
    fs::copy(PELUMO_SOURCE_CONTENT_DIR "/cards", dir / "cards", fs::copy_options::recursive);
    fs::copy(PELUMO_SOURCE_CONTENT_DIR "/characters", dir / "characters",
             fs::copy_options::recursive);
    BoardData board;
    std::string error;
    // The untouched copy has to load first. Otherwise the refusal below could come from the
    // copying and not from the damaged file.
    ASSERT_TRUE(LoadBoardData(dir.string(), board, error)) << error;
    // Opening the file empties it, and the temporary stream closes at the end of this statement,
    // so the new text is on disk before the next load. With semicolons the header is one column
    // called "island1;island2", which is why island1 is reported missing.
    std::ofstream(dir / "board" / "bridges.csv") << "island1;island2\nPELU;DUDA\n";
    EXPECT_FALSE(LoadBoardData(dir.string(), board, error));
    EXPECT_NE(error.find("bridges.csv"), std::string::npos) << error;
    EXPECT_NE(error.find("missing column 'island1'"), std::string::npos) << error;
    fs::remove_all(dir);
}

// A small board whose files agree: three islands in a row, two cards each.
struct SmallBoardFiles {
    std::string islands =
        "name,x,z,atlas_column,atlas_row\nAAAA,0,0,0,0\nBBBB,2,0,1,0\nCCCC,4,0,2,0\n";
    std::string bridges = "island1,island2\nAAAA,BBBB\nBBBB,CCCC\n";
    std::string cards =
        "object_name,card_name,unique_name\n01AAAA,AAAA,Card01\n02AAAA,AAAA,Card02\n"
        "03BBBB,BBBB,Card03\n04BBBB,BBBB,Card04\n05CCCC,CCCC,Card05\n06CCCC,CCCC,Card06\n";

    // Parses the three texts one by one and only then compares them with each other. The chain
    // stops at the first step that fails, so the error is the one left by that step.
    bool Check(std::string& error) const {
        BoardData board;
        return ParseIslandTable(islands, "islands.csv", board.islands, error) &&
               ParseBridgeTable(bridges, "bridges.csv", board.bridges, error) &&
               ParseCardTable(cards, "cards.csv", board.cards, error) &&
               CheckBoardAgrees(board, error);
    }
};

struct DisagreementCase {
    const char* name;
    // Changes the agreeing files in place. The cases pass lambdas without captures, which convert
    // to this plain function pointer.
    void (*damage)(SmallBoardFiles&);
    // The file and line that must be blamed, which need not be in the file that was changed: a
    // third card for BBBB is reported at BBBB's row in islands.csv.
    const char* where;
    const char* problem;
};

class BoardFilesThatDisagree : public testing::TestWithParam<DisagreementCase> {};

// The starting point of all the cases below: as the unchanged files pass, a refusal there is due
// to the damage alone.
TEST(BoardFilesThatAgree, PassTheCheck) {
    std::string error;
    EXPECT_TRUE(SmallBoardFiles().Check(error)) << error;
}

TEST(BoardFilesThatAgree, MayNameAnIslandWithAccentedLetters) {
    SmallBoardFiles files;
    // The island is renamed in all three texts, because bridges and cards refer to it by name and
    // would otherwise point to an unknown island.
    for (std::string* text : {&files.islands, &files.bridges, &files.cards}) {
        // Ends once no CCCC is left, since the new name does not contain it. The accented letter
        // takes two bytes in UTF-8, so the new name is five bytes long but four letters, and a
        // check that counted bytes would refuse it.
        for (size_t at; (at = text->find("CCCC")) != std::string::npos;)
            text->replace(at, 4, "P\xC3\x89LU");
    }
    std::string error;
    EXPECT_TRUE(files.Check(error)) << error;
}

TEST_P(BoardFilesThatDisagree, AreRefusedNamingTheFileTheLineAndTheFault) {
    SmallBoardFiles files;
    // Works on this test's own files, so the cases cannot affect each other.
    GetParam().damage(files);
    std::string error;
    EXPECT_FALSE(files.Check(error));
    EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BoardFilesThatDisagree,
    testing::Values(DisagreementCase{"ABridgeToAnUnknownIsland",
                                     [](SmallBoardFiles& f) { f.bridges += "CCCC,ZZZZ\n"; },
                                     "bridges.csv:4:", "ZZZZ, which is no island"},
                    DisagreementCase{"ABridgeFromAnIslandToItself",
                                     [](SmallBoardFiles& f) { f.bridges += "BBBB,BBBB\n"; },
                                     "bridges.csv:4:", "joins BBBB to itself"},
                    DisagreementCase{"ABridgeThereTwice",
                                     [](SmallBoardFiles& f) { f.bridges += "CCCC,BBBB\n"; },
                                     "bridges.csv:4:", "twice (also bridges.csv:3)"},
                    DisagreementCase{"ACardOfAnUnknownIsland",
                                     [](SmallBoardFiles& f) { f.cards += "07ZZZZ,ZZZZ,Card07\n"; },
                                     "cards.csv:8:", "ZZZZ, which is no island"},
                    DisagreementCase{"ThreeCardsOfAnIsland",
                                     [](SmallBoardFiles& f) { f.cards += "07BBBB,BBBB,Card07\n"; },
                                     "islands.csv:3:", "BBBB has 3 cards"},
                    DisagreementCase{
                        "OneCardOfAnIsland",
                        [](SmallBoardFiles& f) { f.cards.erase(f.cards.find("06CCCC")); },
                        "islands.csv:4:", "CCCC has 1 cards (cards.csv:6)"},
                    DisagreementCase{"AnIslandWithoutCards",
                                     [](SmallBoardFiles& f) {
                                         f.islands += "DDDD,6,0,3,0\n";
                                         // The bridge joins DDDD to the rest of the board like the
                                         // other islands, so its missing cards are all that sets
                                         // it apart.
                                         f.bridges += "CCCC,DDDD\n";
                                     },
                                     "islands.csv:5:", "DDDD has 0 cards"},
                    DisagreementCase{"AnIslandNamedTwice",
                                     [](SmallBoardFiles& f) { f.islands += "AAAA,6,0,3,0\n"; },
                                     "islands.csv:5:", "named twice"},
                    DisagreementCase{"AnIslandNameOfFiveCharacters",
                                     [](SmallBoardFiles& f) { f.islands += "EEEEE,6,0,3,0\n"; },
                                     "islands.csv:5:", "not four letters"},
                    // Accented letters are two bytes, and still one letter each.
                    DisagreementCase{"AnAccentedIslandNameOfFiveLetters",
                                     [](SmallBoardFiles& f) {
                                         // The literal is split because E is a hexadecimal digit:
                                         // written together, the escape would run on into the
                                         // letters after it. The name is one accented letter and
                                         // four plain ones, so five letters in six bytes.
                                         f.islands +=
                                             "\xC3\x89"
                                             "EEEE,6,0,3,0\n";
                                     },
                                     "islands.csv:5:", "not four letters"},
                    DisagreementCase{"AnIslandNameThatEndsARecord",
                                     [](SmallBoardFiles& f) { f.islands += "EE;E,6,0,3,0\n"; },
                                     "islands.csv:5:", "';', which saved games keep"},
                    DisagreementCase{"AnIslandNameWithABar",
                                     [](SmallBoardFiles& f) { f.islands += "EE|E,6,0,3,0\n"; },
                                     "islands.csv:5:", "'|', which saved games keep"},
                    DisagreementCase{"ACardNameWithAColon",
                                     [](SmallBoardFiles& f) { f.cards += "07AA:A,AA:A,Card07\n"; },
                                     "cards.csv:8:", "':', which saved games keep"},
                    DisagreementCase{"ACardIdWithADollar",
                                     [](SmallBoardFiles& f) {
                                         f.cards.replace(f.cards.find("Card06"), 6, "Card$6");
                                     },
                                     "cards.csv:7:", "'$', which saved games keep"},
                    DisagreementCase{"AnIslandNameWithAPercent",
                                     [](SmallBoardFiles& f) { f.islands += "E%EE,6,0,3,0\n"; },
                                     "islands.csv:5:", "'%', which saved games keep"},
                    DisagreementCase{"ABridgeEndWithAComma",
                                     [](SmallBoardFiles& f) { f.bridges += "\"AA,A\",BBBB\n"; },
                                     "bridges.csv:4:", "',', which saved games keep"},
                    DisagreementCase{"AnAtlasCellOutsideTheAtlas",
                                     [](SmallBoardFiles& f) { f.islands += "EEEE,6,0,4,0\n"; },
                                     "islands.csv:5:", "outside the face atlas"}),
    test::NamedCase());

// Inside a quoted text a comma does not end the field and a doubled quote stands for a single one.
// A language the table does not have gives an empty text, not the English one.
TEST(LocalizationLoader, ReadsQuotedTexts) {
    Localization table;
    ASSERT_TRUE(table.LoadCsvText("key,English,Deutsch\nHi,\"Hello, \"\"you\"\"\",Hallo\n"));
    EXPECT_EQ(table.TextIn("Hi", "English"), "Hello, \"you\"");
    EXPECT_EQ(table.TextIn("Hi", "Deutsch"), "Hallo");
    EXPECT_EQ(table.TextIn("Hi", "Klingon"), "");
}

// The game's reader keeps the game playable on a damaged table and says what it found.
TEST(LocalizationLoader, ReportsDamagedTables) {
    // Each table is paired with a part of the warning it must cause. The first lacks the key
    // column and the second has no language. Rows are counted from the header, so the row with the
    // blank key is row 2.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"English,Deutsch\nHello,Hallo\n", "header"},
        {"key\nHi\n", "header"},
        {"key,English\nHi,Hello\nHi,Hey\n", "repeats the key \"Hi\""},
        {"key,English\n,Hello\n", "row 2 has no key"},
        {"key,English\nHi,\"Hello\n", "unclosed"}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        LogRecorder log;
        Localization table;
        // The result is not checked, because these cases are about what the reader reports in the
        // log.
        table.LoadCsvText(text);
        // Has to stop the case when nothing was logged, since the message of the next check takes
        // the first warning, and an empty list has none.
        ASSERT_FALSE(log.Warnings().empty());
        EXPECT_TRUE(log.Mentions(expected)) << log.Warnings().front();
    }
}

}  // namespace
}  // namespace pelumo
