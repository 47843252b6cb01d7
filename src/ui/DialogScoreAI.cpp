// The round-score dialog: the islands and points of the round just played, its winner, and the
// way on to the next round or to the end of the match.
#include "ui/DialogScoreAI.h"

#include <algorithm>

#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogParts.h"
#include "ui/MatchLogAI.h"
#include "ui/ShowHideAI.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
// The pause tasks of a move playing out on the table: cards flying, islands changing hands,
// bridges falling, and the computer's move under way. (A replay, a dialog or the sending of a
// turn hold the match too, but show nothing of the move.)
bool MoveStillPlaying(const GameAI& game) {
    static const std::string* const kMoveTasks[] = {&kTaskConquerIsland,
                                                    &kTaskLoseIsland,
                                                    &kTaskRemoveBridges,
                                                    &kTaskOpenRowDraw,
                                                    &kTaskShowOpenRow,
                                                    &kTaskPlayerDraw,
                                                    &kTaskPlayerDrawCards,
                                                    &kTaskShowHand,
                                                    &kTaskDiscardCard,
                                                    &kTaskDiscardSelected,
                                                    &kTaskComputerMove,
                                                    &kTaskComputerPlayOneCard,
                                                    &kTaskComputerPlayRandomCard,
                                                    &kTaskComputerDiscard,
                                                    &kTaskComputerDrawFromDeck,
                                                    &kTaskComputerDrawOpenCard};
    return std::any_of(std::begin(kMoveTasks), std::end(kMoveTasks),
                       [&game](const std::string* task) { return game.Tasks.count(*task) > 0; });
}
}  // namespace

namespace {
// Awake binds the labels and avatars, ShowScore has the current round calculated and copies its
// record into the labels, and NextRound closes the dialog and leads on to a new round or to the
// end-of-match dialog. The ticket in scored_ keeps a round from being scored twice, and
// TotalDefeat lets NextRound end the match early.
const std::string kPanel = "Container/Panel/";

std::string UpperName(const GameAI& game, const std::string& color) {
    PlayerAI* player = game.PlayerOfColor(color);
    return player ? UpperCase(ShownName(player->ProfileName)) : "";
}
}  // namespace

void DialogScoreAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    AvatarSpriteBlack = PartAt<Sprite>(dialog, kPanel + "SSpriteBlack");
    AvatarTextureBlack = PartAt<Photo>(dialog, kPanel + "STextureBlack");
    AvatarTextureWhite = PartAt<Photo>(dialog, kPanel + "STextureWhite");
    EndOfRound = PartAt<Label>(dialog, kPanel + "Title/SubTitle");
    IslandsBlack = PartAt<Label>(dialog, kPanel + "LabelIslandsBlack");
    IslandsWhite = PartAt<Label>(dialog, kPanel + "LabelIslandsWhite");
    PointsBlack = PartAt<Label>(dialog, kPanel + "LabelPointsBlack");
    PointsWhite = PartAt<Label>(dialog, kPanel + "LabelPointsWhite");
    ProfileName = PartAt<Label>(dialog, kPanel + "LabelProfileName");
    SetDialogChildrenActive(dialog, false);
}

