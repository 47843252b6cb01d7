// An island's holder and its marker stones, with the effects that show a change of holder.
#include "board/IslandAI.h"

#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Visuals.h"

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
    // A name set before waking is kept; otherwise the object's name serves. Counts and
    // CardsInPlayForIsland look the island up in the board layout by this name.
    if (Name.empty())
        Name = Object().Name();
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
    // Taken before any change of holder turns the island, since HalfTurn needs the undisturbed
    // angle to come back to.
    restAngleY_ = Object().GetTransform().LocalEulerAngles().y;
}

void IslandAI::Reset() {
    State = kNeutral;
    // Already neutral here, so the marker hides without the losing effect.
    Highlight(kNeutral, false);
}

// Nothing is cached: each count getter works the numbers out afresh from the match state, so they
// can't lag behind it.
rules::IslandCounts IslandAI::Counts() const {
    if (!Game || !Game->Board)
        return {};
    const rules::BoardLayout& layout = *Game->Board;
    const std::optional<rules::IslandId> id = layout.FindIsland(Name);
    if (!id)
        return {};
    // Until the state lists exactly the layout's bridges, they all count as free: an island with
    // three bridges gives white 0, black 0, free 3.
    if (Game->State.bridges.size() != layout.BridgeCount())
        return {0, 0, layout.TotalBridges(*id)};
    return rules::CountsAt(layout, Game->State, *id);
}

int32_t IslandAI::NrTotalBridges() const {
    return Counts().Total();
}

int32_t IslandAI::NrBridgesWhite() const {
    return Counts().white;
}

int32_t IslandAI::NrBridgesBlack() const {
    return Counts().black;
}

int32_t IslandAI::NrFreeBridges() const {
    return Counts().free;
}

int32_t IslandAI::NrOccupiedBridges() const {
    return Counts().Occupied();
}

// With no board, or a name the layout doesn't know, the island counts as having its full set of
// cards, none discarded.
int32_t IslandAI::CardsInPlayForIsland() const {
    if (!Game || !Game->Board)
        return rules::kCardsPerIsland;
    const std::optional<rules::IslandId> id = Game->Board->FindIsland(Name);
    return id ? rules::CardsInPlay(*Game->Board, Game->State, *id) : rules::kCardsPerIsland;
}

void IslandAI::Highlight(const std::string& NewState, bool NotDeserializing) {
    // Must be read before State is overwritten. White to neutral gives true, neutral to neutral
    // false; NotDeserializing plays no part, so Reset has to set State first to stay quiet.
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
    // The tip check runs on a restore too; only the poof, the turn and the sound are held back.
    if (Game)
        Game->CheckTip(5);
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
    // Measured from the stored rest angle, not the current one, so a turn begun during another
    // doesn't drift: at rest angle 30 the island jumps to 210 and eases back to 30.
    angles.y = restAngleY_ + 180;
    t.SetLocalEulerAngles(angles);
    GetEngine().Animations().RotateAxis(Object(), 1, restAngleY_, 2).SetEase(Ease::EaseOutBounce);
}

}  // namespace pelumo
