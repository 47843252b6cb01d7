// Reading a saved state back: where the text comes from, the move log before "$", how records
// find their objects, and damaged texts that leave the game as it was.
#include <gtest/gtest.h>

#include "StateFixture.h"
#include "board/BridgeAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateComparison.h"
#include "ui/DialogEndGameAI.h"

namespace pelumo {
namespace {

// The tests take a running match as text through State(), often alter that text, and put it into
// IssueSlot for Load() to read back, into the same game or into a fresh one. IssueSlot has to be
// set before the call, since its text goes ahead of the stored key that CurrentSlot names. States
// are compared with CompareSavedStates, where an empty result means that the two agree. The
// damaged texts are run through a parameterised fixture built on this one.
class LoadTest : public test::StateFixture {};

TEST_F(LoadTest, ARoundTripThroughAFreshGameGivesTheSameState) {
    StartMatch();
    const std::string saved = State();
    auto fresh = test::FreshGame();
    GameStateManagerAI& other = *fresh->Game().GameStateManager;
    other.IssueSlot = saved;
    ASSERT_TRUE(other.Load());
    EXPECT_EQ(CompareSavedStates(saved, test::StateOf(*fresh)), "");
    EXPECT_EQ(fresh->Game().Mode, GameMode::SinglePlayer);
    EXPECT_EQ(fresh->Game().CurrentPlayer->Color, "white");
}

TEST_F(LoadTest, WithoutAStoredTextNothingChanges) {
    StartMatch();
    const std::string before = State();
    // Starting a match stores an autosave under this very key, so it is deleted to make the lookup
    // come up empty.
    Manager().CurrentSlot = "AutoSave";
    game.GetSettings().Delete("AutoSave");
    EXPECT_FALSE(Manager().Load());
    EXPECT_TRUE(Logged("Load - could not find saved game for : AutoSave"));
    EXPECT_EQ(State(), before);
}

TEST_F(LoadTest, TheIssueSlotWinsOverTheStoredKey) {
    StartMatch();
    const std::string atStart = State();
    game.GetSettings().SetString("AutoSave", atStart);
    // Change the board, then keep that as the issue's text.
    Bridge("PELUDUDA").ShowStick("white", true);
    // The stick was placed directly and not by a play, so the table is read again before the text
    // is taken.
    Game().ReadStateFromTable();
    const std::string changed = State();
    auto fresh = test::FreshGame();
    GameStateManagerAI& other = *fresh->Game().GameStateManager;
    // Both sources now hold a loadable text, and the two differ in one bridge, so the comparison
    // shows which of them was read.
    fresh->GetSettings().SetString("AutoSave", atStart);
    other.CurrentSlot = "AutoSave";
    other.IssueSlot = changed;
    ASSERT_TRUE(other.Load());
    EXPECT_EQ(CompareSavedStates(changed, test::StateOf(*fresh)), "");
    EXPECT_EQ(other.SaveGame, changed);
}

TEST_F(LoadTest, TheMoveLogComesFromBeforeTheFirstDollarOnly) {
    StartMatch();
    const std::string saved = State();
    // This log is not part of the saved text, so it can tell a load that leaves the log from one
    // that replaces it.
    Game().ReplaySteps = "C01PELU";
    Manager().IssueSlot = saved;
    ASSERT_TRUE(Manager().Load());
    EXPECT_EQ(Game().ReplaySteps, "C01PELU") << "a text without $ leaves the log";
    // A dollar in first place has nothing before it, and that empty part counts as the log. No
    // dollar at all is a different case, in which the log stays.
    Manager().IssueSlot = "$" + saved;
    ASSERT_TRUE(Manager().Load());
    EXPECT_EQ(Game().ReplaySteps, "") << "a text starting with $ empties it";
    // The text is cut at the dollar: "C02DUDA,E" becomes the log, its comma included, and the rest
    // is read as the state.
    Manager().IssueSlot = "C02DUDA,E$" + saved;
    ASSERT_TRUE(Manager().Load());
    EXPECT_EQ(Game().ReplaySteps, "C02DUDA,E");
}

TEST_F(LoadTest, ACardIsFoundByItsUniqueNameWhateverNameItBears) {
    StartMatch();
    const std::string saved = State();
    // Swap two cards' current names, as shuffles do: the records still find their own cards.
    std::vector<CardAI*> cards = AllCards();
    CardAI& a = *cards[0];
    CardAI& b = *cards[1];
    const std::string nameA = a.Object().Name(), nameB = b.Object().Name();
    ASSERT_NE(a.CardName, b.CardName);
    // Two records now bear nameB and none bears nameA, while UniqueCardName still tells them
    // apart. A lookup by the current name would restore b twice and leave a out. The ";" and "|"
    // around the name tie the replacement to a whole entry at the start of a record.
    Manager().IssueSlot = test::Replaced(saved, ";Name:" + nameA + "|", ";Name:" + nameB + "|");
    ASSERT_TRUE(Manager().Load());
    EXPECT_EQ(a.Object().Name(), nameA) << "the card took its record's ShuffledName";
    EXPECT_EQ(b.Object().Name(), nameB);
    EXPECT_EQ(CompareSavedStates(saved, State()), "");
}

TEST_F(LoadTest, ACardRecordOfNoCardIsLoggedAndTheRestIsRestored) {
    StartMatch();
    const std::string saved = State();
    // Placed after the text was taken, so the bridge is back at "sleep" afterwards only if the
    // load went through in spite of the unknown card.
    Bridge("PELUDUDA").ShowStick("white", true);
    Manager().IssueSlot = saved + "Name:99PELU|UniqueCardName:Card99|CardName:PELU;";
    ASSERT_TRUE(Manager().Load());
    EXPECT_TRUE(Logged("Load game - error finding object with name Card99"));
    EXPECT_EQ(Bridge("PELUDUDA").State, "sleep");
}

// One way to spoil a saved text: "from" is replaced by "to". For the damage to happen, "from" must
// occur just as State() writes it right after the start of a match. The name becomes part of the
// test's name, so it may hold letters and digits but no spaces.
struct DamageCase {
    const char* name;
    std::string from, to;
};

class DamagedLoadTest : public LoadTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedLoadTest, IsLoggedAndLeavesTheGameAsItWas) {
    StartMatch();
    const std::string saved = State();
    const std::string damaged = test::Replaced(saved, GetParam().from, GetParam().to);
    // The game moves on from the saved state, then the damaged text is loaded over it.
    Bridge("PELUDUDA").ShowStick("white", true);
    Game().ReadStateFromTable();
    Game().ReplaySteps = "C01PELU";
    const std::string before = State();
    Manager().IssueSlot = damaged;
    EXPECT_FALSE(Manager().Load());
    EXPECT_TRUE(Logged("Loading of game did not complete succesfully: ")) << GetParam().name;
    // The white stick is not in the damaged text. A load that applied some records before it
    // failed would have put the bridge back to sleep, and that would show here.
    EXPECT_EQ(CompareSavedStates(before, State()), "");
    EXPECT_EQ(Game().ReplaySteps, "C01PELU");
    // And the game plays on: white may still move.
    RunUntilIdle();
    EXPECT_FALSE(Game().Paused);
    EXPECT_EQ(Game().CurrentPlayer, Game().Me);
}

// Some texts cannot be read at all, such as "zero" for a number or a vector of two parts. Others
// read well but mean nothing here, such as round 7 or the player 3Green. MissingRequiredKey keeps
// its entry well formed and renames the key. IslandCutShort puts in a ";", which ends the island's
// record right after its name.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedLoadTest,
    ::testing::Values(DamageCase{"EntryWithoutColon", "|CardsLeft:", "|CardsLeft"},
                      DamageCase{"NameOfNoObject", "Name:Deck|", "Name:Dock|"},
                      DamageCase{"NoNumber", "|NrBridgesWhite:0|", "|NrBridgesWhite:zero|"},
                      DamageCase{"TwoPartVector", "|Position:(0,0,0)|", "|Position:(0,0)|"},
                      DamageCase{"MissingRequiredKey", "|NrTotalBridges:", "|Total:"},
                      DamageCase{"NoSuchPlayer", "CurrentPlayer:1White", "CurrentPlayer:3Green"},
                      DamageCase{"UnknownMode", "Mode:SinglePlayer", "Mode:Solo"},
                      DamageCase{"RoundOutOfRange", "CurrentRound:1", "CurrentRound:7"},
                      DamageCase{"CardInNoHolder", "|Parent:OpenCards|", "|Parent:Main Camera|"},
                      DamageCase{"CardOfAnotherIsland", "|CardName:PELU|", "|CardName:ZOKI|"},
                      DamageCase{"BadRandomPosition", "|RandomState:", "|RandomState:xyz"},
                      DamageCase{"BridgeOfNoOccupant", "|State:sleep|Island1",
                                 "|State:green|Island1"},
                      DamageCase{"IslandCutShort", "Name:PELU|Position", "Name:PELU;X:|Position"}),
    [](const ::testing::TestParamInfo<DamageCase>& p) { return std::string(p.param.name); });

