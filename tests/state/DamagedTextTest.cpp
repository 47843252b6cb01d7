// Damaged saved texts of every kind: each is logged and refused, or restored whole, and the
// game plays on; nothing crashes.
#include <gtest/gtest.h>

#include <string>

#include "CaseNames.h"
#include "StateFixture.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Random.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"

namespace pelumo {
namespace {

class DamagedTextTest : public test::StateFixture {
  protected:
    void SetUp() override {
        StateFixture::SetUp();
        StartMatch();
        saved = State();
    }
    // Loads a text; returns whether it was restored.
    bool LoadText(const std::string& text) {
        Manager().IssueSlot = text;
        const bool loaded = Manager().Load();
        Manager().IssueSlot.clear();
        return loaded;
    }
    // The game still plays: white may move, and a move goes through.
    void ExpectPlayable() {
        RunUntilIdle();
        EXPECT_FALSE(Game().Paused);
        EXPECT_EQ(Game().CurrentPlayer, Game().Me);
        EXPECT_EQ(Game().Mode, GameMode::SinglePlayer);
    }
    std::string saved;
};

TEST_F(DamagedTextTest, ASaveCutAtAnyPlaceIsRefusedAndChangesNothing) {
    const std::string before = State();
    // (An empty text is no text: the stored one is loaded then.)
    for (size_t cut = 1; cut < saved.size(); ++cut) {
        lines.clear();
        ASSERT_FALSE(LoadText(saved.substr(0, cut))) << "cut at " << cut;
        ASSERT_TRUE(Logged("Loading of game did not complete succesfully: ")) << "cut at " << cut;
        // Comparing the whole state at every place would take long; every 97th place will do.
        if (cut % 97 == 0) {
            ASSERT_EQ(CompareSavedStates(before, State()), "") << "cut at " << cut;
        }
    }
    EXPECT_EQ(CompareSavedStates(before, State()), "");
    EXPECT_TRUE(LoadText(saved)) << "the whole text still loads";
    EXPECT_TRUE(LoadText(saved + "\n")) << "a line break after the end is no part of it";
    ExpectPlayable();
}

TEST_F(DamagedTextTest, TenMegabytesOfNoiseAreRefused) {
    Random random(3);
    std::string noise(10 * 1024 * 1024, ' ');
    for (char& c : noise)
        c = static_cast<char>(random.Range(32, 127));
    noise.back() = ';';
    EXPECT_FALSE(LoadText(noise));
    EXPECT_TRUE(Logged("Loading of game did not complete succesfully: "));
    ExpectPlayable();
}

TEST_F(DamagedTextTest, TenMegabytesInOneValueAreRefusedOrTakenWhole) {
    // In a number: refused, and the log shows only its start.
    std::string hugeNumber =
        test::Replaced(saved, "CurrentRound:1", "CurrentRound:" + std::string(10 << 20, '7'));
    EXPECT_FALSE(LoadText(hugeNumber));
    for (const std::string& line : lines)
        EXPECT_LT(line.size(), 1000u);
    // In one long record of repeated entries: the last value of a key counts.
    std::string entries;
    for (int i = 0; i < 400000; ++i)
        entries += "|Extra" + std::to_string(i) + ":x";
    std::string longRecord = test::Replaced(saved, "Name:Deck|", "Name:Deck" + entries + "|");
    ASSERT_GT(longRecord.size(), 5u << 20);
    EXPECT_TRUE(LoadText(longRecord));
    ExpectPlayable();
}

TEST_F(DamagedTextTest, InvalidUtf8IsTakenAsBytesOrRefused) {
    // In a name that came from outside: kept byte for byte.
    const std::string bytes = "\xFF\xFE\xC3(\xE2\x82";
    Player("black").ProfileName = bytes;
    EXPECT_TRUE(LoadText(State()));
    EXPECT_EQ(Player("black").ProfileName, bytes);
    // In a key or a number: refused.
    EXPECT_FALSE(LoadText(test::Replaced(saved, "|CardsLeft:", "|Cards\xFFLeft:")));
    EXPECT_FALSE(LoadText(test::Replaced(saved, "CurrentRound:1", "CurrentRound:\xC3\xA1")));
    ExpectPlayable();
}

TEST_F(DamagedTextTest, EveryRecordRepeatedStillRestoresTheGameWhole) {
    std::string twice = saved + saved;
    EXPECT_TRUE(LoadText(twice));
    EXPECT_EQ(CompareSavedStates(saved, State()), "");
    ExpectPlayable();
}

// A value that reads as a value but cannot be what the game saved.
struct DamagedValueCase {
    const char* name;
    // The text as saved, and what the damage makes of it.
    const char* from;
    const char* to;
};

class DamagedValueTest : public DamagedTextTest,
                         public ::testing::WithParamInterface<DamagedValueCase> {};

TEST_P(DamagedValueTest, IsRefusedWithAMessageAndChangesNothing) {
    const DamagedValueCase& c = GetParam();
    const std::string before = State();
    EXPECT_FALSE(LoadText(test::Replaced(saved, c.from, c.to)));
    EXPECT_TRUE(Logged("Loading of game did not complete succesfully: "));
    EXPECT_EQ(CompareSavedStates(before, State()), "");
    ExpectPlayable();
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedValueTest,
    ::testing::Values(
        DamagedValueCase{"MisspeltTrue", "Selected:False", "Selected:Tru"},
        DamagedValueCase{"LettersSwapped", "Masked:False", "Masked:ture"},
        DamagedValueCase{"LowerCaseFlag", "MadeFinalMove:False", "MadeFinalMove:false"},
        // Without brackets the island would stand at (3.3,0,2.).
        DamagedValueCase{"VectorWithoutBrackets", "Name:PELU|Position:(-3.3,0,2.7)",
                         "Name:PELU|Position:-3.3,0,2.7"},
        DamagedValueCase{"NoSuchCharacter", "CurrentAIOpponent:0", "CurrentAIOpponent:99"},
        DamagedValueCase{"NegativeCharacter", "CurrentAIOpponent:0", "CurrentAIOpponent:-1"},
        DamagedValueCase{"StarsOutOfRange", "Score:0,0,0,0,0,0,0,0,0,0,0,0",
                         "Score:9,0,0,0,0,0,0,0,0,0,0,99999"},
        DamagedValueCase{"NegativeStars", "Score:0,0,0,0,0,0,0,0,0,0,0,0",
                         "Score:-3,0,0,0,0,0,0,0,0,0,0,0"},
        DamagedValueCase{"ElevenCharacters", "Score:0,0,0,0,0,0,0,0,0,0,0,0",
                         "Score:0,0,0,0,0,0,0,0,0,0,0"},
        DamagedValueCase{"MillionSelectedCards", "NrSelectedCards:0", "NrSelectedCards:1000000"},
        DamagedValueCase{"SelectedCardsNotInHand", "NrSelectedCards:0", "NrSelectedCards:1"},
        DamagedValueCase{"DeckOfNineHundredThousand", "CardsLeft:", "CardsLeft:999999"},
        DamagedValueCase{"CountersWithoutBridges", "NrBridgesWhite:0", "NrBridgesWhite:1"},
        DamagedValueCase{"FreeBridgesMiscounted", "NrFreeBridges:2", "NrFreeBridges:7"},
        DamagedValueCase{"BridgeWithoutItsCounters", "State:sleep|Island1:PELU|Island2:DUDA",
                         "State:white|Island1:PELU|Island2:DUDA"},
        DamagedValueCase{"CardsInPlayBeyondTheSet", "CardsInPlayForIsland:2",
                         "CardsInPlayForIsland:3"},
        // No card of the island lies on the discard pile, so both are still in play.
        DamagedValueCase{"CardsInPlayWithoutTheirDiscard", "CardsInPlayForIsland:2",
                         "CardsInPlayForIsland:1"}),
    test::NamedCase());

}  // namespace
}  // namespace pelumo
