// Start-up's loader: the main scene built from content with its progress in the log, and a scene
// name it does not know refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/LoaderAI.h"
#include "frontend/headless/HeadlessEngine.h"
#include "frontend/headless/LogRecorder.h"
#include "match/GameAI.h"

namespace pelumo {
namespace {

TEST(Loader, BuildsTheMainSceneAndLogsItsProgressFromStartToEnd) {
    HeadlessEngine h;
    LogRecorder log(true);
    std::string error;
    ASSERT_TRUE(LoaderAI().Load(h.engine, PELUMO_SOURCE_CONTENT_DIR, error)) << error;
    EXPECT_NE(h.engine.GetScene().FindObjectOfType<GameAI>(), nullptr);
    std::vector<std::string> lines = log.Messages("Developer");
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.front(), "Loading...");
    EXPECT_EQ(lines.back(), "Loading complete");
    // The shares in between rise to the whole.
    double last = 0;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        ASSERT_EQ(lines[i].rfind("%: ", 0), 0u) << lines[i];
        double share = std::stod(lines[i].substr(3));
        EXPECT_GT(share, last);
        last = share;
    }
    EXPECT_DOUBLE_EQ(last, 1.0);
}

TEST(Loader, RefusesASceneItDoesNotKnow) {
    HeadlessEngine h;
    std::string error;
    EXPECT_FALSE(
        LoaderAI().LoadLevelWithProgress("Elsewhere", h.engine, PELUMO_SOURCE_CONTENT_DIR, error));
    EXPECT_NE(error.find("Elsewhere"), std::string::npos);
    EXPECT_EQ(h.engine.GetScene().Size(), 0u);
}

}  // namespace
}  // namespace pelumo
