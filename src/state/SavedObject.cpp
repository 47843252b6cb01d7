// A saved object's record, taken from a save of the whole game.
#include "state/SavedObject.h"

#include <string>

#include "cards/CardAI.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedStateText.h"

namespace pelumo {

std::optional<PropertyRecord> SavedObject::Serialize() {
    auto* component = dynamic_cast<Component*>(this);
    GameStateManagerAI* manager =
        component ? component->GetScene().FindObjectOfType<GameStateManagerAI>() : nullptr;
    if (!manager)
        return std::nullopt;
    bool whole = false;
    const std::string text = manager->WriteState(whole);
    // A card is found by the name no shuffle changes, every other object by its own.
    const auto* card = dynamic_cast<const CardAI*>(this);
    const std::string& name = component->Object().Name();
    for (PropertyRecord& record : ReadSavedState(text).records) {
        const std::string* unique = record.Find("UniqueCardName");
        if (card ? unique && *unique == card->UniqueCardName
                 : !unique && record.Text("Name") == name)
            return std::move(record);
    }
    return std::nullopt;
}

}  // namespace pelumo
