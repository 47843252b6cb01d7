// The real game at its title menu, with helpers to press the menus' buttons and read their
// panels.
#pragma once

#include <string>
#include <vector>

#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/GameFixture.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {

class MenusFixture : public GameFixture {
  protected:
    explicit MenusFixture(uint64_t seed = 1) : GameFixture(seed) {}

    // Returns the open or closed state of a dialog's panel.
    std::string PanelState(const std::string& dialog) {
        return Object(dialog).GetComponent<ShowHideAI>()->State;
    }
    // Returns a button below a dialog by its object name.
    Button& ButtonOf(const std::string& dialog, const std::string& name) {
        GameObject* o = Object(dialog).FindDescendant(name);
        EXPECT_NE(o, nullptr) << "no " << name << " in " << dialog;
        return *o->GetComponent<Button>();
    }
    // Whether the campaign dialog is up.
    bool CampaignOpen() { return Object("DialogCampaign").Child(0)->ActiveSelf(); }
    // The text the banner shows now.
    const std::string& Banner() {
        return Object("DialogMessage").FindDescendant("LabelMessage")->GetComponent<Label>()->text;
    }
    // Counts the open instances of a pause task.
    int32_t Task(const std::string& name) {
        auto it = Game().Tasks.find(name);
        return it == Game().Tasks.end() ? 0 : it->second;
    }
};

}  // namespace pelumo::test
