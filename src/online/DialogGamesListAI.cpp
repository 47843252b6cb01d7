// The games list: opening and closing it, and its entries made from the player's online
// matches.
#include "online/DialogGamesListAI.h"

#include <array>
#include <string>
#include <vector>

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/ButtonAddGame.h"
#include "online/GameHubAI.h"
#include "online/GameListItemAI.h"
#include "online/OnlineNoticeAI.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "rules/SavedMatch.h"
#include "ui/DialogParts.h"
#include "ui/NameField.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// The path from the dialog's object to the panel that holds its parts; Awake puts each part's name
// behind it.
const std::string kPanel = "Container/Panel/";

// The text that names a status on an entry.
const std::string& StatusKey(const std::string& status) {
    // The names must match the status texts of the services letter for letter, such as "waiting
    // for turn" from DeviceGameServices; any other text gets the key for an unknown status.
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

// Shows how a match stands on its entry, from its last turn's state: the round, and under their
// headings the islands held and the points of the local player (first, as their picture) and of
// the opponent; an entry without a readable turn shows none of it.
void ShowStanding(GameAI& game, const OnlineMatch& match, const std::string& localId,
                  GameListItemAI& item) {
    // Everything is blanked first, so that each early return below leaves an entry without numbers
    // instead of the texts copied from the template.
    for (Label* label : {item.LabelRoundNumber, item.LabelIslandswhite, item.LabelIslandsblack,
                         item.LabelPointswhite, item.LabelPointsblack}) {
        if (label)
            label->text.clear();
    }
    // The headings stand over numbers only.
    if (item.Standing)
        item.Standing->SetActive(false);
    const std::string data(match.data.begin(), match.data.end());
    if (data.empty() || !game.Board)
        return;
    rules::MatchState state;
    rules::SavedMatchInfo info;
    std::string error;
    // A turn that cannot be read costs only this entry its standing; it is logged and the rest of
    // the list goes on.
    if (!rules::ReadSavedMatch(*game.Board, data, state, info, error)) {
        Log::Info("DialogGamesListAI: the last turn of match " + match.id +
                  " does not show its standing: " + error);
        return;
    }
    // The moves of the turn happened after the state it carries.
    rules::Events events;
    // Without this step the entry would show the match as it stood before the last turn: the
    // replay brings `state` forward by the logged moves, and the round, islands and points below
    // are read from it.
    if (info.moveLog)
        rules::ReplayMoveLog(*game.Board, state, *info.moveLog, events, error);
    // The first participant counts as white at first. If the saved turn names the local player in
    // either place, its own order decides instead: with playerIds holding the local id second, the
    // local player is black whatever the participants say.
    bool localIsWhite = !match.participants.empty() && match.participants.front() == localId;
    if (info.playerIds[0] == localId || info.playerIds[1] == localId)
        localIsWhite = info.playerIds[0] == localId;
    const rules::Side local = localIsWhite ? rules::Side::White : rules::Side::Black;
    const rules::Side other = localIsWhite ? rules::Side::Black : rules::Side::White;
    // The points are the totals of the last result in the list with a round above 0. For results
    // with rounds 1, 2 and 0 the totals of round 2 stand; before any round is scored both sides
    // show 0.
    std::array<int32_t, 2> points{};
    for (const rules::RoundResult& result : state.results) {
        if (result.round > 0)
            points = result.totals;
    }
    auto text = [](int32_t n) { return std::to_string(n); };
    if (item.LabelRoundNumber)
        item.LabelRoundNumber->text = game.Localize(kTextRound) + " " + text(state.round);
    // The "white" labels belong to the local player and the "black" ones to the opponent,
    // whichever colours they play, to agree with the pictures that RefreshEntries sets.
    if (item.LabelIslandswhite)
        item.LabelIslandswhite->text = text(rules::IslandsHeld(*game.Board, state, local));
    if (item.LabelIslandsblack)
        item.LabelIslandsblack->text = text(rules::IslandsHeld(*game.Board, state, other));
    if (item.LabelPointswhite)
        item.LabelPointswhite->text = text(points[rules::Index(local)]);
    if (item.LabelPointsblack)
        item.LabelPointsblack->text = text(points[rules::Index(other)]);
    if (item.Standing)
        item.Standing->SetActive(true);
}
}  // namespace

void DialogGamesListAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Entries = Object().GetComponent<ButtonAddGame>();
    GameObject& dialog = Object();
    // The dialog's children are switched on while the parts are looked up and off again at the
    // end, so the dialog starts out hidden. A part that is not found stays null, which is why the
    // other methods test each one before use.
    SetDialogChildrenActive(dialog, true);
    ButtonMenu = PartAt<Button>(dialog, kPanel + "ButtonMenu");
    ButtonNewGame = PartAt<Button>(dialog, kPanel + "ButtonNewGame");
    EmptyListLine = PartAt<Label>(dialog, kPanel + "EmptyListLine");
    GamesList = PartAt<TableLayout>(dialog, kPanel + "ScrollView/GamesList");
    GameListItem = dialog.Find(kPanel + "GameListItem");
    ButtonScrollUp = PartAt<Button>(dialog, kPanel + "ButtonScrollUp");
    ButtonScrollDown = PartAt<Button>(dialog, kPanel + "ButtonScrollDown");
    ButtonQuickMatch = PartAt<Button>(dialog, kPanel + "ButtonQuickMatch");
    ButtonJoin = PartAt<Button>(dialog, kPanel + "ButtonJoin");
    CodeField = PartAt<NameField>(dialog, kPanel + "CodeField");
    SetDialogChildrenActive(dialog, false);
}

void DialogGamesListAI::Start() {
    if (!Game || !Game->GameHub)
        return;
    GameHubAI* hub = Game->GameHub;
    // Names and pictures arrive after the entries are made, so only the entries are refreshed here
    // and the scroll position stays.
    hub->OnPicturesLoaded.Add([this] { RefreshEntries(); });
    // A turn or an opponent that arrives while the list is open shows at once.
    hub->OnMatchesChanged.Add([this] {
        // A closed list needs no filling, as ShowDialogGamesListAI fills it on opening.
        if (IsOpen())
            FillList();
    });
    // This one does not ask whether the list is open: the player hears of a refused code even
    // after closing it.
    hub->OnJoinRefused.Add([this, hub] {
        if (auto* notice = GetScene().FindComponent<OnlineNoticeAI>("OnlineNotice"))
            notice->Tell(FillIn(Game->Localize(kTextOnlineCodeRefused), {hub->RefusedCode}), 5);
    });
    if (CodeField && Game)
        CodeField->standIn = Game->Localize(kTextOnlineCode);
}

bool DialogGamesListAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && panel->State == "Shown";
}

Routine DialogGamesListAI::ShowDialogGamesListAI() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show(true, true);
    // The buttons stay off through the wait below, so that a press while the dialog is opening
    // does nothing.
    for (Button* button : {ButtonMenu, ButtonNewGame, ButtonQuickMatch, ButtonJoin}) {
        if (button)
            button->SetEnabled(false);
    }
    // Shows the matches the hub knows already; when the inbox brings others, OnMatchesChanged
    // fills the list again.
    FillList();
    // The services fetch the matches again; the list follows when they have them.
    if (Game && Game->GameHub && Game->GameHub->isAuthenticated())
        Game->GameHub->StartInbox();
    co_await Wait(1);
    if (ButtonMenu)
        ButtonMenu->SetEnabled(true);
    // Only a signed-in player can start or join a match.
    const bool signedIn = Game && Game->GameHub && Game->GameHub->isAuthenticated();
    // Asked after the wait and not before it, so that a sign-in that succeeds or ends meanwhile
    // counts. The menu button does not depend on it, so there is a way back without signing in.
    for (Button* button : {ButtonNewGame, ButtonQuickMatch, ButtonJoin}) {
        if (button)
            button->SetEnabled(signedIn);
    }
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

void DialogGamesListAI::QuickMatch() {
    if (Game && Game->GameHub && Game->GameHub->isAuthenticated())
        Game->GameHub->StartQuickMatch();
}

void DialogGamesListAI::JoinByCode() {
    if (!Game || !Game->GameHub || !Game->GameHub->isAuthenticated() || !CodeField)
        return;
    // An empty field gives no code, and then nothing is sent.
    const std::string code = CodeField->text.empty() ? "" : CodeField->Name();
    if (!code.empty())
        Game->GameHub->StartJoin(code);
}

