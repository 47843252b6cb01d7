// The achievements screen: the pages of achievements with their pictures, titles, texts and
// counts, opened from the campaign and from the title menu.
#include "achievements/DialogAchievementListAI.h"

#include <algorithm>

#include "achievements/AchievementRules.h"
#include "achievements/AchievementsAI.h"
#include "achievements/DialogAchievementAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
const std::string kPanel = "Container/Panel/";
// How an achievement not yet earned is dimmed.
constexpr Color kDimmedPicture{0.45f, 0.45f, 0.45f, 0.85f};
constexpr Color kDimmedTile{0.82f, 0.82f, 0.82f, 1};
constexpr Color kEarnedTitle{0.23f, 0.14f, 0.06f, 1};
constexpr Color kDimmedTitle{0.32f, 0.27f, 0.21f, 1};

// Puts the numbers into a text of the form "%1 of %2".
std::string Filled(std::string text, int32_t first, int32_t second) {
    // Each mark is searched for by itself, so a translation may put %2 before %1 or leave one out.
    // With 7 and 10, "%1 of %2" becomes "7 of 10".
    for (auto [mark, value] : {std::pair{"%1", first}, std::pair{"%2", second}}) {
        size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, 2, std::to_string(value));
    }
    return text;
}
}  // namespace

void DialogAchievementListAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    Slots.clear();
    for (int32_t i = 1; i <= kPerPage; ++i) {
        const std::string at = kPanel + "Slots/Slot" + std::to_string(i);
        GameObject* place = dialog.Find(at);
        // A slot missing from the scene is skipped and the later ones move up: without Slot2,
        // Slot3 stands at index 1 and shows the page's second achievement.
        if (!place)
            continue;
        Slot slot;
        slot.tile = place->GetComponent<Sprite>();
        slot.icon = PartAt<Sprite>(*place, "Icon");
        slot.title = PartAt<Label>(*place, "Title");
        slot.text = PartAt<Label>(*place, "Text");
        slot.progress = PartAt<Label>(*place, "Progress");
        Slots.push_back(slot);
    }
    Count = PartAt<Label>(dialog, kPanel + "Count");
    PageNumber = PartAt<Label>(dialog, kPanel + "PageNumber");
    ButtonPrevious = PartAt<Button>(dialog, kPanel + "ButtonPrevious");
    ButtonNext = PartAt<Button>(dialog, kPanel + "ButtonNext");
    ButtonServiceAchievements = PartAt<Button>(dialog, kPanel + "ButtonServiceAchievements");
    // Ends the activation begun above, so the dialog is left with its children inactive until it
    // is shown.
    SetDialogChildrenActive(dialog, false);
}

AchievementsAI* DialogAchievementListAI::Achievements() const {
    return Game ? Game->Achievements : nullptr;
}

// Worked out anew at each call from the text size and the shape of the screen, so the number of
// pages can change while the program runs. A square screen counts as wide.
int32_t DialogAchievementListAI::PerPage() const {
    const Engine& engine = GetEngine();
    if (engine.GetTextSize() != TextSize::Large)
        return kPerPage;
    return engine.ScreenHeight() > engine.ScreenWidth() ? kPerPageLargeTall : kPerPageLarge;
}

int32_t DialogAchievementListAI::NrPages() const {
    // Rounds up so that a partly filled last page counts: with 6 to a page, (27 + 5) / 6 gives 5
    // pages.
    return (AchievementsAI::kNrAchievements + PerPage() - 1) / PerPage();
}

void DialogAchievementListAI::Show() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
    // Decided only when the screen opens; signing in or out while it is up does not change the
    // button.
    if (ButtonServiceAchievements)
        ButtonServiceAchievements->Object().SetActive(Game && Game->GameHub &&
                                                      Game->GameHub->isAuthenticated());
    ShowPage(0);
}

void DialogAchievementListAI::Hide() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Hide();
}

void DialogAchievementListAI::NextPage() {
    // Wraps from the last page to the first: on page index 4 of 5, (4 + 1) % 5 is 0.
    ShowPage((Page + 1) % NrPages());
}

