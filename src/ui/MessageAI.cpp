// The message banner: lines of a text shown one after the other, each for a fixed time.
#include "ui/MessageAI.h"

#include <vector>

#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {

// Splits at every "|"; empty pieces are lines of their own.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', from)) {
        lines.push_back(text.substr(from, bar - from));
        from = bar + 1;
    }
    lines.push_back(text.substr(from));
    return lines;
}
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
    if (panel)
        panel->Show();
    for (const std::string& line : Lines(Conversation)) {
        Show(line);
        if (co_await ticket.Wait(Delay))
            continue;
        // The match has ended: the rest is not told, and the banner comes down unless the next
        // match has put up its own meanwhile. The match's tasks were dropped with it.
        if (panel && banner == started_)
            panel->Hide(true, true);
        co_return;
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
