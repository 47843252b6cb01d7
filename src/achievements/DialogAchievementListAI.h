// The achievements screen: all 27 achievements, nine to a page (fewer for large letters), each
// with its picture, title and text, in colour when earned and dimmed when not, with the count
// behind each counted one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace pelumo {

class AchievementsAI;
class Button;
class GameAI;
class GameObject;
class Label;
class Sprite;

// On the object "DialogAchievementList", beside its ShowHideAI.
class DialogAchievementListAI : public Component {
  public:
    void Awake() override;

    // The parts of one place on the page.
    struct Slot {
        Sprite* tile = nullptr;
        Sprite* icon = nullptr;
        Label* title = nullptr;
        Label* text = nullptr;
        Label* progress = nullptr;
    };

    GameAI* Game = nullptr;
    std::vector<Slot> Slots;
    Label* Count = nullptr;
    Label* PageNumber = nullptr;
    Button* ButtonPrevious = nullptr;
    Button* ButtonNext = nullptr;
    // Opens the game service's own achievements screen; shown to a signed-in player only.
    Button* ButtonServiceAchievements = nullptr;
    // The page on show, from 0.
    int32_t Page = 0;

    // Opens the screen at its first page.
    void Show();
    // Closes the screen.
    void Hide();
    // Turns to the next page, or back to the first after the last.
    void NextPage();
    // Turns to the page before, or to the last from the first.
    void PreviousPage();
    // Fills the places of a page.
    void ShowPage(int32_t page);

    // Returns the line under achievement Nr: its count for the counted ones, "earned" for the
    // earned ones, or nothing.
    std::string ProgressText(int32_t Nr) const;
    // Returns the number of pages.
    int32_t NrPages() const;
    // Returns how many achievements a page shows: nine, or for large letters six in their
    // wider places (five on a tall screen); the places left over stay empty.
    int32_t PerPage() const;

    static constexpr int32_t kPerPage = 9;
    static constexpr int32_t kPerPageLarge = 6;
    static constexpr int32_t kPerPageLargeTall = 5;

  private:
    AchievementsAI* Achievements() const;
    void ShowSlot(Slot& slot, int32_t Nr);
};

}  // namespace pelumo
