// The match log's sentences for each move, its newest line on the table and its pages.
#include "ui/MatchLogAI.h"

#include <algorithm>
#include <utility>

#include "board/BridgeAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"
#include "ui/TextCase.h"
#include "ui/TurnIndicatorAI.h"

namespace pelumo {

namespace {
// Turns moves into log entries and shows them in two places: the newest as a line on the table,
// and a page of them in the dialog. The event methods pass through Note, which picks the side and
// the sentence key and adds the entry to Book. Entries hold keys and values, not finished
// sentences, so Refresh can word them again in another language. Note does not redraw: Update
// compares Book's change count and the language with those last shown, and calls Refresh when
// either differs.
const std::string kPanel = "Container/Panel/";

// The newest line stands under the round's title, above the islands, between the players'
// points; on a tall screen under the turn's indicator, right of the opponent's hand; on a wide
// screen under the indicator too where that stands under the title.
constexpr float kLineFromTop = 58, kLineFromTopTall = 88;
// Update uses the Right values directly as the line's x position, while the FromTop values are
// subtracted from half the screen height.
constexpr float kLineWidth = 680, kLineWidthTall = 470, kLineRightTall = 70;
// For large letters the name on the opponent's hand is wider: the line keeps clear of it.
constexpr float kLineWidthTallLarge = 420, kLineRightTallLarge = 104;

// The colour of each side's lines: the local player's, the opponent's, the match's own.
const char* ColourOf(LogSide side) {
    switch (side) {
        case LogSide::Local:
            return "[fff6dc]";
        case LogSide::Opponent:
            return "[ffe27a]";
        case LogSide::Match:
            break;
    }
    // Lines of the match itself end up here; standing after the switch, this return gives every
    // path a colour.
    return "[b8ecf5]";
}

// Anything that is not kWhite, even an empty string, yields kWhite.
std::string OtherColour(const std::string& color) {
    return color == kWhite ? kBlack : kWhite;
}
}  // namespace

void MatchLogAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    if (GameObject* rows = dialog.Find(kPanel + "Rows")) {
        // Refresh fills the rows in this order, so the children must stand top to bottom. Their
        // number is also the page size used for scrolling; children without a label are skipped.
        for (GameObject* row : rows->Children()) {
            if (auto* label = row->GetComponent<Label>())
                Rows.push_back(label);
        }
    }
    PageLabel = PartAt<Label>(dialog, kPanel + "PageNumber");
    ButtonUp = PartAt<Button>(dialog, kPanel + "ButtonUp");
    ButtonDown = PartAt<Button>(dialog, kPanel + "ButtonDown");
    SetDialogChildrenActive(dialog, false);
    // The newest line lies outside the dialog, so it is looked up in the scene. Without it the
    // dialog still works, since later uses check for null.
    if (GameObject* line = GetScene().Find("MatchLogLine")) {
        LastLineButton = line->GetComponent<Button>();
        LastLine = line->GetComponentInChildren<Label>();
    }
}

// Until Game and its Me are set, every colour counts as the opponent's.
LogSide MatchLogAI::SideOf(const std::string& color) const {
    return Game && Game->Me && Game->Me->Color == color ? LogSide::Local : LogSide::Opponent;
}

std::string MatchLogAI::NameOf(const std::string& color) const {
    // With no player to ask, the colour itself serves as the name.
    PlayerAI* player = Game ? Game->PlayerOfColor(color) : nullptr;
    if (!player)
        return color;
    // A campaign character goes by its own name ("Captain Roni"), as the campaign shows it.
    if (!player->AIProfileActions.empty() && Game->DialogCampaign) {
        if (const CharacterAI* c =
                Game->DialogCampaign->CharacterOfProfile(player->AIProfileNumber))
            return Game->Localize(c->OriginalProfileName);
    }
    return ShownName(player->ProfileName);
}

void MatchLogAI::Note(const std::string& color, const std::string& keyYou,
                      const std::string& keyThey, std::vector<std::string> values) {
    MatchLogEntry entry;
    entry.side = color.empty() ? LogSide::Match : SideOf(color);
    // An entry of the match takes keyThey, which is why callers with an empty colour pass the same
    // key twice.
    entry.key = entry.side == LogSide::Local ? keyYou : keyThey;
    // For either player's entry the first value is the name of the one who is not local: the mover
    // on the opponent's lines, the other player on the local ones. A bridge between A and B thus
    // gives {name, A, B}, and both sentences can number their values alike. Entries of the match
    // get no name, so their own values start at {0}.
    if (entry.side == LogSide::Opponent)
        values.insert(values.begin(), NameOf(color));
    else if (entry.side == LogSide::Local)
        values.insert(values.begin(), NameOf(OtherColour(color)));
    entry.values = std::move(values);
    entry.round = Game ? Game->CurrentRound : 0;
    Book.Add(std::move(entry));
}

