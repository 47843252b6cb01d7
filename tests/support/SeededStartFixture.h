// The real game started on settings that an earlier run would have left: the scene is built by
// SetUp but started by Begin, after the test has stored what it needs. Also collects the warning
// lines that bad stored data must produce.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/GameFixture.h"

namespace pelumo::test {

// Collects the warning lines written while it lives.
struct WarningLines {
    WarningLines() {
        Log::SetSink([this](std::string_view level, std::string_view, std::string_view msg) {
            if (level == "Warn")
                lines.emplace_back(msg);
        });
    }
    ~WarningLines() { Log::SetSink({}); }
    WarningLines(const WarningLines&) = delete;
    WarningLines& operator=(const WarningLines&) = delete;
    std::vector<std::string> lines;
};

class SeededStartFixture : public GameFixture {
  protected:
    explicit SeededStartFixture(uint64_t seed = 1) : GameFixture(seed) {}
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game.Build(error)) << error;
    }
    // Stores what `seed` lays down, then starts the scene.
    void Begin(const std::function<void(Settings&)>& seed = {}) {
        if (seed)
            seed(game.GetSettings());
        game.Start();
    }
};

}  // namespace pelumo::test
