// The in-game options: the menu a player opens during a match. It leads back to the title menu
// (the match can be resumed, so nothing is asked), gives a single-player match up or resigns a
// two-player one after one question, and answers the game's two-button questions, among them the
// title menu's resume question.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;

// On the object "DialogInGameOptions", beside its ShowHideAI.
class DialogInGameOptionsAI : public Component {
  public:
    void Awake() override;

    GameAI* Game = nullptr;

    // Handles the pressed button of an alert (its text in the current language).
    void AlertButtonClickedEvent(const std::string& Btn);
    // Loads the saved single-player match behind a fade and closes the title menu.
    Routine ResumeGame();
    // Leaves the match for the title menu, unless an online match has not had its first turn.
    void Back();
    // Closes the dialog and opens the title menu with its music.
    void BackToMenu();
    // Asks whether to resign the two-player match, on the local player's turn only.
    void PromptResign();
    // Resigns the two-player match and leaves for the title menu.
    void ResignConfirmed();
    // Gives the match up after one question: a single-player match is dropped for good, a
    // two-player one resigned.
    void GiveUp();
    // Asks whether to give the single-player match up; keeping on playing is the cautious answer.
    void AskToGiveUp();
    // Drops the single-player match for good and leaves for the title menu.
    void GiveUpConfirmed();
    // Opens the dialog (the table's menu button).
    void Show();

  private:
    void ShowBanner(const std::string& key);
    // Returns whether an online match has not sent its first turn yet, so that it cannot be
    // left: the opponent would wait for a turn that never comes.
    bool FirstTurnUnsent() const;
};

}  // namespace pelumo
