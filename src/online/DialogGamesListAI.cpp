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
// Path from the dialog's object to its parts. The trailing slash lets a name follow directly, as
// in Container/Panel/ButtonMenu.
const std::string kPanel = "Container/Panel/";

// The text that names a status on an entry.
const std::string& StatusKey(const std::string& status) {
    // The table points at the key constants instead of copying them, so the reference returned
    // stays valid after the call. The match is exact, including case; any other status falls
    // through to the unknown text.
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

// The parts are looked up while the dialog's children are active, and the children are switched
// off again at the end. A part that is not found leaves its pointer null, which the other methods
// check before use.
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
    ButtonScrollUp = PartAt<Button>(dialog, kPanel + "ButtonScrollUp");
    ButtonScrollDown = PartAt<Button>(dialog, kPanel + "ButtonScrollDown");
    SetDialogChildrenActive(dialog, false);
}

// The hub fires this event once the pictures of a requested batch have all arrived, and it records
// the names before that, so one refresh shows both.
void DialogGamesListAI::Start() {
    if (Game && Game->GameHub)
        Game->GameHub->OnPicturesLoaded.Add([this] { RefreshEntries(); });
}

Routine DialogGamesListAI::ShowDialogGamesListAI() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show(true, true);
    for (Button* button : {ButtonMenu, ButtonNewGame}) {
        if (button)
            button->SetEnabled(false);
    }
    FillList();
    // The sign-in is read after this wait, so one that completes during the second still enables
    // the button for a new match.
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
    // A panel in any other state, such as one already hidden, is left alone.
    if (panel && panel->State == "Shown")
        panel->Hide();
}

// The sign-in is asked again here, because the button's state dates from the opening of the dialog
// and the session may have ended since.
void DialogGamesListAI::NewGame() {
    if (Game && Game->GameHub && Game->GameHub->isAuthenticated())
        Game->GameHub->StartInvite();
}

void DialogGamesListAI::FillList() {
    GameObject* list = GamesList ? &GamesList->Object() : nullptr;
    if (list) {
        // The loop runs over a copy, since destroying entries may change the list's own children.
        // Each old entry is switched off first, because ShownEntries and Relayout skip inactive
        // ones and so do not count it even if it is still among the children.
        for (GameObject* old : std::vector<GameObject*>(list->Children())) {
            old->SetActive(false);
            GetScene().Destroy(*old);
        }
    }
    GameHubAI* hub = Game ? Game->GameHub : nullptr;
    // Without a hub the matches are empty, so the loop below may use hub and Game unchecked.
    const std::vector<OnlineMatch> matches = hub ? hub->Matches() : std::vector<OnlineMatch>{};
    std::vector<std::string> opponents;
    for (const OnlineMatch& match : matches) {
        GameObject* entry = Entries ? Entries->AddGame() : nullptr;
        auto* item = entry ? entry->GetComponent<GameListItemAI>() : nullptr;
        if (!item)
            continue;
        item->Status = match.status;
        item->MatchID = match.id;
        // The first participant who is not the local player counts as the opponent: with local
        // player b, the list b, a, c gives a. A match that has only b so far leaves the id empty,
        // and no profile is requested for it.
        for (const std::string& id : match.participants) {
            if (id != hub->LocalPlayerId && item->RemotePlayerId.empty())
                item->RemotePlayerId = id;
        }
        if (!item->RemotePlayerId.empty())
            opponents.push_back(item->RemotePlayerId);
        item->Show();
        if (item->LabelRoundStatus)
            item->LabelRoundStatus->text = Game->Localize(StatusKey(match.status));
        if (item->ButtonSelect)
            item->ButtonSelect->SetAction([item] { item->SelectGame(); });
        if (item->ButtonClose)
            item->ButtonClose->SetAction([item] { item->DeleteMatch(); });
    }
    RefreshEntries();
    // This centres the newest entry. With rows 100 high, three entries then lie at 200, 100 and 0
    // from the middle, and the scroll by -1 below moves them to 100, 0 and -100, so all three
    // show.
    Relayout();
    // The newest entry sits in the middle; a list of three or more fills the view down to it,
    // and the arrows lead to the earlier ones.
    if (ShownEntries().size() >= 3)
        ScrollRows(-1);
    // The opponents' names and pictures follow when the services have sent them.
    if (hub)
        hub->LoadPlayers(opponents);
}

