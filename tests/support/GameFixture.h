// The real game on the headless front end, for tests: the scene built from content and started,
// time stepped by the test, objects touched through the camera as a player touches them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/HeadlessGame.h"

namespace pelumo {

class BridgeAI;
class CardAI;
class GameAI;
class GameObject;
class IslandAI;
class PlayerAI;

namespace test {

// Builds and starts the shipped scene; fails the test when the content cannot be built.
class GameFixture : public ::testing::Test {
  protected:
    explicit GameFixture(uint64_t seed = 1) : game(seed) {}
    void SetUp() override;

    // Runs `seconds` of game time.
    void RunFor(double seconds) { game.RunFor(seconds); }
    // Returns the match controller.
    GameAI& Game() { return game.Game(); }
    // Returns the engine.
    Engine& GetEngine() { return game.GetEngine(); }
    // Returns the object of that name (fails the test when there is none).
    GameObject& Object(const std::string& name);
    // Returns the island of that name.
    IslandAI& Island(const std::string& name);
    // Returns the bridge of that name ("PELUDUDA").
    BridgeAI& Bridge(const std::string& name);
    // Returns the white or the black player.
    PlayerAI& Player(const std::string& color);
    // Returns every card of the set.
    std::vector<CardAI*> AllCards();
    // Starts a single-player match as the campaign's play button does, and runs until the deal
    // is over and white may move.
    void StartSinglePlayerMatch();
    // Moves a card into a container with a status, wherever it lay (the rules' state follows).
    static void MoveCard(CardAI& card, GameObject& container, const std::string& status);
    // Empties a hand onto the discard pile (where no touch of the hand finds the cards).
    void EmptyHand(PlayerAI& player);
    // Gives the player a card of the island from outside both hands (the draw pile first), last
    // in hand order.
    CardAI& Give(PlayerAI& player, const std::string& island);
    // Runs until the match is no longer held by any pause task (at most `limit` seconds).
    void RunUntilIdle(double limit = 60);

    HeadlessGame game;
};

}  // namespace test
}  // namespace pelumo
