// The tip texts and the achievements' titles and texts: present in every language, the tips'
// page, close and next-tip marks the same in every translation, and the next-tip mark only in
// the tip that leads to the one about drawing.
#include <gtest/gtest.h>

#include <string>

#include "ShippedContent.h"

namespace pelumo {
namespace {

using TipAndAchievementTexts = ShippedContent;

// The marks of a tip text in their order.
std::string Marks(const std::string& text) {
    std::string marks;
    for (char c : text) {
        if (c == '|' || c == '*' || c == '>')
            marks += c;
    }
    return marks;
}

TEST_F(TipAndAchievementTexts, EveryTipHasItsTextWithTheSameMarksInEveryLanguage) {
    for (int tip = 1; tip <= 7; ++tip) {
        const std::string key = "Tip" + std::to_string(tip) + "D";
        SCOPED_TRACE(key);
        ASSERT_TRUE(Texts().Has(key));
        const std::string marks = Marks(Texts().TextIn(key, "English"));
        for (const std::string& language : Localization::Languages())
            EXPECT_EQ(Marks(Texts().TextIn(key, language)), marks) << language;
        // Tip 3 (the key Tip4D) has no moment of its own: the tip before it leads there.
        EXPECT_EQ(marks.find('>') != std::string::npos, key == "Tip3D") << marks;
        // The text starts with words, not with a pause.
        for (const std::string& language : Localization::Languages()) {
            const std::string text = Texts().TextIn(key, language);
            ASSERT_FALSE(text.empty()) << language;
            EXPECT_NE(Marks(text.substr(0, 1)), std::string(1, text.front())) << text;
        }
    }
}

TEST_F(TipAndAchievementTexts, EveryAchievementHasATitleAndATextInEveryLanguage) {
    for (int n = 1; n <= 27; ++n) {
        for (const char* kind : {"T", "D"}) {
            const std::string key = "pel" + std::to_string(n) + kind;
            SCOPED_TRACE(key);
            ASSERT_TRUE(Texts().Has(key));
            for (const std::string& language : Localization::Languages())
                EXPECT_FALSE(Texts().TextIn(key, language).empty()) << language;
        }
    }
}

TEST_F(TipAndAchievementTexts, ProgressLinesNameBothNumbersInEveryLanguage) {
    for (const char* key :
         {"AchProgressMatches", "AchProgressWins", "AchProgressStars", "AchEarnedCount"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Texts().Has(key));
        for (const std::string& language : Localization::Languages()) {
            const std::string text = Texts().TextIn(key, language);
            EXPECT_NE(text.find("%1"), std::string::npos) << text;
            EXPECT_NE(text.find("%2"), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace pelumo
