// Adds an entry to the games list: a copy of the entry template, numbered, laid out in the list's
// table and scrolled into the middle of the view.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Component.h"

namespace pelumo {

class GameObject;
class ScrollView;
class TableLayout;

// On the games list dialog, beside DialogGamesListAI.
class ButtonAddGame : public Component {
  public:
    // Finds the list's table layout and its scroll view.
    void Start() override;

    // The scroll view's object and the list's object; set with the scene.
    GameObject* ScrollView = nullptr;
    GameObject* GamesList = nullptr;
    // The entry template; set with the scene.
    GameObject* EntryTemplate = nullptr;
    // Makes a copy of the entry template as the last child of a parent; set with the scene.
    std::function<GameObject*(GameObject& parent)> CopyEntry;
    // The table layout of the list and the scroll view, found when the scene starts.
    TableLayout* Table = nullptr;
    pelumo::ScrollView* myView = nullptr;
    // The number of entries added so far.
    int32_t _nr = 0;

    // Adds an entry named after the template with the count of entries in three digits or more
    // ("GameListItem001"); returns it, or none when no copy could be made.
    GameObject* AddGame();
};

}  // namespace pelumo
