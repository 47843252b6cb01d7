// The game services' ids of the achievements and the leaderboard: the shipped table gives the
// hub one for each, and a damaged table is refused with its file, line and fault.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/ServiceIds.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

// A table of three achievements and the leaderboard, with one line changed.
std::string Table(const std::string& changed = "", const std::string& into = "") {
    std::string text =
        "entry,identifier\n"
        "leaderboard,board.rating\n"
        "0,ach.zero\n"
        "1,ach.one\n"
        "2,ach.two\n";
    // Only the first occurrence is replaced, and an empty replacement deletes it. The text to
    // change must occur in the table: otherwise find gives npos and replace throws
    // std::out_of_range.
    if (!changed.empty())
        text.replace(text.find(changed), changed.size(), into);
    return text;
}

TEST(ServiceIds, TheShippedTableGivesEveryAchievementAndTheLeaderboardAnIdOfItsOwn) {
    ServiceIds ids;
    std::string error;
    ASSERT_TRUE(LoadServiceIds(PELUMO_SOURCE_CONTENT_DIR, 27, ids, error)) << error;
    ASSERT_EQ(ids.achievements.size(), 27u);
    EXPECT_FALSE(ids.leaderboard.empty());
    // A set drops repeats, so 27 achievements and the leaderboard reach 28 entries only if no two
    // share an id.
    std::set<std::string> distinct(ids.achievements.begin(), ids.achievements.end());
    distinct.insert(ids.leaderboard);
    EXPECT_EQ(distinct.size(), 28u);
}

TEST(ServiceIds, ReadsTheAchievementsInTheOrderOfTheirNumbers) {
    ServiceIds ids;
    std::string error;
    // The first two achievement rows are swapped in one replacement, so the file order is 1, 0, 2
    // while the result must still run 0, 1, 2.
    ASSERT_TRUE(ParseServiceIds(Table("0,ach.zero\n1,ach.one\n", "1,ach.one\n0,ach.zero\n"),
                                "services.csv", 3, ids, error))
        << error;
    EXPECT_EQ(ids.achievements, (std::vector<std::string>{"ach.zero", "ach.one", "ach.two"}));
    EXPECT_EQ(ids.leaderboard, "board.rating");
}

struct DamagedIds {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    const char* line;
    const char* into;
    // A part of the expected message, not the whole of it; where the row matters it includes the
    // file name and line.
    const char* fault;
};

class DamagedServiceIds : public ::testing::TestWithParam<DamagedIds> {};

TEST_P(DamagedServiceIds, AreRefusedNamingTheFault) {
    ServiceIds ids;
    std::string error;
    // Three achievements are asked for, so the valid numbers are 0 to 2. That is why changing the
    // 2 to a 3 counts as out of range, and dropping its row as a missing identifier.
    EXPECT_FALSE(
        ParseServiceIds(Table(GetParam().line, GetParam().into), "services.csv", 3, ids, error));
    EXPECT_NE(error.find("services.csv"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().fault), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedServiceIds,
    ::testing::Values(
        DamagedIds{"AchievementMissing", "2,ach.two\n", "", "achievement 2 has no identifier"},
        DamagedIds{"LeaderboardMissing", "leaderboard,board.rating\n", "",
                   "the leaderboard has no identifier"},
        DamagedIds{"NumberOutOfRange", "2,ach.two", "3,ach.two", "'3' is neither"},
        DamagedIds{"NotANumber", "2,ach.two", "two,ach.two", "'two' is neither"},
        DamagedIds{"EntryTwice", "2,ach.two", "1,ach.two", "services.csv:5: the entry '1'"},
        DamagedIds{"IdTwice", "ach.two", "ach.one", "services.csv:5: the identifier 'ach.one'"},
        DamagedIds{"EmptyId", "ach.two", "", "the entry '2' has no identifier"},
        DamagedIds{"ColumnMissing", "entry,identifier", "entry,id", "identifier"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace pelumo
