// The saved records of the board: bridges, their highlights and islands.
#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "state/Placement.h"
#include "state/RecordError.h"

namespace pelumo {

namespace {
// Returns a state word of the list, or throws naming the key.
const std::string& ReadWord(const PropertyRecord& props, std::string_view key,
                            std::initializer_list<const char*> words) {
    const std::string& value = props.Text(key);
    for (const char* word : words) {
        if (value == word)
            return value;
    }
    // The message quotes at most 40 characters, so a long value cannot swamp the log. A State of
    // "blue" reads: State: 'blue' is not a state here.
    throw RecordError(std::string(key) + ": '" + value.substr(0, 40) + "' is not a state here");
}

// Catches nothing itself, so it must run inside the caller's try block, where a RecordError
// becomes a warning and a false return.
void RestorePlacement(GameObject& object, const PropertyRecord& props) {
    RestorePosition(object, props.Vector("Position"));
    RestoreAngles(object, props.Vector("EulerAngles"));
}

void WarnNotRestored(const char* what, const GameObject& object, const RecordError& error) {
    Log::Warn(std::string("Load - could not restore ") + what + " " + object.Name() + ": " +
              error.what());
}
}  // namespace

// The key check comes first, so an incomplete record is turned down before the bridge changes.
// After that, fields are applied as they are read: if one throws, those before it keep their
// restored values although the result is false.
bool BridgeAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete(
            {"Position", "EulerAngles", "Parent", "State", "Island1", "Island2"}, Props))
        return false;
    try {
        RestorePlacement(Object(), Props);
        RestoreOwnParent(Object(), Props.Text("Parent"));
        // A new bridge state must be added to this list too, or records that carry it will be
        // rejected on loading.
        State = ReadWord(Props, "State", {"sleep", "white", "black"});
        Island1 = Props.Text("Island1");
        Island2 = Props.Text("Island2");
    } catch (const RecordError& error) {
        WarnNotRestored("bridge", Object(), error);
        return false;
    }
    // A restore changes no counter and makes no sound: the islands come with their own records.
    if (State == kSleep) {
        HideStick(false);
    } else {
        // State can only be "white" or "black" here, since ReadWord has refused every other word
        // and "sleep" took the branch above.
        ShowStick(State, false);
    }
    return true;
}

bool HighlightAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete({"Position", "EulerAngles", "Parent", "State"}, Props))
        return false;
    try {
        RestorePlacement(Object(), Props);
        // A highlight stays with its bridge; its holder is only checked to be in the record.
        State = ReadWord(Props, "State", {"sleep", "occupy", "destroy"});
    } catch (const RecordError& error) {
        WarnNotRestored("highlight", Object(), error);
        return false;
    }
    // Both markers go dark before the restored state is applied, so going from "occupy" to
    // "destroy" does not depend on what was lit before. Either pointer may be null and is then
    // skipped.
    if (HighlightYellow)
        HighlightYellow->SetActive(false);
    if (HighlightRed)
        HighlightRed->SetActive(false);
    Highlight(State);
    return true;
}

bool IslandAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete(
            {"Position", "EulerAngles", "Parent", "State", "NrBridgesWhite", "NrBridgesBlack",
             "NrFreeBridges", "NrOccupiedBridges", "NrTotalBridges", "CardsInPlayForIsland"},
            Props))
        return false;
    try {
        RestorePlacement(Object(), Props);
        RestoreOwnParent(Object(), Props.Text("Parent"));
        State = ReadWord(Props, "State", {"neutral", "white", "black"});
        // The counts follow from the bridges and the discard pile; what the record says of
        // them is only checked against those once the whole game is restored.
        SavedCounts saved;
        saved.white = Props.Int("NrBridgesWhite");
        saved.black = Props.Int("NrBridgesBlack");
        saved.free = Props.Int("NrFreeBridges");
        saved.occupied = Props.Int("NrOccupiedBridges");
        saved.total = Props.Int("NrTotalBridges");
        saved.cardsInPlay = Props.Int("CardsInPlayForIsland");
        Loaded = saved;
    } catch (const RecordError& error) {
        WarnNotRestored("island", Object(), error);
        return false;
    }
    // Straight from one holder to the other, as only a restore goes: the old stone goes first.
    for (GameObject* stone : {StoneWhite, StoneBlack}) {
        if (stone)
            stone->SetActive(false);
    }
    Highlight(State, false);
    return true;
}

}  // namespace pelumo
