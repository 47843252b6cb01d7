// A bridge's highlight: yellow to occupy, red to destroy, spinning while lit.
#include "board/HighlightAI.h"

#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"

namespace pelumo {

namespace {
void SetShown(GameObject* marker, bool shown) {
    if (marker)
        marker->SetActive(shown);
}

// Only a lit highlight can be touched: a touch on an unlit bridge is no play, and the ray goes
// on to whatever lies below it.
void SetTouchable(BoxCollider* box, bool touchable) {
    if (box)
        box->enabled = touchable;
}
}  // namespace

void HighlightAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    collider_ = Object().GetComponent<BoxCollider>();
}

void HighlightAI::Start() {
    ho = Object().GetComponent<OutlineHighlighter>();
    if (!ho)
        ho = &Object().AddComponent<OutlineHighlighter>();
    ho->round = true;
    State = kSleep;
    HighlightYellow = Object().FindChild("HIGHLIGHTyellow");
    HighlightRed = Object().FindChild("HIGHLIGHTred");
    SetShown(HighlightYellow, false);
    SetShown(HighlightRed, false);
    SetTouchable(collider_, false);
    SetIdle(!Rotate);
}

void HighlightAI::Update(float dt) {
    if (Rotate)
        Object().GetTransform().Turn(Vec3{0, YSpeed * dt, 0});
}

void HighlightAI::Highlight(const std::string& NewState) {
    // Every move puts every highlight to sleep or lights it again: most already are so.
    static const std::string kOccupy = "occupy", kDestroy = "destroy";
    if (State != NewState)
        State = NewState;
    SetTouchable(collider_, State != kSleep);
    if (!HighlightYellow && !HighlightRed)
        return;
    if (NewState == kOccupy) {
        SetShown(HighlightRed, false);
        SetShown(HighlightYellow, true);
        Rotate = true;
    } else if (NewState == kDestroy) {
        SetShown(HighlightYellow, false);
        SetShown(HighlightRed, true);
        Rotate = true;
    } else if (NewState == kSleep) {
        SetShown(HighlightYellow, false);
        SetShown(HighlightRed, false);
        Rotate = false;
    }
    // Only a spinning highlight has anything to do each frame.
    SetIdle(!Rotate);
}

}  // namespace pelumo
