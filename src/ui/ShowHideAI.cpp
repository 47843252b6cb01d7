// Opening and closing of a dialog: its parts, its fading panels, its sliding container and the
// pause task that holds the match while it is open.
#include "ui/ShowHideAI.h"

#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
const std::string kShown = "Shown";
const std::string kHidden = "Hidden";

void SetLocalHeight(GameObject& object, float y) {
    Transform& t = object.GetTransform();
    Vec3 p = t.LocalPosition();
    p.y = y;
    t.SetLocalPosition(p);
}
}  // namespace

void ShowHideAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    PanelAI = PanelToFade ? PanelToFade->GetComponent<Panel>() : nullptr;
    PanelAI2 = PanelToFade && PanelToFade2 ? PanelToFade2->GetComponent<Panel>() : nullptr;
}

std::string ShowHideAI::TaskName() const {
    return DialogTask(Object().Name());
}

void ShowHideAI::SetChildrenActive(bool active) {
    for (GameObject* child : Object().Children())
        child->SetActive(active);
}

void ShowHideAI::Toggle() {
    if (State == kShown) {
        Hide();
    } else {
        Show();
    }
}

void ShowHideAI::Show() {
    Show(true, true);
}

void ShowHideAI::Show(bool Move, bool Fade) {
    // Every call counts, so that each caller's Hide balances its own Show.
    if (Game)
        Game->AddPauseTask(TaskName());
    // A dialog that is closing finishes closing: reopening it here would leave it "Shown" with
    // its parts switched off once the closing wait is over.
    if (State != kHidden || closing_)
        return;
    SetChildrenActive(true);
    State = kShown;
    bool animate = Game && Game->Quality > 1;
    if (PanelToFade) {
        if (Fade && animate) {
            GetEngine().Animations().Value(0, 1, Speed, [this](float a) { UpdateAlphaPanel(a); });
        } else {
            UpdateAlphaPanel(1);
        }
    }
    if (ContainerToMove) {
        if (Move && animate) {
            if (YPositionFrom != 0)
                SetLocalHeight(*ContainerToMove, YPositionFrom);
            GetEngine()
                .Animations()
                .MoveLocalAxis(*ContainerToMove, 1, YPositionTo, Speed)
                .SetEase(Ease::EaseOutCubic);
        } else {
            SetLocalHeight(*ContainerToMove, YPositionTo);
        }
    }
}

void ShowHideAI::UpdateAlphaPanel(float AlphaValue) {
    if (PanelAI) {
        PanelAI->alpha = AlphaValue;
        if (PanelAI2)
            PanelAI2->alpha = AlphaValue;
    }
}

void ShowHideAI::Hide() {
    bool animate = Game && Game->Quality > 1;
    Hide(animate, animate);
}

Routine ShowHideAI::Hide(bool Move, bool Fade) {
    if (State == kShown) {
        // Hidden at once, so that a Show during the closing only adds a count.
        State = kHidden;
        bool animate = Game && Game->Quality > 1;
        if (PanelToFade) {
            if (Fade && animate) {
                GetEngine().Animations().Value(1, 0, Speed,
                                               [this](float a) { UpdateAlphaPanel(a); });
            } else {
                if (PanelAI)
                    PanelAI->alpha = 0;
                if (PanelAI2)
                    PanelAI2->alpha = 0;
            }
        }
        if (ContainerToMove) {
            if (Move && animate) {
                GetEngine()
                    .Animations()
                    .MoveLocalAxis(*ContainerToMove, 1, YPositionFrom, Speed)
                    .SetEase(Ease::EaseOutCubic);
            } else {
                SetLocalHeight(*ContainerToMove, YPositionFrom);
            }
        }
        // The parts stay up for the whole closing, animated or not.
        closing_ = true;
        co_await Wait(Speed + 0.2);
        closing_ = false;
        SetChildrenActive(false);
    }
    if (Game)
        Game->RemovePauseTask(TaskName());
}

}  // namespace pelumo
