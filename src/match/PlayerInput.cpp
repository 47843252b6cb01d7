// Touches, clicks and the back key turned into moves: selecting, drawing, playing onto a bridge
// and discarding. The player, the computer and a replay all come through these operations.
#include <algorithm>

#include "achievements/AchievementsAI.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TableKeys.h"
#include "match/TextKeys.h"
#include "online/DialogGamesListAI.h"
#include "opponent/RulesAI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "state/GameStateManagerAI.h"
#include "tips/TipsAI.h"
#include "ui/DialogDebugAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

// Keys come before the pointer and are handled even while the match is paused; the back and hand
// keys apply their own checks. A pointer press goes on only if nothing else has taken it, the
// match is neither paused nor replaying, and it is this player's turn. The tag of the object under
// the ray then picks the operation.
void GameAI::CheckInput() {
    Engine& engine = GetEngine();
    InputState& input = engine.Input();
    if (input.backDown)
        BackKeyPressed();
    if (input.debugDown)
        DebugKeyPressed();
    for (const std::string& key : input.keysDown)
        HandKeyPressed(key);
    if (!input.pointerDown || input.pointerTaken)
        return;
    if (Paused || Replaying)
        return;
    if (CurrentPlayer && Me && CurrentPlayer != Me)
        return;
    Camera* camera = engine.MainCamera();
    if (!camera)
        return;
    RaycastHit hit = Raycast(GetScene(), camera->ScreenPointToRay(input.pointer), 100);
    if (!hit.object)
        return;
    const std::string& tag = hit.object->Tag();
    // A touch on what a tip made flash ends the flashing.
    if (tag == "Discarded") {
        TipsHighlightsOff();
        DiscardPileTouched();
    } else if (tag == "Front" || tag == "Back") {
        TipsHighlightsOff();
        CardTouched(hit.object);
    } else if (tag == "Highlight") {
        TipsHighlightsOff();
        HighlightTouched(hit.object);
    }
}

void GameAI::BackKeyPressed() {
    if (Mode == GameMode::None) {
        // Between matches the key closes the page on top, leaves the campaign for the title
        // menu, and quits at the title menu when nothing is open over it.
        ShowHideAI* gamesList =
            DialogGamesList ? DialogGamesList->Object().GetComponent<ShowHideAI>() : nullptr;
        ShowHideAI* twoPlayers = GetScene().FindComponent<ShowHideAI>("DialogTwoPlayers");
        for (ShowHideAI* panel :
             {DialogAchievementListShowHide, gamesList, twoPlayers, DialogTutorialShowHide,
              DialogAboutShowHide, DialogGameOptionsShowHide}) {
            if (panel && panel->State == "Shown") {
                panel->Hide();
                return;
            }
        }
        if (DialogCampaign && DialogCampaign->IsOpen()) {
            DialogCampaign->Back();
            return;
        }
        GetEngine().GetDevice().Quit();
        return;
    }
    auto* options = InGameOptions ? InGameOptions->Object().GetComponent<ShowHideAI>() : nullptr;
    if (!options) {
        if (!Paused) {
            ReturnToMenus();
            PlaySound("Theme");
        }
        return;
    }
    if (options->State == "Shown") {
        options->Hide();
    } else if (options->State == "Hidden" && !Paused) {
        // Never in the middle of a move: a routine still under way would go on over the menus.
        InGameOptions->Back();
    }
}

void GameAI::DebugKeyPressed() {
    if (GameStateManager)
        GameStateManager->ToggleDebugMode();
}

void GameAI::HandKeyPressed(const std::string& Key) {
    // The number keys pick the cards of the hand from left to right as the hand shows them.
    if (Key.size() != 1 || Key[0] < '1' || Key[0] > '9')
        return;
    if (Paused || Replaying || !Me || CurrentPlayer != Me || Mode == GameMode::None)
        return;
    std::vector<CardAI*> hand = HandLeftToRight(*Me);
    size_t index = static_cast<size_t>(Key[0] - '1');
    if (index >= hand.size())
        return;
    TipsHighlightsOff();
    CardTouched(hand[index]->Front());
}

