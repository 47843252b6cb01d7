// Checks look-ups in every language, the fallbacks and how a faulty table is reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/headless/LogRecorder.h"
#include "platform/Localization.h"
#include "platform/Log.h"

namespace pelumo {
namespace {

// Feeds Localization small CSV tables held in the source and checks the texts that come back and
// the warnings a LogRecorder collects. The fixture's tests share the table below, loaded afresh
// for each one; the load tests build their own, because they need other input or a load that
// fails. In both the recorder is made before the table is loaded, so warnings from the loading
// count too. A separate suite checks FillIn, which puts values into the numbered places of a text.
const char* const kTable =
    "key,English,Nederlands,Deutsch,Français,Portuguese,Espanol\n"
    "YOU,YOU,JIJ,DU,VOUS,VOCÊ,TÚ\n"
    "Draw,Draw,Gelijk,Unentschieden,Égalité,Empate,Empate\n"
    "OnlyEnglish,Only in English,,,,,\n"
    "\"Do you want to resume the game?\",\"Resume, or start anew?\",\"Hervatten, of opnieuw?\","
    "Fortsetzen?,Reprendre ?,Continuar?,¿Continuar?\n"
    "HandFull,\"Your hand is full|Play or discard a card\",\"Je hand is vol|Speel, of leg af\","
    "\"Hand voll|Spiel eine Karte\",\"Main pleine|Jouez une carte\","
    "\"Mão cheia|Jogue uma carta\",\"Mano llena|Juega una carta\"\n"
    "Quote,\"He said \"\"go\"\"\",,,,,\n";

// Each test gets a new fixture, so a chosen language or an already logged missing key never
// carries over into the next one.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(table.LoadCsvText(kTable)); }