void DialogGamesListAI::FillList() {
    GameObject* list = GamesList ? &GamesList->Object() : nullptr;
    if (list) {
        // Goes through a copy of the children, since destroying entries may change the list being
        // walked. Each old entry is switched off first, so ShownEntries and Relayout pass over it
        // even if it is still among the children.
        for (GameObject* old : std::vector<GameObject*>(list->Children())) {
            old->SetActive(false);
            GetScene().Destroy(*old);
        }
    }
    GameHubAI* hub = Game ? Game->GameHub : nullptr;
    // Without a hub there are no matches, so the loop body can rely on `hub` and `Game` both being
    // set.
    const std::vector<OnlineMatch> matches = hub ? hub->Matches() : std::vector<OnlineMatch>{};
    std::vector<std::string> opponents;
    for (const OnlineMatch& match : matches) {
        GameObject* entry = Entries ? Entries->AddGame() : nullptr;
        auto* item = entry ? entry->GetComponent<GameListItemAI>() : nullptr;
        if (!item)
            continue;
        item->Status = match.status;
        item->MatchID = match.id;
        for (const std::string& id : match.participants) {
            // The first participant who is not the local player is the opponent. A match that
            // still waits for one leaves the id empty, and no profile is asked for.
            if (id != hub->LocalPlayerId && item->RemotePlayerId.empty())
                item->RemotePlayerId = id;
        }
        if (!item->RemotePlayerId.empty())
            opponents.push_back(item->RemotePlayerId);
        item->Show();
        if (item->LabelRoundStatus) {
            // An open match with an invite code shows the code in its status line, so that the
            // player can pass it on.
            item->LabelRoundStatus->text =
                match.inviteCode.empty()
                    ? Game->Localize(StatusKey(match.status))
                    : FillIn(Game->Localize(kTextStatusOpenCode), {match.inviteCode});
        }
        ShowStanding(*Game, match, hub->LocalPlayerId, *item);
        // The action keeps a bare pointer to the item, so it may only run while the entry exists.
        if (item->ButtonSelect)
            item->ButtonSelect->SetAction([item] { item->SelectGame(); });
        if (item->ButtonClose)
            item->ButtonClose->SetAction([item] { item->DeleteMatch(); });
    }
    // The entries are filled with what is known and laid out before the players are asked for:
    // services such as DeviceGameServices answer within the call, and the entries must be in place
    // by then.
    RefreshEntries();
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
            auto alias = hub->AliasTable.find(item->RemotePlayerId);
            // The player's id stands in until the name has arrived.
            item->LabelAdditionalInfo->text =
                alias != hub->AliasTable.end() ? alias->second : item->RemotePlayerId;
        }
        // The local player takes the white picture and the opponent the black one, whatever
        // colours they play in the match.
        item->SetAvatarForColor(kWhite, hub->LocalPlayerId);
        item->SetAvatarForColor(kBlack, item->RemotePlayerId);
    }
}

std::vector<GameListItemAI*> DialogGamesListAI::ShownEntries() const {
    std::vector<GameListItemAI*> entries;
    if (!GamesList)
        return entries;
    for (GameObject* o : GamesList->Object().Children()) {
        auto* item = o->GetComponent<GameListItemAI>();
        // Entries switched off are skipped, so the first and last element are the top and bottom
        // entries that scrolling may measure from.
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
    // Counts `rows` towards 0 from either side, one row a step, and measures again each time, so a
    // large number stops at the end of the list. Positive rows lead to later entries, negative
    // ones to earlier ones.
    for (; rows != 0; rows += rows > 0 ? -1 : 1) {
        // The view shows three rows: the first entry goes no lower than the top one, the last
        // no higher than the bottom one.
        const float first = entries.front()->Object().GetTransform().Position().y - middle;
        // Heights are measured from the middle of the view, upwards positive. With rows of 100 and
        // three entries, the newest centred, first is 200 and last 0; a step of -1 passes 200 >
        // 100.5 and brings them to 100 and -100, which fills the view. The half unit keeps
        // rounding from allowing one more step.
        const float last = entries.back()->Object().GetTransform().Position().y - middle;
        if (rows > 0 && last < -row - 0.5f)
            view->ScrollBy({0, row});
        else if (rows < 0 && first > row + 0.5f)
            view->ScrollBy({0, -row});
        else
            break;
    }
    // Runs even when no step was possible, so the arrows match the position in each case.
    UpdateScrollButtons();
}

void DialogGamesListAI::UpdateScrollButtons() {
    pelumo::ScrollView* view = Entries ? Entries->myView : nullptr;
    const std::vector<GameListItemAI*> entries = ShownEntries();
    // Three entries fit the view at once, so the arrows appear from the fourth on.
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
    // The same limits as in ScrollRows, so an arrow is enabled exactly when a step its way would
    // move the list; the two must be changed together.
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
        std::vector<GameListItemAI*> entries = ShownEntries();
        if (!entries.empty())
            Entries->myView->CenterOn(entries.back()->Object());
    }
    // Comes after the centring, because the arrows are judged by where the entries lie now.
    UpdateScrollButtons();
    // The list counts as empty when no child is active, so entries switched off do not hide the
    // line. Without a list object it stays true and the line shows.
    bool empty = true;
    if (GamesList) {
        for (GameObject* entry : GamesList->Object().Children())
            empty = empty && !entry->ActiveSelf();
    }
    if (!EmptyListLine)
        return;
    EmptyListLine->Object().SetActive(empty);
    // The line tells an empty list apart from a missing sign-in, where matches may exist but
    // cannot be fetched.
    const bool signedIn = Game && Game->GameHub && Game->GameHub->isAuthenticated();
    if (Game)
        EmptyListLine->text =
            Game->Localize(signedIn ? kTextNoOnlineMatches : kTextNeedsGameService);
}

}  // namespace pelumo
