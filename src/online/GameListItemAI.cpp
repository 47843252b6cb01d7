// The games list's entries: the buttons each status allows, and selecting a match.
#include "online/GameListItemAI.h"

#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
// What a status allows: the close button, the select button and the select button's text.
struct StatusButtons {
    const char* status;
    bool close;
    bool select;
    // A reference rather than a copy: the key a row names must live as long as the table.
    const std::string& selectKey;
};

// Only "invited" enables both buttons, and only "game over" blocks selecting. "unknown" is a
// status of its own here: such a match can still be selected and brings no warning.
const StatusButtons kStatusButtons[] = {
    {"game over", true, false, kTextSelect},        {"it is your turn", false, true, kTextSelect},
    {"waiting for turn", false, true, kTextSelect}, {"invited", true, true, kTextAccept},
    {"matching", false, true, kTextSelect},         {"open", false, true, kTextSelect},
    {"unknown", false, true, kTextSelect},
};

// Gives null when either the path or the component on it is absent, so each user of a part tests
// it first.
template <class T>
T* PartOf(const GameObject& entry, const char* path) {
    GameObject* o = entry.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}
}  // namespace

void GameListItemAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    if (GameObject* list = GetScene().Find("DialogGamesList"))
        GamesList = list->GetComponent<DialogGamesListAI>();
}

// Needs Status to be set beforehand, and has to run before SetAvatarForColor, which finds no photo
// to fill until the parts are looked up here.
void GameListItemAI::Show() {
    const GameObject& entry = Object();
    ButtonClose = PartOf<Button>(entry, "ButtonClose");
    ButtonSelect = PartOf<Button>(entry, "ButtonSelect");
    ButtonSelectLabel = PartOf<Label>(entry, "ButtonSelect/Label");
    LabelRoundStatus = PartOf<Label>(entry, "LabelRoundStatus");
    Standing = entry.Find("Standing");
    LabelRoundNumber = PartOf<Label>(entry, "Standing/LabelRoundNumber");
    LabelIslandswhite = PartOf<Label>(entry, "Standing/LabelIslandswhite");
    LabelIslandsblack = PartOf<Label>(entry, "Standing/LabelIslandsblack");
    LabelPointswhite = PartOf<Label>(entry, "Standing/LabelPointswhite");
    LabelPointsblack = PartOf<Label>(entry, "Standing/LabelPointsblack");
    LabelAdditionalInfo = PartOf<Label>(entry, "LabelAdditionalInfo");
    TextureWhiteAvatar = PartOf<Photo>(entry, "TextureWhiteAvatar");
    TextureBlackAvatar = PartOf<Photo>(entry, "TextureBlackAvatar");
    // An entry is made after the game gave the scene's fixed texts their language; it takes
    // its own once, so that a status it does not know leaves the button's text alone too.
    if (!textsLocalized_) {
        // Has to come before the status is applied: the walk also reaches the select button's
        // label and would put its fixed text back over, say, the kTextAccept of an invitation.
        LocalizeTexts(Object());
        textsLocalized_ = true;
    }
    for (const StatusButtons& row : kStatusButtons) {
        // Compares the whole text, case included. "invited" passes three rows and stops at the
        // fourth: both buttons on, the label from kTextAccept.
        if (Status != row.status)
            continue;
        if (ButtonClose)
            ButtonClose->SetEnabled(row.close);
        if (ButtonSelect)
            ButtonSelect->SetEnabled(row.select);
        if (ButtonSelectLabel && Game)
            ButtonSelectLabel->text = Game->Localize(row.selectKey);
        return;
    }
    Log::Warn("GameListItemAI: the match " + MatchID + " has the status '" + Status +
              "', which the games list does not know; its buttons stay as they were");
}

void GameListItemAI::LocalizeTexts(GameObject& part) {
    if (!Game)
        return;
    // A label without a key keeps its text.
    if (auto* label = part.GetComponent<Label>(); label && !label->key.empty())
        label->text = Game->Localize(label->key);
    for (GameObject* child : part.Children())
        LocalizeTexts(*child);
}

void GameListItemAI::SelectGame() {
    if (!Game)
        return;
    // Set before the hub is asked for the match: GameHubEvents::SetupExistingMatch leaves a turn
    // unplayed in the games list while the mode is still SinglePlayer.
    Game->Mode = GameMode::MultiPlayer;
    Game->DetermineMe();
    if (Game->Players) {
        for (GameObject* child : Game->Players->Children()) {
            if (auto* player = child->GetComponent<PlayerAI>())
                player->Reset();
        }
    }
    if (Game->GameHub && !MatchID.empty())
        Game->GameHub->SelectMatch(MatchID);
}

void GameListItemAI::DeleteMatch() {
    // Switched off first, so that the entry is already inactive when the list is laid out again
    // below.
    Object().SetActive(false);
    GetScene().Destroy(Object());
    if (GamesList)
        GamesList->Relayout();
}

void GameListItemAI::SetAvatarForColor(const std::string& Color, const std::string& PlayerId) {
    // Every colour other than kWhite counts as black.
    Photo* photo = Color == kWhite ? TextureWhiteAvatar : TextureBlackAvatar;
    GameHubAI* hub = Game ? Game->GameHub : nullptr;
    if (!photo || !hub)
        return;
    // Pictures are filed under the players' names; a player without one keeps the default.
    auto alias = hub->AliasTable.find(PlayerId);
    // With the alias "Anna" for the id "p7" the picture is looked up under "Anna"; with no alias,
    // under "p7" itself.
    const std::string& key = alias != hub->AliasTable.end() ? alias->second : PlayerId;
    auto found = hub->PhotoTable.find(key);
    // An empty picture name counts as none, and the photo keeps the texture it has.
    if (found != hub->PhotoTable.end() && !found->second.empty())
        photo->textureName = found->second;
}

}  // namespace pelumo
