// A card finds its shade and the controller, carries the outline the tips flash, and reads its
// draw order from its name.
#include "cards/CardAI.h"

#include <cctype>

#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"

namespace pelumo {

void CardAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Mask = Object().FindChild("Mask");
    front_ = Object().FindChild("Front");
}

void CardAI::Start() {
    ho = Object().GetComponent<OutlineHighlighter>();
    if (!ho)
        ho = &Object().AddComponent<OutlineHighlighter>();
}

int CardAI::OrderNumber() const {
    const std::string& name = Object().Name();
    if (name.size() < 2 || !std::isdigit(static_cast<unsigned char>(name[0])) ||
        !std::isdigit(static_cast<unsigned char>(name[1])))
        return -1;
    return (name[0] - '0') * 10 + (name[1] - '0');
}

GameObject* CardAI::Front() const {
    return front_ ? front_ : Object().FindChild("Front");
}

}  // namespace pelumo
