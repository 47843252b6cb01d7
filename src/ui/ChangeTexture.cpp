// The choice between the standard and the high-resolution interface atlas.
#include "ui/ChangeTexture.h"

#include "match/GameAI.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"

namespace pelumo {

// Start takes the GameAI from the scene and chooses an atlas at once; SetDeviceTexture sets
// texture and raster scale together, adding an InterfaceAtlas if needed.
void ChangeTexture::Start() {
    Game = GetScene().FindObjectOfType<GameAI>();
    SetDeviceTexture(false);
}

void ChangeTexture::SetDeviceTexture(bool ForceSD) {
    // Without a GameAI the quality cannot be read, so the standard atlas is used.
    bool standard = ForceSD || !Game || Game->Quality < 2;
    DeviceTexture = standard ? kStandardAtlas : kHighResolutionAtlas;
    auto* atlas = Object().GetComponent<InterfaceAtlas>();
    if (!atlas)
        atlas = &Object().AddComponent<InterfaceAtlas>();
    atlas->texture = DeviceTexture;
    atlas->rasterScale = standard ? 1.0f : 2.0f;
}

}  // namespace pelumo
