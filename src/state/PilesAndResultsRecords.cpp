// The saved records of the draw pile, the round results and the campaign dialog.
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "cards/DeckAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Parse.h"
#include "state/Placement.h"
#include "state/RecordError.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {
// The stars a character can hold, and the characters of the campaign.
constexpr int32_t kMostStars = 3;
constexpr int32_t kNrCharacters = 12;

// Reads the campaign score: twelve star counts of 0 to 3.
std::string ReadScore(const PropertyRecord& props) {
    // The text is unescaped before it is split, so the commas counted below are those of the plain
    // score. The entries are views into this string, which therefore has to stay unchanged until
    // the loop is done.
    std::string score = UnescapeOutsideText(props.Text("Score"));
    const std::vector<std::string_view> entries = SplitAt(score, ',');
    // Exactly twelve entries are needed, so eleven or thirteen fail even when each is a valid
    // count. An entry of 4 fails too, as it lies above kMostStars.
    bool whole = entries.size() == static_cast<size_t>(kNrCharacters);
    for (std::string_view entry : entries)
        whole = whole && ReadWholeNumber<int32_t>(entry, 0, kMostStars).has_value();
    // The whole score is refused for one bad entry. The message quotes at most 60 characters of
    // it, which keeps a long damaged text from flooding the log.
    if (!whole)
        throw RecordError("Score: '" + score.substr(0, 60) + "' is not twelve counts of 0 to " +
                          std::to_string(kMostStars) + " stars");
    return score;
}

// Accepts 0 to 11 and kMasterProfileNumber; any other number, such as -1, throws a RecordError
// that the caller turns into a failed restore.
int32_t ReadOpponent(const PropertyRecord& props) {
    const int32_t opponent = props.Int("CurrentAIOpponent");
    // The characters, and the master after them.
    if ((opponent < 0 || opponent >= kNrCharacters) && opponent != kMasterProfileNumber)
        throw RecordError("CurrentAIOpponent: " + std::to_string(opponent) +
                          " is no character of the campaign");
    return opponent;
}

// Shared by the three Deserialize methods below: each catches the RecordError, logs it here with
// the object's name and returns false, so the error goes no further.
void WarnNotRestored(const char* what, const GameObject& object, const RecordError& error) {
    Log::Warn(std::string("Load - could not restore ") + what + " " + object.Name() + ": " +
              error.what());
}
}  // namespace

bool DeckAI::Deserialize(const PropertyRecord& Props) {
    // CardsLeft has to be present for the record to be accepted, even though its value is not read
    // here.
    if (!GameAI::PropertySetComplete({"Position", "EulerAngles", "CardsLeft"}, Props))
        return false;
    try {
        RestorePosition(Object(), Props.Vector("Position"));
        RestoreAngles(Object(), Props.Vector("EulerAngles"));
    } catch (const RecordError& error) {
        WarnNotRestored("the draw pile", Object(), error);
        return false;
    }
    // The count is not applied: the cards came back into the deck through their own records.
    ShowCardsInDeck();
    return true;
}

bool ResultAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete(
            {"Parent", "Round", "PlayerWhite", "PlayerBlack", "TimeElapsed", "NrIslandsWhite",
             "NrIslandsBlack", "ScorePlayerWhite", "ScorePlayerBlack", "Outcome"},
            Props))
        return false;
    try {
        RestoreOwnParent(Object(), Props.Text("Parent"));
        Round = Props.Int("Round");
        // The player names are unescaped, while Outcome below is taken exactly as the record holds
        // it.
        PlayerWhite = UnescapeOutsideText(Props.Text("PlayerWhite"));
        PlayerBlack = UnescapeOutsideText(Props.Text("PlayerBlack"));
        TimeElapsed = Props.Int("TimeElapsed");
        NrIslandsWhite = Props.Int("NrIslandsWhite");
        NrIslandsBlack = Props.Int("NrIslandsBlack");
        ScorePlayerWhite = Props.Int("ScorePlayerWhite");
        ScorePlayerBlack = Props.Int("ScorePlayerBlack");
        TotalScorePlayerWhite = Props.Int("TotalScorePlayerWhite");
        TotalScorePlayerBlack = Props.Int("TotalScorePlayerBlack");
        Outcome = Props.Text("Outcome");
    } catch (const RecordError& error) {
        WarnNotRestored("result", Object(), error);
        return false;
    }
    // Reached only once every field has been read, so a failed record does not trigger a redraw.
    // Without a results controller the restore still counts as successful.
    if (Game && Game->ResultsController)
        Game->ResultsController->Show();
    return true;
}

bool DialogCampaignAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete({"Position", "EulerAngles", "Score", "CurrentAIOpponent"},
                                     Props))
        return false;
    try {
        RestorePosition(Object(), Props.Vector("Position"));
        RestoreAngles(Object(), Props.Vector("EulerAngles"));
        // Both values are read and checked before either field is assigned: a valid score next to
        // a bad opponent number leaves Score and CurrentAIOpponent as they were.
        const std::string score = ReadScore(Props);
        const int32_t opponent = ReadOpponent(Props);
        Score = score;
        CurrentAIOpponent = opponent;
    } catch (const RecordError& error) {
        WarnNotRestored("the campaign", Object(), error);
        return false;
    }
    return true;
}

}  // namespace pelumo
