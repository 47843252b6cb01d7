// An engine with an empty scene on in-memory settings, the recording sound device, the headless
// device and the recording game services: for the engine's own tests, the benchmarks and the
// scenes tests build by hand.
#pragma once

#include <cstdint>

#include "frontend/headless/HeadlessDevice.h"
#include "frontend/headless/RecordingAudio.h"
#include "frontend/headless/RecordingGameServices.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/MemorySettings.h"
#include "platform/Random.h"

namespace pelumo {

// Owns the services and an engine on them; the sound device notes the game time of each clip.
struct HeadlessEngine {
    explicit HeadlessEngine(uint64_t seed = 1) : random(seed) {
        audio.clock = [this] { return engine.Time(); };
    }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    MemorySettings settings;
    Localization text;
    RandomStreams random;
    RecordingAudio audio;
    HeadlessDevice device;
    RecordingGameServices online;
    Engine engine{Services{settings, text, random, audio, device, online}};
};

}  // namespace pelumo
