// The rules pages: one page of text and pictures at a time, leafed through with two buttons.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace pelumo {

class Button;
class GameObject;
class Label;

// On the object "DialogTutorial", beside its ShowHideAI. The pages are the children of
// "Container/Panel/Pages".
class DialogRulesAI : public Component {
  public:
    void Awake() override;

    std::vector<GameObject*> Pages;
    int32_t CurrentPage = 0;
    Label* PageNumber = nullptr;
    Button* ButtonPrevious = nullptr;
    Button* ButtonNext = nullptr;

    // Opens the rules at the first page.
    void Show();
    // Turns to the next or the previous page.
    void NextPage();
    void PreviousPage();
    // Shows page `page` (from 0) and only that one.
    void ShowPage(int32_t page);
};

}  // namespace pelumo