void GameAI::CardTouched(GameObject* Card, bool NeedParent) {
    if (NeedParent)
        Card = Card->Parent();
    if (!Card)
        return;
    auto* card = Card->GetComponent<CardAI>();
    if (!card)
        return;
    if (IsRemoteTurn() && !Replaying)
        return;

    if (card->CardStatus == kStatusPlayerCard) {
        auto* holder = Card->Parent() ? Card->Parent()->GetComponent<PlayerAI>() : nullptr;
        if (!holder || holder->Color != CurrentPlayer->Color)
            return;
        PlaySound("Card");
        if (std::optional<rules::CardId> id = RulesCard(*card))
            ApplyMove(card->Selected ? rules::Move::Deselect(*id) : rules::Move::Select(*id));
        if (card->Selected) {
            CurrentPlayer->DeselectCard(card);
        } else if (CurrentPlayer->NrSelectedCards <= 0) {
            CurrentPlayer->SelectCard(card);
        } else if (CurrentPlayer->NrSelectedCards == 1) {
            // The rules keep the first card with the second only when the two can destroy.
            const std::optional<rules::Side> side = rules::SideFromName(CurrentPlayer->Color);
            const bool couldDestroy = side && rules::SelectedCount(State, *side) == 2;
            if (!couldDestroy) {
                // The player is told why the second card replaces the first.
                if (!Replaying && CurrentPlayer == Me && Message) {
                    for (CardAI* first : CurrentPlayer->Cards()) {
                        if (first->Selected)
                            Message->Converse(FillIn(Localize(kTextNoDestroyPair),
                                                     {first->CardName, card->CardName}),
                                              2);
                    }
                }
                CurrentPlayer->DeselectCards();
            }
            CurrentPlayer->SelectCard(card);
        } else {
            CurrentPlayer->DeselectCards();
            CurrentPlayer->SelectCard(card);
        }
        BridgesController->HighlightBridges();
        Discarded->Highlight();
        return;
    }

    if (card->CardStatus == kStatusOpenCard) {
        // A draw that a full hand refuses is no move: the other device must not replay it.
        if (!CurrentPlayer->HandIsFull()) {
            AddReplayStep("C", Card);
            if (MatchLog)
                MatchLog->DrewOpenCard(*CurrentPlayer, *card);
        }
        PlaySound("Draw");
        if (GameStateManager)
            GameStateManager->AddUndoState();
        OpenCards->PreviousSlot = Card->GetTransform().Position();
        if (std::optional<rules::CardId> id = RulesCard(*card))
            ApplyMove(rules::Move::DrawOpenCard(*id));
        CurrentPlayer->DrawCard(card);
        BridgesController->HighlightNone();
        Discarded->Highlight();
        if (!OpenCards->CardsLeft() && !Deck->CardsLeft() && CurrentRound <= 2) {
            // A draw of the computer's or of a replayed turn is let play out before the score
            // covers the board; the player's own draw scores at once.
            if (ComputerIsPlaying() || Replaying)
                DialogScore->ShowScoreWhenSeen();
            else
                DialogScore->ShowScore();
        }
        return;
    }

    if (card->CardStatus == kStatusDeck) {
        PlaySound("Draw");
        CardAI* top = Deck->DrawCard();
        if (!top)
            return;
        const bool refused = CurrentPlayer->HandIsFull();
        ApplyMove(rules::Move::DrawFromPile());
        CurrentPlayer->DrawCard(top);
        if (!refused) {
            AddReplayStep("C", &top->Object());
            if (MatchLog)
                MatchLog->DrewFromPile(*CurrentPlayer, *top);
        }
        BridgesController->HighlightNone();
        Discarded->Highlight();
    }
}

