// Checks which log lines reach the sink and how the default sink writes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"

namespace pelumo {
namespace {

// The fixture puts in a sink that keeps a copy of each line, and the tests log through the static
// calls and compare level, tag and message. The sink and the developer switch belong to the whole
// process, so each test sets both at its start and puts them back at its end.
struct Line {
    std::string level;
    std::string tag;
    std::string message;
};

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetSink(
            [this](std::string_view level, std::string_view tag, std::string_view message) {
                // The views may point at text that ends with the call, so the line is copied into
                // strings.
                lines.push_back({std::string(level), std::string(tag), std::string(message)});
            });
        Log::EnableDeveloper(false);
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        Log::SetSink({});
        Log::EnableDeveloper(false);
    }

    std::vector<Line> lines;
};

TEST_F(LogTest, DeveloperLinesAreDroppedUntilEnabled) {
    EXPECT_FALSE(Log::DeveloperEnabled());
    Log::Developer("RulesAI", "hidden");
    EXPECT_TRUE(lines.empty());

    Log::EnableDeveloper(true);
    EXPECT_TRUE(Log::DeveloperEnabled());
    Log::Developer("RulesAI", "shown");
    Log::Developer("", "general");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, "Developer");
    EXPECT_EQ(lines[0].tag, "RulesAI");
    EXPECT_EQ(lines[0].message, "shown");
    // A line logged with an empty tag reaches the sink under the tag All.
    EXPECT_EQ(lines[1].tag, "All");

    Log::EnableDeveloper(false);
    Log::Developer("RulesAI", "hidden again");
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(LogTest, InfoAndWarnAreWrittenEvenWithDeveloperLinesOff) {
    Log::Info("starting");
    Log::Warn("damaged save");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, "Info");
    EXPECT_EQ(lines[0].message, "starting");
    EXPECT_EQ(lines[1].level, "Warn");
    EXPECT_EQ(lines[1].message, "damaged save");
}

TEST_F(LogTest, EmptySinkRestoresTheStandardErrorWriter) {
    Log::SetSink({});
    Log::EnableDeveloper(true);
    ::testing::internal::CaptureStderr();
    Log::Warn("bad value");
    Log::Developer("GameAI", "turn 3");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("[Warn] bad value\n"), std::string::npos) << written;
    EXPECT_NE(written.find("[Developer] GameAI: turn 3\n"), std::string::npos) << written;
    // The empty sink replaced the recording one, so nothing may be added here.
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, SinkMayLogWithoutDeadlock) {
    int depth = 0;
    Log::SetSink([&](std::string_view, std::string_view, std::string_view message) {
        lines.push_back({"", "", std::string(message)});
        // Only the first call logs again; without the count the sink would call itself for ever.
        // \"outer\" becomes the first line, and the inner call adds the second while the outer one
        // is still running.
        if (depth++ == 0) {
            Log::Info("from inside the sink");
        }
    });
    Log::Warn("outer");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].message, "from inside the sink");
}

}  // namespace
}  // namespace pelumo
