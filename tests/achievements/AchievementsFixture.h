// The real game for the achievements' tests, started on stored settings, with helpers that read
// the earned list and the greeting.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "achievements/AchievementsAI.h"
#include "achievements/DialogAchievementAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "support/SeededStartFixture.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {

// Returns an earned list of 27 entries with the given ones earned.
inline std::string EarnedList(std::initializer_list<int> earned) {
    std::string text;
    for (int i = 0; i < AchievementsAI::kNrAchievements; ++i) {
        bool on = false;
        for (int e : earned)
            on = on || e == i;
        text += std::string(i ? "," : "") + (on ? "1" : "0");
    }
    return text;
}

class AchievementsFixture : public SeededStartFixture {
  protected:
    AchievementsAI& Ach() { return *Game().Achievements; }
    DialogAchievementAI& Greeting() {
        return *Object("DialogAchievement").GetComponent<DialogAchievementAI>();
    }
    bool GreetingShown() {
        return Object("DialogAchievement").GetComponent<ShowHideAI>()->State == "Shown";
    }
    // The earned list as it is stored, or "" when none is.
    std::string StoredList() { return game.GetSettings().GetString("achStatus", ""); }
    // Starts a match in which the test moves black itself.
    void StartMatch() {
        StartSinglePlayerMatch();
        Game().ComputerControlsBlack = false;
    }
    // Makes the player of that colour the one on turn, as a hand-over does.
    void GiveTurnTo(const std::string& color) {
        PlayerAI& mover = Player(color);
        PlayerAI& other = Player(color == "white" ? "black" : "white");
        Game().CurrentPlayer = &mover;
        Game().OtherPlayer = &other;
        Game().ReadStateFromTable();
    }
};

}  // namespace pelumo::test
