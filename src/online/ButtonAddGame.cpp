// Adding a numbered entry to the games list.
#include "online/ButtonAddGame.h"

#include <cstdio>
#include <string>

#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
// Returns n written with at least three digits, zeros in front.
std::string ThreeDigits(int32_t n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(n));
    return digits;
}
}  // namespace

void ButtonAddGame::Start() {
    Table = GamesList ? GamesList->GetComponent<TableLayout>() : nullptr;
    myView = ScrollView ? ScrollView->GetComponent<pelumo::ScrollView>() : nullptr;
}

GameObject* ButtonAddGame::AddGame() {
    if (!GamesList || !CopyEntry)
        return nullptr;
    ++_nr;
    GameObject* entry = CopyEntry(*GamesList);
    if (!entry)
        return nullptr;
    entry->SetName(entry->Name() + ThreeDigits(_nr));
    entry->SetActive(true);
    if (Table)
        Table->Reposition();
    if (myView && !GamesList->Children().empty())
        myView->CenterOn(*GamesList->Children().back());
    return entry;
}

}  // namespace pelumo
