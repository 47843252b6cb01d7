// A bridge's occupant and its marker sticks; occupying and freeing keep both islands' counters.
#include "board/BridgeAI.h"

#include "board/HighlightAI.h"
#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"

namespace pelumo {

namespace {
// A missing stick is skipped, so a bridge without one or both marker children still changes state.
void SetShown(GameObject* marker, bool shown) {
    if (marker)
        marker->SetActive(shown);
}
}  // namespace

void BridgeAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    StickWhite = Object().FindChild("StickWhite");
    StickBlack = Object().FindChild("StickBlack");
    highlight_ = Object().GetComponentInChildren<HighlightAI>();
    // Both sticks start hidden to match the default State, "sleep".
    SetShown(StickWhite, false);
    SetShown(StickBlack, false);
}

void BridgeAI::Start() {
    ho = Object().GetComponent<OutlineHighlighter>();
    if (!ho)
        ho = &Object().AddComponent<OutlineHighlighter>();
}

// Ratings add up over calls until the bridge turns black: a free bridge at 2 given 1.5 goes to
// 3.5, a black one drops to 0 whatever the value.
void BridgeAI::UpdateRelevancy(float UpdateValue) {
    // The computer plays black: its own bridges are worth nothing to it.
    if (State == kSleep || State == kWhite) {
        Relevancy += UpdateValue;
    } else {
        Relevancy = 0;
    }
    if (Game)
        Game->ShowInDebug(*this);
}

// Passing false keeps the smoke effect out; Relevancy keeps its value.
void BridgeAI::Reset() {
    State = kSleep;
    HideStick(false);
}

void BridgeAI::Highlight(const std::string& NewState) {
    if (HighlightAI* highlight = GetHighlight())
        highlight->Highlight(NewState);
}

// With NotDeserializing false the sound and splash are left out, but the sticks, State and the tip
// check are handled the same way.
void BridgeAI::ShowStick(const std::string& NewState, bool NotDeserializing) {
    if (NotDeserializing && Game)
        Game->PlaySound("Bridge");
    if (NewState == kWhite || NewState == kBlack) {
        // The other colour's stick goes first, so a bridge changing hands never shows both:
        // "white" hides StickBlack, then shows StickWhite.
        SetShown(NewState == kWhite ? StickBlack : StickWhite, false);
        SetShown(NewState == kWhite ? StickWhite : StickBlack, true);
        State = NewState;
        Relevancy = 0;
        if (Game)
            Game->ShowInDebug(*this);
        if (Game)
            Game->CheckTip(2);
    } else if (NewState == kSleep) {
        // Unlike occupying, freeing leaves Relevancy as it was.
        SetShown(StickWhite, false);
        SetShown(StickBlack, false);
        State = kSleep;
    }
    if (NotDeserializing)
        PlayEffect("splash");
}

void BridgeAI::HideStick(bool NotDeserializing) {
    if (NotDeserializing)
        PlayEffect("smoke");
    SetShown(StickWhite, false);
    SetShown(StickBlack, false);
    State = kSleep;
}

// A highlight found by the fallback search is not stored, so the search repeats on each call.
HighlightAI* BridgeAI::GetHighlight() const {
    // A bridge built without a highlight may be given one later (hand-built boards).
    return highlight_ ? highlight_ : Object().GetComponentInChildren<HighlightAI>();
}

void BridgeAI::PlayEffect(const std::string& effect) {
    if (Game && Game->Effects)
        Game->Effects->Play(effect, Object().GetTransform().Position());
}

}  // namespace pelumo