void DialogGamesListAI::RefreshEntries() {
    GameHubAI* hub = Game ? Game->GameHub : nullptr;
    if (!hub)
        return;
    for (GameListItemAI* item : ShownEntries()) {
        if (item->LabelAdditionalInfo) {
            // Until the profile has arrived, the opponent's id stands in for the name.
            auto alias = hub->AliasTable.find(item->RemotePlayerId);
            item->LabelAdditionalInfo->text =
                alias != hub->AliasTable.end() ? alias->second : item->RemotePlayerId;
        }
        // The local player takes the white picture and the opponent the black one on every entry,
        // whatever the match.
        item->SetAvatarForColor(kWhite, hub->LocalPlayerId);
        item->SetAvatarForColor(kBlack, item->RemotePlayerId);
    }
}

// The pointers hold only until the list is filled again, so callers fetch them anew instead of
// keeping them.
std::vector<GameListItemAI*> DialogGamesListAI::ShownEntries() const {
    std::vector<GameListItemAI*> entries;
    if (!GamesList)
        return entries;
    for (GameObject* o : GamesList->Object().Children()) {
        auto* item = o->GetComponent<GameListItemAI>();
        if (item && o->ActiveSelf())
            entries.push_back(item);
    }
    return entries;
}

void DialogGamesListAI::ScrollRows(int rows) {
    pelumo::ScrollView* view = Entries ? Entries->myView : nullptr;
    const std::vector<GameListItemAI*> entries = ShownEntries();
    if (!view || !GamesList || entries.empty())
        return;
    const float row = GamesList->rowHeight;
    const float middle = view->Object().GetTransform().Position().y;
    // The count steps towards zero from either side, and the positions are read again on each pass
    // because the scroll has moved them.
    for (; rows != 0; rows += rows > 0 ? -1 : 1) {
        // The view shows three rows: the first entry goes no lower than the top one, the last
        // no higher than the bottom one.
        const float first = entries.front()->Object().GetTransform().Position().y - middle;
        // Heights grow upwards, so entries below the middle are negative. With rows of 100, a last
        // entry at -200 allows one step down; at -100 it sits in the bottom row and the loop ends.
        // The extra 0.5 keeps rounding errors from allowing another step.
        const float last = entries.back()->Object().GetTransform().Position().y - middle;
        if (rows > 0 && last < -row - 0.5f)
            view->ScrollBy({0, row});
        else if (rows < 0 && first > row + 0.5f)
            view->ScrollBy({0, -row});
        else
            break;
    }
    UpdateScrollButtons();
}

void DialogGamesListAI::UpdateScrollButtons() {
    pelumo::ScrollView* view = Entries ? Entries->myView : nullptr;
    const std::vector<GameListItemAI*> entries = ShownEntries();
    // Three entries fit the view. More than three also guarantees that front and back below have
    // an entry to return.
    const bool more = view && GamesList && entries.size() > 3;
    for (Button* arrow : {ButtonScrollUp, ButtonScrollDown}) {
        if (arrow)
            arrow->Object().SetActive(more);
    }
    if (!more)
        return;
    const float row = GamesList->rowHeight;
    const float middle = view->Object().GetTransform().Position().y;
    const float first = entries.front()->Object().GetTransform().Position().y - middle;
    const float last = entries.back()->Object().GetTransform().Position().y - middle;
    // These are the same limits as in ScrollRows, so an arrow is enabled just when a step that way
    // would move the list.
    if (ButtonScrollUp)
        ButtonScrollUp->SetEnabled(first > row + 0.5f);
    if (ButtonScrollDown)
        ButtonScrollDown->SetEnabled(last < -row - 0.5f);
}

void DialogGamesListAI::Relayout() {
    if (GamesList)
        GamesList->Reposition();
    // The table starts again from its own place: scroll the newest entry back into view.
    if (Entries && Entries->myView && GamesList && !GamesList->Object().Children().empty()) {
        // The last shown entry is used, not the last child, which may be a removed entry that is
        // already switched off.
        std::vector<GameListItemAI*> entries = ShownEntries();
        if (!entries.empty())
            Entries->myView->CenterOn(entries.back()->Object());
    }
    // The arrows depend on the entries' positions, so they are updated after the centring.
    UpdateScrollButtons();
    // Stays true when there is no list, no child, or only inactive children.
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
