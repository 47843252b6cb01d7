// The achievement dialog: a banner with the achievement's picture, title and text, opened on
// request or as a greeting when the player earns one.
#include "achievements/DialogAchievementAI.h"

#include <algorithm>
#include <vector>

#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// The pause before the dialog opens, so that it does not cover the moment that earned it.
constexpr double kOpenDelay = 1;
// How often a greeting looks whether the end of a match has come up, in seconds.
constexpr double kLookStep = 0.25;
// How far below the top of the screen the banner stands: over the menus, and during a match
// below the round's title and the match log's line on the wide screen and on a tall one.
constexpr float kFromTheTop = 2, kBelowTheTopBar = 86, kBelowTheTopBarTall = 118;
const std::string kPanel = "Container/Panel";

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
        while (EndOfMatchUp())
            co_await Wait(kLookStep);
        Greeting next = greetings_.front();
        greetings_.pop_front();
        co_await Present(next.title, next.text, kGreetingDelay, next.icon, false);
        // Cut short by the end of a match: shown again whole once that has been answered.
        if (interrupted_) {
            interrupted_ = false;
            greetings_.push_front(std::move(next));
        }
    }
    greeting_ = false;
}

bool DialogAchievementAI::EndOfMatchUp() const {
    auto* end = GetScene().FindComponent<ShowHideAI>("DialogEndGame");
    return end && end->State == "Shown";
}

void DialogAchievementAI::Place() {
    GameObject* panel = Object().Find(kPanel);
    auto* banner = panel ? panel->GetComponent<Sprite>() : nullptr;
    if (!banner)
        return;
    const Engine& engine = GetEngine();
    const bool tall = engine.ScreenHeight() > engine.ScreenWidth();
    auto* score = GetScene().FindComponent<ShowHideAI>("DialogScore");
    const bool scoreUp = score && score->State == "Shown";
    const bool inMatch =
        Game && (Game->Mode == GameMode::SinglePlayer || Game->Mode == GameMode::MultiPlayer);
    const float fromTop =
        inMatch && !scoreUp ? (tall ? kBelowTheTopBarTall : kBelowTheTopBar) : kFromTheTop;
    // The layout's top edge, which the dialog's anchor keeps at the screen's.
    const float top = static_cast<float>(kLogicalScreenHeight) / 2;
    Vec3 place = panel->GetTransform().LocalPosition();
    place.y = top - fromTop - banner->height / 2;
    panel->GetTransform().SetLocalPosition(place);
}

Routine DialogAchievementAI::Present(std::string TitleText, std::string Conversation, float Delay,
                                     std::string IconName, bool HoldMatch) {
    if (HoldMatch && Game)
        Game->AddPauseTask(kTaskConverse);
    co_await Wait(kOpenDelay);
    ShowHideAI* panel = Object().GetComponent<ShowHideAI>();
    Place();
    if (panel) {
        panel->Show();
        if (!HoldMatch && Game)
            Game->RemovePauseTask(panel->TaskName());
    }
    for (const std::string& line : Lines(Conversation)) {
        Show(TitleText, line, IconName);
        if (HoldMatch) {
            co_await Wait(Delay);
            continue;
        }
        for (double shown = 0; shown < Delay && !interrupted_; shown += kLookStep) {
            co_await Wait(std::min(kLookStep, Delay - shown));
            interrupted_ = EndOfMatchUp();
        }
        if (interrupted_)
            break;
    }
    if (panel)
        panel->Hide(true, true);
    if (HoldMatch && Game)
        Game->RemovePauseTask(kTaskConverse);
}

}  // namespace pelumo
