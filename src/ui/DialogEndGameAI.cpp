// The end-of-match dialog: the match totals and the winner, and the way back to the campaign.
#include "ui/DialogEndGameAI.h"

#include "achievements/AchievementsAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DeviceMatchAI.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "tips/TipsAI.h"
#include "ui/DialogParts.h"
#include "ui/DialogScoreAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/ShowHideAI.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
const std::string kPanel = "Container/Panel/";

std::string UpperName(const GameAI& game, const std::string& color) {
    PlayerAI* player = game.PlayerOfColor(color);
    return player ? UpperCase(ShownName(player->ProfileName)) : "";
}
}  // namespace

void DialogEndGameAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    SetDialogChildrenActive(dialog, true);
    AvatarSpriteBlack = PartAt<Sprite>(dialog, kPanel + "ESpriteBlack");
    AvatarTextureBlack = PartAt<Photo>(dialog, kPanel + "ETextureBlack");
    AvatarTextureWhite = PartAt<Photo>(dialog, kPanel + "ETextureWhite");
    ButtonNext = PartAt<Button>(dialog, kPanel + "ButtonNext");
    ButtonRematch = PartAt<Button>(dialog, kPanel + "ButtonRematch");
    ProfileName = PartAt<Label>(dialog, kPanel + "LabelProfileName");
    TotalPointsBlack = PartAt<Label>(dialog, kPanel + "LabelTotalPointsBlack");
    TotalPointsWhite = PartAt<Label>(dialog, kPanel + "LabelTotalPointsWhite");
    Earned = PartAt<Label>(dialog, kPanel + "LabelEarned");
    SetDialogChildrenActive(dialog, false);
    DialogCampaign = GetScene().FindComponent<DialogCampaignAI>("DialogCampaign");
}

void DialogEndGameAI::Show() {
    Game->PlaySound("EndGame");
    ButtonNext->SetEnabled(false);
    // After two players at this device the same two may go again; the way to the menu moves over
    // to make room.
    const bool rematch = OnThisDevice();
    if (ButtonRematch) {
        ButtonRematch->Object().SetActive(rematch);
        ButtonRematch->SetEnabled(false);
        Vec3 place = ButtonNext->Object().GetTransform().LocalPosition();
        place.x = rematch ? -ButtonRematch->Object().GetTransform().LocalPosition().x : 0;
        ButtonNext->Object().GetTransform().SetLocalPosition(place);
    }
    ColorWon.clear();
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Show();
    // The current round's record carries the totals of every round played, also after an
    // early end.
    if (ResultAI* result = Game->ResultsController->Result(Game->CurrentRound)) {
        int32_t black = result->TotalScorePlayerBlack;
        int32_t white = result->TotalScorePlayerWhite;
        TotalPointsBlack->text = std::to_string(black);
        TotalPointsWhite->text = std::to_string(white);
        if (white > black) {
            ProfileName->text = UpperName(*Game, kWhite);
            ColorWon = kWhite;
        } else if (black > white) {
            ProfileName->text = UpperName(*Game, kBlack);
            ColorWon = kBlack;
        } else {
            ProfileName->text = Game->Localize(kTextDraw);
        }
    }
    if (Game->Mode == GameMode::MultiPlayer)
        SendFinishingTurn();
    RecordMatch();
    ShowEarnings();
    ButtonNext->SetEnabled(true);
    if (ButtonRematch)
        ButtonRematch->SetEnabled(true);
}

bool DialogEndGameAI::OnThisDevice() const {
    return Game->Mode == GameMode::MultiPlayer && Game->GameHub && Game->GameHub->OnThisDevice();
}

void DialogEndGameAI::RecordMatch() {
    // A board taken whole shows this dialog once per rule check; the match counts once.
    if (recordedFor_ == Game->MatchNumber)
        return;
    recordedFor_ = Game->MatchNumber;
    if (Game->Mode == GameMode::MultiPlayer) {
        bool totalDefeat = Game->DialogScore && Game->DialogScore->TotalDefeat;
        Game->Log(std::string("End game: totalDefeat: ") + (totalDefeat ? "True" : "False"));
        if (Game->GameHub)
            Game->GameHub->ProcessResultsMultiPlayer(ResultWord(), totalDefeat);
    } else if (Game->GameHub) {
        PlayerAI* computer = Game->PlayerOfColor(kBlack);
        Game->GameHub->ProcessResultsSinglePlayer(ResultWord(), computer ? computer->Rating : 0);
    }
    // The result is kept the moment it is shown, whatever the player does next (a game closed
    // on this dialog keeps its win), and in one write with the save it replaces: a crash leaves
    // the match either recorded and over, or unrecorded and still to be resumed.
    Settings& settings = GetEngine().GetSettings();
    SettingsGroup group(settings);
    CheckAchievements();
    if (Game->Mode == GameMode::SinglePlayer && DialogCampaign)
        DialogCampaign->UpdateScore();
    // A finished match against the computer can no longer be resumed; the end of a two-player
    // match leaves the saved match against the computer as it is.
    if (Game->Mode == GameMode::SinglePlayer)
        settings.Delete("AutoSave");
}

