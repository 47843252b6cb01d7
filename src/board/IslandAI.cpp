// An island's holder and its marker stones, with the effects that show a change of holder.
#include "board/IslandAI.h"

#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Visuals.h"
#include "tips/TipsAI.h"

namespace pelumo {

namespace {
void Hide(GameObject* marker) {
    if (marker)
        marker->SetActive(false);
}
void Show(GameObject* marker) {
    if (marker)
        marker->SetActive(true);
}
}  // namespace

void IslandAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    if (Name.empty())
        Name = Object().Name();
    NrFreeBridges = NrTotalBridges;
    State = kNeutral;
    StoneWhite = Object().FindChild("StoneWhite");
    StoneBlack = Object().FindChild("StoneBlack");
    Hide(StoneWhite);
    Hide(StoneBlack);
}

void IslandAI::Start() {
    ho = Object().GetComponent<OutlineHighlighter>();
    if (!ho)
        ho = &Object().AddComponent<OutlineHighlighter>();
    ho->round = true;
    restAngleY_ = Object().GetTransform().LocalEulerAngles().y;
}

void IslandAI::Reset() {
    State = kNeutral;
    NrBridgesWhite = 0;
    NrBridgesBlack = 0;
    CardsInPlayForIsland = 2;
    NrFreeBridges = NrTotalBridges;
    NrOccupiedBridges = 0;
    // Already neutral here, so the marker hides without the losing effect.
    Highlight(kNeutral, false);
}

void IslandAI::Highlight(const std::string& NewState, bool NotDeserializing) {
    const bool losingHolder = State != kNeutral && NewState == kNeutral;
    State = NewState;
    if (NewState != kWhite && NewState != kBlack) {
        Hide(StoneWhite);
        Hide(StoneBlack);
        if (losingHolder)
            PlayEffect("thunderbolt");
        return;
    }
    if (NotDeserializing) {
        PlayEffect("poof");
        HalfTurn();
    }
    // An island never passes straight from one holder to the other, so the other stone is
    // already hidden.
    Show(NewState == kWhite ? StoneWhite : StoneBlack);
    if (Game && Game->Tips)
        Game->Tips->CheckTip(5);
    if (NotDeserializing && Game)
        Game->PlaySound("WinningStone");
}

void IslandAI::PlayEffect(const std::string& effect) {
    if (Game && Game->Effects)
        Game->Effects->Play(effect, Object().GetTransform().Position());
}

// The island flips round and bounces back into its rest orientation.
void IslandAI::HalfTurn() {
    Transform& t = Object().GetTransform();
    Vec3 angles = t.LocalEulerAngles();
    angles.y = restAngleY_ + 180;
    t.SetLocalEulerAngles(angles);
    GetEngine().Animations().RotateAxis(Object(), 1, restAngleY_, 2).SetEase(Ease::EaseOutBounce);
}

}  // namespace pelumo
