// Showing the server's leaderboard.
#include "online/DialogLeaderboardAI.h"

#include <algorithm>

#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "online/SafeServiceName.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// Shows the leaderboard held by the hub, one page of rows at a time. Awake finds the rows and
// buttons, and Start listens for the hub's news of a loaded board, which leads to Show. Show and
// Page only move first_, the index of the page's first place, and leave the writing to Refresh,
// which reads the hub's board afresh each time.
const std::string kPanel = "Container/Panel/";
}  // namespace

void DialogLeaderboardAI::Awake() {
    // The children are switched on for the lookups and off again at the end. A row that isn't
    // found is left out, so Rows can hold fewer than kRows.
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    for (int i = 1; i <= kRows; ++i) {
        if (auto* row = PartAt<Label>(dialog, kPanel + "Rows/Row" + std::to_string(i)))
            Rows.push_back(row);
    }
    OwnPlace = PartAt<Label>(dialog, kPanel + "OwnPlace");
    ButtonUp = PartAt<Button>(dialog, kPanel + "ButtonUp");
    ButtonDown = PartAt<Button>(dialog, kPanel + "ButtonDown");
    SetDialogChildrenActive(dialog, false);
}

void DialogLeaderboardAI::Start() {
    if (Game && Game->GameHub)
        Game->GameHub->OnLeaderboardLoaded.Add([this] { Show(); });
}

void DialogLeaderboardAI::Show() {
    first_ = 0;
    Refresh();
    if (auto* panel = Object().GetComponent<ShowHideAI>(); panel && panel->State != "Shown")
        panel->Show();
}

void DialogLeaderboardAI::Hide() {
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Shown")
        panel->Hide();
}

bool DialogLeaderboardAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && panel->State == "Shown";
}

void DialogLeaderboardAI::Page(int pages) {
    const int places =
        Game && Game->GameHub ? static_cast<int>(Game->GameHub->LoadedLeaderboard.top.size()) : 0;
    // The start of the last page: 23 places give 22 / 10 * 10 = 20, and 20 places give 10, not an
    // empty third page. An empty board gives 0. As first_ starts at 0, it stays a multiple of
    // kRows.
    const int last = std::max(0, (places - 1) / kRows * kRows);
    first_ = std::clamp(first_ + pages * kRows, 0, last);
    Refresh();
}

void DialogLeaderboardAI::Refresh() {
    if (!Game || !Game->GameHub)
        return;
    const LeaderboardView& board = Game->GameHub->LoadedLeaderboard;
    for (size_t i = 0; i < Rows.size(); ++i) {
        const size_t at = static_cast<size_t>(first_) + i;
        std::string line;
        if (at < board.top.size()) {
            const LeaderboardPlace& place = board.top[at];
            // The player's own row stands out in gold.
            const bool own = place.playerId == Game->GameHub->LocalPlayerId;
            line = std::string(own ? "[ffe27a]" : "") + std::to_string(place.rank) + ".  " +
                   SafeServiceName(place.name) + "  " + std::to_string(place.score);
        } else if (at == 0) {
            // Only the first row of an empty board gets here. Other rows past the end get an empty
            // line, which wipes the previous page's text.
            line = Game->Localize(kTextLeaderboardEmpty);
        }
        Rows[i]->text = line;
    }
    if (OwnPlace) {
        OwnPlace->text =
            board.own.rank > 0
                ? FillIn(Game->Localize(kTextLeaderboardYourPlace),
                         {std::to_string(board.own.rank), std::to_string(board.own.score)})
                : Game->Localize(kTextLeaderboardNoPlace);
    }
    const int places = static_cast<int>(board.top.size());
    if (ButtonUp)
        ButtonUp->SetEnabled(first_ > 0);
    // With 23 places, this is enabled at 10 (20 < 23) and disabled at 20.
    if (ButtonDown)
        ButtonDown->SetEnabled(first_ + kRows < places);
}

}  // namespace pelumo
