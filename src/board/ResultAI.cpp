// One round's result record.
#include "board/ResultAI.h"

#include "match/GameAI.h"
#include "platform/Scene.h"

namespace pelumo {

void ResultAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
}

// Game is kept along with the round number, because Awake looks it up only once and nothing here
// would set it again.
void ResultAI::Reset() {
    PlayerWhite.clear();
    PlayerBlack.clear();
    Outcome.clear();
    TimeElapsed = 0;
    NrIslandsWhite = 0;
    NrIslandsBlack = 0;
    ScorePlayerWhite = 0;
    ScorePlayerBlack = 0;
    TotalScorePlayerWhite = 0;
    TotalScorePlayerBlack = 0;
}

}  // namespace pelumo
