// The games list: opening and closing it, and its entries made from the player's online
// matches.
#include "online/DialogGamesListAI.h"

#include <string>
#include <vector>

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/ButtonAddGame.h"
#include "online/GameHubAI.h"
#include "online/GameListItemAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kPanel = "Container/Panel/";

// The text that names a status on an entry.
const std::string& StatusKey(const std::string& status) {
    static const std::pair<const char*, const std::string*> kKeys[] = {
        {"it is your turn", &kTextStatusYourTurn},
        {"waiting for turn", &kTextStatusWaiting},
        {"invited", &kTextStatusInvited},
        {"matching", &kTextStatusMatching},
        {"open", &kTextStatusOpen},
        {"game over", &kTextStatusGameOver},
    };
    for (const auto& [name, key] : kKeys) {
        if (status == name)
            return *key;
    }
    return kTextStatusUnknown;
}
}  // namespace

void DialogGamesListAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Entries = Object().GetComponent<ButtonAddGame>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    ButtonMenu = PartAt<Button>(dialog, kPanel + "ButtonMenu");
    ButtonNewGame = PartAt<Button>(dialog, kPanel + "ButtonNewGame");
    EmptyListLine = PartAt<Label>(dialog, kPanel + "EmptyListLine");
    GamesList = PartAt<TableLayout>(dialog, kPanel + "ScrollView/GamesList");
    GameListItem = dialog.Find(kPanel + "GameListItem");
    SetDialogChildrenActive(dialog, false);
}

Routine DialogGamesListAI::ShowDialogGamesListAI() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show(true, true);
    for (Button* button : {ButtonMenu, ButtonNewGame}) {
        if (button)
            button->SetEnabled(false);
    }
    FillList();
    co_await Wait(1);
    if (ButtonMenu)
        ButtonMenu->SetEnabled(true);
    // Only a signed-in player can start a match.
    if (ButtonNewGame)
        ButtonNewGame->SetEnabled(Game && Game->GameHub && Game->GameHub->isAuthenticated());
}

void DialogGamesListAI::HideDialogGamesListAI(bool /*BackToMenu*/) {
    // The title menu lies under the list: closing the list is the way back to it.
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Shown")
        panel->Hide();
}

void DialogGamesListAI::NewGame() {
    if (Game && Game->GameHub && Game->GameHub->isAuthenticated())
        Game->GameHub->StartInvite();
}

void DialogGamesListAI::FillList() {
    GameObject* list = GamesList ? &GamesList->Object() : nullptr;
    if (list) {
        for (GameObject* old : std::vector<GameObject*>(list->Children())) {
            old->SetActive(false);
            GetScene().Destroy(*old);
        }
    }
    GameHubAI* hub = Game ? Game->GameHub : nullptr;
    const std::vector<OnlineMatch> matches = hub ? hub->Matches() : std::vector<OnlineMatch>{};
    for (const OnlineMatch& match : matches) {
        GameObject* entry = Entries ? Entries->AddGame() : nullptr;
        auto* item = entry ? entry->GetComponent<GameListItemAI>() : nullptr;
        if (!item)
            continue;
        item->Status = match.status;
        item->MatchID = match.id;
        for (const std::string& id : match.participants) {
            if (id != hub->LocalPlayerId && item->RemotePlayerId.empty())
                item->RemotePlayerId = id;
        }
        item->Show();
        if (item->LabelRoundStatus)
            item->LabelRoundStatus->text = Game->Localize(StatusKey(match.status));
        if (item->LabelAdditionalInfo) {
            auto alias = hub->AliasTable.find(item->RemotePlayerId);
            item->LabelAdditionalInfo->text =
                alias != hub->AliasTable.end() ? alias->second : item->RemotePlayerId;
        }
        item->SetAvatarForColor(kWhite, hub->LocalPlayerId);
        item->SetAvatarForColor(kBlack, item->RemotePlayerId);
        if (item->ButtonSelect)
            item->ButtonSelect->SetAction([item] { item->SelectGame(); });
        if (item->ButtonClose)
            item->ButtonClose->SetAction([item] { item->DeleteMatch(); });
    }
    Relayout();
}

void DialogGamesListAI::Relayout() {
    if (GamesList)
        GamesList->Reposition();
    bool empty = true;
    if (GamesList) {
        for (GameObject* entry : GamesList->Object().Children())
            empty = empty && !entry->ActiveSelf();
    }
    if (!EmptyListLine)
        return;
    EmptyListLine->Object().SetActive(empty);
    const bool signedIn = Game && Game->GameHub && Game->GameHub->isAuthenticated();
    if (Game)
        EmptyListLine->text =
            Game->Localize(signedIn ? kTextNoOnlineMatches : kTextNeedsGameService);
}

}  // namespace pelumo