TEST_F(LoadTest, ATextWithoutTheMatchsRandomPositionStillLoads) {
    StartMatch();
    const std::string saved = State();
    const size_t at = saved.find("|RandomState:");
    ASSERT_NE(at, std::string::npos);
    // Cuts from the key up to the next ";" and keeps that ";", so the record still ends properly.
    // A missing entry is accepted, while an unreadable one is refused, as BadRandomPosition shows.
    const std::string older = saved.substr(0, at) + saved.substr(saved.find(';', at));
    Manager().IssueSlot = older;
    EXPECT_TRUE(Manager().Load());
}

TEST_F(LoadTest, ASavedMatchContinuesTheMatchsRandomNumbers) {
    StartMatch();
    const std::string saved = State();
    // Drawn after the text was taken, so this is the first number that follows the saved position.
    // The fresh game can match it only by taking over that position.
    const uint64_t next = Game().MatchRandom().Next();
    auto fresh = test::FreshGame(12345);
    fresh->Game().GameStateManager->IssueSlot = saved;
    ASSERT_TRUE(fresh->Game().GameStateManager->Load());
    EXPECT_EQ(fresh->Game().MatchRandom().Next(), next);
}

// The stars are the player's, as stored: a match loaded from a text that carries fewer (an old
// save, a hand-edited one) and then won records its win on the stored stars, not on the text's.
TEST_F(LoadTest, ALoadedMatchNeverLowersTheStoredStars) {
    StartMatch();
    const std::string saved = State();
    // Makes sure that the text really carries less than the stars stored next; otherwise the test
    // would prove nothing.
    ASSERT_NE(saved.find("Score:0,0,0,0,0,0,0,0,0,0,0,0"), std::string::npos);
    Settings& settings = game.GetSettings();
    settings.SetString("CampaignScore", "3,3,3,3,3,0,0,0,0,0,0,0");
    Manager().IssueSlot = saved;
    ASSERT_TRUE(Manager().Load());
    Manager().IssueSlot.clear();
    Game().ComputerControlsBlack = false;
    Game().CurrentRound = 3;
    ResultsAI& results = *Game().ResultsController;
    // The win is made by hand: round 3 goes to white with a score of 2, and the totals are brought
    // up to date before the end dialog is shown.
    results.Result(3)->Outcome = "WhiteWon";
    results.Result(3)->ScorePlayerWhite = 2;
    results.UpdateTotalScore();
    Object("DialogEndGame").GetComponent<DialogEndGameAI>()->Show();
    // Had the win been recorded on the text's twelve zeros, the five threes could not all have
    // survived. The stored string comes out unchanged.
    EXPECT_EQ(settings.GetString("CampaignScore"), "3,3,3,3,3,0,0,0,0,0,0,0");
}

}  // namespace
}  // namespace pelumo
