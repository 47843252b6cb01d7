// The real game with the saved-state manager at hand: the diagnostic lines caught, the state
// written as text, and fresh games to load texts into.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace pelumo {

class GameStateManagerAI;

namespace test {

// A started scene whose log lines (developer lines included) are kept for the test.
class StateFixture : public GameFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Returns the game state manager.
    GameStateManagerAI& Manager();
    // Returns the saved-state text of the game as it stands.
    std::string State();
    // Returns whether a kept log line contains `part`.
    bool Logged(const std::string& part) const;
    // Starts a match against the computer and runs until white may move.
    void StartMatch();

    std::vector<std::string> lines;
};

// Returns a second game, built and started, waiting on the campaign as after a restart.
std::unique_ptr<HeadlessGame> FreshGame(uint64_t seed = 99);
// Returns the saved-state text of a game as it stands.
std::string StateOf(HeadlessGame& game);
// Returns a text with every occurrence of `from` replaced (fails the test when there is none).
std::string Replaced(std::string text, const std::string& from, const std::string& to);

}  // namespace test
}  // namespace pelumo
