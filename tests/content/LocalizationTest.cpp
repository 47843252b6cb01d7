// Checks the localisation table: its languages, complete texts and the exact English wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ShippedContent.h"

namespace pelumo {
namespace {

using Localization = ShippedContent;

// Every key the game looks up, with the English text it must show.
const std::vector<std::pair<std::string, std::string>> kEnglishTexts = {
    {"WaitTurn", "You have to wait a turn..."},
    {"NoDiscard", "> You cannot discard after playing a card! <"},
    {"AlreadyDiscarded", "You have already discarded a card... | ...draw a card or pass turn!"},
    {"Ready", "> READY FOR NEW ROUND <|> SHUFFLING CARDS <|> GOOD LUCK! <"},
    {"LastMove", "> Make your last move! <"},
    {"PrematureEnding", "Premature Ending"},
    {"HandFull", "> You cannot have more than 5 cards <"},
    {"WaitingForOpponent", "Waiting for your opponent..."},
    {"finishTurnFirst", "Finish your first turn first"},
    {"WaitingForTurn", "Wait for your turn"},
    {"ReplayingOpponent", "Replaying your opponent's moves"},
    {"ReplayingYour", "Replaying your moves"},
    {"YourTurn", "Your turn!"},
    {"EndedTurn", "Your opponent ended the turn"},
    {"YOU", "YOU"},
    {"Round", "Round"},
    {"Draw", "Draw"},
    {"Rating", "Rating"},
    {"Plays", "plays"},
    {"DrawsCard", "draws"},
    {"DestroysBridge", "destroys bridge"},
    {"NewGame", "New game"},
    {"Resume", "Resume"},
    {"Do you want to resume the game?", "Do you want to resume the game?"},
    {"UIEndTurn", "End turn"},
    {"UIMenu", "Menu"},
    {"UINext", "Next"},
    {"UIPlay", "Play"},
    {"UIBack", "Back"},
    {"UICampaign", "Choose your opponent"},
    {"UIRoundOver", "Round over"},
    {"UIMatchOver", "Match over"},
    {"UIIslands", "Islands"},
    {"UIPoints", "Points"},
    {"UITotal", "Total"},
    {"UIWinner", "Winner"},
    {"UIRound", "Round"},
    {"UICardsLeft", "Cards left"}};

TEST_F(Localization, HeaderNamesTheSixLanguages) {
    const std::vector<std::string> expected = {"English",  "Nederlands", "Deutsch",
                                               "Français", "Portuguese", "Espanol"};
    EXPECT_EQ(Texts().languages, expected);
}

TEST_F(Localization, EveryKeyHasATextInEveryLanguage) {
    ASSERT_FALSE(Texts().entries.empty());
    for (const LocalizedText& entry : Texts().entries) {
        for (std::size_t l = 0; l < Texts().languages.size(); ++l) {
            SCOPED_TRACE(entry.key + " in " + Texts().languages[l]);
            ASSERT_EQ(entry.texts.size(), Texts().languages.size());
            const std::string& text = entry.texts[l];
            ASSERT_FALSE(text.empty());
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front()))) << text;
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back()))) << text;
        }
    }
}

TEST_F(Localization, GameKeysShowTheirExactEnglishText) {
    const int english = Texts().LanguageIndex("English");
    ASSERT_GE(english, 0);
    for (const auto& [key, text] : kEnglishTexts) {
        SCOPED_TRACE(key);
        const LocalizedText* entry = Texts().Find(key);
        ASSERT_NE(entry, nullptr) << "key missing";
        EXPECT_EQ(entry->texts[static_cast<std::size_t>(english)], text);
    }
}

// A banner shows one line per "|"; a translation must keep the number of lines of the English.
TEST_F(Localization, TranslationsKeepTheBannerLines) {
    const int english = Texts().LanguageIndex("English");
    ASSERT_GE(english, 0);
    for (const LocalizedText& entry : Texts().entries) {
        const auto lines = [](const std::string& text) {
            return std::count(text.begin(), text.end(), '|');
        };
        const auto expected = lines(entry.texts[static_cast<std::size_t>(english)]);
        for (std::size_t l = 0; l < entry.texts.size(); ++l) {
            SCOPED_TRACE(entry.key + " in " + Texts().languages[l]);
            EXPECT_EQ(lines(entry.texts[l]), expected);
        }
    }
}

}  // namespace
}  // namespace pelumo