void GameAI::HighlightTouched(GameObject* Highlight, bool WaitWhenPaused) {
    if (!Highlight)
        return;
    if (Paused && WaitWhenPaused)
        return;
    if (IsRemoteTurn() && !Replaying)
        return;
    auto* highlight = Highlight->GetComponent<HighlightAI>();
    GameObject* bridgeObject = Highlight->Parent();
    auto* bridge = bridgeObject ? bridgeObject->GetComponent<BridgeAI>() : nullptr;
    if (!highlight || !bridge)
        return;
    if (CurrentPlayer->CardDiscardedInTurn) {
        Message->Announce(kTextAlreadyDiscarded, 2);
        return;
    }
    // A highlight that is not lit plays nothing: it neither takes an undo point nor counts as a
    // card played, which would forbid the discard for the rest of the turn.
    const bool moves = highlight->State == "occupy" || highlight->State == "destroy";
    if (!moves)
        return;
    if (GameStateManager)
        GameStateManager->AddUndoState();
    CurrentPlayer->CardPlayedInTurn = true;
    if (std::optional<rules::BridgeId> id = RulesBridge(*bridge))
        ApplyMove(highlight->State == "occupy" ? rules::Move::Occupy(*id)
                                               : rules::Move::Destroy(*id));
    if (highlight->State == "occupy") {
        AddReplayStep("H", Highlight);
        if (MatchLog)
            MatchLog->Occupied(*CurrentPlayer, *bridge);
        bridge->ShowStick(CurrentPlayer->Color, true);
        AfterPlay(1);
        if (Achievements)
            Achievements->CheckAchievement(2);
    }
    if (highlight->State == "destroy") {
        AddReplayStep("H", Highlight);
        if (MatchLog)
            MatchLog->Destroyed(*CurrentPlayer, *bridge);
        bridge->HideStick(true);
        if (Tips)
            Tips->CheckTip(6);
        if (Achievements) {
            Achievements->UpdateBridgesDestroyed(1);
            Achievements->CheckAchievement(1);
        }
        PlaySound("LosingBridge");
        AfterPlay(2);
        if (Achievements)
            Achievements->CheckAchievement(2);
    }
    SaveAfterMove();
}

// Turning the cards has to come first, since it finds them by their Selected mark and the discard
// follows. `n` does not choose the cards; it only feeds the achievement count, 1 for occupying and
// 2 for destroying.
void GameAI::AfterPlay(int32_t n) {
    // Played cards land face up, so the player can read what the computer played until the next
    // card covers it.
    for (CardAI* card : CurrentPlayer->Cards()) {
        if (card->Selected)
            GetEngine()
                .Animations()
                .RotateAxis(card->Object(), 2, 180, 0.75)
                .SetEase(Ease::EaseOutCirc);
    }
    CurrentPlayer->DiscardSelectedCards();
    CurrentPlayer->ShowCards();
    BridgesController->HighlightBridges();
    Discarded->Highlight();
    // The rules resolved what the play sets off; the table shows it at the pace of its checks.
    Rules->CheckRules();
    if (Achievements)
        Achievements->AddCardsPlayedInTurn(n);
}

void GameAI::LightForSelection() {
    if (BridgesController)
        BridgesController->HighlightBridges();
    if (Discarded)
        Discarded->Highlight();
}

void GameAI::TipsHighlightsOff() {
    if (Tips)
        Tips->HighlightsOff();
}

void GameAI::DiscardPileTouched() {
    if (IsRemoteTurn() && !Replaying)
        return;
    if (CurrentPlayer->NrSelectedCards <= 0)
        return;
    if (CurrentPlayer->CardPlayedInTurn) {
        Message->Announce(kTextNoDiscard, 2);
        return;
    }
    AddReplayStep("D", nullptr);
    if (MatchLog)
        MatchLog->Discarded(*CurrentPlayer, CurrentPlayer->NrSelectedCards);
    ApplyMove(rules::Move::Discard());
    CurrentPlayer->DiscardSelectedCards(true);
    SaveAfterMove();
}

void GameAI::SaveAfterMove() {
    // The autosave at the start of the turn stays; these follow it within the turn. The save
    // waits until the move's conquests and losses are over.
    if (Mode == GameMode::SinglePlayer && CurrentPlayer && CurrentPlayer->Color == kWhite &&
        GameStateManager)
        GameStateManager->AutoSave();
}

}  // namespace pelumo