void DialogAchievementListAI::PreviousPage() {
    // NrPages is added first because % keeps the sign in C++: from page 0 of 5 this gives 4, where
    // a plain -1 % 5 would stay -1 and be clamped to the first page.
    ShowPage((Page + NrPages() - 1) % NrPages());
}

void DialogAchievementListAI::ShowPage(int32_t page) {
    // Also brings back a page that no longer exists because more achievements now fit on each.
    Page = std::clamp(page, 0, NrPages() - 1);
    const auto perPage = static_cast<size_t>(PerPage());
    for (size_t i = 0; i < Slots.size(); ++i) {
        if (i < perPage) {
            // Slot index 3 on page index 2, with 6 to a page, shows achievement 2 * 6 + 3 = 15.
            ShowSlot(Slots[i], Page * PerPage() + static_cast<int32_t>(i));
        } else if (Slots[i].tile) {
            // Slots beyond the present page size may still show an earlier, fuller layout, so they
            // are switched off here; ShowSlot switches the others on again.
            Slots[i].tile->Object().SetActive(false);
        }
    }
    if (PageNumber)
        PageNumber->text = std::to_string(Page + 1) + " / " + std::to_string(NrPages());
    if (Count && Game) {
        int32_t earned = 0;
        if (const AchievementsAI* achievements = Achievements()) {
            // Earned returns a bool, which adds 1 or 0.
            for (int32_t nr = 0; nr < AchievementsAI::kNrAchievements; ++nr)
                earned += achievements->Earned(nr);
        }
        Count->text =
            Filled(Game->Localize(kTextAchEarnedCount), earned, AchievementsAI::kNrAchievements);
    }
}

void DialogAchievementListAI::ShowSlot(Slot& slot, int32_t Nr) {
    const bool exists = Nr < AchievementsAI::kNrAchievements;
    const AchievementsAI* achievements = Achievements();
    const bool earned = exists && achievements && achievements->Earned(Nr);
    if (slot.tile) {
        // The last page can run past the end: with 6 to a page it covers 24 to 29, and the slots
        // for 27 to 29 are hidden.
        slot.tile->Object().SetActive(exists);
        slot.tile->color = earned ? Color{} : kDimmedTile;
    }
    if (!exists || !Game)
        return;
    if (slot.icon) {
        slot.icon->spriteName = DialogAchievementAI::kPictureFolder + AchievementsAI::IconName(Nr);
        slot.icon->color = earned ? Color{} : kDimmedPicture;
    }
    if (slot.title) {
        slot.title->text = Game->Localize(AchievementsAI::TitleKey(Nr));
        slot.title->color = earned ? kEarnedTitle : kDimmedTitle;
    }
    if (slot.text)
        slot.text->text = Game->Localize(AchievementsAI::TextKey(Nr));
    if (slot.progress)
        slot.progress->text = ProgressText(Nr);
}

std::string DialogAchievementListAI::ProgressText(int32_t Nr) const {
    const AchievementsAI* achievements = Achievements();
    if (!Game || !achievements || Nr < 0 || Nr >= AchievementsAI::kNrAchievements)
        return "";
    // Asked before the range, because a counter goes on rising after the achievement is earned: at
    // 150 matches the one for 10 to 99 would otherwise read as out of reach.
    if (achievements->Earned(Nr))
        return Game->Localize(kTextAchEarned);
    const AchievementRule& rule = RuleOf(Nr);
    // Conditions without a counter, or whose counter means nothing outside a match, get an empty
    // line.
    if (!rule.counter || !rule.progressKey)
        return "";
    const int32_t value = achievements->*rule.counter;
    // A range that the count has passed without a check is closed for good.
    if (value > rule.high)
        return Game->Localize(kTextAchOutOfReach);
    // The count is capped at the goal, since it can lie inside the range before a check has earned
    // the achievement: 7 wins for a range of 5 to 9 read as 5 of 5, not 7 of 5.
    return Filled(Game->Localize(rule.progressKey), std::min(value, rule.low), rule.low);
}

}  // namespace pelumo
