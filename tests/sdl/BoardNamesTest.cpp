// The islands' names, drawn over everything on the table, leave every bridge's flag in sight:
// the plates of the names, as wide as their letters come out, cover little of any flag, and the
// markers of the islands' holders not much more.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SdlTestTable.h"
#include "content/BoardPlaces.h"
#include "content/SceneBuilder.h"
#include "frontend/sdl/TextCache.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"

namespace pelumo {
namespace {

// A box lying on the table, by its middle and half sizes across (x) and along (z).
struct TableBox {
    float x = 0, z = 0, halfWidth = 0, halfLength = 0;
};

float Shared(const TableBox& a, const TableBox& b) {
    float across = std::min(a.x + a.halfWidth, b.x + b.halfWidth) -
                   std::max(a.x - a.halfWidth, b.x - b.halfWidth);
    float along = std::min(a.z + a.halfLength, b.z + b.halfLength) -
                  std::max(a.z - a.halfLength, b.z - b.halfLength);
    return std::max(0.0f, across) * std::max(0.0f, along);
}

TEST(BoardNames, CoverNoFlagByMoreThanATenthNorTheMarkersByMoreThanAThird) {
    SdlTestTable table;
    ASSERT_TRUE(table.Ok());
    std::string error;
    ASSERT_TRUE(BuildScene(*table.engine, PELUMO_SOURCE_CONTENT_DIR, error)) << error;
    RendererPaths paths;
    TextCache texts(table.window->Renderer(), paths.regularFont, paths.boldFont);
    Scene& scene = table.engine->GetScene();

    // Each name's plate as the table draws it: the letters' line, a little padding round them.
    std::vector<std::pair<std::string, TableBox>> plates;
    for (GameObject* island : scene.FindAllWithTag("Island")) {
        GameObject* tag = island->FindChild("NameTag");
        ASSERT_NE(tag, nullptr) << island->Name();
        const auto& name = *tag->GetComponent<Label3D>();
        const int pixels = 64;
        auto [w, h] = texts.Measure(name.text, pixels, true);
        ASSERT_GT(h, 0);
        float length = name.size * static_cast<float>(h) / pixels;
        float width = length * static_cast<float>(w) / static_cast<float>(h);
        Vec3 at = tag->GetTransform().Position();
        plates.push_back(
            {"the name " + name.text, {at.x, at.z, width / 2 + 0.35f * length, length * 0.62f}});
        // The placing's own idea of a plate is no smaller than the one drawn.
        EXPECT_GE(kNamePlateHalfWidth, plates.back().second.halfWidth) << name.text;
        EXPECT_GE(kNamePlateHalfLength, plates.back().second.halfLength) << name.text;
    }
    // The marker of whose island it is lies on the island's far right, where flags may stand;
    // on a short bridge a flag cannot keep off both, and keeps off the name first.
    std::vector<std::pair<std::string, TableBox>> markers;
    for (GameObject* island : scene.FindAllWithTag("Island")) {
        Vec3 at = island->FindChild("StoneWhite")->GetTransform().Position();
        markers.push_back({island->Name() + "'s marker",
                           {at.x, at.z, kIslandMarkerSize / 2, kIslandMarkerSize / 2}});
    }
    const auto bridges = scene.FindAllWithTag("Bridge");
    ASSERT_FALSE(bridges.empty());
    for (GameObject* bridge : bridges) {
        Vec3 at = bridge->FindChild("StickWhite")->GetTransform().Position();
        TableBox flag{at.x, at.z, kFlagSize / 2, kFlagSize / 2};
        for (const auto& [name, plate] : plates) {
            EXPECT_LE(Shared(flag, plate), 0.1f * kFlagSize * kFlagSize)
                << name << " hides the flag of " << bridge->Name();
        }
        for (const auto& [name, marker] : markers) {
            EXPECT_LE(Shared(flag, marker), 0.3f * kFlagSize * kFlagSize)
                << name << " hides the flag of " << bridge->Name();
        }
    }
}

}  // namespace
}  // namespace pelumo
