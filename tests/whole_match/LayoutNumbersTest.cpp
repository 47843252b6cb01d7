// A number in a shipped layout changed to one that is no number, not finite or out of range:
// the scene is refused with one message that names the file, the line and the setting.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "CaseNames.h"
#include "content/SceneBuilder.h"
#include "frontend/headless/HeadlessGame.h"
#include "platform/Csv.h"

namespace pelumo {
namespace {

// One row of the table at the end: a text swap in one layout file and the wording the refusal must
// contain. The test loads the shipped content, swaps the text in that file, parses it again in
// place of the shipped layout and expects the build to fail.
struct NumberCase {
    const char* name;
    const char* file;
    // The setting as shipped, and what it becomes.
    const char* shipped;
    const char* damaged;
    const char* problem;
};

class DamagedLayoutNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DamagedLayoutNumber, IsRefusedNamingTheFileTheLineAndTheSetting) {
    const NumberCase& c = GetParam();
    SceneContent content;
    std::string error;
    ASSERT_TRUE(LoadSceneContent(PELUMO_SOURCE_CONTENT_DIR, content, error)) << error;
    for (SceneContent::Layout& layout : content.layouts) {
        if (layout.path.find(c.file) == std::string::npos)
            continue;
        std::string text;
        ASSERT_TRUE(ReadTextFile(layout.path, text));
        // Finds only the first occurrence, so a setting that appears several times is damaged in
        // one place and the others stay as shipped.
        const size_t at = text.find(c.shipped);
        ASSERT_NE(at, std::string::npos) << c.shipped << " is not in " << layout.path;
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        text.replace(at, std::string(c.shipped).size(), c.damaged);
        // Parsing must still succeed, because these values are refused by the build and not by the
        // parser.
        ASSERT_TRUE(ParseLayout(text, layout.path, layout.roots, error)) << error;

        HeadlessGame game;
        EXPECT_FALSE(game.Build(content, error));
        // The damaged text must follow straight after the path and line, as in "path:7:
        // fieldOfView=0".
        EXPECT_NE(error.find(layout.path + ":" + std::to_string(line) + ": " + c.damaged),
                  std::string::npos)
            << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        // Leaves after the first matching layout; reaching the end of the loop means that none
        // matched.
        return;
    }
    FAIL() << "no layout " << c.file;
}

// The expected wording depends on the kind of setting: nan in a single number is "not a number",
// while inf inside a position gives "expected x,y,z".
INSTANTIATE_TEST_SUITE_P(
    Settings, DamagedLayoutNumber,
    ::testing::Values(
        NumberCase{"FieldOfViewZero", "table.layout", "fieldOfView=32", "fieldOfView=0",
                   "out of range"},
        NumberCase{"FieldOfViewNan", "table.layout", "fieldOfView=32", "fieldOfView=nan",
                   "not a number"},
        NumberCase{"PositionInfinite", "table.layout", "pos=0,14,-13", "pos=0,inf,-13",
                   "expected x,y,z"},
        NumberCase{"NegativeSize", "table.layout", "size=44,30", "size=-44,30", "below 0"},
        NumberCase{"TurningBeyondAnyScreen", "table.layout", "speed=0,25,0", "speed=0,1e12,0",
                   "out of range"},
        NumberCase{"FontSizeZero", "interface.layout", "fontSize=24", "fontSize=0", "out of range"},
        NumberCase{"FontSizeOfAFraction", "interface.layout", "fontSize=24", "fontSize=2.5",
                   "not a whole number"},
        NumberCase{"NegativeSpeedOfADialog", "interface.layout", "Speed=0.25", "Speed=-1",
                   "out of range"}),
    test::NamedCase());

}  // namespace
}  // namespace pelumo
