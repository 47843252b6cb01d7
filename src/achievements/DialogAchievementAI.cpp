// The achievement dialog: a banner with the achievement's picture, title and text, opened on
// request or as a greeting when the player earns one.
#include "achievements/DialogAchievementAI.h"

#include <vector>

#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// The pause before the dialog opens, so that it does not cover the moment that earned it.
constexpr double kOpenDelay = 1;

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

void DialogAchievementAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    SetDialogChildrenActive(Object(), true);
    TitleLbl = Title ? Title->GetComponent<Label>() : nullptr;
    MessageLbl = Message ? Message->GetComponent<Label>() : nullptr;
    AchIcon = Icon ? Icon->GetComponent<Sprite>() : nullptr;
    SetDialogChildrenActive(Object(), false);
}

Routine DialogAchievementAI::Converse(std::string TitleText, std::string Conversation, float Delay,
                                      std::string IconName) {
    return Present(std::move(TitleText), std::move(Conversation), Delay, std::move(IconName), true);
}

void DialogAchievementAI::Show(const std::string& TitleText, const std::string& Msg,
                               const std::string& IconName) {
    if (MessageLbl)
        MessageLbl->text = Msg;
    if (TitleLbl)
        TitleLbl->text = TitleText;
    if (AchIcon)
        AchIcon->spriteName = kPictureFolder + IconName;
}

void DialogAchievementAI::Greet(std::string TitleText, std::string Conversation,
                                std::string IconName) {
    greetings_.push_back({std::move(TitleText), std::move(Conversation), std::move(IconName)});
    if (!greeting_)
        GreetInTurn();
}

// A greeting belongs to the player, not to a match: it finishes even when the match it was
// earned in has ended, over whatever screen comes next.
Routine DialogAchievementAI::GreetInTurn() {
    greeting_ = true;
    while (!greetings_.empty()) {
        Greeting next = std::move(greetings_.front());
        greetings_.pop_front();
        co_await Present(std::move(next.title), std::move(next.text), kGreetingDelay,
                         std::move(next.icon), false);
    }
    greeting_ = false;
}

Routine DialogAchievementAI::Present(std::string TitleText, std::string Conversation, float Delay,
                                     std::string IconName, bool HoldMatch) {
    if (HoldMatch && Game)
        Game->AddPauseTask(kTaskConverse);
    co_await Wait(kOpenDelay);
    ShowHideAI* panel = Object().GetComponent<ShowHideAI>();
    if (panel) {
        panel->Show();
        if (!HoldMatch && Game)
            Game->RemovePauseTask(panel->TaskName());
    }
    for (const std::string& line : Lines(Conversation)) {
        Show(TitleText, line, IconName);
        co_await Wait(Delay);
    }
    if (panel)
        panel->Hide(true, true);
    if (HoldMatch && Game)
        Game->RemovePauseTask(kTaskConverse);
}

}  // namespace pelumo
