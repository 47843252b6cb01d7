// The wiring between the hub's events and the game: a completed sign-in opens the two-player
// menus, loaded pictures go to the players, a received turn is loaded and played back, a new
// online match is set up; and the hand-over of a finished turn to the hub.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class DialogEndGameAI;
class GameAI;
class GameHubAI;
class GameStateManagerAI;
class OnlineNoticeAI;
class ShowHideAI;

// On the object "GameHub", beside the hub.
class GameHubEvents : public Component {
  public:
    void Awake() override;
    // Finds the parts of the game the events lead to and subscribes to the hub's events.
    void Start() override;

    GameAI* Game = nullptr;
    GameStateManagerAI* GameStateManager = nullptr;
    // The panel of "DialogMultiplayer", when the scene has one.
    ShowHideAI* DialogMultiPlayerShowHide = nullptr;
    DialogEndGameAI* DialogEndGame = nullptr;
    GameHubAI* Hub = nullptr;
    // The line of online news along the top of the screen.
    OnlineNoticeAI* Notice = nullptr;

    // --- The hub's events ---
    // The services ask for the match's score; the table shows it already.
    void OnShowScore();
    // The opponent joined the match; their first turn will come as a received turn.
    void OnOtherPlayerJoined();
    // A player signed in: the controller settles the local player and opens the two-player
    // menus.
    void OnAuthenticationComplete();
    // The invited opponent declined; the match never began, nothing of it is on the table.
    void OnMatchDeclined();
    // Declines an invitation; the services' own screens do that.
    void DeclineMatch();
    // A turn of an online match arrived, or the player opened the match: it is played back.
    void OnExistingMatchLoaded();
    // A new online match begins with the local player's first turn.
    void OnNewMatchLoaded();
    // The online match ended at the services; its last turn, if any, arrives as a loaded match.
    void OnMatchEnded();
    // The players' pictures have arrived.
    void OnPicturesLoaded();
    // Ends the online match on this device when the opponent left it: the player is told that
    // it counts as their win, and the title menu follows (the end-of-match dialog ends a match
    // that was played out).
    void EndMatch();
    // Tells the player that the connection to the services was lost, or is back.
    void OnConnectionChanged();
    // Loads the turn data of the match the hub opened last and plays its moves back, once the
    // match on the table is at rest (at once from the menus, which it closes); a turn that cannot
    // be loaded leaves the table as it was.
    Routine SetupExistingMatch();
    // Deals a new online match, the local player to move first.
    void SetupNewMatch();

    // Leaves for the title menu with its music.
    void BackToMenu();
    // Encodes a turn's data (the moves, "$", the match state) and asks the hub for the next
    // player; with EndTurn, hands both to the hub.
    void SaveMatch(const std::string& TurnData, bool EndTurn);
    // Every player shows its picture again, and in an online match the name the services gave.
    void SetupProfilePictures();

  private:
    // Returns whether the player is in the menus: the title menu or the games list shows.
    bool InTheMenus() const;
    // Closes the menus that lie over the table.
    void LeaveMenus();
    // Tells that the opponent left the match on the table, then goes back to the title menu.
    Routine OpponentLeft();
    // Returns the opponent's name as the game shows it.
    std::string OpponentName() const;
    // Asks the services for the opponent's name when the hub does not know it yet.
    void AskForTheOpponent();

    // Counts the turns received and the matches begun, so that a turn waiting for the table
    // to come to rest can tell that a later one has taken its place.
    uint64_t turnsArrived_ = 0;
};

}  // namespace pelumo
