// The whole frame kept in one picture while only a tip's flash and the ambient life change: each
// frame drawn over that picture shows exactly what a whole frame of the same moment shows.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SdlTestTable.h"
#include "match/GameAI.h"
#include "platform/Visuals.h"

namespace pelumo {
namespace {

// The window's pixels as the last frame drew them, row by row.
struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

Screen ReadScreen(SDL_Renderer* renderer, const SdlWindow& window) {
    Screen screen;
    SDL_GetRendererOutputSize(renderer, &screen.width, &screen.height);
    screen.pixels.resize(static_cast<size_t>(screen.width) * screen.height);
    SDL_RenderSetLogicalSize(renderer, 0, 0);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, screen.pixels.data(),
                         screen.width * 4);
    SDL_RenderSetLogicalSize(renderer, window.Logical().width, window.Logical().height);
    return screen;
}

// How many pixels differ, and where the first one is.
std::string Difference(const Screen& a, const Screen& b) {
    if (a.width != b.width || a.height != b.height)
        return "sizes differ";
    size_t count = 0, first = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        if (a.pixels[i] != b.pixels[i] && count++ == 0)
            first = i;
    }
    if (count == 0)
        return "";
    return std::to_string(count) + " pixels differ, the first at " +
           std::to_string(first % a.width) + ", " + std::to_string(first / a.width);
}

bool AnyFlashing(Scene& scene) {
    for (auto* outline : scene.FindObjectsOfType<OutlineHighlighter>()) {
        if (outline->Object().ActiveInHierarchy() && outline->IsOn() && outline->IsFlashing())
            return true;
    }
    return false;
}

TEST(StillFrameTest, EachStepOfATipsFlashOverTheStillPictureShowsWhatAWholeFrameShows) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    std::string error;
    GameAI* game = t.StartFirstCampaignMatch(error);
    ASSERT_NE(game, nullptr) << error;
    // The first match's first tip flashes the hand; its text is written out meanwhile.
    Engine& engine = *t.engine;
    engine.RunUntil(engine.Time() + 15);
    ASSERT_TRUE(AnyFlashing(engine.GetScene())) << "no tip flashes anything";
    for (int frame = 0; frame < 4; ++frame)
        t.Step();
    // Each turn: a step drawn over a new still picture, the next step over the same picture, and
    // that step drawn whole again for comparison.
    auto nextStep = [&engine](int step) {
        const double next = engine.NextLookPulse();
        ASSERT_GT(next, engine.Time()) << "step " << step;
        engine.Frame(next - engine.Time());
    };
    for (int step = 0; step < 6; ++step) {
        nextStep(step);
        t.renderer->Draw(engine, 2.0);
        EXPECT_TRUE(t.renderer->DrewOverStillFrame()) << "step " << step;
        nextStep(step);
        t.renderer->Draw(engine, 2.0);
        EXPECT_TRUE(t.renderer->DrewOverStillFrame()) << "step " << step;
        EXPECT_LT(t.renderer->TableItemsDrawnAfresh(), 12u)
            << "only the flashing hand and the like";
        const Screen kept = ReadScreen(t.window->Renderer(), *t.window);
        t.renderer->Draw(engine, 0);
        EXPECT_FALSE(t.renderer->DrewOverStillFrame()) << "step " << step;
        EXPECT_EQ(Difference(kept, ReadScreen(t.window->Renderer(), *t.window)), "")
            << "step " << step;
    }
}
}  // namespace
}  // namespace pelumo
