// The held islands in the top bar and the note on the island under the pointer.
#include "ui/BoardAtAGlance.h"

#include <algorithm>
#include <cmath>

#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Presentation.h"
#include "platform/Widgets.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
// How far from its centre an island is drawn, in scene units (the island pictures' half size).
constexpr float kIslandRadius = 1.0f;
// The gap between the note and the island it is about, in logical pixels.
constexpr float kNoteGap = 8;
}  // namespace

// Runs before the first Update and looks up what the other methods read. Each pointer may end up
// null, so the label users test theirs before writing to it.
void BoardAtAGlance::Start() {
    game_ = GetScene().FindObjectOfType<GameAI>();
    // Finds a named child first and then a label on it or below it; a missing child gives null
    // instead of a call through a null object.
    auto label = [this](const char* name) -> Label* {
        GameObject* o = Object().FindChild(name);
        return o ? o->GetComponentInChildren<Label>() : nullptr;
    };
    whiteIslands_ = label("PlayerwhiteIslands");
    blackIslands_ = label("PlayerblackIslands");
    note_ = label("IslandInfo");
}

// Falls back to the colour word itself when the game or the player of that colour is absent, so
// the note still names a side.
std::string BoardAtAGlance::NameOf(const std::string& color) const {
    PlayerAI* player = game_ ? game_->PlayerOfColor(color) : nullptr;
    return player ? ShownName(player->ProfileName) : color;
}

// Needs game_ to be set, which Update checks before the call. Without an IslandsController both
// counts are written as 0.
void BoardAtAGlance::ShowCounts() {
    int white = 0, black = 0;
    if (game_->IslandsController) {
        for (const IslandAI* island : game_->IslandsController->IslandsAI) {
            // A comparison adds 1 when true and 0 when false, so an island held by neither colour
            // raises neither count.
            white += island->State == kWhite;
            black += island->State == kBlack;
        }
    }
    const std::string text = game_->Localize(kTextHudIslands);
    if (whiteIslands_)
        whiteIslands_->text = FillIn(text, {std::to_string(white)});
    if (blackIslands_)
        blackIslands_->text = FillIn(text, {std::to_string(black)});
}

// Projects each island's centre and a point on its rim, so the hit circle follows the camera's
// view of the island. With the centre at (400, 300) and the rim at (440, 300) the radius is 40; a
// pointer at (424, 332) is exactly 40 away and still hits.
IslandAI* BoardAtAGlance::IslandAt(Vec2 screen) const {
    Camera* camera = GetEngine().MainCamera();
    if (!camera || !game_ || !game_->IslandsController)
        return nullptr;
    IslandAI* nearest = nullptr;
    float best = 0;
    for (IslandAI* island : game_->IslandsController->IslandsAI) {
        const Mat4 toWorld = ShownToWorld(island->Object());
        const Vec3 centre = camera->WorldToScreen(TransformPoint(toWorld, {0, 0, 0}));
        const Vec3 edge = camera->WorldToScreen(TransformPoint(toWorld, {kIslandRadius, 0, 0}));
        // The projected x and y mean nothing for a centre that is not in front of the camera, so
        // such an island can't be hit.
        if (centre.z <= 0)
            continue;
        const float radius = std::hypot(edge.x - centre.x, edge.y - centre.y);
        const float distance = std::hypot(screen.x - centre.x, screen.y - centre.y);
        // Where circles overlap, the nearer centre wins, and on equal distances the earlier island
        // stays. The test of nearest lets the first hit in, since best starts at 0.
        if (distance <= radius && (!nearest || distance < best)) {
            nearest = island;
            best = distance;
        }
    }
    return nearest;
}

