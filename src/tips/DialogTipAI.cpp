// The tip dialog: opened without holding the match, typing its text a letter a frame, turning
// pages at "|", closing at "*" and chaining to the next tip at ">".
#include "tips/DialogTipAI.h"

#include <optional>

#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "tips/TipsAI.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// About one frame between two typed letters.
constexpr double kLetterWait = 0.0001;

// The length of the UTF-8 sequence that starts with `lead` (1 for anything unexpected).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}
}  // namespace

void DialogTipAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    SetDialogChildrenActive(Object(), true);
    MessageLbl = Message ? Message->GetComponent<Label>() : nullptr;
    SetDialogChildrenActive(Object(), false);
}

ShowHideAI* DialogTipAI::Panel() const {
    return Object().GetComponent<ShowHideAI>();
}

void DialogTipAI::Converse(std::string Conversation, float /*Delay*/) {
    // A tip never holds the match: the count that opening the panel adds is closed at once.
    if (ShowHideAI* panel = Panel()) {
        panel->Show();
        if (Game)
            Game->RemovePauseTask(panel->TaskName());
    }
    Show(std::move(Conversation));
}

Routine DialogTipAI::Show(std::string Msg) {
    const int32_t thread = ++CurrentThread;
    // A text that outlives its match says nothing more.
    const std::optional<MatchTicket> ticket =
        Game ? std::optional<MatchTicket>(MatchTicket::ForMatch(*Game)) : std::nullopt;
    if (MessageLbl)
        MessageLbl->text.clear();
    std::string typed;
    for (size_t at = 0; at < Msg.size();) {
        const char c = Msg[at];
        if (c == '|') {
            ++at;
            co_await Wait(kPageWait);
            if (ticket && !ticket->Valid())
                co_return;
            typed.clear();
            continue;
        }
        if (c == '*') {
            ++at;
            // Only the text on show closes the dialog; an overtaken one would close a newer tip.
            if (thread == CurrentThread)
                HideTipDialog();
            continue;
        }
        if (c == '>') {
            ++at;
            if (Game && Game->Tips)
                Game->Tips->NextTip();
            continue;
        }
        const size_t length = SequenceLength(static_cast<unsigned char>(c));
        const std::string letter = Msg.substr(at, length);
        at += length;
        if (thread != CurrentThread)
            continue;
        typed += letter;
        if (MessageLbl)
            MessageLbl->text = typed;
        co_await Wait(kLetterWait);
        if (ticket && !ticket->Valid())
            co_return;
    }
}

void DialogTipAI::HideTipDialog() {
    if (ShowHideAI* panel = Panel())
        panel->Hide(true, true);
    if (Game && Game->Tips)
        Game->Tips->HighlightsOff();
}

}  // namespace pelumo