    // Made before the table and destroyed after it. A test that expects no warnings thereby also
    // proves that loading kTable raised none.
    LogRecorder capture;
    Localization table;
};

TEST_F(LocalizationTest, StartsInEnglishWithTheSixLanguages) {
    EXPECT_EQ(table.Language(), "English");
    const std::vector<std::string> expected = {"English",  "Nederlands", "Deutsch",
                                               "Français", "Portuguese", "Espanol"};
    EXPECT_EQ(Localization::Languages(), expected);
}

TEST_F(LocalizationTest, GivesTheTextOfEachLanguage) {
    struct Case {
        const char* language;
        const char* you;
        const char* draw;
    };
    // Draw is "Empate" in both Portuguese and Espanol, so only YOU (VOCÊ against TÚ) shows that
    // these two columns are not mixed up.
    const Case cases[] = {
        {"English", "YOU", "Draw"},         {"Nederlands", "JIJ", "Gelijk"},
        {"Deutsch", "DU", "Unentschieden"}, {"Français", "VOUS", "Égalité"},
        {"Portuguese", "VOCÊ", "Empate"},   {"Espanol", "TÚ", "Empate"},
    };
    for (const Case& c : cases) {
        table.SetLanguage(c.language);
        EXPECT_EQ(table.Language(), c.language);
        EXPECT_EQ(table.Get("YOU"), c.you) << c.language;
        EXPECT_EQ(table.Get("Draw"), c.draw) << c.language;
    }
    // The English texts equal their keys, which is also what a missing key gives; the absence of a
    // warning shows that the rows were found.
    EXPECT_TRUE(capture.Warnings().empty());
}

TEST_F(LocalizationTest, EmptyTextFallsBackToEnglish) {
    // The row has five empty fields after the English one. An empty translation counts as absent,
    // so the English text comes back instead of an empty one.
    for (const std::string& language : Localization::Languages()) {
        table.SetLanguage(language);
        EXPECT_EQ(table.Get("OnlyEnglish"), "Only in English") << language;
    }
}

TEST_F(LocalizationTest, QuotedFieldsKeepCommasBarsAndQuotes) {
    EXPECT_TRUE(table.Has("Do you want to resume the game?"));
    EXPECT_EQ(table.Get("Do you want to resume the game?"), "Resume, or start anew?");
    EXPECT_EQ(table.Get("HandFull"), "Your hand is full|Play or discard a card");
    // Inside a quoted field a doubled quote stands for one; the last of the three closing quotes
    // ends the field.
    EXPECT_EQ(table.Get("Quote"), "He said \"go\"");
    table.SetLanguage("Nederlands");
    EXPECT_EQ(table.Get("HandFull"), "Je hand is vol|Speel, of leg af");
    EXPECT_EQ(table.Get("Do you want to resume the game?"), "Hervatten, of opnieuw?");
    table.SetLanguage("Espanol");
    // Two earlier fields of this row hold commas. Split at every comma, the row would have
    // "Reprendre ?" in the seventh place, where Espanol is read.
    EXPECT_EQ(table.Get("Do you want to resume the game?"), "¿Continuar?");
}

TEST_F(LocalizationTest, MissingKeyShowsTheKeyAndIsLoggedOnce) {
    EXPECT_FALSE(table.Has("NoSuchKey"));
    EXPECT_EQ(table.Get("NoSuchKey"), "NoSuchKey");
    EXPECT_EQ(table.Get("NoSuchKey"), "NoSuchKey");
    // Changing the language does not make the key new again: three look-ups in two languages still
    // give the single warning expected below.
    table.SetLanguage("Deutsch");
    EXPECT_EQ(table.Get("NoSuchKey"), "NoSuchKey");
    ASSERT_EQ(capture.Warnings().size(), 1u);
    EXPECT_NE(capture.Warnings()[0].find("NoSuchKey"), std::string::npos);
    EXPECT_EQ(table.Get("OtherMissing"), "OtherMissing");
    EXPECT_EQ(capture.Warnings().size(), 2u);
}

TEST_F(LocalizationTest, EmptyKeyGivesEmptyTextQuietly) {
    EXPECT_EQ(table.Get(""), "");
    EXPECT_TRUE(capture.Warnings().empty());
}

TEST_F(LocalizationTest, UnknownLanguageIsLoggedAndKeepsTheCurrentOne) {
    table.SetLanguage("Deutsch");
    table.SetLanguage("Klingon");
    // Names are matched exactly, case included, so this is refused like "Klingon" and adds the
    // second warning.
    table.SetLanguage("deutsch");
    EXPECT_EQ(table.Language(), "Deutsch");
    EXPECT_EQ(table.Get("YOU"), "DU");
    EXPECT_EQ(capture.Warnings().size(), 2u);
}

TEST_F(LocalizationTest, KeysListsEveryRow) {
    const std::vector<std::string> keys = table.Keys();
    EXPECT_EQ(keys.size(), 6u);
    for (const char* key : {"YOU", "Draw", "OnlyEnglish", "HandFull", "Quote"}) {
        EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
    }
}

TEST(LocalizationLoadTest, ReadsAFileWithByteOrderMarkAndWindowsLineEnds) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("pelumo_localization_" + std::to_string(getpid()) + ".csv"))
                                 .string();
    {
        std::ofstream out(path, std::ios::binary);
        // If the mark stayed, the first header field would not read "key"; if the carriage return
        // stayed, the last column would not be named "Espanol", which is why that language is
        // looked up below.
        out << "\xEF\xBB\xBFkey,English,Nederlands,Deutsch,Français,Portuguese,Espanol\r\n"
            << "Round,Round,Ronde,Runde,Manche,Rodada,Ronda\r\n";
    }
    LogRecorder capture;
    Localization table;
    ASSERT_TRUE(table.LoadCsvFile(path));
    std::filesystem::remove(path);
    table.SetLanguage("Espanol");
    EXPECT_EQ(table.Get("Round"), "Ronda");
    EXPECT_TRUE(capture.Warnings().empty());
}

TEST(LocalizationLoadTest, ShortRowsAndMissingColumnsFallBackToEnglish) {
    LogRecorder capture;
    Localization table;
    // Four of the six languages have no column, and the row "Short" ends before its Deutsch field.
    ASSERT_TRUE(table.LoadCsvText("key,English,Deutsch\nReady,Ready,Bereit\nShort,Short\n"));
    table.SetLanguage("Deutsch");
    EXPECT_EQ(table.Get("Ready"), "Bereit");
    EXPECT_EQ(table.Get("Short"), "Short");
    table.SetLanguage("Nederlands");
    EXPECT_EQ(table.Get("Ready"), "Ready");
    EXPECT_FALSE(capture.Warnings().empty());  // the absent columns are reported
}

