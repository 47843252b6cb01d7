// The saved records of the draw pile, the round results and the campaign dialog.
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/DeckAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "state/Placement.h"
#include "state/RecordError.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {
// Only logs; the calling Deserialize still has to return false itself. For a result the line reads
// "Load - could not restore result", then the object's name and the reason.
void WarnNotRestored(const char* what, const GameObject& object, const RecordError& error) {
    Log::Warn(std::string("Load - could not restore ") + what + " " + object.Name() + ": " +
              error.what());
}
}  // namespace

bool DeckAI::WriteRecord(RecordWriter& r) {
    r.SetText("Name", Object().Name());
    WritePlacement(r, Object());
    // Deserialize demands this key although it does not apply the number, so leaving it out here
    // would make newly saved records be refused.
    r.SetInt("CardsLeft", NrOfCards());
    return true;
}

bool DeckAI::Deserialize(const PropertyRecord& Props) {
    // An incomplete record is turned away before the pile is touched, and without a warning from
    // this method.
    if (!GameAI::PropertySetComplete({"Position", "EulerAngles", "CardsLeft"}, Props))
        return false;
    try {
        // The vector is read before RestorePosition is entered, so a value that cannot be read
        // throws before the pile's animations are stopped or the pile is moved.
        RestorePosition(Object(), Props.Vector("Position"));
        RestoreAngles(Object(), Props.Vector("EulerAngles"));
    } catch (const RecordError& error) {
        WarnNotRestored("the draw pile", Object(), error);
        return false;
    }
    // The count is not applied: the cards came back into the deck through their own records.
    ShowCardsInDeck();
    // Reached once placement has succeeded; the display has then been refreshed from the cards the
    // deck holds, not from the record.
    return true;
}

bool ResultAI::WriteRecord(RecordWriter& r) {
    // The parent's name is written below and compared again on loading, so a result without a
    // parent has nothing valid to record. It is refused before the first field is set.
    if (!Object().Parent()) {
        Log::Warn("Save - result " + Object().Name() + " belongs to no results");
        return false;
    }
    r.SetText("Name", Object().Name());
    r.SetText("Parent", Object().Parent()->Name());
    r.SetInt("Round", Round);
    // The players' names may come from outside the game.
    r.SetText("PlayerWhite", EscapeOutsideText(PlayerWhite));
    r.SetText("PlayerBlack", EscapeOutsideText(PlayerBlack));
    r.SetInt("TimeElapsed", TimeElapsed);
    r.SetInt("NrIslandsWhite", NrIslandsWhite);
    r.SetInt("NrIslandsBlack", NrIslandsBlack);
    r.SetInt("ScorePlayerWhite", ScorePlayerWhite);
    r.SetInt("ScorePlayerBlack", ScorePlayerBlack);
    r.SetInt("TotalScorePlayerWhite", TotalScorePlayerWhite);
    r.SetInt("TotalScorePlayerBlack", TotalScorePlayerBlack);
    // Written as it stands, unlike the two player names, and read back the same way. If escaping
    // is added on one side, the other side needs the matching call.
    r.SetText("Outcome", Outcome);
    return true;
}

bool ResultAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete(
            {"Parent", "Round", "PlayerWhite", "PlayerBlack", "TimeElapsed", "NrIslandsWhite",
             "NrIslandsBlack", "ScorePlayerWhite", "ScorePlayerBlack", "Outcome"},
            Props))
        return false;
    try {
        // Comes first because it throws when the result's present parent bears another name than
        // the record gives. A record meant for another parent is thus rejected before the round,
        // names or scores are overwritten.
        RestoreOwnParent(Object(), Props.Text("Parent"));
        Round = Props.Int("Round");
        // Undoes the escaping done in WriteRecord, so the members hold the plain names again and a
        // later save does not escape them twice.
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
    // The results are shown again only after the fields above are filled in. Both pointers may be
    // null, in which case the values are restored without a refresh.
    if (Game && Game->ResultsController)
        Game->ResultsController->Show();
    return true;
}

bool DialogCampaignAI::WriteRecord(RecordWriter& r) {
    r.SetText("Name", Object().Name());
    WritePlacement(r, Object());
    // The stars come from the stored settings, which the game does not control alone.
    r.SetText("Score", EscapeOutsideText(Score));
    r.SetInt("CurrentAIOpponent", CurrentAIOpponent);
    return true;
}

bool DialogCampaignAI::Deserialize(const PropertyRecord& Props) {
    // The four keys are the ones WriteRecord sets apart from "Name", which is not needed here. A
    // new field added to this list would make older records without it fail to load.
    if (!GameAI::PropertySetComplete({"Position", "EulerAngles", "Score", "CurrentAIOpponent"},
                                     Props))
        return false;
    try {
        // Placement goes through the same helpers as the draw pile, so a running animation of the
        // dialog is cancelled before the saved position and angles are set.
        RestorePosition(Object(), Props.Vector("Position"));
        RestoreAngles(Object(), Props.Vector("EulerAngles"));
        Score = UnescapeOutsideText(Props.Text("Score"));
        CurrentAIOpponent = Props.Int("CurrentAIOpponent");
    } catch (const RecordError& error) {
        WarnNotRestored("the campaign", Object(), error);
        return false;
    }
    return true;
}

}  // namespace pelumo
