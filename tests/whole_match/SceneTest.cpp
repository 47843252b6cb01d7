// The shipped scene: every object the game finds by name or tag exists, with its parts.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {
namespace {

using SceneTest = test::GameFixture;

// Looks names up one at a time with EXPECT, so a single run lists all the missing objects instead
// of stopping at the first.
TEST_F(SceneTest, HoldsEveryObjectTheGameFindsByName) {
    for (const char* name : {"Players",           "Deck",
                             "OpenCards",         "Discarded",
                             "Islands",           "Rules",
                             "Results",           "Result1",
                             "Result2",           "Result3",
                             "DialogMessage",     "DialogScore",
                             "DialogEndGame",     "DialogTitle",
                             "DialogDebugInfo",   "UI Root (2D)",
                             "HistoryText",       "Achievements",
                             "DialogGamesList",   "GameHub",
                             "DialogGameOptions", "DialogAbout",
                             "DialogTutorial",    "Effects",
                             "Bridges",           "ButtonEndTurn",
                             "ButtonMenu",        "RoundNumber",
                             "CardsLeft",         "PlayerwhitePoints",
                             "PlayerblackPoints", "PlayerwhiteName",
                             "PlayerblackName",   "PSpriteBlack",
                             "PTextureBlack",     "PTextureWhite",
                             "DialogCampaign",    "Characters",
                             "HighlightDiscard",  "LabelMessage",
                             "Main Camera"}) {
        // The failure text shows only the expression, so the trace is what tells which name was
        // not found.
        SCOPED_TRACE(name);
        EXPECT_NE(GetEngine().GetScene().Find(name), nullptr);
    }
}

TEST_F(SceneTest, EveryIslandBridgeAndCardCarriesItsTaggedParts) {
    Scene& scene = GetEngine().GetScene();
    auto islands = scene.FindAllWithTag("Island");
    // The exact count comes first because a loop over an empty list would pass without checking
    // anything.
    ASSERT_EQ(islands.size(), 12u);
    for (GameObject* island : islands) {
        SCOPED_TRACE(island->Name());
        EXPECT_NE(island->FindChild("StoneWhite"), nullptr);
        EXPECT_NE(island->FindChild("StoneBlack"), nullptr);
        // The name is kept both on the object and in its IslandAI, and the two must agree.
        EXPECT_EQ(island->GetComponent<IslandAI>()->Name, island->Name());
    }
    auto bridges = scene.FindAllWithTag("Bridge");
    // A lower bound, not an exact count: more bridges are accepted, and the loop below cannot pass
    // by being empty.
    EXPECT_GE(bridges.size(), 18u);
    for (GameObject* bridge : bridges) {
        SCOPED_TRACE(bridge->Name());
        auto* b = bridge->GetComponent<BridgeAI>();
        // The order of the two islands matters: with Island1 "PELU" and Island2 "ZOKI" the object
        // must be called "PELUZOKI", not "ZOKIPELU".
        EXPECT_EQ(bridge->Name(), b->Island1 + b->Island2);
        EXPECT_EQ(bridge->Parent(), scene.Find("Bridges"));
        // ASSERT, because the next line dereferences the highlight; a bridge without one ends the
        // whole test, cards included.
        ASSERT_NE(b->GetHighlight(), nullptr);
        GameObject* highlight = &b->GetHighlight()->Object();
        EXPECT_EQ(highlight->Parent(), bridge);
        // Finding the highlight by its own name must lead back to the same object. If two
        // highlights shared a name, the lookup could return only one of them and the other bridge
        // would fail here.
        EXPECT_EQ(GetEngine().GetScene().Find(highlight->Name()), highlight);
        EXPECT_EQ(highlight->Tag(), "Highlight");
        EXPECT_NE(highlight->FindChild("HIGHLIGHTyellow"), nullptr);
        EXPECT_NE(highlight->FindChild("HIGHLIGHTred"), nullptr);
        EXPECT_NE(bridge->FindChild("StickWhite"), nullptr);
        EXPECT_NE(bridge->FindChild("StickBlack"), nullptr);
    }
    auto cards = scene.FindAllWithTag("Card");
    ASSERT_EQ(cards.size(), 24u);
    for (GameObject* card : cards) {
        SCOPED_TRACE(card->Name());
        // Both faces are found by child name and then checked for a tag of the same text, so
        // renaming or retagging either one alone fails.
        EXPECT_EQ(card->FindChild("Front")->Tag(), "Front");
        EXPECT_EQ(card->FindChild("Back")->Tag(), "Back");
        EXPECT_NE(card->FindChild("Mask"), nullptr);
    }
}

TEST_F(SceneTest, StartsWithTwoPlayersAndNoMatch) {
    EXPECT_EQ(Game().Mode, GameMode::None);
    EXPECT_EQ(Object("Players").ChildCount(), 2);
    // The order of the children is fixed too: white is child 0 and black is child 1.
    EXPECT_EQ(Object("Players").Child(0)->Name(), "1White");
    EXPECT_EQ(Object("Players").Child(1)->Name(), "2Black");
    // The sides are opposite signs of one number, so swapping the players' values fails both
    // lines.
    EXPECT_EQ(Player("white").Side, 1);
    EXPECT_EQ(Player("black").Side, -1);
    // The round counter already stands at 1 before any match has begun.
    EXPECT_EQ(Game().CurrentRound, 1);
}

}  // namespace
}  // namespace pelumo
