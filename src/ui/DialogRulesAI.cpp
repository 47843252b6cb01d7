// Leafing through the rules pages.
#include "ui/DialogRulesAI.h"

#include <algorithm>
#include <string>

#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

// Awake collects the pages and widgets, then hides the dialog's children. Show, NextPage and
// PreviousPage all go through ShowPage, which alone sets CurrentPage and keeps the pages, counter
// and buttons in step with it.
void DialogRulesAI::Awake() {
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    if (GameObject* pages = dialog.Find("Container/Panel/Pages"))
        Pages = pages->Children();
    PageNumber = PartAt<Label>(dialog, "Container/Panel/PageNumber");
    ButtonPrevious = PartAt<Button>(dialog, "Container/Panel/ButtonPrevious");
    ButtonNext = PartAt<Button>(dialog, "Container/Panel/ButtonNext");
    ShowPage(0);
    SetDialogChildrenActive(dialog, false);
}

void DialogRulesAI::Show() {
    ShowPage(0);
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
}

void DialogRulesAI::NextPage() {
    ShowPage(CurrentPage + 1);
}

void DialogRulesAI::PreviousPage() {
    ShowPage(CurrentPage - 1);
}

void DialogRulesAI::ShowPage(int32_t page) {
    // With no pages, last would be -1 and std::clamp would get an upper bound below its lower one,
    // which is undefined.
    if (Pages.empty())
        return;
    const auto last = static_cast<int32_t>(Pages.size()) - 1;
    // With five pages last is 4: NextPage on page 4 asks for 5 and stays at 4, and PreviousPage on
    // page 0 stays at 0.
    CurrentPage = std::clamp(page, 0, last);
    for (size_t i = 0; i < Pages.size(); ++i)
        Pages[i]->SetActive(static_cast<int32_t>(i) == CurrentPage);
    if (PageNumber)
        PageNumber->text = std::to_string(CurrentPage + 1) + " / " + std::to_string(last + 1);
    if (ButtonPrevious)
        ButtonPrevious->SetEnabled(CurrentPage > 0);
    if (ButtonNext)
        ButtonNext->SetEnabled(CurrentPage < last);
}

}  // namespace pelumo
