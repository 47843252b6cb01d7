// A player's saved record: where it sits, its turn flags, its names and, for the computer, the
// character profile that steers it.
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "campaign/OpponentSet.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "state/Placement.h"
#include "state/RecordError.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {
// The reference returned points into the record, so it is good only while the record lives;
// Deserialize copies it into Color at once. The message quotes at most 40 characters, so a damaged
// value cannot flood the log.
const std::string& ReadColor(const PropertyRecord& props) {
    const std::string& color = props.Text("Color");
    if (color != kWhite && color != kBlack)
        throw RecordError("Color: '" + color.substr(0, 40) + "' is no player's colour");
    return color;
}

// The profile a saved computer played with: the graded one when the record holds its texts (the
// content keeps them apart from the classic ones), else the classic one.
const CharacterProfile& SavedProfile(const CharacterAI& character, const PlayerAI& computer) {
    const CharacterProfile& graded = character.GradedProfile;
    if (graded.graded && graded.actions == computer.AIProfileActions &&
        graded.relevancies == computer.AIProfileRelevancies)
        return graded;
    return character.Profile;
}

// Only 1 and -1 pass. Zero is refused like any other number, and a missing or unreadable value
// already throws in Int.
int32_t ReadSide(const PropertyRecord& props) {
    int32_t side = props.Int("Side");
    if (side != 1 && side != -1)
        throw RecordError("Side: " + std::to_string(side) + " is no seat");
    return side;
}
}  // namespace

bool PlayerAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete(
            {"Position", "EulerAngles", "Parent", "Color", "NrSelectedCards", "ProfileName",
             "CardPlayedInTurn", "CardDiscardedInTurn", "MadeFinalMove", "AIReach",
             "AIProfileActions", "AIProfileNumber", "AIProfileName", "AIProfileRelevancies"},
            Props))
        return false;
    try {
        RestorePosition(Object(), Props.Vector("Position"));
        RestoreAngles(Object(), Props.Vector("EulerAngles"));
        RestoreOwnParent(Object(), Props.Text("Parent"));
        Color = ReadColor(Props);
        MadeFinalMove = Props.Bool("MadeFinalMove");
        CardPlayedInTurn = Props.Bool("CardPlayedInTurn");
        CardDiscardedInTurn = Props.Bool("CardDiscardedInTurn");
        NrSelectedCards = Props.Int("NrSelectedCards");
        ProfileName = UnescapeOutsideText(Props.Text("ProfileName"));
        Side = ReadSide(Props);
        PlayerID = ReadPlayerId(Props.Text("PlayerID"));
        AIProfileNumber = Props.Int("AIProfileNumber");
        AIProfileActions = Props.Text("AIProfileActions");
        AIProfileName = Props.Text("AIProfileName");
        AIProfileSpriteName = Props.Text("AIProfileSpriteName");
        AIProfileRelevancies = Props.Text("AIProfileRelevancies");
        // The character's habits, knobs and rating are not in the record: they come with its
        // profile on the ladder it was playing, so that a resumed match is played by the same
        // character as before.
        if (!AIProfileActions.empty()) {
            if (const CharacterAI* character =
                    Game && Game->DialogCampaign
                        ? Game->DialogCampaign->CharacterOfProfile(AIProfileNumber)
                        : nullptr)
                DialogCampaignAI::LoadHabits(SavedProfile(*character, *this), *this);
            else if (AIProfileNumber == kMasterProfileNumber && Game && Game->DialogCampaign &&
                     Game->DialogCampaign->Master)
                DialogCampaignAI::LoadHabits(Game->DialogCampaign->Master->Profile, *this);
        }
        AIReach = Props.Int("AIReach");
    } catch (const RecordError& error) {
        Log::Warn("Load - could not restore player " + Object().Name() + ": " + error.what());
        return false;
    }
    ShowName();
    if (!AIProfileActions.empty() && Color == kBlack)
        SetAvatarPicture(AIProfileSpriteName);
    if (Game)
        Game->DetermineMe();
    return true;
}

}  // namespace pelumo