std::string BoardAtAGlance::NoteOn(const IslandAI& island) const {
    const PlayerAI* me = game_->Me;
    // With no local player the note is written from white's side.
    const std::string mine = me ? me->Color : kWhite;
    const std::string theirs = mine == kWhite ? kBlack : kWhite;
    std::string holder;
    if (island.State == mine)
        holder = FillIn(game_->Localize(kTextIslandInfoYours), {island.Name});
    else if (island.State == theirs)
        holder = FillIn(game_->Localize(kTextIslandInfoTheirs), {island.Name, NameOf(theirs)});
    else
        holder = FillIn(game_->Localize(kTextIslandInfoFree), {island.Name});
    // The counts are swapped by viewpoint, not by colour, so the reader's own bridges come first
    // in the text.
    const int32_t myBridges = mine == kWhite ? island.NrBridgesWhite() : island.NrBridgesBlack();
    const int32_t theirBridges = mine == kWhite ? island.NrBridgesBlack() : island.NrBridgesWhite();
    const std::string bridges =
        FillIn(game_->Localize(kTextIslandInfoBridges),
               {std::to_string(myBridges), NameOf(theirs), std::to_string(theirBridges),
                std::to_string(island.NrFreeBridges())});
    // More than half of its bridges take an island.
    const std::string needs = FillIn(
        game_->Localize(kTextIslandInfoNeeds),
        {std::to_string(island.NrTotalBridges() / 2 + 1), std::to_string(island.NrTotalBridges())});
    // The division in the last part drops the remainder: 6 bridges need 6 / 2 + 1 = 4, and 7 also
    // need 4.
    return holder + "\n" + bridges + "\n" + needs;
}

void BoardAtAGlance::ShowNote() {
    if (!note_)
        return;
    Engine& engine = GetEngine();
    const Vec2 pointer = engine.Input().pointer;
    const float w = engine.ScreenWidth(), h = engine.ScreenHeight();
    // Nothing of the interface may lie over the island: a dialog, a button, the tip note.
    IslandAI* island = WidgetAt(GetScene(), pointer, w, h) ? nullptr : IslandAt(pointer);
    GameObject& object = note_->Object();
    if (!island) {
        if (object.ActiveSelf())
            object.SetActive(false);
        return;
    }
    note_->text = NoteOn(*island);
    if (!object.ActiveSelf())
        object.SetActive(true);
    // Above the island, or below it near the top of the screen; always whole on the screen.
    Camera* camera = engine.MainCamera();
    // The camera needs no null test here: IslandAt returns an island only when there is a main
    // camera.
    const Mat4 toWorld = ShownToWorld(island->Object());
    const Vec3 centre = camera->WorldToScreen(TransformPoint(toWorld, {0, 0, 0}));
    const Vec3 far = camera->WorldToScreen(TransformPoint(toWorld, {0, 0, kIslandRadius}));
    // Measured along the island's z axis, with a floor of 20 pixels that keeps the note off the
    // centre when the island looks small or flat.
    const float radius = std::max(std::fabs(far.y - centre.y), 20.0f);
    const Vec2 size = note_->ScreenSize();
    // y is the note's middle, counted down from the top. With centre.y 60, radius 40 and a note 30
    // high, y is 60 - 40 - 8 - 15 = -3, so its top would be cut off and it moves below, to 60 + 40
    // + 8 + 15 = 123.
    float y = centre.y - radius - kNoteGap - size.y / 2;
    if (y - size.y / 2 < 0)
        y = centre.y + radius + kNoteGap + size.y / 2;
    const float x = std::clamp(centre.x, size.x / 2, w - size.x / 2);
    y = std::clamp(y, size.y / 2, h - size.y / 2);
    // Interface places count from the screen's centre with y up: on an 800 by 600 screen, (400,
    // 123) becomes (0, 177).
    object.GetTransform().SetPosition({x - w / 2, h / 2 - y, 0});
}

// This guard must stay ahead of both calls, since ShowCounts uses game_ without a test of its own.
void BoardAtAGlance::Update(float) {
    if (!game_ || game_->Mode == GameMode::None || game_->Mode == GameMode::Unset)
        return;
    ShowCounts();
    ShowNote();
}

}  // namespace pelumo