void DialogEndGameAI::ShowEarnings() {
    if (!Earned)
        return;
    Earned->text.clear();
    if (Game->Mode != GameMode::SinglePlayer || !DialogCampaign)
        return;
    const CampaignEarnings& earned = DialogCampaign->LastEarnings;
    if (earned.starsWon <= 0) {
        Earned->text = Game->Localize(kTextEndNoStars);
        return;
    }
    const std::string against =
        earned.against ? Game->Localize(earned.against->OriginalProfileName) : std::string();
    std::string text = FillIn(
        Game->Localize(earned.bestAfter > earned.starsWon ? kTextEndStarsBest : kTextEndStarsWon),
        {std::to_string(earned.starsWon), against, std::to_string(earned.bestAfter)});
    if (earned.opened)
        text += "\n" + FillIn(Game->Localize(kTextEndOpened),
                              {Game->Localize(earned.opened->OriginalProfileName)});
    if (PlayerAI* computer = Game->PlayerOfColor(kBlack))
        text += "\n" + FillIn(Game->Localize(kTextEndRating),
                              {std::to_string(GameHubAI::ScoreForWin(computer->Rating))});
    Earned->text = text;
}

void DialogEndGameAI::SendFinishingTurn() {
    // A match that ends at a hand-over has sent its last turn already: the turn is the other
    // player's by now. On the receiving device the replay shows the end and sends nothing.
    if (Game->Replaying || !Game->Me || Game->CurrentPlayer != Game->Me ||
        finishingTurnSentFor_ == Game->MatchNumber || !Game->GameStateManager)
        return;
    finishingTurnSentFor_ = Game->MatchNumber;
    Game->GameStateManager->SaveMatch(true);
}

std::string DialogEndGameAI::ResultWord() const {
    if (ColorWon.empty())
        return "tie";
    return Game->Me && ColorWon == Game->Me->Color ? "win" : "loss";
}

// Counts the finished match: the wins in a row of its mode (a loss or a draw starts them again)
// and the matches played, each with the achievements it can earn. Two players at this device
// have no winner of the device's own: their match counts as a two-player match played and leaves
// the wins in a row, which belong to the online player, as they are.
void DialogEndGameAI::CheckAchievements() {
    AchievementsAI* achievements = Game->Achievements;
    const bool single = Game->Mode == GameMode::SinglePlayer;
    if (!achievements || (!single && Game->Mode != GameMode::MultiPlayer))
        return;
    // The achievements of each mode: wins in a row first, then matches played.
    static constexpr int32_t kSingle[] = {9, 10, 11, 3, 4, 5};
    static constexpr int32_t kMulti[] = {12, 13, 14, 6, 7, 8};
    const int32_t* checks = single ? kSingle : kMulti;
    int32_t& wins =
        single ? achievements->NrGamesWonSinglePlayer : achievements->NrGamesWonMultiPlayer;
    if (OnThisDevice()) {
        // Neither player is the device's own: no streak is raised or broken.
    } else if (Game->Me && Game->Me->Color == ColorWon) {
        ++wins;
        for (int i = 0; i < 3; ++i)
            achievements->CheckAchievement(checks[i]);
    } else {
        wins = 0;
    }
    ++(single ? achievements->NrGamesSinglePlayer : achievements->NrGamesMultiPlayer);
    for (int i = 3; i < 6; ++i)
        achievements->CheckAchievement(checks[i]);
    achievements->CryptOut();
}

void DialogEndGameAI::Rematch() {
    if (!OnThisDevice() || !ButtonNext || !ButtonNext->IsEnabled())
        return;
    Next();
    if (auto* match = GetScene().FindComponent<DeviceMatchAI>("GameHub"))
        match->Rematch();
}

void DialogEndGameAI::Next() {
    // The match is counted once: a second press while the dialog closes finds the button off.
    if (ButtonNext)
        ButtonNext->SetEnabled(false);
    if (ButtonRematch)
        ButtonRematch->SetEnabled(false);
    if (auto* panel = Object().GetComponent<ShowHideAI>())
        panel->Hide(false, true);
    if (Game->Mode == GameMode::SinglePlayer) {
        // The match is over: nothing it still holds may hold the next one, and nothing still
        // waiting in it may act. A board taken whole shows this dialog once per rule check, each
        // time with a count of its pause task.
        Game->EndMatch();
        // The tip of the match would otherwise stay up over the campaign.
        if (Game->Tips)
            Game->Tips->HideAll();
        if (DialogCampaign)
            DialogCampaign->Show();
        Game->StopSound();
        Game->PlaySound("Theme");
    } else if (Game->Mode == GameMode::MultiPlayer) {
        if (Game->GameHub)
            Game->GameHub->MPGameEnded = true;
        Game->StopSound();
        Game->PlaySound("Theme");
        if (Game->DialogTitle)
            Game->DialogTitle->Show();
    }
}

void DialogEndGameAI::SetAvatarPicture(const std::string& SpriteName, const std::string& Color) {
    MirrorAvatarPicture(AvatarSpriteBlack, AvatarTextureBlack, SpriteName, Color);
}

void DialogEndGameAI::SetAvatarPhoto(const std::string& picture, const std::string& Color) {
    MirrorAvatarPhoto(AvatarSpriteBlack, AvatarTextureBlack, AvatarTextureWhite, picture, Color);
}

}  // namespace pelumo
