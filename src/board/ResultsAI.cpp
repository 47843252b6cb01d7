// Round scoring: one record per round, the points of the round's winner, the running totals and
// the totals shown on the board.
#include "board/ResultsAI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace pelumo {

// Scores a round by counting the islands each colour holds, stores the winner's points in that
// round's record and turns the records into running totals. The records sit on child objects named
// "Result" plus the round number, and the current round in Game selects which one is used.
// CalculateResult fills that record and ends with UpdateTotalScore; Show only copies stored totals
// into the labels, so it has to follow the scoring. A missing game or record makes scoring and
// showing return without effect.
void ResultsAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    PointsBlack = GetScene().FindComponent<Label>("PlayerblackPoints");
    PointsWhite = GetScene().FindComponent<Label>("PlayerwhitePoints");
}

ResultAI* ResultsAI::Result(int n) const {
    GameObject* record = Object().FindChild("Result" + std::to_string(n));
    return record ? record->GetComponent<ResultAI>() : nullptr;
}

namespace {
// Clears the round records on `object` and below it.
void ResetRecords(GameObject& object) {
    for (const auto& component : object.Components()) {
        if (auto* record = dynamic_cast<ResultAI*>(component.get()))
            record->Reset();
    }
    for (GameObject* child : object.Children())
        ResetRecords(*child);
}
}  // namespace

void ResultsAI::Reset() {
    ResetRecords(Object());
    Show();
}

void ResultsAI::CalculateResult() {
    if (!Game)
        return;
    ResultAI* result = Result(Game->CurrentRound);
    if (!result)
        return;
    result->Round = Game->CurrentRound;
    if (Game->Players) {
        // The colour picks which name field is assigned; any colour other than kWhite fills the
        // black name.
        for (GameObject* child : Game->Players->Children()) {
            auto* player = child->GetComponent<PlayerAI>();
            if (!player)
                continue;
            (player->Color == kWhite ? result->PlayerWhite : result->PlayerBlack) =
                player->ProfileName;
        }
    }
    int32_t white = 0;
    int32_t black = 0;
    if (Game->IslandsController) {
        for (const IslandAI* island : Game->IslandsController->IslandsAI) {
            if (island->State == kWhite)
                ++white;
            if (island->State == kBlack)
                ++black;
        }
    }
    result->NrIslandsWhite = white;
    result->NrIslandsBlack = black;
    // Rounds 1 and 2 are worth their number; the last round is worth the margin.
    const bool lastRound = Game->CurrentRound > 2;
    // Only the winner's score is written. Holding 5 islands to 3 gives 1 point in round 1 and 2 in
    // round 2; in round 3, holding 7 to 3 gives 4.
    if (white > black) {
        result->Outcome = "WhiteWon";
        result->ScorePlayerWhite = lastRound ? white - black : result->Round;
    } else if (black > white) {
        result->Outcome = "BlackWon";
        result->ScorePlayerBlack = lastRound ? black - white : result->Round;
    } else {
        result->Outcome = "Draw";
    }
    UpdateTotalScore();
}

void ResultsAI::UpdateTotalScore() {
    // Sorting works on a copy, so the order of the scene's children stays as it is. Names compare
    // as text, which matches round order only for single-digit rounds: "Result10" would come
    // before "Result2".
    std::vector<GameObject*> records = Object().Children();
    std::stable_sort(records.begin(), records.end(), [](const GameObject* a, const GameObject* b) {
        return a->Name() < b->Name();
    });
    // Each record receives the sum up to and including itself: white scores of 1, 0 and 4 become
    // totals of 1, 1 and 5.
    int32_t white = 0;
    int32_t black = 0;
    for (GameObject* child : records) {
        auto* record = child->GetComponent<ResultAI>();
        if (!record)
            continue;
        white += record->ScorePlayerWhite;
        black += record->ScorePlayerBlack;
        record->TotalScorePlayerWhite = white;
        record->TotalScorePlayerBlack = black;
    }
}

void ResultsAI::Show() {
    if (!Game)
        return;
    ResultAI* result = Result(Game->CurrentRound);
    if (!result)
        return;
    if (PointsBlack)
        PointsBlack->text = std::to_string(result->TotalScorePlayerBlack);
    if (PointsWhite)
        PointsWhite->text = std::to_string(result->TotalScorePlayerWhite);
}

}  // namespace pelumo
