// Checks the twelve campaign characters: one per island, each with a name in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ShippedContent.h"

namespace pelumo {
namespace {

using CampaignCharacters = ShippedContent;

// The expected list fixes the order as well as the names: characters[i] is compared with row i, so
// a reordered table fails even when it holds the same twelve characters.
TEST_F(CampaignCharacters, LadderRunsFromPipToZoki) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"01PELU", "Pip"},      {"02DUDA", "Nana Duda"}, {"03JOJO", "Jojo"},
        {"04KIMO", "Kimo"},     {"05TAVA", "Tava"},      {"06RONI", "Captain Roni"},
        {"07SEBA", "Seba"},     {"08MAKO", "Mako"},      {"09LIRA", "Lira"},
        {"10NUFA", "Old Nufa"}, {"11WEPO", "Wepo"},      {"12ZOKI", "Zoki the Admiral"}};
    // Must stop the test on a mismatch, because the loop below indexes the characters up to the
    // size of the expected list.
    ASSERT_EQ(Board().characters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const CharacterData& character = Board().characters[i];
        SCOPED_TRACE(expected[i].first);
        EXPECT_EQ(character.objectName, expected[i].first);
        EXPECT_EQ(Texts().TextIn(character.displayKey, "English"), expected[i].second);
    }
}

TEST_F(CampaignCharacters, EachIslandHasOneCharacterWithItsPicture) {
    std::set<std::string> islands;
    for (const IslandData& island : Board().islands)
        islands.insert(island.name);
    std::set<std::string> taken;
    std::set<std::string> keys;
    for (const CharacterData& character : Board().characters) {
        SCOPED_TRACE(character.objectName);
        // Two digits and four letters, so "06RONI" gives "RONI" below. The check ends the test
        // first, since substr(2) throws on a name shorter than two characters.
        ASSERT_EQ(character.objectName.size(), 6u);
        const std::string island = character.objectName.substr(2);
        EXPECT_EQ(islands.count(island), 1u) << "names no island";
        EXPECT_TRUE(taken.insert(island).second) << island << " has two characters";
        EXPECT_EQ(character.avatar, island);
        EXPECT_TRUE(keys.insert(character.displayKey).second) << "display key shared";
    }
    // Closes the other direction: the loop shows that no island is unknown or taken twice, and
    // this that none is left without a character.
    EXPECT_EQ(taken, islands);
}

TEST_F(CampaignCharacters, DisplayNamesExistInEveryLanguage) {
    for (const CharacterData& character : Board().characters) {
        SCOPED_TRACE(character.objectName + " " + character.displayKey);
        // A missing key ends the whole test here, so the languages are looked up for keys that
        // exist and later characters are not reported.
        ASSERT_TRUE(Texts().Has(character.displayKey)) << "key missing from the localisation table";
        for (const std::string& language : Localization::Languages())
            EXPECT_FALSE(Texts().TextIn(character.displayKey, language).empty()) << language;
    }
}

}  // namespace
}  // namespace pelumo
