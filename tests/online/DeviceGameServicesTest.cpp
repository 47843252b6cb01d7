// The services of two players at one device: a taken turn waits for the next player and arrives
// for them as a received turn, the local player being whoever started the turn; the state comes
// back whole from its record, a damaged record is refused and changes nothing; and the names that
// players may give themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/DeviceGameServices.h"
#include "online/PlayerName.h"
#include "support/CaseNames.h"

namespace pelumo::test {
namespace {

// Writes down what the services tell the hub.
class HeardListener final : public GameServicesListener {
  public:
    // Every event is written as a line of text, so a test can compare what was told as plain
    // strings.
    void SignedIn(bool success) override { heard.push_back(success ? "signed in" : "not"); }
    void ProfilesLoaded(const std::vector<ServicesPlayer>& profiles) override {
        std::string names = "profiles";
        // Keeps the order in which the profiles were handed over, so a test checks the order as
        // well as the names.
        for (const ServicesPlayer& p : profiles)
            names += " " + p.id + "=" + p.userName;
        heard.push_back(names);
    }
    // Joins whether the match is new, the seat to move and the turn data byte for byte. A match
    // without a turn yet has no data, so its line ends in the space after the seat, as in "new
    // device-2 ".
    void MatchLoaded(const OnlineMatch& match, bool isNew) override {
        heard.push_back(std::string(isNew ? "new " : "turn ") + match.currentParticipant + " " +
                        std::string(match.data.begin(), match.data.end()));
    }
    void MatchEnded(const OnlineMatch&) override { heard.push_back("ended"); }
    void OtherPlayerJoined(const OnlineMatch&) override { heard.push_back("joined"); }
    void MatchDeclined(const OnlineMatch&) override { heard.push_back("declined"); }
    void ScoreAsked() override { heard.push_back("score"); }
    // One entry for each event, oldest first: back() is the latest, and an unchanged size() means
    // nothing more was told.
    std::vector<std::string> heard;
};

// Turn data travels as bytes; this lets a test write it as text.
std::vector<unsigned char> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Each test gets new services with the listener already set, so events and counts from one test
// never reach another.
class DeviceServices : public ::testing::Test {
  protected:
    void SetUp() override {
        services.SetListener(&listener);
        // The two hooks only count, which lets a test tell a turn that was taken from one that was
        // refused.
        services.OnTurnTaken = [this] { ++turnsTaken; };
        services.OnMatchOver = [this] { ++matchesOver; };
    }
    DeviceGameServices services;
    HeardListener listener;
    int turnsTaken = 0;
    int matchesOver = 0;
};

TEST_F(DeviceServices, ATakenTurnWaitsForTheNextPlayerAndArrivesForThemAsAReceivedTurn) {
    // The second seat begins: the match's first mover is white, whoever sits where.
    services.BeginMatch("m", {"Ana", "Bo"}, 1);
    // Stops the test here when nobody waits, because the next line reads through the optional.
    ASSERT_TRUE(services.Waiting().has_value());
    EXPECT_EQ(services.Waiting()->userName, "Bo");
    EXPECT_TRUE(services.WaitingTurnIsFirst());
    // Beginning a match gives nobody the turn at the device; that comes only with
    // StartWaitingTurn.
    EXPECT_FALSE(services.IsLocalPlayersTurn());
    ASSERT_TRUE(services.StartWaitingTurn());
    EXPECT_EQ(listener.heard.back(), "new device-2 ");
    EXPECT_EQ(services.LocalUser().userName, "Bo");
    EXPECT_TRUE(services.IsLocalPlayersTurn());
    // The first seat is Ana's by the order of the names, although Bo makes the first move.
    EXPECT_EQ(services.NextParticipant(), DeviceGameServices::kFirstSeat);
    ASSERT_EQ(services.Matches().size(), 1u);
    // Participants stand in the order of moving, not of sitting: seat 1 began, so "device-2" comes
    // first.
    EXPECT_EQ(services.Matches()[0].participants,
              (std::vector<std::string>{"device-2", "device-1"}));

    // The part before '$' is the log of moves, the part after it the state. The services hand the
    // whole over unchanged, as the line heard for Ana shows below.
    services.TakeTurn(Bytes("CA,E$state"), services.NextParticipant());
    EXPECT_EQ(turnsTaken, 1);
    // Bo still holds the device, but it is no longer Bo's turn: the screen asks for Ana.
    EXPECT_EQ(services.LocalUser().userName, "Bo");
    EXPECT_FALSE(services.IsLocalPlayersTurn());
    ASSERT_TRUE(services.Waiting().has_value());
    EXPECT_EQ(services.Waiting()->userName, "Ana");
    // No longer the first turn, since Bo's has been taken; the match is therefore heard as "turn"
    // and not as "new".
    EXPECT_FALSE(services.WaitingTurnIsFirst());
    ASSERT_TRUE(services.StartWaitingTurn());
    EXPECT_EQ(listener.heard.back(), "turn device-1 CA,E$state");
    EXPECT_EQ(services.LocalUser().userName, "Ana");
    EXPECT_TRUE(services.IsLocalPlayersTurn());
    // Nothing waits any more: a second start does nothing.
    const size_t heard = listener.heard.size();
    EXPECT_FALSE(services.StartWaitingTurn());
    EXPECT_EQ(listener.heard.size(), heard);
}

TEST_F(DeviceServices, BothPlayersAreKnownAndEachHasAPictureOfTheirOwn) {
    services.BeginMatch("m", {"Ana", "Bo"}, 0);
    // The answer follows the order asked for and leaves out the unknown id in the middle. No turn
    // has to be started first: the names are known from BeginMatch on.
    services.LoadProfiles({"device-2", "someone else", "device-1"});
    EXPECT_EQ(listener.heard.back(), "profiles device-2=Bo device-1=Ana");
    EXPECT_NE(services.PictureOf("device-1"), "");
    EXPECT_NE(services.PictureOf("device-2"), "");
    EXPECT_NE(services.PictureOf("device-1"), services.PictureOf("device-2"));
    // An id outside the match gets an empty string, which is why the two pictures above are also
    // compared with one.
    EXPECT_EQ(services.PictureOf("someone else"), "");
}

TEST_F(DeviceServices, ATurnForSomeoneNotInTheMatchIsNotTaken) {
    services.BeginMatch("m", {"Ana", "Bo"}, 0);
    services.StartWaitingTurn();
    // A refused turn must leave the match as it was: no hook is called and the turn stays with
    // Ana, who can still send it properly.
    services.TakeTurn(Bytes("E$s"), "a stranger");
    EXPECT_EQ(turnsTaken, 0);
    EXPECT_TRUE(services.IsLocalPlayersTurn());
}

TEST_F(DeviceServices, TheEndOfTheMatchLeavesNothingWaitingAndTakesNoTurnAfter) {
    services.BeginMatch("m", {"Ana", "Bo"}, 0);
    services.StartWaitingTurn();
    // The last turn is sent, then the end reported, in one go as the end of a match does.
    services.TakeTurn(Bytes("E$s"), services.NextParticipant());
    // At this point the turn already waits for Bo, so ending the match has to clear that wait as
    // well.
    services.FinishMatch(MatchOutcome::Won, false);
    EXPECT_EQ(matchesOver, 1);
    EXPECT_FALSE(services.InMatch());
    EXPECT_FALSE(services.Waiting().has_value());
    // The finished match stays in the list with its new status instead of vanishing from it.
    EXPECT_EQ(services.Matches().at(0).status, "game over");
    // After the end both calls must do nothing: each count stays at the 1 it had before them.
    services.TakeTurn(Bytes("E$t"), "device-1");
    services.LeaveMatch();
    EXPECT_EQ(turnsTaken, 1);
    EXPECT_EQ(matchesOver, 1);
}

TEST_F(DeviceServices, ARecordGivesTheMatchBackAsItWaitsForTheNextPlayer) {
    // A letter of two bytes and a space within a name must survive the record, and so must a
    // beginning seat other than 0.
    services.BeginMatch("m", {"Zoë", "Bo Ek"}, 1);
    services.StartWaitingTurn();
    // A turn's data holds every mark a saved state has, and a line break at the end.
    const std::string data = "CA,H|B:C;$Name:Game|Mode:MultiPlayer;\n";
    services.TakeTurn(Bytes(data), services.NextParticipant());
    DeviceGameServices restored;
    std::string error;
    ASSERT_TRUE(restored.Restore(services.Record(), error)) << error;
    // Comparing the records covers every field that is written; the checks below look at what the
    // restored services make of them.
    EXPECT_EQ(restored.Record(), services.Record());
    ASSERT_TRUE(restored.Waiting().has_value());
    EXPECT_EQ(restored.Waiting()->userName, "Zoë");
    // Between two turns the holder and the player to move differ: Bo Ek still has the device while
    // Zoë is asked for. The record must keep both.
    EXPECT_EQ(restored.LocalUser().userName, "Bo Ek");
    HeardListener heard;
    // Set only after Restore, so the line heard below comes from starting the waiting turn.
    restored.SetListener(&heard);
    ASSERT_TRUE(restored.StartWaitingTurn());
    // The data must come back to its last byte, the closing line break included, so it cannot be
    // read as an ordinary line.
    EXPECT_EQ(heard.heard.back(), "turn device-1 " + data);
    // The colours follow the seat that began.
    EXPECT_EQ(restored.Matches().at(0).participants.front(), "device-2");
}

struct DamagedRecord {
    // Names the case; CaseName makes the test's name from it.
    const char* what;
    std::string record;
};

class DamagedDeviceRecord : public ::testing::TestWithParam<DamagedRecord> {};

TEST_P(DamagedDeviceRecord, IsRefusedWithAReasonAndChangesNothing) {
    DeviceGameServices services;
    services.BeginMatch("kept", {"Ana", "Bo"}, 0);
    // A match is already under way, so an equal record afterwards shows that no part of the
    // refused one was taken over.
    const std::string before = services.Record();
    std::string error;
    EXPECT_FALSE(services.Restore(GetParam().record, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(services.Record(), before);
}

// The lines after the heading and the match id, for the cases that damage only those two. Here
// seat 0 holds the device and seat 1 is waited for.
const std::string kGood =
    "name1=Ana\nname2=Bo\nfirst=0\nholder=0\ntoMove=1\nwaiting=1\nnew=0\ndata=CA$state";

// Seats count from 0, so holder=2 is the first number past the two that exist. The record cut
// short ends in "name2=B", which is a good name by itself: it is the missing lines that must get
// it refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDeviceRecord,
    ::testing::Values(
        DamagedRecord{"empty", ""},
        DamagedRecord{"another heading", "PelumoDeviceMatch 2\nmatch=m\n" + kGood},
        DamagedRecord{"no match id", "PelumoDeviceMatch 1\nmatch=\n" + kGood},
        DamagedRecord{"a line missing",
                      "PelumoDeviceMatch 1\nmatch=m\nname1=Ana\nfirst=0\nholder=0\ntoMove=1\n"
                      "waiting=1\nnew=0\ndata=CA$state"},
        DamagedRecord{"a name with marks of the saved text",
                      "PelumoDeviceMatch 1\nmatch=m\nname1=A;na\nname2=Bo\nfirst=0\nholder=0\n"
                      "toMove=1\nwaiting=1\nnew=0\ndata=CA$state"},
        DamagedRecord{"an empty name",
                      "PelumoDeviceMatch 1\nmatch=m\nname1=\nname2=Bo\nfirst=0\nholder=0\n"
                      "toMove=1\nwaiting=1\nnew=0\ndata=CA$state"},
        DamagedRecord{"a seat that does not exist",
                      "PelumoDeviceMatch 1\nmatch=m\nname1=Ana\nname2=Bo\nfirst=0\nholder=2\n"
                      "toMove=1\nwaiting=1\nnew=0\ndata=CA$state"},
        DamagedRecord{"a seat that is no number",
                      "PelumoDeviceMatch 1\nmatch=m\nname1=Ana\nname2=Bo\nfirst=x\nholder=0\n"
                      "toMove=1\nwaiting=1\nnew=0\ndata=CA$state"},
        DamagedRecord{"a match under way without its turn",
                      "PelumoDeviceMatch 1\nmatch=m\nname1=Ana\nname2=Bo\nfirst=0\nholder=0\n"
                      "toMove=1\nwaiting=1\nnew=0\ndata="},
        DamagedRecord{"cut short", "PelumoDeviceMatch 1\nmatch=m\nname1=Ana\nname2=B"}),
    [](const auto& test) { return CaseName(test.param.what); });

struct NameCase {
    const char* what;
    // What the player types; the field after it is what must be left of it.
    const char* typed;
    const char* name;
};

class PlayerNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(PlayerNames, KeepOnlyWhatANameMayHold) {
    EXPECT_EQ(CleanName(GetParam().typed), GetParam().name);
    const std::string name = GetParam().name;
    // What cleaning leaves must itself pass as clean, with one exception: an empty result is no
    // name, so for "only spaces" the check expects false.
    EXPECT_EQ(IsCleanName(name), !name.empty());
}

// Some literals are split in two because a hex escape takes in every hex digit that follows:
// written together, "\xfe" and "b" would be read as one longer escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayerNames,
    ::testing::Values(NameCase{"plain", "Ana", "Ana"},
                      NameCase{"spaces at the ends and doubled", "  Ana   Bo ", "Ana Bo"},
                      NameCase{"marks of names", "O'Neil-Smith Jr.", "O'Neil-Smith Jr."},
                      // The marks of the saved text, of colour tags and of banner lines.
                      NameCase{"marks of the saved text", "A;B|C:D$E#F", "ABCDEF"},
                      NameCase{"a colour tag", "[ff0000]Red", "ff0000Red"},
                      NameCase{"tabs and line breaks", "Tab\tand\nline", "Tabandline"},
                      // Letters of every script stay; signs, pictures and broken bytes do not.
                      NameCase{"latin letters", "Zoë Łukasz", "Zoë Łukasz"},
                      NameCase{"cyrillic", "Анна", "Анна"}, NameCase{"japanese", "名前", "名前"},
                      NameCase{"broken bytes",
                               "a\xff\xfe"
                               "b",
                               "ab"},
                      NameCase{"signs", "\xc3\x97\xc3\xb7", ""},
                      NameCase{"a picture",
                               "\xf0\x9f\x98\x80"
                               "Ana",
                               "Ana"},
                      NameCase{"an invisible space",
                               "\xe2\x80\x8b"
                               "Zero",
                               "Zero"},
                      // At most sixteen letters, however many bytes they take.
                      NameCase{"too long", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
                      NameCase{"too long in two bytes", "ééééééééééééééééé", "éééééééééééééééé"},
                      NameCase{"only spaces", "   ", ""}),
    [](const auto& test) { return CaseName(test.param.what); });

TEST(PlayerNameCharacters, TakeTheLastLetterAwayWholeAndCountLettersNotBytes) {
    // The last letter takes two bytes here; removing a single byte would leave half of it behind.
    EXPECT_EQ(WithoutLastCharacter("Zoë"), "Zo");
    EXPECT_EQ(WithoutLastCharacter("名前"), "名");
    EXPECT_EQ(WithoutLastCharacter(""), "");
    // Four letters in seven bytes: one each for Z and o, two for ë, three for 名.
    EXPECT_EQ(CharacterCount("Zoë名"), 4u);
    EXPECT_TRUE(IsNameCharacter("ë"));
    // Each of the two letters would do alone; the question is about exactly one character.
    EXPECT_FALSE(IsNameCharacter("ab"));
    EXPECT_FALSE(IsNameCharacter("|"));
}

}  // namespace
}  // namespace pelumo::test