TEST(LocalizationLoadTest, BadTablesAreReportedAndLeaveTheGameWorking) {
    struct Case {
        const char* name;
        const char* text;
        bool loads;
        const char* lookup;  // key looked up afterwards
        const char* expected;
    };
    // A false result does not mean an empty table: without a fault string, the unclosed quote
    // fails the load, yet YOU still gives "You there".
    const Case cases[] = {
        {"empty", "", false, "YOU", "YOU"},
        {"no header", "YOU,YOU,JIJ\n", false, "YOU", "YOU"},
        {"unclosed quote keeps earlier rows", "key,English\nYOU,You there\nBroken,\"never closed\n",
         false, "YOU", "You there"},
        {"row without key is skipped", "key,English\n,orphan\nDraw,Draw\n", true, "Draw", "Draw"},
    };
    for (const Case& c : cases) {
        LogRecorder capture;
        Localization table;
        EXPECT_EQ(table.LoadCsvText(c.text), c.loads) << c.name;
        EXPECT_EQ(table.Get(c.lookup), c.expected) << c.name;
        EXPECT_FALSE(capture.Warnings().empty()) << c.name;
    }
}

// The game's start refuses a table that a stray quote damages, at the damaged line: read on, the
// quote would swallow every row after it and show keys in their place.
TEST(LocalizationLoadTest, AStrayQuoteRefusesTheTableAtItsLine) {
    LogRecorder capture;
    Localization table;
    std::string fault;
    EXPECT_FALSE(
        table.LoadCsvText("key,English\nYOU,You\nReady,\"Ready\nDraw,Draw\nOk,\"Ok\"\n", &fault));
    EXPECT_EQ(fault.rfind("3: ", 0), 0u) << fault;
    EXPECT_TRUE(capture.Warnings().empty()) << "the caller says it, once";
    EXPECT_EQ(table.Get("YOU"), "YOU") << "nothing of the table is taken";
    EXPECT_TRUE(table.LoadCsvText("key,English\nYOU,You\n", &fault));
    EXPECT_EQ(table.Get("YOU"), "You");
}

TEST(LocalizationLoadTest, UnreadableFileIsLoggedWithItsPath) {
    LogRecorder capture;
    Localization table;
    EXPECT_FALSE(table.LoadCsvFile("/nonexistent/pelumo/localization.csv"));
    ASSERT_FALSE(capture.Warnings().empty());
    EXPECT_NE(capture.Warnings()[0].find("/nonexistent/pelumo/localization.csv"),
              std::string::npos);
    EXPECT_EQ(table.Get("YOU"), "YOU");
}

}  // namespace
}  // namespace pelumo

namespace pelumo {
namespace {

TEST(FillIn, PutsEachValueInItsPlaceAndLeavesPlacesWithoutAValue) {
    struct Case {
        std::string text;
        std::vector<std::string> values;
        std::string filled;
    };
    // A place whose number has no value stays as written, and so do braces that hold no number.
    // With the one value "x", "{a} {} {0" comes back unchanged, because its last brace is not
    // closed.
    for (const Case& c : std::vector<Case>{
             {"Against {0}, in round {1}", {"Pip", "2"}, "Against Pip, in round 2"},
             {"{1} before {0}", {"a", "b"}, "b before a"},
             {"{0} and {0}", {"x"}, "x and x"},
             {"no places", {"x"}, "no places"},
             {"{0} of {1}", {"one"}, "one of {1}"},
             // A value that holds a place is not filled in again.
             {"{0}!", {"{0}{1}", "y"}, "{0}{1}!"},
             {"{a} {} {0", {"x"}, "{a} {} {0"},
         }) {
        EXPECT_EQ(FillIn(c.text, c.values), c.filled) << c.text;
    }
}

}  // namespace
}  // namespace pelumo
