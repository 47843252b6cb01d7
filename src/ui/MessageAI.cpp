// The message banner: lines of a text shown one after the other, each for a fixed time.
#include "ui/MessageAI.h"

#include <string>
#include <string_view>

#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "platform/Parse.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {

// How often a banner that waits for the last one's closing looks again, in seconds.
constexpr double kClosingPoll = 0.05;
}  // namespace

void MessageAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    SetDialogChildrenActive(Object(), true);
    if (GameObject* label = Object().FindDescendant("LabelMessage"))
        _msg = label->GetComponent<Label>();
    SetDialogChildrenActive(Object(), false);
}

Routine MessageAI::Converse(std::string Conversation, float Delay) {
    return Tell(std::move(Conversation), Delay, "");
}

Routine MessageAI::Announce(const std::string& Key, float Delay) {
    return Tell(Game->Localize(Key), Delay, Key);
}

Routine MessageAI::Tell(std::string Conversation, float Delay, std::string Key) {
    // The computer's own moves are not announced; only the end of the match always is.
    if (Game->ComputerIsPlaying() && !Game->NewGame && Key != kTextPrematureEnding)
        co_return;
    const MatchTicket ticket = MatchTicket::ForMatch(*Game);
    const uint64_t banner = ++started_;
    Game->AddPauseTask(kTaskConverse);
    ShowHideAI* panel = Object().GetComponent<ShowHideAI>();
    // A banner started while the last one is still closing waits for the closing to end: shown
    // during it, the banner would stay without its parts for its whole run.
    while (panel && panel->Closing()) {
        if (!co_await ticket.Wait(kClosingPoll))
            co_return ticket.RemovePauseTask(kTaskConverse);
    }
    if (panel)
        panel->Show();
    // Every "|" starts a line; empty pieces are lines of their own.
    for (std::string_view line : SplitAt(Conversation, '|')) {
        Show(std::string(line));
        if (co_await ticket.Wait(Delay))
            continue;
        // The match has ended, or another has been loaded over it: the rest is not told, and
        // the banner comes down unless a later banner has taken the label meanwhile; then only
        // this banner's hold on the panel is let go.
        if (panel && banner == started_) {
            panel->Hide(true, true);
        } else if (panel) {
            ticket.RemovePauseTask(panel->TaskName());
        }
        co_return ticket.RemovePauseTask(kTaskConverse);
    }
    if (panel)
        panel->Hide(true, true);
    Game->RemovePauseTask(kTaskConverse);
}

void MessageAI::Show(const std::string& Msg) {
    if (_msg)
        _msg->text = Msg;
}

}  // namespace pelumo
