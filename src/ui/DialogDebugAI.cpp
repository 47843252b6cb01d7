// The debug overlay's lines, one per bridge, and their refresh.
#include "ui/DialogDebugAI.h"

#include "board/BridgeAI.h"
#include "match/GameAI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "ui/InfoAI.h"

namespace pelumo {

void DialogDebugAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject* bridges = GetScene().Find("Bridges");
    if (!bridges)
        return;
    for (GameObject* bridge : bridges->Children()) {
        GameObject* line = Object().FindDescendant("Info" + bridge->Name());
        auto* info = line ? line->GetComponent<InfoAI>() : nullptr;
        if (!info)
            continue;
        Info[bridge->Name()] = info;
        // The line is found before its own creation step may have run.
        info->Awake();
        Show(bridge->GetComponent<BridgeAI>());
    }
}

void DialogDebugAI::Start() {
    PlaceLines();
}

void DialogDebugAI::PlaceLines() {
    Engine& engine = GetEngine();
    Camera* camera = engine.MainCamera();
    GameObject* bridges = GetScene().Find("Bridges");
    if (!camera || !bridges)
        return;
    for (GameObject* bridge : bridges->Children()) {
        auto found = Info.find(bridge->Name());
        if (found == Info.end())
            continue;
        // The camera gives pixels from the top left; interface places are from the centre, y up.
        Vec3 p = camera->WorldToScreen(bridge->GetTransform().Position());
        Transform& t = found->second->Object().GetTransform();
        t.SetPosition({p.x - engine.ScreenWidth() / 2, engine.ScreenHeight() / 2 - p.y, 0});
    }
}

void DialogDebugAI::Follow() {
    bool on = Game && Game->DebugModeOn;
    Object().SetActive(on);
    if (!on)
        return;
    PlaceLines();
    if (GameObject* bridges = GetScene().Find("Bridges")) {
        for (GameObject* bridge : bridges->Children())
            Show(bridge->GetComponent<BridgeAI>());
    }
}

void DialogDebugAI::Show(BridgeAI* Bridge) {
    if (!Bridge || !Game || !Game->DebugModeOn)
        return;
    auto found = Info.find(Bridge->Object().Name());
    if (found != Info.end())
        found->second->Show(Bridge->Relevancy);
}

}  // namespace pelumo
