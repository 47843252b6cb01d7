// Hand-built boards for tests: a little archipelago of named islands joined by bridges, and the
// pools of particle effects the board plays, made as the scene builder makes the shipped ones.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "match/EffectsAI.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"

namespace pelumo::test {

// Islands in the order given under "Islands", bridges named island1 + island2 under "Bridges",
// each with its markers and highlight.
struct HandBuiltArchipelago {
    IslandsControllerAI* islandsController = nullptr;
    BridgesControllerAI* bridgesController = nullptr;

    HandBuiltArchipelago(Scene& scene, const std::vector<std::string>& islandNames,
                         const std::vector<std::pair<std::string, std::string>>& joins) {
        GameObject& islandsObject = scene.Create("Islands");
        islandsController = &islandsObject.AddComponent<IslandsControllerAI>();
        std::map<std::string, int> touching;
        for (const auto& [a, b] : joins) {
            ++touching[a];
            ++touching[b];
        }
        for (const std::string& name : islandNames) {
            GameObject& o = scene.Create(name, &islandsObject);
            o.SetTag("Island");
            auto& island = o.AddComponent<IslandAI>();
            island.Name = name;
            island.NrTotalBridges = touching[name];
            island.NrFreeBridges = touching[name];
            scene.Create("StoneWhite", &o);
            scene.Create("StoneBlack", &o);
        }
        GameObject& bridgesObject = scene.Create("Bridges");
        bridgesController = &bridgesObject.AddComponent<BridgesControllerAI>();
        for (const auto& [a, b] : joins) {
            GameObject& o = scene.Create(a + b, &bridgesObject);
            o.SetTag("Bridge");
            auto& bridge = o.AddComponent<BridgeAI>();
            bridge.Island1 = a;
            bridge.Island2 = b;
            scene.Create("StickWhite", &o);
            scene.Create("StickBlack", &o);
            GameObject& highlight = scene.Create("Highlight", &o);
            highlight.SetTag("Highlight");
            highlight.AddComponent<HighlightAI>();
            scene.Create("HIGHLIGHTyellow", &highlight);
            scene.Create("HIGHLIGHTred", &highlight);
        }
    }
};

// Makes the object "Effects" (returned) with a pool of idle instances of each of the board's
// effects.
inline EffectsAI& BuildEffectPools(Scene& scene, int instances = 12) {
    GameObject& effects = scene.Create("Effects");
    auto& controller = effects.AddComponent<EffectsAI>();
    for (const char* kind : {"splash", "poof", "thunderbolt", "smoke"}) {
        GameObject& pool = scene.Create(kind, &effects);
        for (int i = 0; i < instances; ++i) {
            GameObject& instance = scene.Create(kind, &pool);
            instance.AddComponent<ParticleEffect>().kind = kind;
            instance.SetActive(false);
        }
    }
    return controller;
}

}  // namespace pelumo::test
