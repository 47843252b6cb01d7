// The text cache: texts drawn again are reused, and once the kept textures pass their budget the
// ones not drawn for a while are let go while those in use stay; one font per weight serves every
// size and outline as if each had its own.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "SdlTestTable.h"

namespace pelumo {
namespace {

TEST(TextCacheTest, PastItsBudgetTheTextsNotDrawnForAWhileAreLetGo) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    TextCache texts(t.window->Renderer(), RendererPaths{}.regularFont, RendererPaths{}.boldFont);
    ASSERT_NE(texts.Font(40, false), nullptr) << "the test needs the game's font";
    uint64_t frame = 1;
    texts.EndFrame(frame);
    ASSERT_NE(texts.Get("Still on the screen", 40, false), nullptr);
    // Long lines in a big font: a few dozen pass the budget of the kept textures.
    for (int i = 0; texts.TextureBytes() < 4'000'000 && i < 400; ++i)
        texts.Get("Paragraph " + std::to_string(i) + " of a page that was read once", 60, false);
    const uint64_t made = texts.TexturesMade();
    ASSERT_GE(texts.TextureBytes(), 4'000'000u);

    for (; frame < 200; ++frame) {
        texts.Get("Still on the screen", 40, false);
        texts.EndFrame(frame);
    }
    EXPECT_LT(texts.TextureBytes(), 1'000'000u);
    texts.Get("Still on the screen", 40, false);
    EXPECT_EQ(texts.TexturesMade(), made) << "the text in use was kept";
    texts.Get("Paragraph 0 of a page that was read once", 60, false);
    EXPECT_EQ(texts.TexturesMade(), made + 1) << "a text let go is made again when drawn";
}

// Returns whether two surfaces hold the same pixels.
bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return false;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(rowA, rowB, static_cast<size_t>(a->w) * a->format->BytesPerPixel) != 0)
            return false;
    }
    return true;
}

TEST(TextCacheTest, ATextAfterOtherSizesAndOutlinesIsTheSameAsOneWrittenFirst) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    struct Text {
        int pixels;
        bool bold;
        int outline;
    };
    const Text texts[] = {{30, true, 0}, {84, true, 6}, {16, false, 0}, {24, true, 1}};
    for (const Text& want : texts) {
        TextCache fresh(t.window->Renderer(), RendererPaths{}.regularFont,
                        RendererPaths{}.boldFont);
        SDL_Surface* first =
            fresh.RenderSurface("Round over", want.pixels, want.bold, want.outline);
        const auto measured = fresh.Measure("Round over", want.pixels, want.bold);

        TextCache used(t.window->Renderer(), RendererPaths{}.regularFont, RendererPaths{}.boldFont);
        for (const Text& other : texts) {
            SDL_FreeSurface(used.RenderSurface("Islands", other.pixels, other.bold, other.outline));
            used.Measure("Points", other.pixels + 3, other.bold);
        }
        SDL_Surface* later = used.RenderSurface("Round over", want.pixels, want.bold, want.outline);
        EXPECT_TRUE(SamePixels(first, later)) << want.pixels << " pixels, outline " << want.outline;
        EXPECT_EQ(used.Measure("Round over", want.pixels, want.bold), measured);
        SDL_FreeSurface(first);
        SDL_FreeSurface(later);
    }
}

}  // namespace
}  // namespace pelumo
