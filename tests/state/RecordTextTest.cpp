// Property records and the text of a whole saved state: writing, taking apart, and the rules of
// "$", ";", "|" and ":".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StateFixture.h"
#include "match/GameAI.h"
#include "state/PropertyRecord.h"
#include "state/RecordError.h"
#include "state/RecordWriter.h"
#include "state/SavedStateComparison.h"
#include "state/SavedStateText.h"

namespace pelumo {
namespace {

// Entries keep the order in which they are listed. A key listed twice would not give two entries:
// SetText replaces the earlier value in its place.
PropertyRecord Record(std::initializer_list<std::pair<const char*, const char*>> entries) {
    PropertyRecord r;
    for (const auto& [key, value] : entries)
        r.SetText(key, value);
    return r;
}

TEST(RecordTextTest, AnEmptyRecordIsTheEmptyString) {
    EXPECT_EQ(GameAI::Hash2String(PropertyRecord{}), "");
}

TEST(RecordTextTest, TwoRecordsEndInSemicolonsWithNoBarBeforeOne) {
    std::string text;
    AppendRecord(text, Record({{"Name", "Deck"}, {"CardsLeft", "15"}}));
    AppendRecord(text, Record({{"Name", "Result1"}}));
    // The bar stands between entries and the semicolon after each record, the last one included,
    // so records can be appended one after another without looking at what is already there.
    EXPECT_EQ(text, "Name:Deck|CardsLeft:15;Name:Result1;");
    EXPECT_EQ(text.find("|;"), std::string::npos);
}

TEST(RecordTextTest, ValuesOfEveryKindTakeTheirTextForm) {
    PropertyRecord r;
    r.SetInt("Round", -1);
    r.SetBool("NewGame", true);
    r.SetMode("Mode", GameMode::SinglePlayer);
    r.SetVector("Position", {5.8f, 1.6f, -2});
    r.SetText("Name", "1White");
    // RecordText gives the bare record without the closing ";", which AppendRecord adds.
    EXPECT_EQ(RecordText(r),
              "Round:-1|NewGame:True|Mode:SinglePlayer|Position:(5.8,1.6,-2)|Name:1White");
    EXPECT_EQ(r.Int("Round"), -1);
    EXPECT_TRUE(r.Bool("NewGame"));
    EXPECT_EQ(r.Mode("Mode"), GameMode::SinglePlayer);
    EXPECT_EQ(r.Vector("Position"), (Vec3{5.8f, 1.6f, -2}));
    // Setting a key again replaces its value in place.
    r.SetInt("Round", 2);
    // Searching backwards from position 0 can match at the very start alone, so this checks that
    // the replaced entry is still the first.
    EXPECT_EQ(RecordText(r).rfind("Round:2|", 0), 0u);
}

TEST(RecordTextTest, ReadingAMissingOrUnreadableValueNamesTheKey) {
    PropertyRecord r = Record({{"Round", "two"}});
    try {
        r.Int("Round");
        // Reached when Int returns instead of throwing; without it a silent success would pass the
        // test.
        FAIL();
    } catch (const RecordError& e) {
        EXPECT_NE(std::string(e.what()).find("Round"), std::string::npos) << e.what();
    }
    EXPECT_THROW(r.Text("Name"), RecordError);
}

TEST(RecordTextTest, ALongRecordStillFindsEveryKey) {
    PropertyRecord r;
    for (int i = 0; i < 1000; ++i)
        r.SetInt("K" + std::to_string(i), i);
    // K500 is set a second time after all the others. The count stays at 1000 and the lookup gives
    // -5, so replacing works in a long record as it does in a short one.
    r.SetInt("K500", -5);
    EXPECT_EQ(r.Entries().size(), 1000u);
    EXPECT_EQ(r.Int("K999"), 999);
    EXPECT_EQ(r.Int("K500"), -5);
    EXPECT_FALSE(r.Has("K1000"));
}

TEST(RecordWriterTest, WritesTheTextOfTheSameRecordBuiltEntryByEntry) {
    // The text already holds a record, which the writer must add to and not overwrite.
    std::string written = "Name:Deck;";
    {
        RecordWriter w(written);
        w.SetText("Name", "1White");
        // The smallest 32-bit number is written as a difference because 2147483648 does not fit an
        // int before the minus sign is applied.
        w.SetInt("Round", -2147483647 - 1);
        w.SetBool("NewGame", false);
        w.SetMode("Mode", GameMode::MultiPlayer);
        // These are awkward values to write: the first takes 13 characters, "-1.175494E-38", the
        // second loses its sign and becomes "0", and the third is rounded to "1.234568E+08".
        w.SetVector("Position", {-1.175494e-38f, -0.0f, 123456792.0f});
        w.SetText("PlayerID", "");
        w.End();
    }
    PropertyRecord r;
    r.SetText("Name", "1White");
    r.SetInt("Round", -2147483647 - 1);
    r.SetBool("NewGame", false);
    r.SetMode("Mode", GameMode::MultiPlayer);
    r.SetVector("Position", {-1.175494e-38f, -0.0f, 123456792.0f});
    r.SetText("PlayerID", "");
    std::string built = "Name:Deck;";
    AppendRecord(built, r);
    EXPECT_EQ(written, built);
}

TEST(RecordWriterTest, AValueLongerThanTheRoomMadeForARecordIsWrittenWhole) {
    std::string text = "Name:Deck;";
    const std::string longName(5000, 'x');
    {
        RecordWriter w(text);
        w.SetText("Name", "2Black");
        w.SetText("ProfileName", longName);
        // An entry after the long one shows that the writer carries on at the right place once it
        // has made more room.
        w.SetVector("Position", {1, 2, 3});
        w.End();
    }
    EXPECT_EQ(text, "Name:Deck;Name:2Black|ProfileName:" + longName + "|Position:(1,2,3);");
}

TEST(RecordWriterTest, ARecordOfManyEntriesIsWrittenWholeAndInOrder) {
    std::string written;
    PropertyRecord r;
    {
        RecordWriter w(written);
        // One writer takes 600 entries, two for each turn, and the numbers grow to -299 * 7919 =
        // -2367781, so the room for the record has to grow several times over.
        for (int i = 0; i < 300; ++i) {
            const std::string key = "Key" + std::to_string(i);
            w.SetInt(key, -i * 7919);
            w.SetVector(key + "V", {0.1f * static_cast<float>(i), -1.5f, 1e-05f});
            r.SetInt(key, -i * 7919);
            r.SetVector(key + "V", {0.1f * static_cast<float>(i), -1.5f, 1e-05f});
        }
        w.End();
    }
    std::string built;
    AppendRecord(built, r);
    EXPECT_EQ(written, built);
}

TEST(RecordWriterTest, ADiscardedOrUnfinishedRecordLeavesTheTextExact) {
    std::string text = "Name:Deck;";
    {
        RecordWriter w(text);
        w.SetText("Name", "Bridge");
        w.SetText("Long", std::string(3000, 'y'));
        w.Discard();
        // The text is read while the writer is still open: Discard must already have cut it back
        // to the end of the record before, even after an entry of 3000 characters.
        EXPECT_EQ(text, "Name:Deck;");
        // The same writer begins anew after each Discard, and the record that is finally ended
        // joins the text as if the two before it had not been started.
        w.SetText("Name", "Highlight");
        w.Discard();
        w.SetText("Name", "Card");
        w.End();
    }
    EXPECT_EQ(text, "Name:Deck;Name:Card;");
    {
        // No End is called here. When the writer goes out of scope, the text must have exactly the
        // length of what was written, with no spare room left at its end.
        RecordWriter w(text);
        w.SetText("Name", "Island");
    }
    EXPECT_EQ(text, "Name:Deck;Name:Card;Name:Island")
        << "a writer that ends without End() writes no ';'";
}

// One object's record at one save: the values of its vectors, in order, and whether the record
// is taken back after them.
struct SavedVectors {
    const char* change;
    std::vector<Vec3> vectors;
    bool discarded = false;
};

// Writes the record of one step, with the texts kept from earlier saves when `kept` is given and
// without them when it is null. The vectors take the keys Position and EulerAngles in turn, so a
// third one is a Position again.
std::string WriteVectors(const SavedVectors& step, KeptVectorTexts* kept) {
    std::string text = "Name:Deck;";
    RecordWriter w(text, kept);
    w.SetText("Name", "Card");
    for (size_t i = 0; i < step.vectors.size(); ++i)
        w.SetVector(i % 2 ? "EulerAngles" : "Position", step.vectors[i]);
    // After the take-back the last vector is written in the first one's place: the step with
    // (5,5,5) and (6,6,6) ends as "Name:Card|Position:(6,6,6);". A text kept for the discarded
    // first vector would give (5,5,5).
    if (step.discarded) {
        w.Discard();
        w.SetText("Name", "Card");
        w.SetVector("Position", step.vectors.empty() ? Vec3{} : step.vectors.back());
    }
    w.End();
    return text;
}

TEST(RecordWriterTest, KeptVectorTextsFollowEveryChangeOfTheValues) {
    // The literal rounds to the smallest float above zero, so it is the least change a zero can
    // undergo and yet has a text of its own.
    const float tiny = 1e-45f;
    // The order of the rows is part of the test, as each is compared with what the row before it
    // left behind. Most rows alter one thing, such as one number or the count of vectors.
    const std::vector<SavedVectors> steps = {
        {"first save", {{-4.4f, 0.9f, -6.1f}, {0, 170, 180}, {0, -0.01999998f, 0}}},
        {"unchanged", {{-4.4f, 0.9f, -6.1f}, {0, 170, 180}, {0, -0.01999998f, 0}}},
        {"x moved", {{-4.5f, 0.9f, -6.1f}, {0, 170, 180}, {0, -0.01999998f, 0}}},
        {"y moved", {{-4.5f, 0.95f, -6.1f}, {0, 170, 180}, {0, -0.01999998f, 0}}},
        {"z turned", {{-4.5f, 0.95f, -6.1f}, {0, 170, 182}, {0, -0.01999998f, 0}}},
        {"zero turns negative", {{-4.5f, 0.95f, -6.1f}, {-0.0f, 170, 182}, {0, -0.01999998f, 0}}},
        {"smallest step", {{-4.5f, 0.95f, -6.1f}, {tiny, 170, 182}, {0, -0.01999998f, 0}}},
        {"two values swap", {{0.95f, -4.5f, -6.1f}, {tiny, 170, 182}, {0, -0.01999998f, 0}}},
        {"vectors swap places", {{0, -0.01999998f, 0}, {tiny, 170, 182}, {0.95f, -4.5f, -6.1f}}},
        {"one vector fewer", {{0, -0.01999998f, 0}, {tiny, 170, 182}}},
        {"one vector more", {{0, -0.01999998f, 0}, {tiny, 170, 182}, {1e-05f, 1e7f, -123456.7f}}},
        {"taken back", {{5, 5, 5}, {6, 6, 6}}, true},
        {"after the take-back", {{0, -0.01999998f, 0}, {tiny, 170, 182}, {1e-05f, 1e7f, 1}}},
        {"no vector", {}},
        {"back again", {{0, -0.01999998f, 0}, {tiny, 170, 182}, {1e-05f, 1e7f, 1}}},
    };
    // One set of kept texts lives through all the steps, as it would through a row of saves;
    // writing the same step with none gives the expected text.
    KeptVectorTexts kept;
    for (const SavedVectors& step : steps)
        EXPECT_EQ(WriteVectors(step, &kept), WriteVectors(step, nullptr)) << step.change;
}

TEST(PropertySetCompleteTest, HoldsEveryKeyOfTheListOrNot) {
    PropertyRecord r = Record({{"A", "1"}, {"B", ""}});
    // An empty list asks for nothing and is complete. In the next line B counts as present
    // although its value is empty.
    EXPECT_TRUE(GameAI::PropertySetComplete({}, r));
    EXPECT_TRUE(GameAI::PropertySetComplete({"A", "B"}, r));
    // The missing key stands in the middle, so neither a look at the first key nor one at the last
    // is enough.
    EXPECT_FALSE(GameAI::PropertySetComplete({"A", "C", "B"}, r));
}

TEST(SavedStateTextTest, EmptyEntriesAndEmptyPiecesAreSkipped) {
    // Empty pieces stand at the start, between two bars, before a semicolon and at the end; what
    // remains is two records, the first with two entries.
    SavedStateParts parts = ReadSavedState(";Name:A||X:1|;;Name:B;;");
    ASSERT_EQ(parts.records.size(), 2u);
    EXPECT_EQ(RecordText(parts.records[0]), "Name:A|X:1");
    EXPECT_EQ(RecordText(parts.records[1]), "Name:B");
    EXPECT_FALSE(parts.moveLog.has_value());
}

TEST(SavedStateTextTest, RecordsWithoutANameAreLeftOut) {
    // A record without a name is dropped silently, unlike an entry without a colon, which makes
    // the whole read fail.
    SavedStateParts parts = ReadSavedState("X:1|Y:2;Name:B;");
    ASSERT_EQ(parts.records.size(), 1u);
    EXPECT_EQ(parts.records[0].Text("Name"), "B");
}

TEST(SavedStateTextTest, TheValueEndsAtTheSecondColon) {
    // What follows the second colon is lost without an error, which is why texts from outside must
    // have their colons replaced before they are saved. "Empty:" still makes an entry, with an
    // empty value.
    SavedStateParts parts = ReadSavedState("Name:A|Key:value:more:rest|Empty:;");
    ASSERT_EQ(parts.records.size(), 1u);
    EXPECT_EQ(parts.records[0].Text("Key"), "value");
    EXPECT_EQ(parts.records[0].Text("Empty"), "");
}

TEST(SavedStateTextTest, AnEntryWithoutColonIsAnError) {
    EXPECT_THROW(ReadSavedState("Name:A|Broken;"), RecordError);
    // The first record is sound and the second is not; the read throws and hands back no part of
    // the state.
    EXPECT_THROW(ReadSavedState("Name:A;Name:B|CardsLeft;"), RecordError);
}

TEST(SavedStateTextTest, TheFirstDollarEndsTheMoveLog) {
    SavedStateParts none = ReadSavedState("Name:A;");
    EXPECT_FALSE(none.moveLog.has_value());
    // A text without "$" has no move log at all, while a leading "$" gives a log that is present
    // and empty; callers can tell the two apart.
    SavedStateParts empty = ReadSavedState("$Name:A;");
    ASSERT_TRUE(empty.moveLog.has_value());
    EXPECT_EQ(*empty.moveLog, "");
    SavedStateParts steps = ReadSavedState("C01PELU,H1,E$Name:A;");
    EXPECT_EQ(*steps.moveLog, "C01PELU,H1,E");
    ASSERT_EQ(steps.records.size(), 1u);
    // A second "$" belongs to the records.
    SavedStateParts two = ReadSavedState("log$Name:A$B;");
    EXPECT_EQ(*two.moveLog, "log");
    EXPECT_EQ(two.records[0].Text("Name"), "A$B");
}

// The kill test tells a stored position from the one the player saw by a fingerprint that a lit
// highlight's spin does not change, and anything else does.
TEST(PositionFingerprintTest, IgnoresTheSpinOfTheHighlightsOnly) {
    const std::string text =
        "Name:PELU|State:white;Name:HighlightPELUDUDA|Position:(1,2,3)|EulerAngles:(0,10,0)|"
        "State:occupy;";
    // The highlight's angle goes from 10 to 95 without changing this value. Its position and state
    // are still counted, so leaving out the highlight's whole record would fail the checks below.
    const uint64_t seen = PositionFingerprint(text);
    EXPECT_EQ(
        PositionFingerprint(test::Replaced(text, "EulerAngles:(0,10,0)", "EulerAngles:(0,95,0)")),
        seen);
    for (const auto& [from, to] :
         std::vector<std::pair<std::string, std::string>>{{"State:white", "State:black"},
                                                          {"Position:(1,2,3)", "Position:(1,2,4)"},
                                                          {"State:occupy", "State:sleep"}})
        EXPECT_NE(PositionFingerprint(test::Replaced(text, from, to)), seen) << to;
}

}  // namespace
}  // namespace pelumo
