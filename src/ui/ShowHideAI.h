// Opens and closes a dialog: activates its parts, fades its panels, slides its container, and
// holds the match with a pause task while it is open.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"

namespace pelumo {

class GameAI;
class GameObject;
class Panel;

// On every dialog object.
class ShowHideAI : public Component {
  public:
    void Awake() override;

    GameObject* PanelToFade = nullptr;
    GameObject* PanelToFade2 = nullptr;
    Panel* PanelAI = nullptr;
    Panel* PanelAI2 = nullptr;
    GameObject* ContainerToMove = nullptr;
    float Speed = 0.2f;
    // "Hidden" or "Shown".
    std::string State = "Hidden";
    float YPositionFrom = 0;
    float YPositionTo = 0;
    GameAI* Game = nullptr;

    // Hides a shown dialog, else shows it.
    void Toggle();
    // Opens the dialog with slide and fade.
    void Show();
    // Opens the dialog.
    void Show(bool Move, bool Fade);
    // Sets the transparency of the faded panels.
    void UpdateAlphaPanel(float AlphaValue);
    // Starts closing the dialog (animated at quality above 1).
    void Hide();
    // Closes the dialog.
    Routine Hide(bool Move, bool Fade);

    // Returns whether the dialog is closing: hidden already, its parts still up until the wait
    // ends.
    bool Closing() const { return closing_; }
    // Returns the name of this dialog's pause task.
    std::string TaskName() const;
    // Activates or deactivates the dialog's children.
    void SetChildrenActive(bool active);

  private:
    // A Hide routine is waiting to deactivate the parts.
    bool closing_ = false;
};

}  // namespace pelumo
