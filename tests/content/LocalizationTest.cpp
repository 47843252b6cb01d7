// Checks the localisation table as the game reads it: its languages, complete texts, every key
// the game uses, and the exact English wording.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "ShippedContent.h"
#include "content/SceneLayout.h"
#include "match/TextKeys.h"
#include "platform/Csv.h"

namespace pelumo {
namespace {

using LocalizationTable = ShippedContent;

// Keys whose English wording is fixed, with the text they must show.
const std::vector<std::pair<std::string, std::string>> kEnglishTexts = {
    {"WaitTurn", "You have to wait a turn..."},
    {"NoDiscard", "You cannot discard after playing a card!"},
    {"AlreadyDiscarded", "You have already discarded a card... | ...draw a card or pass turn!"},
    {"Ready", "Ready for a new round|Shuffling the cards|Good luck!"},
    {"LastMove", "Make your last move!"},
    {"PrematureEnding", "Premature Ending"},
    {"HandFull", "You cannot have more than 5 cards"},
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

// Adds the keys that the layout's components name (a label's key=, a link's LinkKey=).
void CollectLayoutKeys(const std::vector<LayoutNode>& nodes, std::vector<std::string>& keys) {
    for (const LayoutNode& node : nodes) {
        for (const LayoutComponent& component : node.components) {
            for (const char* setting : {"key", "LinkKey"}) {
                auto found = component.props.find(setting);
                if (found != component.props.end())
                    keys.push_back(found->second);
            }
        }
        CollectLayoutKeys(node.children, keys);
    }
}

TEST_F(LocalizationTable, HeaderNamesTheSixLanguagesInOrder) {
    std::string text;
    ASSERT_TRUE(ReadTextFile(PELUMO_SOURCE_CONTENT_DIR "/localization.csv", text));
    EXPECT_EQ(text.substr(0, text.find_first_of("\r\n")),
              "key,English,Nederlands,Deutsch,Français,Portuguese,Espanol");
}

// The game's reader says what it finds wrong: a damaged row, a missing language, a repeated or
// blank key. The shipped table gives it nothing to say.
TEST_F(LocalizationTable, TheGameReadsTheTableWithoutAWarning) {
    for (const std::string& warning : TextWarnings())
        ADD_FAILURE() << warning;
}

TEST_F(LocalizationTable, EveryKeyHasATextInEveryLanguage) {
    ASSERT_FALSE(Texts().Keys().empty());
    for (const std::string& key : Texts().Keys()) {
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(key + " in " + language);
            const std::string text = Texts().TextIn(key, language);
            ASSERT_FALSE(text.empty());
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front()))) << text;
            EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back()))) << text;
        }
    }
}

// The keys the code looks up (its registry), the keys the scene layouts name and the characters'
// names are all in the table, in every language.
TEST_F(LocalizationTable, EveryKeyTheGameUsesIsInEveryLanguage) {
    std::vector<std::string> used = CodeTextKeys();
    for (const char* layout : {"table.layout", "interface.layout"}) {
        std::string text, error;
        ASSERT_TRUE(ReadTextFile(std::string(PELUMO_SOURCE_CONTENT_DIR "/scene/") + layout, text));
        std::vector<LayoutNode> roots;
        ASSERT_TRUE(ParseLayout(text, layout, roots, error)) << error;
        CollectLayoutKeys(roots, used);
    }
    for (const CharacterData& character : Board().characters)
        used.push_back(character.displayKey);
    ASSERT_GT(used.size(), CodeTextKeys().size());
    for (const std::string& key : used) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Texts().Has(key)) << "the table lacks the key";
        for (const std::string& language : Localization::Languages())
            EXPECT_FALSE(Texts().TextIn(key, language).empty()) << language;
    }
}

TEST_F(LocalizationTable, GameKeysShowTheirExactEnglishText) {
    for (const auto& [key, text] : kEnglishTexts) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(Texts().Has(key)) << "key missing";
        EXPECT_EQ(Texts().TextIn(key, "English"), text);
    }
}

// A banner shows one line per "|"; a translation must keep the number of lines of the English.
TEST_F(LocalizationTable, TranslationsKeepTheBannerLines) {
    const auto lines = [](const std::string& text) {
        return std::count(text.begin(), text.end(), '|');
    };
    for (const std::string& key : Texts().Keys()) {
        const auto expected = lines(Texts().TextIn(key, "English"));
        for (const std::string& language : Localization::Languages()) {
            SCOPED_TRACE(key + " in " + language);
            EXPECT_EQ(lines(Texts().TextIn(key, language)), expected);
        }
    }
}

}  // namespace
}  // namespace pelumo
