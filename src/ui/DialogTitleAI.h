// The title menu: the screen the game opens on and returns to whenever a match is left. It ends
// any match, and leads to a single-player game (resumed or new), the two-player games, the rules,
// the about page, the player's options and quitting.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class Button;
class DialogCampaignAI;
class DialogGamesListAI;
class DialogTwoPlayersAI;
class GameAI;
class GameObject;

// On the object "DialogTitle", beside its ShowHideAI.
class DialogTitleAI : public Component {
  public:
    void Awake() override;

    Button* ButtonSinglePlayer = nullptr;
    Button* ButtonTwoPlayers = nullptr;
    Button* ButtonRules = nullptr;
    Button* ButtonScore = nullptr;
    DialogCampaignAI* Campaign = nullptr;
    // The games list of online two-player matches.
    DialogGamesListAI* DialogGamesList = nullptr;
    // The choice of a two-player match: on this device or online.
    DialogTwoPlayersAI* DialogTwoPlayers = nullptr;
    GameObject* DialogCampaign = nullptr;
    GameObject* DialogTutorial = nullptr;
    GameObject* DialogAbout = nullptr;
    GameAI* Game = nullptr;

    // Closes the title menu without animation.
    void Hide();
    // Starts a single-player game: the resume question when a match is saved, else the campaign.
    Routine NewGame();
    // Asks whether to resume the saved match `saved` (against whom, in which round) or to start
    // a new one; resuming is the cautious answer.
    void AskToResume(const std::string& saved);
    // Opens the title menu, leaving any match.
    void Show();
    // Ends the program.
    void Quit();
    // Returns to a clean menu state without reopening the menu; the two-player button rests for
    // a second so that a double tap does not act twice.
    Routine CollectAndReset();
    // Starts NewGame (the single-player button).
    void StartSinglePlayer();
    // Opens the choice of a two-player match over the menu (the two-player button).
    void ShowTwoPlayerChoice();
    // Opens the games list of online matches over the menu.
    void ShowGamesList();
};

}  // namespace pelumo
