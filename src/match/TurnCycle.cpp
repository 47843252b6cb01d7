// The hand-over between the players: the premature ending, the refill of the open row, the
// last-move phase, new rounds and the end-turn pulse.
#include "achievements/AchievementsAI.h"
#include "board/BridgesControllerAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTaskHold.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"
#include "ui/UIRootAI.h"

namespace pelumo {

void GameAI::ChangeTurn() {
    const PauseTaskHold hold(*this, kTaskChangeTurn);
    FirstTurnPlayed = true;
    PreTurnConditions();
}

Routine GameAI::PreTurnConditions() {
    TriggeredByReplay = Replaying;
    if (CurrentRound >= 2 &&
        (Rules->GetOccupiedBridges(kBlack).empty() || Rules->GetOccupiedBridges(kWhite).empty())) {
        const MatchTicket ticket = MatchTicket::ForRound(*this);
        AddPauseTask(kTaskPrematureEnding);
        DialogScore->TotalDefeat = true;
        if (Achievements)
            Achievements->CheckAchievement(22);
        if (!co_await ticket.Wait(4))
            co_return ticket.RemovePauseTask(kTaskPrematureEnding);
        Message->Announce(kTextPrematureEnding, 2);
        if (!co_await ticket.Wait(3))
            co_return ticket.RemovePauseTask(kTaskPrematureEnding);
        // When the hand-over follows the round's last draw, that draw has scored the round
        // already, and the score dialog's next leads to the end of the match from there.
        DialogScore->ShowScore();
        RemovePauseTask(kTaskPrematureEnding);
    }
    if (!DialogScore->TotalDefeat)
        PerformTurn();
}

Routine GameAI::PerformTurn() {
    AddPauseTask(kTaskChangeTurn);
    CurrentPlayer->DisableCards();
    for (GameObject* child : Players->Children()) {
        auto* player = child->GetComponent<PlayerAI>();
        if (player && player != CurrentPlayer) {
            OtherPlayer = CurrentPlayer;
            CurrentPlayer = player;
            ++TurnNumber;
            break;
        }
    }
    CurrentPlayer->EnableCards();
    CurrentPlayer->ShowCards();
    DialogScore->Reset();
    OtherPlayer->ShowCards();
    if (Achievements)
        Achievements->ResetTurn();
    CurrentPlayer->CardPlayedInTurn = false;
    CurrentPlayer->CardDiscardedInTurn = false;
    OpenCards->DrawCard();
    if (ButtonEndTurn)
        ++ButtonEndTurn->TurnsPassed;
    if (Mode == GameMode::SinglePlayer && CurrentPlayer->Color == kWhite && GameStateManager)
        GameStateManager->AutoSave();
    if (CurrentRound == 3 && !OpenCards->CardsLeft() && !Deck->CardsLeft()) {
        if (CurrentPlayer->MadeFinalMove && OtherPlayer->MadeFinalMove) {
            // The final move of the computer or of a replayed turn is let play out first.
            const bool computersMove =
                Mode == GameMode::SinglePlayer && OtherPlayer->Color == kBlack;
            if (computersMove || TriggeredByReplay)
                DialogScore->ShowScoreWhenSeen();
            else
                DialogScore->ShowScore();
        } else if (Mode != GameMode::MultiPlayer ||
                   (TriggeredByReplay && GameHub && GameHub->OnThisDevice())) {
            // Two players at this device see it when the turn comes to the one who holds it:
            // at the end of the other's turn played back for them.
            Message->Announce(kTextLastMove, 2);
        }
    }
    if (ComputerIsPlaying()) {
        if (ComputerControlsBlack)
            MakeAIMove();
        // The move that ended white's turn is saved with the hand-over, before the computer's
        // first.
        if (GameStateManager)
            GameStateManager->SaveHandOver();
    } else {
        ClearHistory();
        Rules->ResetRelevancy();
    }
    // The local player's finished turn goes to the opponent at the hand-over itself: a player
    // who clicks through the round's last dialogs at once must not leave before it is sent.
    if (!NewGame && Mode == GameMode::MultiPlayer && CurrentPlayer != Me && !TriggeredByReplay) {
        Log::Info("---------- GAMEAI: PostConditions: SaveMatch");
        if (GameStateManager)
            GameStateManager->SaveMatch(true);
    }
    RemovePauseTask(kTaskChangeTurn);
    // The hand-over may wait behind the round-score dialog into the next round, never into the
    // next match, and never past the next hand-over: a replayed turn's hand-over that waits
    // while the local player already moves must not send the local player's turn when that
    // turn has been handed over too (and sent) meanwhile.
    const MatchTicket ticket = MatchTicket::ForTurn(*this);
    for (int waits = 0; Paused && waits <= 10; ++waits) {
        if (!co_await ticket.Wait(0.5))
            co_return;
    }
    PostConditions(false);
}

void GameAI::PostConditions(bool /*AfterLoad*/) {
    // The finished turn was sent at the hand-over (PerformTurn), before the wait for the match
    // to come free; after a load there is no turn to send.
    ClearHistory();
    if (IsRemoteTurn()) {
        // Two players at this device wait for nobody: the other one is there, and the hand-over
        // screen asks for them.
        if (!GameHub || !GameHub->OnThisDevice())
            ShowShortMessage(Localize(kTextWaitingForOpponent));
        if (UIRoot && UIRoot->ButtonEndTurn)
            UIRoot->ButtonEndTurn->SetEnabled(false);
    }
    NewGame = false;
}

void GameAI::StartNewRound() {
    CurrentPlayer->MadeFinalMove = false;
    OtherPlayer->MadeFinalMove = false;
    DialogScore->Reset();
    if (Mode == GameMode::MultiPlayer && CurrentPlayer != Me)
        return;
    const PauseTaskHold hold(*this, kTaskStartNewRound);
    Message->Announce(kTextReady, 2);
    ++CurrentRound;
    ShowRound();
    if (MatchLog)
        MatchLog->RoundBegins(CurrentRound);
    Deck->Reshuffle(true);
}

void GameAI::ShowRound() {
    if (auto* label = GetScene().FindComponent<Label>("RoundNumber"))
        label->text = " " + std::to_string(CurrentRound);
}

void GameAI::HighlightEndTurnButton() {
    if (!UIRoot || !UIRoot->ButtonEndTurn)
        return;
    Tweens& tweens = GetEngine().Animations();
    if (endTurnAnimationId)
        tweens.Cancel(*endTurnAnimationId);
    GameObject& button = UIRoot->ButtonEndTurn->Object();
    button.GetTransform().SetLocalScale({1, 1, 1});
    endTurnAnimationId = tweens.Scale(button, {1.3f, 1.3f, 1.3f}, 0.38)
                             .SetEase(Ease::EaseInOutSine)
                             .SetRepeat(6, LoopType::PingPong)
                             .Id();
}

}  // namespace pelumo
