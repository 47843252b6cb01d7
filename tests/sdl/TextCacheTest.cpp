// The text cache: texts drawn again are reused, and once the kept textures pass their budget the
// ones not drawn for a while are let go while those in use stay.
#include <SDL.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace pelumo
