// The games list: the online matches the player takes part in, one entry each, from which a
// match is picked to play, and the way to start a new one. Without a game service it says that
// online matches need one.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class Button;
class ButtonAddGame;
class NameField;
class GameAI;
class GameListItemAI;
class GameObject;
class Label;
class TableLayout;

// On the object "DialogGamesList", beside its ShowHideAI and ButtonAddGame.
class DialogGamesListAI : public Component {
  public:
    // Finds the controller and the dialog's parts; the dialog starts hidden.
    void Awake() override;
    // Hears when the players' names and pictures have arrived, to show them on the entries.
    void Start() override;

    GameAI* Game = nullptr;
    // The table layout on the object "GamesList" that holds the entries.
    TableLayout* GamesList = nullptr;
    // The entry template; set with the scene.
    GameObject* GameListItem = nullptr;
    Button* ButtonMenu = nullptr;
    Button* ButtonNewGame = nullptr;
    // The line shown when the list is empty, saying why.
    Label* EmptyListLine = nullptr;
    // What adds the entries.
    ButtonAddGame* Entries = nullptr;
    // The arrows that scroll the list a row up or down, shown while it holds more entries than
    // it shows.
    Button* ButtonScrollUp = nullptr;
    Button* ButtonScrollDown = nullptr;
    // A quick match with whoever else asks for one, and joining a friend's match by its code.
    Button* ButtonQuickMatch = nullptr;
    Button* ButtonJoin = nullptr;
    NameField* CodeField = nullptr;

    // Opens the dialog with the player's matches; its buttons wait a second before they act,
    // so that the tap that opened it does not press one.
    Routine ShowDialogGamesListAI();
    // Closes the dialog, back to the title menu under it.
    void HideDialogGamesListAI(bool BackToMenu = true);
    // Asks the game services for a new match, for a signed-in player.
    void NewGame();
    // Asks for a match with whoever else looks for one.
    void QuickMatch();
    // Joins the match whose invite code was typed.
    void JoinByCode();
    // Returns whether the list is open.
    bool IsOpen() const;
    // Fills the list with an entry for each of the player's online matches, or shows the line
    // that says why there are none.
    void FillList();
    // Lays the entries out again after one has gone.
    void Relayout();
    // Scrolls the list by whole rows: up to earlier entries (negative), down to later ones.
    void ScrollRows(int rows);
    // Shows the names and pictures the hub knows now on every entry.
    void RefreshEntries();

  private:
    // Returns the entries in the list, first to last.
    std::vector<GameListItemAI*> ShownEntries() const;
    // Shows the arrows while there is more to see, each enabled while it can scroll.
    void UpdateScrollButtons();
};

}  // namespace pelumo
