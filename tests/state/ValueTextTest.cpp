// The text forms of saved values: floats, vectors, whole numbers and texts from outside the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <locale>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "state/RecordError.h"
#include "state/ValueText.h"

namespace pelumo {
namespace {

// Checks how single values are written as text and read back: floats, vectors, whole numbers,
// flags, modes, and texts from outside the game. Tables pair a value with its exact text, random
// numbers cover the range between, and lists of malformed texts must each raise RecordError.
// Because the texts of floats may be kept and used again, FloatText and WriteFloatText are also
// compared with GeneralForm, which works out the text anew each time. Outside texts go through
// escaping and back, and must return unchanged.
struct FloatCase {
    const char* name;
    float value;
    const char* text;
};

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, IsWrittenInShortGeneralFormAndReadBack) {
    const FloatCase& c = GetParam();
    // For the two zero cases the tolerance used below is itself zero, so their text must read back
    // as exactly zero.
    EXPECT_EQ(FloatText(c.value), c.text);
    // Seven digits hold most of a float, not all of it.
    EXPECT_NEAR(ReadFloat(c.text), c.value, 6e-7f * std::fabs(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatTextTest,
    ::testing::Values(FloatCase{"Fraction", 0.9f, "0.9"}, FloatCase{"Negative", -6.15f, "-6.15"},
                      FloatCase{"Whole", 180.0f, "180"}, FloatCase{"Small", 1e-05f, "1E-05"},
                      FloatCase{"HandColumn", 5.8f, "5.8"}, FloatCase{"Zero", 0.0f, "0"},
                      FloatCase{"NegativeZero", -0.0f, "0"},
                      FloatCase{"SevenDigits", 1234567.0f, "1234567"},
                      FloatCase{"LargestWholeInDigits", 9999999.0f, "9999999"},
                      FloatCase{"SmallestWholeWithExponent", 10000000.0f, "1E+07"},
                      FloatCase{"NegativeWhole", -90.0f, "-90"},
                      FloatCase{"Large", 123456792.0f, "1.234568E+08"},
                      FloatCase{"LastPlainSmall", 0.0001f, "0.0001"}),
    [](const ::testing::TestParamInfo<FloatCase>& p) { return std::string(p.param.name); });

TEST(FloatTextTest, EveryValueReadsBackWithinSevenSignificantDigits) {
    Random random(12);
    for (int i = 0; i < 20000; ++i) {
        // Magnitudes from far below to far above the table's numbers, both signs.
        float magnitude = std::pow(10.0f, random.Range(-12.0f, 12.0f));
        // The magnitude is always positive, so the sign is drawn separately, about half the values
        // becoming negative.
        float value = random.Value() < 0.5f ? -magnitude : magnitude;
        std::string text = FloatText(value);
        // The longest form is a sign, seven digits, a point and a four-character exponent:
        // "-1.234568E+08" has 13 characters. "-0.0001234567", without an exponent, comes to 13
        // too.
        ASSERT_LE(text.size(), 13u) << text;
        float back = ReadFloat(text);
        // Half a unit of the seventh digit, and the float's own rounding of what it reads.
        ASSERT_LE(std::fabs(back - value), 6e-7f * std::fabs(value)) << value << " " << text;
    }
}

// The general form worked out afresh, as a save wrote it before numbers' texts were kept.
std::string GeneralForm(float value) {
    char buffer[32];
    // The comparison with 0 is true for -0.0f as well, so both zeros are written "0". Precision 7
    // counts significant digits, and the general form changes to an exponent from 10000000 up and
    // below 0.0001.
    char* end = std::to_chars(buffer, buffer + sizeof buffer, value == 0 ? 0.0f : value,
                              std::chars_format::general, 7)
                    .ptr;
    // to_chars writes no closing null, so the end pointer sets the length of the string.
    std::string text(buffer, end);
    // to_chars writes a small "e", while saved texts use a capital one, as in "1E-05".
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

TEST(FloatTextTest, KeptTextsStayExactWhenManyNumbersShareTheirPlaces) {
    // Far more numbers than the kept texts have places, so that many push others out; every
    // number is written three times, between others, and must never come out as another's.
    Random random(31);
    std::vector<float> values;
    for (int i = 0; i < 5000; ++i)
        values.push_back(random.Range(-20.0f, 20.0f));
    // Whole numbers, which take a way of their own, round the limit of seven digits too.
    for (float whole : {-1.0f, 180.0f, -360.0f, 9999999.0f, 10000000.0f, -16777216.0f, 1e9f})
        values.push_back(whole);
    for (int pass = 0; pass < 3; ++pass) {
        for (size_t i = 0; i < values.size(); ++i) {
            // The stride changes with the pass, so the numbers meet in a different order each
            // time. With 5007 values, each pass starts at index 0 and goes on to index 2912, 817
            // or 3729.
            float value = values[(i * (pass + 1) * 7919) % values.size()];
            ASSERT_EQ(FloatText(value), GeneralForm(value)) << value;
            // The buffer has exactly the size promised to be enough for any float, and the string
            // is bounded by what WriteFloatText returns, so no closing null is relied on.
            char buffer[kFloatTextMax];
            ASSERT_EQ(std::string(buffer, WriteFloatText(buffer, value)), GeneralForm(value));
        }
    }
}

// Writes numbers with a decimal comma, as many languages do.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits: a stream using this locale would write 1234567 as "1.234.567".
    std::string do_grouping() const override { return "\3"; }
};

TEST(FloatTextTest, IgnoresTheLanguageOfTheDevice) {
    // The new locale takes ownership of the facet and deletes it, so there is no delete here. The
    // former global locale is kept, because the change would otherwise reach later tests.
    std::locale kept = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    EXPECT_EQ(FloatText(-6.15f), "-6.15");
    EXPECT_EQ(FloatText(1234567.0f), "1234567");
    EXPECT_EQ(ReadFloat("0.9"), 0.9f);
    std::locale::global(kept);
    // The C library's language too, where one with a decimal comma is installed.
    std::string before = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null and changes nothing when a locale is not installed, so on a machine
    // with neither of them this part is passed over without a failure.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "nl_NL.UTF-8")) {
        EXPECT_EQ(FloatText(-6.15f), "-6.15");
        EXPECT_EQ(ReadFloat("0.9"), 0.9f);
        std::setlocale(LC_ALL, before.c_str());
    }
}

TEST(FloatTextTest, RefusesWhatIsNoNumber) {
    // Several of these begin with a good number, such as "1,5", "1.5x" and "0x10": the whole text
    // has to be a number, not just its start. "1e999" is well formed but too large for a float.
    for (const char* text : {"", "abc", "1,5", "1.5x", "inf", "-inf", "nan", "1e999", "0x10"})
        EXPECT_THROW(ReadFloat(text), RecordError) << text;
}

struct VectorCase {
    const char* name;
    const char* text;
    Vec3 value;
};

class VectorTextTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(VectorTextTest, IsReadFromItsFirstThreePieces) {
    EXPECT_EQ(ReadVector(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VectorTextTest,
    ::testing::Values(VectorCase{"Plain", "(5.8,1.6,-2)", {5.8f, 1.6f, -2}},
                      VectorCase{"WithSpaces", "( 5.8, 1.6 ,-2 )", {5.8f, 1.6f, -2}},
                      VectorCase{"FourParts", "(1,2,3,4)", {1, 2, 3}},
                      VectorCase{"Exponent", "(1E-05,-0,180)", {1e-05f, 0, 180}}),
    [](const ::testing::TestParamInfo<VectorCase>& p) { return std::string(p.param.name); });

TEST(VectorTextTest, IsWrittenInBracketsAndRefusedWhenShortOrWithoutThem) {
    EXPECT_EQ(VectorText({5.8f, 1.6f, -2}), "(5.8,1.6,-2)");
    // Without brackets "15,1.6,-22" would read as (5,1.6,-2).
    for (const char* text : {"", "(", "()", "(1,2)", "(1,,3)", "(a,2,3)", "(1,2,3", "5.8,1.6,-2",
                             "15,1.6,-22", "[1,2,3]", "(1,2,3]"})
        EXPECT_THROW(ReadVector(text), RecordError) << text;
}

TEST(IntTextTest, ReadsWholeDecimalNumbersOnly) {
    EXPECT_EQ(IntText(-1), "-1");
    EXPECT_EQ(ReadInt("-1"), -1);
    EXPECT_EQ(ReadInt("2147483647"), 2147483647);
    // 2147483648 is one more than the largest int, so it must be refused rather than wrap round. A
    // leading plus and spaces on either side are refused too.
    for (const char* text : {"", " 1", "1 ", "1.0", "12a", "2147483648", "+1", "0x1"})
        EXPECT_THROW(ReadInt(text), RecordError) << text;
}

TEST(BoolAndModeTextTest, FlagsAreTrueOnlyForTrueAndModesGoByName) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    EXPECT_TRUE(ReadBool("True"));
    EXPECT_FALSE(ReadBool("False"));
    for (const char* text : {"true", "false", "Tru", "ture", "1", "0", "", " True", "True "})
        EXPECT_THROW(ReadBool(text), RecordError) << text;
    EXPECT_EQ(ReadMode("SinglePlayer"), GameMode::SinglePlayer);
    EXPECT_EQ(ReadMode("MultiPlayer"), GameMode::MultiPlayer);
    EXPECT_EQ(ReadMode("None"), GameMode::None);
    EXPECT_THROW(ReadMode("0"), RecordError);
    EXPECT_THROW(ReadMode("singleplayer"), RecordError);
}

struct HostileCase {
    const char* name;
    // A std::string rather than a plain pointer, so that the null character inside "a\0b" is part
    // of the text and does not end it.
    std::string text;
};

class OutsideTextTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(OutsideTextTest, CannotBreakARecordAndComesBackExactly) {
    const std::string& text = GetParam().text;
    // Each text goes through both pairs of functions, the general escape first and the player
    // identifier form second.
    for (bool id : {false, true}) {
        std::string written = id ? PlayerIdText(text) : EscapeOutsideText(text);
        for (char c : written) {
            EXPECT_TRUE(c != ';' && c != '|' && c != ':' && c != '$') << written;
            // The cast matters where char is signed: a byte such as 0xFF would be negative there
            // and count as a control character.
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << written;
        }
        // The escape sign must itself be escaped for this to hold: if "%41" were left as it is, it
        // would come back as "A". In an identifier the same goes for "#", which otherwise reads
        // back as ":".
        EXPECT_EQ(id ? ReadPlayerId(written) : UnescapeOutsideText(written), text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, OutsideTextTest,
    ::testing::Values(HostileCase{"Semicolon", "Jo;Name:1White"}, HostileCase{"Bar", "a|b|Side:5"},
                      HostileCase{"Colons", "x:y:z"}, HostileCase{"Dollar", "C01PELU$Name:Deck"},
                      HostileCase{"Hash", "#1 player"}, HostileCase{"HashAndColon", "a#b:c"},
                      HostileCase{"LineBreaks", "two\nlines\r\n"}, HostileCase{"Tab", "a\tb"},
                      HostileCase{"Percent", "100% sure %41"}, HostileCase{"LonePercent", "%"},
                      HostileCase{"Accents", "Zoë Ærø"},
                      HostileCase{"Japanese", "\xE5\x90\x8D\xE5\x89\x8D"},
                      HostileCase{"InvalidUtf8", "\xFF\xFE\xC3"},
                      HostileCase{"Nul", std::string("a\0b", 3)}, HostileCase{"Empty", ""},
                      HostileCase{"AllAtOnce", ";|:$#%\n"}),
    [](const ::testing::TestParamInfo<HostileCase>& p) { return std::string(p.param.name); });

TEST(OutsideTextTest, TextsTheGameWritesItselfStayAsTheyAre) {
    // Spaces, commas and letters beyond ASCII are no separators, so they must pass through without
    // an escape.
    for (const char* plain : {"YOU", "Fisherman", "Opponent", "Me", "JIJ", "Captain Roni",
                              "0,0,0,0,0,0,0,0,0,0,0,0", "Zoë"}) {
        EXPECT_EQ(EscapeOutsideText(plain), plain);
        EXPECT_EQ(UnescapeOutsideText(plain), plain);
    }
}

TEST(OutsideTextTest, APlayerIdentifierKeepsItsHashForColonForm) {
    EXPECT_EQ(PlayerIdText("g:1234:abcd"), "g#1234#abcd");
    // Written before the escape existed: "#" stood for ":" and still does.
    EXPECT_EQ(ReadPlayerId("g#1234#abcd"), "g:1234:abcd");
    EXPECT_EQ(PlayerIdText(""), "");
    // A "%" not followed by two hexadecimal digits is taken as it stands.
    EXPECT_EQ(UnescapeOutsideText("5%zz%4"), "5%zz%4");
}

}  // namespace
}  // namespace pelumo
