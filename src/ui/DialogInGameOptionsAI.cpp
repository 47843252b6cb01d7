// The in-game options and the answers of the game's two-button alerts.
#include "ui/DialogInGameOptionsAI.h"

#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"
#include "ui/PlayerSettings.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// The sea blue that the screen fades through while a saved match is laid out.
constexpr Color kResumeFade{0.12f, 0.42f, 0.63f, 0};

// Fades the whole screen in, holds it and fades it out again.
Routine FadeThrough(ScreenFader* fader, Color color) {
    if (!fader)
        co_return;
    fader->color = color;
    fader->FadeTo(1, 0.5);
    co_await Wait(0.5 + 1.0);
    fader->FadeTo(0, 0.5);
}
}  // namespace

void DialogInGameOptionsAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
}

void DialogInGameOptionsAI::AlertButtonClickedEvent(const std::string& Btn) {
    if (Btn == Game->Localize(kTextYesResign))
        ResignConfirmed();
    if (Btn == Game->Localize(kTextResume))
        ResumeGame();
    if (Btn == Game->Localize(kTextNewGame)) {
        GetEngine().GetSettings().Delete("AutoSave");
        if (Game->DialogTitle)
            Game->DialogTitle->Hide();
        if (Game->DialogCampaign)
            Game->DialogCampaign->Show();
    }
}

Routine DialogInGameOptionsAI::ResumeGame() {
    // A save that cannot be laid out whole leaves the title menu up (the manager has logged why),
    // with the save kept: "NewGame" at the next start drops it.
    if (!Game->GameStateManager || !Game->GameStateManager->AutoLoad()) {
        Log::Warn("the saved match could not be resumed; the title menu stays");
        co_return;
    }
    // The save keeps the local player's name in the language of the day it was made.
    NamePlayersInTheLanguageShown(*Game);
    if (Game->MatchLog)
        Game->MatchLog->Resumed();
    DialogTitleAI* title = Game->DialogTitle;
    if (title && title->ButtonSinglePlayer)
        title->ButtonSinglePlayer->Object().SetActive(true);
    FadeThrough(GetScene().FindObjectOfType<ScreenFader>(), kResumeFade);
    co_await Wait(1);
    Game->PlaySound("Beach");
    if (title)
        title->Hide();
}

void DialogInGameOptionsAI::ShowBanner(const std::string& key) {
    if (Game->Message)
        Game->Message->Announce(key, 3);
}

bool DialogInGameOptionsAI::FirstTurnUnsent() const {
    // A match at this device is stored from its first hand-over screen on: it can be left at
    // any moment and resumed at its last hand-over.
    const bool here = Game->GameHub && Game->GameHub->OnThisDevice();
    return Game->Mode == GameMode::MultiPlayer && !Game->FirstTurnPlayed && !here;
}

void DialogInGameOptionsAI::Back() {
    if (FirstTurnUnsent()) {
        ShowBanner(kTextFinishTurnFirst);
        return;
    }
    BackToMenu();
}

void DialogInGameOptionsAI::BackToMenu() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Hide(false, false);
    if (Game->DialogTitle)
        Game->DialogTitle->Show();
    Game->PlaySound("Theme");
}

void DialogInGameOptionsAI::PromptResign() {
    std::string current = Game->CurrentPlayer ? Game->CurrentPlayer->PlayerID : "";
    std::string local = Game->GameHub ? Game->GameHub->LocalPlayerId : "";
    if (local != current) {
        ShowBanner(kTextWaitingForTurn);
        return;
    }
    Question question;
    question.title = Game->Localize(kTextResignTitle);
    question.message = Game->Localize(kTextResignQuestion);
    question.positive = Game->Localize(kTextNoThanks);
    question.negative = Game->Localize(kTextYesResign);
    question.cautious = Device::Cautious::Positive;
    question.answer = [this](const std::string& button) { AlertButtonClickedEvent(button); };
    AskQuestion(*Game, std::move(question));
}

void DialogInGameOptionsAI::ResignConfirmed() {
    if (Game->Mode != GameMode::MultiPlayer)
        return;
    if (Game->GameHub)
        Game->GameHub->QuitGame();
    BackToMenu();
}

void DialogInGameOptionsAI::AskToGiveUp() {
    Question question;
    question.title = Game->Localize(kTextGiveUpTitle);
    question.message = Game->Localize(kTextGiveUpQuestion);
    question.positive = Game->Localize(kTextGiveUp);
    question.negative = Game->Localize(kTextKeepPlaying);
    question.cautious = Device::Cautious::Negative;
    const std::string yes = question.positive;
    question.answer = [this, yes](const std::string& button) {
        if (button == yes)
            GiveUpConfirmed();
    };
    AskQuestion(*Game, std::move(question));
}

void DialogInGameOptionsAI::GiveUpConfirmed() {
    if (Game->Mode == GameMode::MultiPlayer || Game->Mode == GameMode::None)
        return;
    GetEngine().GetSettings().Delete("AutoSave");
    Back();
}

void DialogInGameOptionsAI::GiveUp() {
    if (Game->Mode != GameMode::MultiPlayer) {
        AskToGiveUp();
    } else if (FirstTurnUnsent()) {
        ShowBanner(kTextFinishTurnFirst);
    } else {
        PromptResign();
    }
}

void DialogInGameOptionsAI::Show() {
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
}

}  // namespace pelumo
