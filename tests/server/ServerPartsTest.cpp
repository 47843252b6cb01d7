// The server's pieces on their own: what a name may be, tokens, invite codes.
#include <gtest/gtest.h>

#include <set>

#include "CaseNames.h"
#include "server/PlayerNames.h"
#include "server/Secrets.h"

namespace pelumo::test {
namespace {

using namespace pelumo::server;

// Checks three pieces of the server by direct calls, with no process or storage. Names run through
// NameFault as a table of cases, where an empty fault means the name is taken. Tokens are issued
// and read back, and invite codes are made and normalised. Spoilt forms of both must be refused, a
// token by an empty optional and a code by an empty string.
struct NameCase {
    const char* name;
    std::string text;
    bool good;
};

class PlayerName : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerName, IsTakenOrRefused) {
    // Compares both ways, so a bad name let through fails as much as a good one refused; the
    // fault's text is printed to tell why.
    EXPECT_EQ(NameFault(GetParam().text).empty(), GetParam().good) << NameFault(GetParam().text);
}

// The limit counts characters, not bytes: 24 three-byte letters are 72 bytes and pass. The SQL
// cases show the same limit at work, as the first is exactly 24 characters long and the second 27.
INSTANTIATE_TEST_SUITE_P(
    Names, PlayerName,
    ::testing::Values(NameCase{"one letter", "a", true},
                      NameCase{"24 letters", std::string(24, 'x'), true},
                      NameCase{"25 letters", std::string(25, 'x'), false},
                      NameCase{"24 three-byte letters",
                               [] {
                                   // Built in a loop because std::string(24, c) repeats a single
                                   // byte, and this letter takes three.
                                   std::string s;
                                   for (int i = 0; i < 24; ++i)
                                       s += "長";
                                   return s;
                               }(),
                               true},
                      NameCase{"25 three-byte letters",
                               [] {
                                   std::string s;
                                   for (int i = 0; i < 25; ++i)
                                       s += "長";
                                   return s;
                               }(),
                               false},
                      NameCase{"an emoji", "\xF0\x9F\xA6\x9C", true}, NameCase{"empty", "", false},
                      NameCase{"blanks", "  ", false}, NameCase{"a blank inside", "a b", true},
                      NameCase{"an ideographic blank only", "\xE3\x80\x80", false},
                      NameCase{"a delete", "a\x7F", false},
                      NameCase{"a C1 control", "a\xC2\x85", false},
                      NameCase{"a line separator", "a\xE2\x80\xA8", false},
                      NameCase{"a cut sequence", "a\xE2\x80", false},
                      NameCase{"an overlong slash", "\xC0\xAF", false},
                      NameCase{"a surrogate", "\xED\xA0\x80", false},
                      NameCase{"a stray continuation", "\x80", false},
                      NameCase{"SQL words", "'; DROP TABLE players;--", true},
                      NameCase{"SQL words past 24", "x'); DELETE FROM players;--", false}),
    NamedCase());

TEST(Tokens, AreReadBackOnlyInTheirOwnForm) {
    IssuedToken issued = IssueToken(42);
    std::optional<PresentedToken> read = ReadToken(issued.token);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->playerId, 42);
    EXPECT_TRUE(SameHash(read->hash, issued.hash));
    // The hash must not be readable from the token itself.
    EXPECT_EQ(issued.token.find(issued.hash), std::string::npos);
    // Skips "42.", the id and its dot; the 3 holds only for an id of two digits.
    const std::string secret = issued.token.substr(3);
    // Each entry spoils one thing: nothing at all, no secret, a secret one character too long, an
    // id that is no number, negative, zero or absent. The one ending in "!" keeps the right length
    // and has only a foreign character.
    for (const std::string& bad :
         {std::string(""), std::string("42"), "42." + secret + "x", "x." + secret, "-1." + secret,
          "0." + secret, "42." + secret.substr(1) + "!", "." + secret}) {
        EXPECT_FALSE(ReadToken(bad)) << bad;
    }
    // The same player gets a new secret with each token, so the hashes differ.
    EXPECT_FALSE(SameHash(issued.hash, IssueToken(42).hash));
    EXPECT_FALSE(SameHash("ab", "abc"));
}

TEST(InviteCodes, AreSixUnmistakableCharactersReadAsTyped) {
    std::set<std::string> codes;
    for (int i = 0; i < 200; ++i) {
        const std::string code = MakeInviteCode();
        ASSERT_EQ(code.size(), 6u);
        EXPECT_EQ(code.find_first_of("01ILO"), std::string::npos) << code;
        // A code as it was made must pass through unchanged, or a player who types it exactly
        // would not find the match.
        EXPECT_EQ(NormalInviteCode(code), code);
        codes.insert(code);
    }
    // The codes are random, so a few repeats among the 200 are allowed: 196 different ones are
    // enough.
    EXPECT_GT(codes.size(), 195u);
    // Small letters are raised, and hyphens and blanks are dropped, wherever they stand.
    EXPECT_EQ(NormalInviteCode("ab3-k7m"), "AB3K7M");
    EXPECT_EQ(NormalInviteCode(" ab3 k7m "), "AB3K7M");
    // Five characters, seven, a 0 that no code contains and a quote: each gives "" and not a
    // repaired code.
    EXPECT_EQ(NormalInviteCode("AB3K7"), "");
    EXPECT_EQ(NormalInviteCode("AB3K7MN"), "");
    EXPECT_EQ(NormalInviteCode("AB0K7M"), "");
    EXPECT_EQ(NormalInviteCode("AB3K7'"), "");
}

}  // namespace
}  // namespace pelumo::test