void DialogScoreAI::ShowScore() {
    if (scored_ && scored_->Valid()) {
        Game->Log("DialogScoreAI: round " + std::to_string(Game->CurrentRound) +
                  " is scored already");
        return;
    }
    // The score still up waits for its answer: showing it again would hold the match a second
    // time, and the dialog would need two answers to let it go.
    auto* panel = Object().GetComponent<ShowHideAI>();
    if (panel && panel->State == "Shown") {
        Game->Log("DialogScoreAI: the score of an earlier round is still up; round " +
                  std::to_string(Game->CurrentRound) + " is not scored over it");
        return;
    }
    scored_ = MatchTicket::ForRound(*Game);
    ResultsAI* results = Game->ResultsController;
    results->CalculateResult();
    if (ResultAI* result = results->Result(Game->CurrentRound)) {
        IslandsBlack->text = std::to_string(result->NrIslandsBlack);
        IslandsWhite->text = std::to_string(result->NrIslandsWhite);
        PointsBlack->text = std::to_string(result->ScorePlayerBlack);
        PointsWhite->text = std::to_string(result->ScorePlayerWhite);
        if (Game->MatchLog)
            Game->MatchLog->RoundEnds(Game->CurrentRound, result->NrIslandsWhite,
                                      result->NrIslandsBlack);
        if (result->Outcome == "WhiteWon") {
            ProfileName->text = UpperName(*Game, kWhite);
        } else if (result->Outcome == "BlackWon") {
            ProfileName->text = UpperName(*Game, kBlack);
        } else {
            ProfileName->text = Game->Localize(kTextDraw);
        }
    }
    EndOfRound->text = Game->Localize(kTextRound) + " " + std::to_string(Game->CurrentRound);
    if (panel)
        panel->Show();
    results->Show();
    Game->PlaySound("Score");
}

Routine DialogScoreAI::ShowScoreWhenSeen() {
    const MatchTicket ticket = MatchTicket::ForRound(*Game);
    Game->AddPauseTask(kTaskScoreWaits);
    // Every animation of the last move ends in a few seconds; half a minute means a task left
    // open, and the score shows all the same.
    for (int waits = 0; MoveStillPlaying(*Game) && waits < 120; ++waits) {
        if (!co_await ticket.Wait(0.25))
            co_return ticket.RemovePauseTask(kTaskScoreWaits);
    }
    if (!co_await ticket.Wait(kSeenSeconds))
        co_return ticket.RemovePauseTask(kTaskScoreWaits);
    Game->RemovePauseTask(kTaskScoreWaits);
    ShowScore();
}

Routine DialogScoreAI::NextRound() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Hide();
    // The end-of-match sound is already silent while the score sound plays, so stopping both
    // silences just the score.
    Game->StopSound();
    // After round 3 the test 3 > 2 ends the match; after round 1 or 2 only a total defeat does.
    if (Game->CurrentRound > 2 || TotalDefeat) {
        const MatchTicket ticket = MatchTicket::ForRound(*Game);
        // The task is held during the 2.5 second pause and must be removed on both ways out:
        // through the ticket when the wait yields false, otherwise after the end dialog has been
        // shown.
        Game->AddPauseTask(kTaskNextRound);
        if (!co_await ticket.Wait(2.5))
            co_return ticket.RemovePauseTask(kTaskNextRound);
        if (GameObject* end = GetScene().Find("DialogEndGame")) {
            if (auto* dialog = end->GetComponent<DialogEndGameAI>())
                dialog->Show();
        }
        Game->RemovePauseTask(kTaskNextRound);
        co_return;
    }
    // In an online match the next round arrives with the opponent's turn, unless it is a replay.
    if (Game->Mode == GameMode::SinglePlayer ||
        (Game->Mode == GameMode::MultiPlayer && Game->Replaying)) {
        // Reached only after round 1 or 2 without a total defeat; in a live online match the
        // routine simply ends here.
        Game->StartNewRound();
    }
}

// Leaves scored_ alone, so a reset by itself does not let the same round be scored again.
void DialogScoreAI::Reset() {
    TotalDefeat = false;
}

// Has an effect for black only; a call for white changes nothing.
void DialogScoreAI::SetAvatarPicture(const std::string& SpriteName, const std::string& Color) {
    MirrorAvatarPicture(AvatarSpriteBlack, AvatarTextureBlack, SpriteName, Color);
}

// For black the photo also hides the character sprite.
void DialogScoreAI::SetAvatarPhoto(const std::string& picture, const std::string& Color) {
    MirrorAvatarPhoto(AvatarSpriteBlack, AvatarTextureBlack, AvatarTextureWhite, picture, Color);
}

}  // namespace pelumo