void MatchLogAI::NewMatch() {
    // Clearing comes before the round is noted, so that round 1 is the first entry of the new log.
    Book.Clear();
    first_ = 0;
    stickToEnd_ = true;
    RoundBegins(1);
}

void MatchLogAI::Resumed() {
    Book.Clear();
    first_ = 0;
    stickToEnd_ = true;
    Note("", kTextLogResumed, kTextLogResumed, {std::to_string(Game ? Game->CurrentRound : 1)});
}

void MatchLogAI::RoundBegins(int32_t round) {
    Note("", kTextLogRoundBegins, kTextLogRoundBegins, {std::to_string(round)});
}

void MatchLogAI::RoundEnds(int32_t round, int32_t whiteIslands, int32_t blackIslands) {
    // The counts arrive by colour but are told from the local player's view. With white 5, black 3
    // and a local black player, mine is 3, theirs is 5, and the name given is white's.
    const bool whiteIsLocal = SideOf(kWhite) == LogSide::Local;
    const int32_t mine = whiteIsLocal ? whiteIslands : blackIslands;
    const int32_t theirs = whiteIsLocal ? blackIslands : whiteIslands;
    Note("", kTextLogRoundEnds, kTextLogRoundEnds,
         {std::to_string(round), std::to_string(mine), NameOf(whiteIsLocal ? kBlack : kWhite),
          std::to_string(theirs)});
}

void MatchLogAI::Occupied(const PlayerAI& player, const BridgeAI& bridge) {
    Note(player.Color, kTextLogYouOccupy, kTextLogTheyOccupy, {bridge.Island1, bridge.Island2});
}

void MatchLogAI::Destroyed(const PlayerAI& player, const BridgeAI& bridge) {
    Note(player.Color, kTextLogYouDestroy, kTextLogTheyDestroy, {bridge.Island1, bridge.Island2});
}

void MatchLogAI::DrewOpenCard(const PlayerAI& player, const CardAI& card) {
    Note(player.Color, kTextLogYouDrawOpen, kTextLogTheyDrawOpen, {card.CardName});
}

// The empty string keeps the value's place, so both sentences receive the same number of values.
void MatchLogAI::DrewFromPile(const PlayerAI& player, const CardAI& card) {
    // The opponent's card from the pile stays unknown.
    Note(player.Color, kTextLogYouDrawPile, kTextLogTheyDrawPile,
         {SideOf(player.Color) == LogSide::Local ? card.CardName : std::string()});
}

void MatchLogAI::Discarded(const PlayerAI& player, int32_t count) {
    // Any count below two gets the one-card sentence.
    if (count >= 2)
        Note(player.Color, kTextLogYouDiscardTwo, kTextLogTheyDiscardTwo, {});
    else
        Note(player.Color, kTextLogYouDiscardOne, kTextLogTheyDiscardOne, {});
}

void MatchLogAI::EndedTurn(const PlayerAI& player) {
    Note(player.Color, kTextLogYouEndTurn, kTextLogTheyEndTurn, {});
}

void MatchLogAI::Conquered(const std::string& color, const std::string& island) {
    Note(color, kTextLogYouConquer, kTextLogTheyConquer, {island});
}

void MatchLogAI::Lost(const std::string& color, const std::string& island) {
    Note(color, kTextLogYouLose, kTextLogTheyLose, {island});
}

void MatchLogAI::BridgeFell(const std::string& color, const BridgeAI& bridge) {
    Note(color, kTextLogYourBridgeFalls, kTextLogTheirBridgeFalls,
         {bridge.Island1, bridge.Island2});
}

void MatchLogAI::TookBack() {
    // Me's own colour always lands on the local side, so the second key is never picked.
    if (Game && Game->Me)
        Note(Game->Me->Color, kTextLogYouTakeBack, kTextLogYouTakeBack, {});
}

bool MatchLogAI::IsOpen() const {
    auto* panel = Object().GetComponent<ShowHideAI>();
    return panel && panel->State == "Shown";
}

