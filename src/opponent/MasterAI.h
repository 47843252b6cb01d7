// The master at the table: on its turn it reads the rules' state of the match, chooses each of
// its actions by looking ahead (rules/Master.h), and makes it through the same touches as a
// player. In the window it thinks on a worker thread, so that the window never waits for it; the
// action it found is made only if the match and the turn are still the ones it thought about.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "rules/Master.h"

namespace pelumo {

class BridgeAI;
class CardAI;
class GameAI;
class PlayerAI;

// On the object "Rules", beside the computer that plays the characters.
class MasterAI : public Component {
  public:
    void Awake() override;
    void Start() override;

    GameAI* Game = nullptr;
    // The player the master plays: the computer player (black) unless told otherwise (the
    // simulator lets a second master play white).
    PlayerAI* Computer = nullptr;
    // Whether the master thinks on a worker thread (the window) or within the frame (the tests
    // and the simulator, which step the clock themselves).
    bool ThinksInBackground = false;
    // How the master thinks (the imagined matches per action as rules/Master.h gives them); its
    // imagined players get the strongest classic character's profile when the scene starts.
    rules::MasterSettings Settings;
    // How many actions the master has chosen since the program started (for measurements), and
    // how many it let go because the match or the turn had moved on while it thought.
    int32_t NrActionsChosen = 0;
    int32_t NrActionsDropped = 0;
    // The last action the master chose and began to make.
    rules::Action LastAction;

    // Returns whether a computer player carries the master rather than a character.
    static bool IsMaster(const PlayerAI& computer);

    // Plays the master's turn, action by action, until the turn is handed over.
    Routine PlayTurn();

  private:
    // The outcome of one think, shared with the worker that does it.
    struct Thought;
    // Starts thinking about `state` for the master's side.
    std::shared_ptr<Thought> Think(const rules::MatchState& state) const;
    // Makes an action's moves through touches, spaced as a player's are.
    Routine Act(rules::Action action);
    // The scene's card and bridge of an id of the rules, or none.
    CardAI* SceneCard(rules::CardId card) const;
    BridgeAI* SceneBridge(rules::BridgeId bridge) const;
};

}  // namespace pelumo
