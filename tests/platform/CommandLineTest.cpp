// The strict number readers and the table-driven command line that both programs share.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/CommandLine.h"

namespace pelumo {
namespace {

// Checks that the readers give a value only when the whole text is a number inside the bounds, and
// that a table of options stores good arguments and refuses bad ones. Example stands in for a
// program: Line builds the table over its fields, Read fills them and returns an empty string or
// the reason for a refusal, and Usage prints the same table. Results are therefore looked up in
// the Example, not in the CommandLine.
TEST(ReadWholeNumberTest, OnlyPlainDecimalWithinBoundsIsANumber) {
    struct Case {
        const char* text;
        std::optional<uint64_t> seed;
    };
    const std::vector<Case> cases{
        {"0", 0u},
        {"42", 42u},
        {"007", 7u},
        {"18446744073709551615", UINT64_MAX},
        {"18446744073709551616", std::nullopt},  // one past 64 bits
        {"99999999999999999999999", std::nullopt},
        {"-1", std::nullopt},
        {"+1", std::nullopt},
        {"1e5", std::nullopt},
        {"5x", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"0x10", std::nullopt},
        {"", std::nullopt},
    };
    // The quotes in the message make empty text and stray blanks visible in a failure.
    for (const Case& c : cases)
        EXPECT_EQ(ReadWholeNumber<uint64_t>(c.text), c.seed) << "'" << c.text << "'";
}

TEST(ReadWholeNumberTest, BoundsAndSignedTypes) {
    // The upper bound itself is accepted: with 0 to 11, 11 passes and 12 does not.
    EXPECT_EQ(ReadWholeNumber<int>("11", 0, 11), 11);
    EXPECT_EQ(ReadWholeNumber<int>("12", 0, 11), std::nullopt);
    EXPECT_EQ(ReadWholeNumber<int>("-3", -5, 5), -3);
    EXPECT_EQ(ReadWholeNumber<int>("-6", -5, 5), std::nullopt);
    // Without bounds the type's own range applies; this is one past the largest 32-bit int.
    EXPECT_EQ(ReadWholeNumber<int>("2147483648"), std::nullopt);
}

TEST(ReadDecimalNumberTest, FiniteNumbersWithinBoundsOnly) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // An exponent is accepted, but 1e999 is too large for a double, and -1 falls below the lower
    // bound of 0 passed in the loop.
    const std::vector<Case> cases{
        {"2.5", 2.5},           {"3", 3.0},
        {"1e2", 100.0},         {"0", 0.0},
        {"-1", std::nullopt},   {"inf", std::nullopt},
        {"nan", std::nullopt},  {"1e999", std::nullopt},
        {"2.5s", std::nullopt}, {"", std::nullopt},
        {"soon", std::nullopt}, {"+2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDecimalNumber(c.text, 0, 1e9), c.value) << "'" << c.text << "'";
}

// A small program's table: a switch with two spellings, a number, seconds, a free value and a
// rule that ties two options together.
struct Example {
    bool quiet = false;
    int count = 1;
    double at = 0;
    std::string name;

    // The callbacks and bound fields refer to this object, so the Example has to outlive the
    // returned line.
    CommandLine Line() {
        CommandLine line("example", "[options]");
        line.Flag({"--quiet", "-q"}, "say little", [this] { quiet = true; });
        line.Number("--count", "N", "how many", count, 1, 9);
        line.Seconds("--at", "SECONDS", "when\nand again", at);
        // An empty return accepts the value; other text refuses it, and Read's message then names
        // the option as well.
        line.Value("--name", "TEXT", "a name", [this](const std::string& v) -> std::string {
            if (v.empty())
                return "a name is needed";
            name = v;
            return "";
        });
        line.Rule([this]() -> std::string {
            // The rule is judged after the arguments are read, so --at may come before --name. An
            // at of 0 counts as not given.
            return at > 0 && name.empty() ? "'--at' needs '--name'" : "";
        });
        return line;
    }
};

TEST(CommandLineTest, GoodArgumentsAreStored) {
    Example e;
    EXPECT_EQ(e.Line().Read({"-q", "--count", "9", "--at", "2.5", "--name", "x"}), "");
    EXPECT_TRUE(e.quiet);
    EXPECT_EQ(e.count, 9);
    EXPECT_DOUBLE_EQ(e.at, 2.5);
    EXPECT_EQ(e.name, "x");
}

TEST(CommandLineTest, EachRefusalNamesTheArgumentInQuotes) {
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    const std::vector<Case> cases{
        {{"--count", "5x"}, "'5x'"},
        {{"--count", "10"}, "'10'"},
        {{"--count", "0"}, "'0'"},
        {{"--count"}, "'--count'"},
        {{"--at", "inf"}, "'inf'"},
        {{"--name", ""}, "'--name'"},
        {{"--frobnicate"}, "'--frobnicate'"},
        {{"--at", "1"}, "'--at'"},
        {{"count", "3"}, "'count'"},
    };
    for (const Case& c : cases) {
        // A fresh Example keeps values stored by one case from reaching the next.
        Example e;
        std::string error = e.Line().Read(c.args);
        EXPECT_NE(error.find(c.named), std::string::npos) << c.named << " -> " << error;
    }
}

TEST(CommandLineTest, TheUsageListsEveryOptionFromTheTable) {
    Example e;
    std::string usage = e.Line().Usage();
    EXPECT_EQ(usage.rfind("usage: example [options]\n", 0), 0u) << usage;
    for (const char* head : {"--quiet, -q", "--count N", "--at SECONDS", "--name TEXT"})
        EXPECT_NE(usage.find(head), std::string::npos) << head << " missing from\n" << usage;
    // A help text's second line starts under its first.
    size_t when = usage.find("when\n");
    size_t again = usage.find("and again");
    ASSERT_NE(again, std::string::npos);
    // Counts the characters since the last line break: a break at 100 and the word at 120 give
    // column 19.
    size_t column = when - usage.rfind('\n', when) - 1;
    EXPECT_EQ(again - usage.rfind('\n', again) - 1, column);
}

}  // namespace
}  // namespace pelumo
