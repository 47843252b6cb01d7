// The content tables' reader: quoted fields with commas, quotes and line breaks, and damage told
// at the line where it is, not where its effect runs out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseNames.h"
#include "platform/Csv.h"
#include "platform/Parse.h"

namespace pelumo {
namespace {

TEST(CsvTest, QuotedFieldsHoldCommasQuotesAndLineBreaks) {
    std::vector<CsvRow> rows;
    ASSERT_TRUE(ParseCsv("key,text\r\nA,\"one, \"\"two\"\"\"\nB,\"a\nb\",\nC,\"\"\n", rows));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (CsvRow{"A", "one, \"two\""}));
    EXPECT_EQ(rows[2], (CsvRow{"B", "a\nb", ""}));
    EXPECT_EQ(rows[3], (CsvRow{"C", ""}));
}

// A stray quote, and the line the reader names for it.
struct StrayQuoteCase {
    const char* name;
    const char* text;
    int line;
    const char* fault;
};

class StrayQuote : public ::testing::TestWithParam<StrayQuoteCase> {};

TEST_P(StrayQuote, IsToldAtItsOwnLineWithTheRowsBeforeItKept) {
    const StrayQuoteCase& c = GetParam();
    std::vector<CsvRow> rows;
    std::string error;
    int line = 0;
    EXPECT_FALSE(ParseCsv(c.text, rows, &error, &line));
    EXPECT_EQ(line, c.line) << error;
    EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    EXPECT_GE(rows.size(), 2u) << "the rows before the damage are kept";
}

INSTANTIATE_TEST_SUITE_P(
    Damage, StrayQuote,
    ::testing::Values(
        // The quote opens a field that runs on to the next quote, three lines further.
        StrayQuoteCase{"OpeningAField", "k,t\nA,a\nB,\"b\nC,c\nD,\"d\"\n", 3, "closing quote"},
        StrayQuoteCase{"InsideAField", "k,t\nA,a\nB,b\"b\nC,c\n", 3, "does not begin with one"},
        StrayQuoteCase{"AfterAQuotedField", "k,t\nA,a\nB,\"b\"b\nC,c\n", 3, "closing quote"},
        StrayQuoteCase{"NeverClosed", "k,t\nA,a\nB,b\nC,\"c\nD,d\n", 4, "unclosed"}),
    test::NamedCase());

TEST(LettersTest, AreCountedAsLettersNotBytes) {
    EXPECT_EQ(LetterCount("PELU"), 4u);
    EXPECT_EQ(LetterCount("P\xC3\x89LU"), 4u);
    EXPECT_EQ(LetterCount("\xE5\x90\x8D\xE5\x89\x8D"), 2u);
    EXPECT_EQ(LetterCount(""), 0u);
    EXPECT_EQ(FirstLetters("P\xC3\x89LUDUDA", 4), "P\xC3\x89LU");
    EXPECT_EQ(FirstLetters("DUDAP\xC3\x89LU", 4), "DUDA");
    EXPECT_EQ(FirstLetters("AB", 4), "AB");
}

}  // namespace
}  // namespace pelumo
