// A second computer playing white, as the simulator sets one against the game's own: on the
// board with the colours and the hands swapped it rates and chooses exactly as black does.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/BridgeAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "opponent/ComputerFixture.h"
#include "platform/GameObject.h"

namespace pelumo::test {
namespace {

// A position in the middle of a match: who holds which bridges, and both hands.
struct Position {
    std::vector<std::pair<std::string, std::string>> bridges;  // bridge name, holder
    std::vector<std::string> mover, opponent;                  // islands of the hands' cards
};

class WhiteComputer : public ComputerFixture {
  protected:
    // Lays the position out with `mover` to move: its bridges and hand as written, the
    // opponent's for the other colour.
    void LayOut(const Position& p, PlayerAI& mover, PlayerAI& other) {
        EmptyPiles();
        EmptyHand(White());
        EmptyHand(Black());
        for (const auto& [bridge, holder] : p.bridges)
            Bridge(bridge).ShowStick(holder == "mover" ? mover.Color : other.Color, true);
        for (const std::string& island : p.mover)
            Give(mover, island);
        for (const std::string& island : p.opponent)
            Give(other, island);
        Game().CurrentPlayer = &mover;
        Game().OtherPlayer = &other;
    }
    // What a computer chooses: the action, its card's island and its bridges, and the ratings.
    std::vector<std::string> Choice(RulesAI& rules) {
        rules.ActionDone = false;
        rules.DetermineRelevancy();
        std::vector<std::string> seen;
        for (BridgeAI* bridge : rules.Bridges())
            seen.push_back(bridge->Object().Name() + "=" + std::to_string(bridge->Relevancy));
        const ActionType action = rules.DetermineAction();
        seen.push_back("action " + std::to_string(static_cast<int>(action)));
        seen.push_back(rules.CardCandidate0 ? rules.CardCandidate0->CardName : "-");
        seen.push_back(rules.BridgeCandidate0 ? rules.BridgeCandidate0->Object().Name() : "-");
        seen.push_back(rules.BridgeCandidate1 ? rules.BridgeCandidate1->Object().Name() : "-");
        return seen;
    }
};

TEST_F(WhiteComputer, ChoosesOnTheSwappedBoardExactlyAsBlackDoes) {
    const std::vector<Position> positions = {
        {{{"PELUDUDA", "mover"}, {"DUDARONI", "opponent"}}, {"PELU", "RONI", "ZOKI"}, {"DUDA"}},
        {{{"SEBAMAKO", "mover"}, {"TAVALIRA", "opponent"}, {"SEBANUFA", "opponent"}},
         {"SEBA", "NUFA", "LIRA", "TAVA"},
         {"NUFA", "MAKO"}},
        {{}, {"JOJO", "KIMO"}, {"JOJO"}},
    };
    for (size_t i = 0; i < positions.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        BlackToMove();
        LayOut(positions[i], Black(), White());
        const std::vector<std::string> black = Choice(Rules());

        BlackToMove();
        LayOut(positions[i], White(), Black());
        White().AIProfileRelevancies = Black().AIProfileRelevancies;
        White().AIProfileName = Black().AIProfileName;
        White().AINeglect = Black().AINeglect;
        White().AIPatience = Black().AIPatience;
        auto& rules = GetEngine().GetScene().Create("RulesWhite").AddComponent<RulesAI>();
        rules.PlayAs("white");
        rules.Computer = &White();
        EXPECT_EQ(Choice(rules), black);
    }
}

}  // namespace
}  // namespace pelumo::test
