// The real game in an SDL window on the dummy driver: a mouse click on a card of the hand
// selects it, and a click on the bridge it lights occupies that bridge.
#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "SdlTestTable.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/Camera.h"
#include "platform/Presentation.h"

namespace pelumo {
namespace {

// Returns a window point where the ray through it hits `object` (its collider's extent is
// searched, as a finger finds the uncovered part of a card), or none.
std::optional<SDL_Point> VisiblePointOf(Engine& engine, GameObject& object) {
    Camera* camera = engine.MainCamera();
    auto* box = object.GetComponent<BoxCollider>();
    if (!camera || !box)
        return std::nullopt;
    Mat4 toWorld = ShownToWorld(object);
    for (float u : {0.0f, -0.3f, 0.3f}) {
        for (float v : {0.0f, -0.3f, 0.3f, -0.4f, 0.4f}) {
            Vec3 local{box->center.x + u * box->size.x, box->center.y,
                       box->center.z + v * box->size.z};
            Vec3 p = camera->WorldToScreen(TransformPoint(toWorld, local));
            if (Raycast(engine.GetScene(), camera->ScreenPointToRay({p.x, p.y}), 100).object ==
                &object) {
                return SDL_Point{static_cast<int>(p.x), static_cast<int>(p.y)};
            }
        }
    }
    return std::nullopt;
}

TEST(GameClick, ClickingACardSelectsItAndClickingItsLitBridgeOccupiesIt) {
    SdlTestTable table;  // a window of the logical size: window points are logical points
    ASSERT_TRUE(table.Ok());
    Engine& engine = *table.engine;
    std::string error;
    GameAI* game = table.StartFirstCampaignMatch(error);
    ASSERT_NE(game, nullptr) << error;
    PlayerAI& white = *game->CurrentPlayer;
    ASSERT_EQ(white.Color, "white");

    CardAI* playable = nullptr;
    for (CardAI* card : white.Cards()) {
        if (!game->Rules->GetBridgesForCard(card->CardName).empty())
            playable = card;
    }
    ASSERT_NE(playable, nullptr);
    auto cardPoint = VisiblePointOf(engine, *playable->Object().FindChild("Front"));
    ASSERT_TRUE(cardPoint.has_value());
    PushMousePress(table.window->Window(), cardPoint.value().x, cardPoint.value().y);
    table.Step();
    EXPECT_TRUE(playable->Selected);
    for (int i = 0; i < 60; ++i)
        table.Step();  // the card slides out of the hand

    BridgeAI* lit = nullptr;
    for (BridgeAI* bridge : game->BridgesController->Bridges()) {
        if (bridge->GetHighlight()->State == "occupy")
            lit = bridge;
    }
    ASSERT_NE(lit, nullptr);
    auto bridgePoint = VisiblePointOf(engine, lit->GetHighlight()->Object());
    ASSERT_TRUE(bridgePoint.has_value());
    PushMousePress(table.window->Window(), bridgePoint.value().x, bridgePoint.value().y);
    table.Step();
    EXPECT_EQ(lit->State, "white");
    EXPECT_FALSE(playable->Selected);
    EXPECT_EQ(playable->CardStatus, "Discarded");
}

}  // namespace
}  // namespace pelumo
