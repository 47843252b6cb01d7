// The saved groups and their classes.
#include "state/SavedGroups.h"

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "board/ResultAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"

namespace pelumo {

namespace {
// A component of class T converts to its SavedObject base, and a missing one stays null. Each
// instantiation has the same signature, so its address fits the table's function pointer whatever
// T is.
template <class T>
SavedObject* PartOf(GameObject& object) {
    return object.GetComponent<T>();
}
}  // namespace

const std::vector<SavedGroup>& SavedGroups() {
    // Built once, on the first call, and kept until the program ends, so references and pointers
    // into it stay valid.
    static const std::vector<SavedGroup> kGroups = {
        {"Game", "GameAI", &PartOf<GameAI>},
        {"Player", "PlayerAI", &PartOf<PlayerAI>},
        {"Card", "CardAI", &PartOf<CardAI>},
        {"Bridge", "BridgeAI", &PartOf<BridgeAI>},
        {"Highlight", "HighlightAI", &PartOf<HighlightAI>},
        {"Island", "IslandAI", &PartOf<IslandAI>},
        {"Deck", "DeckAI", &PartOf<DeckAI>},
        {"Result", "ResultAI", &PartOf<ResultAI>},
        {"Campaign", "DialogCampaignAI", &PartOf<DialogCampaignAI>},
    };
    return kGroups;
}

const SavedGroup* SavedGroupOfType(std::string_view type) {
    for (const SavedGroup& group : SavedGroups()) {
        // Names are matched exactly, case included.
        if (group.type == type)
            return &group;
    }
    return nullptr;
}

}  // namespace pelumo