void MatchLogAI::Show() {
    // Set before Refresh, this moves the page to the newest entries even if the log was last left
    // scrolled back.
    stickToEnd_ = true;
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
    Refresh();
}

void MatchLogAI::ScrollRows(int32_t rows) {
    const size_t count = Book.Entries().size();
    const size_t page = Rows.size();
    const size_t last = count > page ? count - page : 0;
    // The sum is signed so that scrolling back past the start goes below zero and is clamped
    // instead of wrapping. With 30 entries and 10 rows, last is 20: from 20, -3 gives 17, and a
    // further +5 gives 22, clamped to 20.
    const auto moved = static_cast<int64_t>(first_) + rows;
    first_ = static_cast<size_t>(std::clamp<int64_t>(moved, 0, static_cast<int64_t>(last)));
    // Reaching the end makes the page follow new entries again; anywhere else it holds its place.
    // A log that fits on one page always follows.
    stickToEnd_ = first_ == last;
    Refresh();
}

std::string MatchLogAI::ShownLine(size_t i) const {
    const std::vector<MatchLogEntry>& entries = Book.Entries();
    // An index past the end gives empty text, which is how Refresh blanks the rows a short log
    // does not fill.
    if (i >= entries.size() || !Game)
        return "";
    return ColourOf(entries[i].side) + MatchLog::Sentence(entries[i], GetEngine().Text());
}

void MatchLogAI::Refresh() {
    // Recording what is being shown stops Update from refreshing again until something changes.
    shownChanges_ = Book.Changes();
    shownLanguage_ = GetEngine().Text().Language();
    const size_t count = Book.Entries().size();
    const size_t page = Rows.size();
    // A reader who has scrolled back keeps the same first entry while new ones are added.
    if (stickToEnd_)
        first_ = count > page ? count - page : 0;
    if (LastLine)
        LastLine->text = count ? ShownLine(count - 1) : std::string();
    for (size_t row = 0; row < page; ++row)
        Rows[row]->text = ShownLine(first_ + row);
    if (PageLabel) {
        // Positions count from 1: with first_ 20, 10 rows and 30 entries the label reads "21–30 /
        // 30"; with only 4 entries it reads "1–4 / 4".
        PageLabel->text = count ? std::to_string(first_ + 1) + "–" +
                                      std::to_string(std::min(count, first_ + page)) + " / " +
                                      std::to_string(count)
                                : std::string();
    }
    if (ButtonUp)
        ButtonUp->SetEnabled(first_ > 0);
    if (ButtonDown)
        ButtonDown->SetEnabled(first_ + page < count);
}

void MatchLogAI::Update(float) {
    // Several entries noted between two frames cost a single refresh here.
    if (Book.Changes() != shownChanges_ || GetEngine().Text().Language() != shownLanguage_)
        Refresh();
    if (!LastLineButton)
        return;
    Engine& engine = GetEngine();
    const float w = engine.ScreenWidth(), h = engine.ScreenHeight();
    const bool tall = h > w;
    GameObject& line = LastLineButton->Object();
    const bool large = engine.GetTextSize() == TextSize::Large;
    const float right = large ? kLineRightTallLarge : kLineRightTall;
    // The search is repeated each frame until an indicator is found, then the pointer is kept.
    if (!indicator_)
        indicator_ = GetScene().FindObjectOfType<TurnIndicatorAI>();
    // Under the turn's indicator where that stands under the round's title.
    const bool lower = tall || (indicator_ && indicator_->UnderTheTitle());
    // Height is measured from the screen's middle: a tall screen 1000 high puts the line at 500 -
    // 88 = 412. A wide one centres it at x 0.
    const Vec3 place{tall ? right : 0, h / 2 - (lower ? kLineFromTopTall : kLineFromTop), 0};
    if (!(line.GetTransform().LocalPosition() == place))
        line.GetTransform().SetLocalPosition(place);
    // Large text narrows the line on a tall screen only; a wide screen uses 680 for either size.
    const float width = !tall ? kLineWidth : large ? kLineWidthTallLarge : kLineWidthTall;
    LastLineButton->width = width;
    if (LastLine)
        LastLine->width = width;
    // The line shows while a match has one to show.
    const bool shown = LastLine && !LastLine->text.empty();
    // Refresh empties the text when the book has no entries, and that hides the line; the state is
    // set only when it differs.
    if (line.ActiveSelf() != shown)
        line.SetActive(shown);
}

}  // namespace pelumo
