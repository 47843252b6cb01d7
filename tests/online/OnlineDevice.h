// Devices of an online match for tests: each a whole headless game on the recording game
// services, its player signed in; the match between two of them; and what their tables must
// agree on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "autoplay/RandomPlayer.h"
#include "frontend/headless/HeadlessGame.h"

namespace pelumo {

class GameAI;

namespace test {

// One device: its game, its player's id and the random player who plays for them.
struct OnlineDevice {
    OnlineDevice(uint64_t seed, const std::string& playerId, const std::string& userName,
                 const std::string& color)
        : game(seed), id(playerId), player(color, seed * 31 + 7) {
        std::string error;
        built = game.Build(error);
        EXPECT_TRUE(built) << error;
        if (!built)
            return;
        game.Start();
        RecordingGameServices& services = game.Online();
        services.localUser = {playerId, userName};
        services.profiles[playerId] = services.localUser;
        game.Call([&] { services.CompleteSignIn(true); });
        game.RunFor(1);
    }

    GameAI& Game() { return game.Game(); }
    RecordingGameServices& Services() { return game.Online(); }

    HeadlessGame game;
    std::string id;
    RandomPlayer player;
    bool built = false;
};

// Opens a new online match on `first`'s device (its player white and to move) that `second`'s
// device knows and waits in.
void BeginMatch(OnlineDevice& first, OnlineDevice& second);

// Hands the last turn `sender` sent to `receiver`, as the services deliver it.
void DeliverLastTurn(OnlineDevice& sender, OnlineDevice& receiver);

// Returns what both tables of a match must agree on: the round, who is to move, every bridge and
// island, every hand, the open row, the draw pile in its order, the discard pile and the round
// results.
std::string Board(GameAI& game);

}  // namespace test
}  // namespace pelumo
