// The interface root's two match buttons, which the pause tasks switch off and on.
#include "ui/UIRootAI.h"

#include "match/GameAI.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
Button* ButtonBelow(const GameObject& root, const char* name) {
    GameObject* o = root.FindDescendant(name);
    return o ? o->GetComponent<Button>() : nullptr;
}
}  // namespace

void UIRootAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    ButtonEndTurn = ButtonBelow(Object(), "ButtonEndTurn");
    ButtonMenu = ButtonBelow(Object(), "ButtonMenu");
}

}  // namespace pelumo
