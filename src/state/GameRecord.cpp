// The match controller's saved record, and the record helpers the game reaches through it.
#include "board/ResultsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "state/RecordError.h"
#include "state/ValueText.h"

namespace pelumo {

namespace {
// Where the match's random stream stands; a text without it keeps the stream where it is.
const char* const kRandomState = "RandomState";

// A null container, a missing child and a child without a PlayerAI component all end in the same
// RecordError, so callers can use the returned pointer without a null check.
PlayerAI* PlayerNamed(GameObject* players, const std::string& name) {
    GameObject* object = players ? players->FindChild(name) : nullptr;
    PlayerAI* player = object ? object->GetComponent<PlayerAI>() : nullptr;
    if (!player)
        throw RecordError("there is no player " + name);
    return player;
}

// Accepts rounds 1 to 3 only; a saved 0 or 4 throws, and the caller's assignment to CurrentRound
// then never happens.
int32_t ReadRound(const PropertyRecord& props) {
    int32_t round = props.Int("CurrentRound");
    if (round < 1 || round > 3)
        throw RecordError("CurrentRound: " + std::to_string(round) + " is no round of a match");
    return round;
}
}  // namespace

bool GameAI::Deserialize(const PropertyRecord& Props) {
    if (!PropertySetComplete({"CurrentPlayer", "CurrentRound", "Mode", "NewGame", "MatchID"},
                             Props)) {
        Log("Could not deserialize the properties of a Game object");
        return false;
    }
    try {
        // Both names are resolved and compared before either member is assigned, so an unknown
        // name or the same player given twice leaves the current pair as it was.
        PlayerAI* current = PlayerNamed(Players, Props.Text("CurrentPlayer"));
        PlayerAI* other = PlayerNamed(Players, Props.Text("OtherPlayer"));
        if (current == other)
            throw RecordError("the same player is to move and not to move");
        CurrentPlayer = current;
        OtherPlayer = other;
        CurrentRound = ReadRound(Props);
        Mode = Props.Mode("Mode");
        NewGame = Props.Bool("NewGame");
        MatchID = UnescapeOutsideText(Props.Text("MatchID"));
        ShowRound();
        if (ResultsController)
            ResultsController->Show();
        // A record without this key still restores, but a value that SetState refuses makes the
        // whole call return false.
        if (const std::string* random = Props.Find(kRandomState)) {
            if (!MatchRandom().SetState(*random))
                throw RecordError(
                    "RandomState: the position of the match's random numbers "
                    "cannot be read");
        }
    } catch (const RecordError& error) {
        Log("Error during deserialization of Game object");
        Log::Warn(std::string("the match controller's saved record is damaged: ") + error.what());
        return false;
    }
    return true;
}

std::string GameAI::Hash2String(const PropertyRecord& Hash) {
    return RecordText(Hash);
}

Vec3 GameAI::String2Vector3(const std::string& rString) {
    return ReadVector(rString);
}

// The Deserialize methods of the match, bridges, highlights, islands and cards call this before
// they read or change anything, so a record lacking a listed key is turned down with the object
// untouched. Keys that are read but not listed, such as a card's MaskPosition, are not covered by
// this check.
bool GameAI::PropertySetComplete(const std::vector<std::string_view>& Keys,
                                 const PropertyRecord& Props) {
    return HasAllKeys(Keys, Props);
}

}  // namespace pelumo
