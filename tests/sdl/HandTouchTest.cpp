// The player finds the hand where it is drawn: at every window size, a mouse press on the place
// of the screen where the first card of the player's hand shows selects that card, and takes
// nothing from the open cards or the draw pile.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SdlTestTable.h"
#include "cards/CardAI.h"
#include "cards/CardView.h"
#include "cards/DeckAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Camera.h"
#include "platform/Presentation.h"

namespace pelumo {
namespace {

struct WindowSize {
    int width, height;
};

void PrintTo(const WindowSize& size, std::ostream* out) {
    *out << size.width << "x" << size.height;
}

std::string SizeName(const ::testing::TestParamInfo<WindowSize>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Reads every output pixel of the frame drawn last.
std::vector<Uint32> ReadFrame(SDL_Renderer* renderer) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    std::vector<Uint32> pixels(static_cast<size_t>(w) * static_cast<size_t>(h));
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    SDL_RenderSetLogicalSize(renderer, logicalW, logicalH);
    return pixels;
}

// Returns the window point of a logical screen point.
SDL_Point WindowPointOf(SDL_Renderer* renderer, Vec2 logical) {
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer, &logicalW, &logicalH);
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(renderer, logical.x, logical.y, &x, &y);
    return {x, y};
}

// Where a card of the hand shows on the screen, by its centre.
Vec2 ShownCentre(Engine& engine, const CardAI& card) {
    Vec3 centre = TransformPoint(ShownToWorld(card.Object()), {0, 0, 0});
    Vec3 s = engine.MainCamera()->WorldToScreen(centre);
    return {s.x, s.y};
}

class HandTouchTest : public ::testing::TestWithParam<WindowSize> {};

TEST_P(HandTouchTest, APressWhereTheFirstHandCardIsDrawnSelectsIt) {
    SdlTestTable table(GetParam().width, GetParam().height);
    ASSERT_TRUE(table.Ok());
    Engine& engine = *table.engine;
    std::string error;
    GameAI* game = table.StartFirstCampaignMatch(error);
    ASSERT_NE(game, nullptr) << error;
    // Let the cards glide into their places.
    for (int i = 0; i < 90; ++i)
        table.Step();
    ASSERT_FALSE(game->Paused);
    PlayerAI& white = *game->CurrentPlayer;
    ASSERT_EQ(white.Color, "white");
    std::vector<CardAI*> hand = white.Cards();
    ASSERT_EQ(hand.size(), 3u);

    // The first card of the hand is the one shown furthest to the left.
    CardAI* first = hand.front();
    for (CardAI* card : hand) {
        if (ShownCentre(engine, *card).x < ShownCentre(engine, *first).x)
            first = card;
    }
    const Vec2 centre = ShownCentre(engine, *first);
    EXPECT_GT(centre.y, engine.ScreenHeight() * 0.6f) << "the hand is drawn near the bottom";

    // Find a point that the card paints: the frame changes there when the card is taken away.
    const std::vector<Uint32> with = ReadFrame(table.window->Renderer());
    first->Object().SetActive(false);
    table.Step(0);
    const std::vector<Uint32> without = ReadFrame(table.window->Renderer());
    first->Object().SetActive(true);
    table.Step(0);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(table.window->Renderer(), &outW, &outH);
    std::optional<SDL_Point> drawn;
    for (float dy : {0.0f, -10.0f, 10.0f, -25.0f}) {
        for (float dx : {0.0f, -15.0f, 15.0f}) {
            SDL_Point p = WindowPointOf(table.window->Renderer(), {centre.x + dx, centre.y + dy});
            if (p.x < 0 || p.y < 0 || p.x >= outW || p.y >= outH)
                continue;
            size_t i =
                static_cast<size_t>(p.y) * static_cast<size_t>(outW) + static_cast<size_t>(p.x);
            if (with[i] != without[i]) {
                drawn = p;
                break;
            }
        }
        if (drawn)
            break;
    }
    ASSERT_TRUE(drawn.has_value()) << "no pixel of the first card was found near its centre";

    const int openCards = game->OpenCards->NrOpenCards();
    const int deckCards = game->Deck->NrOfCards();
    PushMousePress(table.window->Window(), drawn->x, drawn->y);
    table.Step();
    EXPECT_TRUE(first->Selected);
    EXPECT_EQ(white.NrSelectedCards, 1);
    EXPECT_EQ(white.NrOfCards(), 3);
    EXPECT_EQ(game->OpenCards->NrOpenCards(), openCards);
    EXPECT_EQ(game->Deck->NrOfCards(), deckCards);
    EXPECT_EQ(game->CurrentPlayer, &white) << "the press ended the turn";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, HandTouchTest,
                         ::testing::Values(WindowSize{1136, 640}, WindowSize{800, 600},
                                           WindowSize{1920, 1080}, WindowSize{720, 1280}),
                         SizeName);

}  // namespace
}  // namespace pelumo
