// The saved records of the game's objects: what each writes and how each restores itself,
// members in their holders' order, and the keys that stop a restore.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "StateFixture.h"
#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "cards/CardAI.h"
#include "cards/CardPiles.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "online/GameHubAI.h"
#include "opponent/MasterAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "state/PropertyRecord.h"
#include "state/SavedGroups.h"
#include "state/SavedObject.h"
#include "state/SavedStateComparison.h"
#include "state/SavedStateText.h"

namespace pelumo {
namespace {

// Members tells cards apart by unique name rather than by pointer, because a test may hold the
// same holder of two games side by side, and their objects are different ones.
class ObjectRecordsTest : public test::StateFixture {
  protected:
    // Returns the record that the text holds for an object (a card by its unique name).
    static PropertyRecord RecordIn(const std::string& text, const std::string& key) {
        for (const PropertyRecord& r : ReadSavedState(text).records) {
            const std::string* unique = r.Find("UniqueCardName");
            if ((unique && *unique == key) || (!unique && r.Text("Name") == key))
                return r;
        }
        ADD_FAILURE() << "no record of " << key;
        return {};
    }
    // Returns the names of a container's cards in member order.
    static std::vector<std::string> Members(const GameObject& container) {
        // Children without a CardAI are passed over, so other things that hang under a holder
        // cannot upset a comparison of card orders.
        std::vector<std::string> names;
        for (const GameObject* child : container.Children())
            if (child->GetComponent<CardAI>())
                names.push_back(child->GetComponent<CardAI>()->UniqueCardName);
        return names;
    }
};

TEST_F(ObjectRecordsTest, APlayerIdentifierWithColonsIsSavedWithHashes) {
    StartMatch();
    PlayerAI& black = Player("black");
    // A colon parts key from value in a record, so this identifier written as it stands would be
    // cut at its second field; each ":" goes out as "#" and is turned back on reading.
    black.PlayerID = "g:07:xyz";
    PropertyRecord saved = *black.Serialize();
    EXPECT_EQ(saved.Text("PlayerID"), "g#07#xyz");
    // Emptied first, so that the identifier checked at the end can have come from the record
    // alone.
    black.PlayerID.clear();
    ASSERT_TRUE(black.Deserialize(saved));
    EXPECT_EQ(black.PlayerID, "g:07:xyz");
}

// The habits and knobs are not in the record: a resumed match is played by the character on the
// ladder whose profile the record holds, whichever ladder the options show at the restart.
TEST_F(ObjectRecordsTest, AResumedComputerPlaysOnTheLadderItBeganOn) {
    // Both directions are run, because one alone would also pass if the restore simply used a
    // fixed ladder.
    for (OpponentSet began : {OpponentSet::Graded, OpponentSet::Classic}) {
        SCOPED_TRACE(OpponentSetName(began));
        StoreOpponentSet(GetEngine().GetSettings(), began);
        GameObject* zoki = Game().DialogCampaign->Characters[11];
        // No match is started here: choosing the character is enough to give black its profile,
        // and the state is saved right after it.
        Game().DialogCampaign->Select(zoki, false);
        const CharacterProfile& profile = zoki->GetComponent<CharacterAI>()->ProfileIn(began);
        const std::string saved = State();
        auto fresh = test::FreshGame();
        // The second game's options are set to the opposite ladder before the load. A restore that
        // asked the options instead of the record would then find the same character with the
        // other ladder's profile.
        StoreOpponentSet(fresh->GetSettings(),
                         began == OpponentSet::Graded ? OpponentSet::Classic : OpponentSet::Graded);
        fresh->Game().GameStateManager->IssueSlot = saved;
        ASSERT_TRUE(fresh->Game().GameStateManager->Load());
        const PlayerAI& black = *fresh->Game().PlayerOfColor("black");
        EXPECT_EQ(black.AIProfileActions, profile.actions);
        EXPECT_EQ(black.AIGraded, began == OpponentSet::Graded);
        EXPECT_EQ(black.AIWeightScale, profile.weightScale);
        EXPECT_EQ(black.AIConquerFirst, profile.conquerFirst);
        EXPECT_EQ(black.AINoise, profile.noise);
        EXPECT_EQ(black.AIPatience, profile.patience);
        EXPECT_EQ(black.Rating, profile.rating);
    }
}

TEST_F(ObjectRecordsTest, AResumedMatchAgainstTheMasterIsPlayedByTheMaster) {
    // The score has to be stored before Show, which picks the opponent from it; twelve entries of
    // 3 lead to the master. The assertion after Show guards this step, since the rest of the test
    // means nothing with another opponent.
    GetEngine().GetSettings().SetString("CampaignScore", "3,3,3,3,3,3,3,3,3,3,3,3");
    Game().DialogCampaign->Show();
    ASSERT_EQ(Game().DialogCampaign->CurrentAIOpponent, kMasterProfileNumber);
    StartMatch();
    ASSERT_TRUE(MasterAI::IsMaster(Player("black")));
    const std::string saved = State();
    auto fresh = test::FreshGame();
    fresh->Game().GameStateManager->IssueSlot = saved;
    ASSERT_TRUE(fresh->Game().GameStateManager->Load());
    const PlayerAI& black = *fresh->Game().PlayerOfColor("black");
    EXPECT_TRUE(MasterAI::IsMaster(black));
    // The rating is compared with the profile held by the first game, so that a wrong master
    // profile in the loaded game cannot confirm itself.
    EXPECT_EQ(black.Rating, Game().DialogCampaign->Master->Profile.rating);
    EXPECT_FALSE(black.AIGraded);
    EXPECT_EQ(fresh->Game().DialogCampaign->CurrentAIOpponent, kMasterProfileNumber);
}

TEST_F(ObjectRecordsTest, AHostilePlayerNameBreaksNoRecordAndComesBack) {
    StartMatch();
    // The name holds the separators of the saved text: ";" ends a record, "|" an entry, ":" a key
    // and "$" the move log. With them stand "#", which replaces ":" in player identifiers, and
    // "%", which begins an escape. Written raw, it would end black's record after "Bob" and open a
    // second one named 1White with a Side of 5.
    const std::string hostile = "Bob;Name:1White|Side:5$:#\n%";
    Player("black").ProfileName = hostile;
    Game().MatchID = hostile + "-match";
    const std::string saved = State();
    auto fresh = test::FreshGame();
    fresh->Game().GameStateManager->IssueSlot = saved;
    ASSERT_TRUE(fresh->Game().GameStateManager->Load());
    EXPECT_EQ(fresh->Game().PlayerOfColor("black")->ProfileName, hostile);
    EXPECT_EQ(fresh->Game().MatchID, hostile + "-match");
    // The 5 that follows "Side:" inside the name must stay part of the name; black's own side is
    // -1.
    EXPECT_EQ(fresh->Game().PlayerOfColor("black")->Side, -1);
}

// A name from outside the game may be of any length: its plate shows twenty letters at most,
// the last an ellipsis, and the saved game keeps it whole.
TEST_F(ObjectRecordsTest, AVeryLongNameIsCutOnItsPlateAndKeptWholeInTheSave) {
    StartMatch();
    // The first letter takes two bytes in UTF-8, so the name has 100000 letters in 100001 bytes.
    // The plate keeps that letter, 18 of the M's and the ellipsis, which makes 20 letters; a cut
    // that counted bytes would come out one M short or could split a letter.
    const std::string name = "\xC3\x89" + std::string(99999, 'M');
    PlayerAI& black = Player("black");
    black.ProfileName = name;
    black.ShowName();
    const std::string& plate = Object("PlayerblackName").GetComponent<Label>()->text;
    EXPECT_EQ(plate, "\xC3\x89" + std::string(18, 'M') + "\u2026");
    auto fresh = test::FreshGame();
    fresh->Game().GameStateManager->IssueSlot = State();
    ASSERT_TRUE(fresh->Game().GameStateManager->Load());
    EXPECT_EQ(fresh->Game().PlayerOfColor("black")->ProfileName, name);
    // The restore has to write the plate again from the whole name, with the same cut that
    // ShowName made in the first game.
    EXPECT_EQ(fresh->GetEngine().GetScene().FindComponent<Label>("PlayerblackName")->text, plate);
}

TEST_F(ObjectRecordsTest, ASelectedHandCardIsSavedInTheHandsColumnAndRestoredStandingOut) {
    StartMatch();
    CardAI& card = *CardsOf(Player("white").Object()).front();
    Game().CardTouched(card.Front());
    // The touched card needs time to reach its place; the position is read after this second has
    // run.
    RunFor(1);
    ASSERT_TRUE(card.Selected);
    ASSERT_NEAR(card.Object().GetTransform().Position().x, 5.2f, 1e-4f);
    PropertyRecord saved = *card.Serialize();
    // The record holds the hand's column, 5.8, and not the 5.2 where the selected card stands. The
    // step of 0.6 towards the middle is put back on restoring, from the Selected flag; a record of
    // 5.2 would have it applied twice.
    EXPECT_EQ(saved.Vector("Position").x, 5.8f);
    // Restored, it stands out of the hand again, on a screen of any width.
    for (int width : {1136, 1024}) {
        // The card stands at 5.2 at both widths, so the spread of the wide screen must not be
        // applied to a selected card.
        game.Device().width = width;
        ASSERT_TRUE(card.Deserialize(saved));
        EXPECT_NEAR(card.Object().GetTransform().Position().x, 5.2f, 1e-4f) << width;
        EXPECT_TRUE(card.Selected);
    }
    // A card at rest: on the wide screen the hand spreads by a fifth.
    saved.SetBool("Selected", false);
    game.Device().width = 1136;
    ASSERT_TRUE(card.Deserialize(saved));
    // On the wide screen the saved 5.8 becomes 5.8 * 1.2 = 6.96. At a width of 1024 the same
    // record gives 5.8 again, so one save fits both screens.
    EXPECT_NEAR(card.Object().GetTransform().Position().x, 6.96f, 1e-4f);
    game.Device().width = 1024;
    ASSERT_TRUE(card.Deserialize(saved));
    EXPECT_NEAR(card.Object().GetTransform().Position().x, 5.8f, 1e-4f);
    // The computer's side of the table is the negative one.
    PropertyRecord theirs = *Player("black").Cards().front()->Serialize();
    EXPECT_EQ(theirs.Vector("Position").x, -5.8f);
}

TEST_F(ObjectRecordsTest, ACardRecordWithoutMaskPositionStopsAfterStatusAndPosition) {
    StartMatch();
    CardAI& card = *Game().OpenCards->Card(0);
    PropertyRecord saved = *card.Serialize();
    PropertyRecord cut;
    // Records are copied entry by entry with one key passed over, which keeps the other entries
    // and their order.
    for (const auto& [key, value] : saved.Entries())
        if (key != "MaskPosition")
            cut.SetText(key, value);
    cut.SetText("CardStatus", "Discarded");
    cut.SetVector("Position", {1, 2, 3});
    GameObject* holder = card.Object().Parent();
    // A failed restore is not rolled back. The status and position read before the missing key
    // have already been applied to the card, while the steps after it have not been reached.
    EXPECT_FALSE(card.Deserialize(cut));
    EXPECT_EQ(card.CardStatus, "Discarded");
    EXPECT_EQ(card.Object().GetTransform().Position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(card.Object().Parent(), holder) << "the holder comes after the shade";
}

TEST_F(ObjectRecordsTest, AControllerRecordWithoutOtherPlayerFailsAfterTheCheck) {
    StartMatch();
    // Two missing keys fail at two stages. Without CurrentRound the check of the whole key set
    // refuses the record; OtherPlayer is not covered by that check, so its absence shows up later,
    // while the values are being read, and logs another message.
    PropertyRecord saved = *Game().Serialize();
    PropertyRecord cut;
    for (const auto& [key, value] : saved.Entries())
        if (key != "OtherPlayer")
            cut.SetText(key, value);
    EXPECT_FALSE(Game().Deserialize(cut));
    EXPECT_TRUE(Logged("Error during deserialization of Game object"));
    // This has to be asked before the second restore: Logged searches the lines kept so far, and
    // the next record brings out this very message.
    EXPECT_FALSE(Logged("Could not deserialize the properties of a Game object"));
    PropertyRecord without;
    for (const auto& [key, value] : saved.Entries())
        if (key != "CurrentRound")
            without.SetText(key, value);
    EXPECT_FALSE(Game().Deserialize(without));
    EXPECT_TRUE(Logged("Could not deserialize the properties of a Game object"));
}

TEST_F(ObjectRecordsTest, TheControllerShowsTheRestoredRound) {
    StartMatch();
    PropertyRecord saved = *Game().Serialize();
    saved.SetInt("CurrentRound", 2);
    ASSERT_TRUE(Game().Deserialize(saved));
    EXPECT_EQ(Game().CurrentRound, 2);
    // The label puts a space before a round of one digit.
    EXPECT_EQ(Object("RoundNumber").GetComponent<Label>()->text, " 2");
}

TEST_F(ObjectRecordsTest, AWhiteBridgeComesBackWithItsStickAndNoCounterChanges) {
    StartMatch();
    BridgeAI& bridge = Bridge("PELUDUDA");
    bridge.ShowStick("white", true);
    // The counters are read from the table after the stick is laid, so that the record and the
    // islands agree before anything is saved.
    Game().ReadStateFromTable();
    PropertyRecord saved = *bridge.Serialize();
    EXPECT_EQ(saved.Text("State"), "white");
    EXPECT_EQ(saved.Text("Island1"), "PELU");
    // The stick is taken away again so that the restore has something to put back. The counters
    // and the number of sounds are noted after this step, which means a difference later on can
    // come from Deserialize alone.
    bridge.HideStick(true);
    const int32_t whitePelu = Island("PELU").NrBridgesWhite();
    const int32_t freeDuda = Island("DUDA").NrFreeBridges();
    const size_t sounds = game.Audio().played.size();
    ASSERT_TRUE(bridge.Deserialize(saved));
    EXPECT_EQ(bridge.State, "white");
    EXPECT_TRUE(bridge.StickWhite->ActiveSelf());
    EXPECT_FALSE(bridge.StickBlack->ActiveSelf());
    // Laying a stick in play and restoring one differ here: the restore brings back the look and
    // the state of the bridge, but leaves the islands' counts to others, as counting here too
    // could count a bridge twice.
    EXPECT_EQ(Island("PELU").NrBridgesWhite(), whitePelu);
    EXPECT_EQ(Island("DUDA").NrFreeBridges(), freeDuda);
    EXPECT_EQ(game.Audio().played.size(), sounds) << "a restore makes no sound";
}

TEST_F(ObjectRecordsTest, AnIslandPassesStraightToTheOtherHolderWithOneStone) {
    StartMatch();
    IslandAI& island = Island("KIMO");
    PropertyRecord black = *island.Serialize();
    // The record says black while the white stone lies on the island, with no empty state in
    // between. The restore must therefore clear the other colour's stone itself, or both would
    // show.
    black.SetText("State", "black");
    island.Highlight("white", false);
    ASSERT_TRUE(island.StoneWhite->ActiveSelf());
    ASSERT_TRUE(island.Deserialize(black));
    EXPECT_TRUE(island.StoneBlack->ActiveSelf());
    EXPECT_FALSE(island.StoneWhite->ActiveSelf());
}

TEST_F(ObjectRecordsTest, EveryHoldersMembersComeBackInTheirOrder) {
    StartMatch();
    // Put the hands, the open row and the piles in orders no deal makes.
    for (GameObject* holder : {&Player("white").Object(), &Player("black").Object(),
                               &Game().OpenCards->Object(), &Game().Deck->Object()}) {
        // The members are copied first, because attaching them to their holder again can change
        // the list that is being walked. Taken in reverse, they end up in an order that a restore
        // cannot reach by dealing or sorting.
        std::vector<GameObject*> members(holder->Children());
        std::reverse(members.begin(), members.end());
        for (GameObject* member : members)
            member->SetParent(holder);
    }
    // Four cards go to the discard pile so that this holder has an order to compare as well; two
    // empty lists would agree without proving anything.
    std::vector<CardAI*> deck = Game().Deck->SortedCards();
    for (size_t i = 0; i < 4; ++i)
        MoveCard(*deck[i], Game().Discarded->Object(), "Discarded");
    // The deck is laid out again after losing four cards, before the state is saved.
    Game().Deck->ShowCardsInDeck();
    const std::string saved = State();
    auto fresh = test::FreshGame();
    fresh->Game().GameStateManager->IssueSlot = saved;
    ASSERT_TRUE(fresh->Game().GameStateManager->Load());
    for (const char* holder : {"1White", "2Black", "OpenCards", "Deck", "Discarded"}) {
        GameObject* mine = GetEngine().GetScene().Find(holder);
        GameObject* theirs = fresh->GetEngine().GetScene().Find(holder);
        EXPECT_EQ(Members(*theirs), Members(*mine)) << holder;
    }
    // The loaded game is saved once more and compared with the text it was loaded from; an empty
    // answer means that no difference was found.
    EXPECT_EQ(CompareSavedStates(saved, test::StateOf(*fresh)), "");
}

// Returns the saved-state text as the game writes it with none of the vectors' texts of the last
// save at hand, and leaves those texts as they were.
std::string WrittenAfresh(GameStateManagerAI& manager) {
    bool whole = false;
    std::string text = manager.WriteStateAfresh(whole);
    // The text can serve as a yardstick only when the manager has set this flag.
    EXPECT_TRUE(whole);
    return text;
}

TEST_F(ObjectRecordsTest, ASaveAfterEveryKindOfChangeWritesWhatAFreshSaveWrites) {
    StartMatch();
    CardAI& card = *CardsOf(Player("white").Object()).front();
    Transform& place = card.Object().GetTransform();
    // The changes build on each other and are made in this order on one scene, with a save after
    // each. A kept text that was not renewed at one step therefore shows up at that step, under
    // its name.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"nothing", [] {}},
        {"a card moves on the table",
         [&] {
             place.SetPosition(place.Position() + Vec3{0.25f, 0, 0});
         }},
        {"a card turns by the smallest step",
         [&] {
             // The next float above the present angle may well have the same seven written digits,
             // yet it is another value. The save must come out right whether or not the text
             // changes.
             Vec3 angles = place.LocalEulerAngles();
             angles.y = std::nextafter(angles.y, 1000.0f);
             place.SetLocalEulerAngles(angles);
         }},
        {"a card's angle becomes negative zero",
         [&] {
             // Negative zero compares equal to zero but has other bits, and both are written as
             // "0". Either way of noticing a change has to lead to the same text.
             place.SetLocalEulerAngles({-0.0f, 0, 0});
         }},
        {"a card glides to a new place",
         [&] {
             // The glide takes one second and is saved three times: before it has run, after 0.3
             // seconds and after 1.3 seconds, when it is over.
             GetEngine().Animations().Move(card.Object(), {1.5f, 0.5f, -2}, 1.0);
         }},
        {"the glide goes on", [&] { RunFor(0.3); }},
        {"the glide ends", [&] { RunFor(1.0); }},
        {"a card's shade moves",
         [&] {
             card.Mask->GetTransform().SetLocalPosition({0, -0.03f, 0.001f});
         }},
        {"a card goes to the discard pile",
         [&] { MoveCard(card, Game().Discarded->Object(), "Discarded"); }},
        {"a bridge turns white", [&] { Bridge("PELUDUDA").ShowStick("white", true); }},
        {"the board is turned",
         [&] {
             // Turning the parent moves the bridge on the table without touching the bridge's own
             // transform. Texts kept by looking at an object's own values alone would go stale
             // here.
             GameObject* board = Bridge("PELUDUDA").Object().Parent();
             board->GetTransform().SetLocalEulerAngles({0, 0, 7.5f});
         }},
        {"the board is turned back",
         [&] {
             GameObject* board = Bridge("PELUDUDA").Object().Parent();
             board->GetTransform().SetLocalEulerAngles({});
         }},
    };
    GameStateManagerAI& manager = Manager();
    for (const auto& [change, make] : changes) {
        make();
        // The fresh text is made first and leaves the kept texts alone, so WriteState below still
        // works from those of the step before.
        const std::string fresh = WrittenAfresh(manager);
        bool whole = false;
        EXPECT_EQ(manager.WriteState(whole), fresh) << change;
    }
}

TEST_F(ObjectRecordsTest, InAnOnlineMatchOnlyTheLocalPlayersHandLiesFaceUp) {
    StartMatch();
    Game().Mode = GameMode::MultiPlayer;
    Player("white").PlayerID = "me";
    Player("black").PlayerID = "them";
    // The identifiers have to be in place before DetermineMe, which finds the local player by
    // them; here that is white.
    Game().GameHub->LocalPlayerId = "me";
    Game().DetermineMe();
    CardAI& mine = *Player("white").Cards().front();
    CardAI& theirs = *Player("black").Cards().front();
    PropertyRecord mineSaved = *mine.Serialize(), theirsSaved = *theirs.Serialize();
    // Saved on the other device, where the faces were the other way round.
    mineSaved.SetVector("EulerAngles", {0, 183, 0});
    // Both faces are saved the wrong way round for this device: a z of 180 is face up, yet the
    // local card is given 0 and the other player's 180. Whose card it is must decide, not the
    // saved angle.
    theirsSaved.SetVector("EulerAngles", {0, -183, 180});
    ASSERT_TRUE(mine.Deserialize(mineSaved));
    ASSERT_TRUE(theirs.Deserialize(theirsSaved));
    EXPECT_EQ(mine.Object().GetTransform().LocalEulerAngles().z, 180.0f);
    EXPECT_EQ(theirs.Object().GetTransform().LocalEulerAngles().z, 0.0f);
    // Without a known local player the saved face is turned over.
    Game().Me = nullptr;
    // With nobody known as the local player, the saved 0 becomes 180 and the saved 180 becomes 0.
    // The results equal those above because the saved faces were the reverse of what this device
    // shows.
    ASSERT_TRUE(mine.Deserialize(mineSaved));
    EXPECT_EQ(mine.Object().GetTransform().LocalEulerAngles().z, 180.0f);
    ASSERT_TRUE(theirs.Deserialize(theirsSaved));
    EXPECT_EQ(theirs.Object().GetTransform().LocalEulerAngles().z, 0.0f);
}

TEST_F(ObjectRecordsTest, AResumedComputerKeepsItsCharactersHabitsAndRating) {
    StartMatch();
    PlayerAI& computer = Player("black");
    // The values are copied from the first game before the load, as the yardstick for the resumed
    // computer.
    const int32_t neglect = computer.AINeglect, patience = computer.AIPatience;
    const int32_t rating = computer.Rating;
    const std::string saved = State();
    auto fresh = test::FreshGame();
    // The fresh game's campaign chose another character.
    GameObject* characters = fresh->GetEngine().GetScene().Find("Characters");
    // Another character is chosen before the load, so black in the second game already has other
    // habits that the restore must replace. Without this step, a restore that left the habits
    // alone could pass.
    fresh->Game().DialogCampaign->Select(characters->Child(11), false);
    fresh->Game().GameStateManager->IssueSlot = saved;
    ASSERT_TRUE(fresh->Game().GameStateManager->Load());
    PlayerAI& resumed = *fresh->Game().PlayerOfColor("black");
    EXPECT_EQ(resumed.AIProfileActions, computer.AIProfileActions);
    EXPECT_EQ(resumed.AINeglect, neglect);
    EXPECT_EQ(resumed.AIPatience, patience);
    EXPECT_EQ(resumed.Rating, rating);
}

}  // namespace
}  // namespace pelumo
