// The real game started on settings that an earlier run would have left: the scene is built by
// SetUp but started by Begin, after the test has stored what it needs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Parse.h"
#include "platform/Settings.h"
#include "support/GameFixture.h"

namespace pelumo::test {

// Returns the entries of a comma-separated list.
inline std::vector<std::string> Entries(const std::string& list) {
    std::vector<std::string> entries;
    for (std::string_view piece : SplitAt(list, ','))
        entries.emplace_back(piece);
    return entries;
}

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
