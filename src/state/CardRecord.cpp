// A card's saved record. Cards are found again by their unique name, since a shuffle changes
// the names that carry the draw order.
#include <cctype>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "state/Placement.h"
#include "state/RecordError.h"

namespace pelumo {

namespace {
// The column of a hand card that is neither selected nor spread on a wide screen.
constexpr float kHandColumn = 5.8f;
// How far a hand spreads on a screen 1136 pixels wide.
constexpr float kWideSpread = 1.2f;

bool HoldsCards(const GameObject& container) {
    return container.GetComponent<DeckAI>() || container.GetComponent<OpenCardsAI>() ||
           container.GetComponent<DiscardedAI>() || container.GetComponent<PlayerAI>();
}

const std::string& ReadStatus(const PropertyRecord& props) {
    const std::string& status = props.Text("CardStatus");
    for (const std::string* known :
         {&kStatusDeck, &kStatusOpenCard, &kStatusPlayerCard, &kStatusDiscarded}) {
        if (status == *known)
            return status;
    }
    throw RecordError("CardStatus: '" + status.substr(0, 40) + "' is no place of a card");
}

// A card's name is its two-digit order number followed by its island.
const std::string& ReadShuffledName(const PropertyRecord& props, const std::string& island) {
    const std::string& name = props.Text("ShuffledName");
    bool numbered = name.size() == island.size() + 2 &&
                    std::isdigit(static_cast<unsigned char>(name[0])) &&
                    std::isdigit(static_cast<unsigned char>(name[1])) &&
                    name.compare(2, std::string::npos, island) == 0;
    if (!numbered)
        throw RecordError("ShuffledName: '" + name.substr(0, 40) + "' is no name of a card of " +
                          island);
    return name;
}

// In an online match each device shows face up only the hand of its own player.
float FaceOfHandCard(const GameAI& game, const GameObject& card, float savedFace) {
    const GameObject* holder = card.Parent();
    if (game.Me && !game.Me->PlayerID.empty() && holder && !holder->Name().empty() &&
        !game.Me->Object().Name().empty())
        return holder == &game.Me->Object() ? 180.0f : 0.0f;
    return savedFace == 180.0f ? 0.0f : 180.0f;
}
}  // namespace

bool CardAI::Deserialize(const PropertyRecord& Props) {
    if (!GameAI::PropertySetComplete({"Position", "EulerAngles", "Parent", "CardName", "CardStatus",
                                      "Selected", "UniqueCardName", "ShuffledName"},
                                     Props))
        return false;
    try {
        if (Props.Text("CardName") != CardName)
            throw RecordError("CardName: the card of " + CardName + " cannot become another");
        const std::string& name = ReadShuffledName(Props, CardName);
        CardStatus = ReadStatus(Props);
        const bool selected = Props.Bool("Selected");
        Vec3 position = Props.Vector("Position");
        if (CardStatus == kStatusPlayerCard && selected) {
            // A selected card stands out of its hand where selecting it put it, so that the
            // player sees the selection that an undo or a resume gives back.
            position.x = position.x <= 0 ? -PlayerAI::kSelectedX : PlayerAI::kSelectedX;
        } else if (CardStatus == kStatusPlayerCard &&
                   GetEngine().GetDevice().ScreenWidth() == 1136) {
            position.x *= kWideSpread;
        }
        RestorePosition(Object(), position);
        if (Mask)
            Mask->GetTransform().SetLocalPosition(Props.Vector("MaskPosition"));
        RestoreParent(Object(), Props.Text("Parent"), HoldsCards);
        Vec3 angles = Props.Vector("EulerAngles");
        if (CardStatus == kStatusPlayerCard && Game && Game->Mode == GameMode::MultiPlayer)
            angles.z = FaceOfHandCard(*Game, Object(), angles.z);
        RestoreAngles(Object(), angles);
        Object().SetName(name);
        ShuffledName = name;
        Selected = selected;
        bool masked = Props.Bool("Masked");
        if (Mask)
            Mask->SetActive(masked);
    } catch (const RecordError& error) {
        Log::Warn("Load - could not restore card " + UniqueCardName + ": " + error.what());
        return false;
    }
    return true;
}

}  // namespace pelumo
