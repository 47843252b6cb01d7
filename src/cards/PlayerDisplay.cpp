// What a player shows: the name, the hand laid out in its fan, and the avatar, mirrored into
// the round-score and end-of-match dialogs.
#include <algorithm>
#include <array>

#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/MatchTicket.h"
#include "match/PauseTasks.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
// A null widget is skipped, so callers can pass an avatar widget without testing whether the table
// has it.
void ShowWidget(Widget* widget, bool show) {
    if (widget)
        widget->Object().SetActive(show);
}
}  // namespace

// As directions, -183 and -186 equal 177 and 174, so neighbouring cards differ by three degrees,
// from 186 down to 174. Slots outside 0 to 4 take the nearest end of the table.
float PlayerAI::FanAngle(int i) {
    static constexpr std::array<float, 5> kFan{186, 183, 180, -183, -186};
    return kFan[static_cast<size_t>(std::clamp(i, 0, 4))];
}

void PlayerAI::Show(bool ResumingMatch) {
    ShowName();
    ShowCards(ResumingMatch);
}

void PlayerAI::ShowName() {
    if (auto* label = GetScene().FindComponent<Label>("Player" + Color + "Name"))
        label->text = ShownName(ProfileName);
}

Routine PlayerAI::ShowCards(bool ResumingMatch) {
    // The task holds from the start of the layout until the same key is removed after the wait.
    Game->AddPauseTask(kTaskShowHand);
    LayOutHand(ResumingMatch ? 0.0 : kHandLayoutSeconds);
    // The ticket is taken before the wait, so it stands for the match that added the task and not
    // for one begun meanwhile.
    const MatchTicket ticket = MatchTicket::ForMatch(*Game);
    co_await Wait(kHandLayoutSeconds);
    ticket.RemovePauseTask(kTaskShowHand);
}

// Sorts a local list, so the player's own order stays as it is. The sort is stable because two
// cards can share a name, and they must not swap places each time the hand is laid out.
void PlayerAI::LayOutHand(double t) {
    std::vector<CardAI*> hand = Cards();
    std::stable_sort(hand.begin(), hand.end(),
                     [](const CardAI* a, const CardAI* b) { return a->CardName > b->CardName; });
    if (hand.size() > SlotPositions.size())
        Log::Warn("PlayerAI: a hand of " + std::to_string(hand.size()) +
                  " cards; the extra cards share the last slot");

    // The computer's and the remote player's cards stay hidden.
    bool hidden =
        (Game->Mode == GameMode::SinglePlayer && Color == kBlack) ||
        (Game->Mode == GameMode::MultiPlayer && (!GameHub || PlayerID != GameHub->LocalPlayerId));
    // A card is built with its front underneath, so a half turn about z brings the face up and 0
    // leaves the back showing.
    float face = hidden ? 0.0f : 180.0f;
    float side = static_cast<float>(Side);

    Tweens& anim = GetEngine().Animations();
    for (size_t i = 0; i < hand.size(); ++i) {
        // SlotPositions must hold at least one entry, as the last index is its size minus one.
        size_t slot = std::min(i, SlotPositions.size() - 1);
        const Vec3& p = SlotPositions[slot];
        GameObject& card = hand[i]->Object();
        // The side mirrors x for the player opposite. Each card sets off 0.1 seconds after the one
        // before, so the third starts 0.2 seconds late; the two turns below have no such delay.
        anim.Move(card, Vec3{p.x * side * Spacer, p.y, p.z}, t)
            .SetEase(Ease::EaseOutCubic)
            .SetDelay(static_cast<double>(i) * 0.1);
        anim.RotateAxis(card, 2, face, t).SetEase(Ease::EaseInOutCubic);
        anim.RotateAxis(card, 1, FanAngle(static_cast<int>(slot)) * side, t)
            .SetEase(Ease::EaseInOutCubic);
        hand[i]->Selected = false;
    }
}

// Black has two avatar widgets, a sprite and a texture, and one is shown at a time. White's call
// switches them as well, since the choice hangs on the mode alone.
void PlayerAI::SetAvatarPicture() {
    bool online = Game->Mode == GameMode::MultiPlayer;
    ShowWidget(AvatarSpriteBlack, !online);
    ShowWidget(AvatarTextureBlack, online);
    // The hub files the players' pictures under their names once the game services sent them;
    // without one, the player against the computer keeps their own picture and anyone else shows
    // the silhouette.
    std::string picture = !online && Color == kWhite ? LocalAvatar : DefaultAvatar;
    if (GameHub) {
        auto photo = GameHub->PhotoTable.find(ProfileName);
        if (photo != GameHub->PhotoTable.end() && !photo->second.empty())
            picture = photo->second;
    }
    if (Color == kBlack && AvatarTextureBlack)
        AvatarTextureBlack->textureName = picture;
    else if (Color == kWhite && AvatarTextureWhite)
        AvatarTextureWhite->textureName = picture;
    if (Game->DialogScore)
        Game->DialogScore->SetAvatarPhoto(picture, Color);
    if (DialogEndGameAI* endGame = EndGameDialog())
        endGame->SetAvatarPhoto(picture, Color);
}

// The plain version runs first and sends a photo to the dialogs; the sprite calls must follow it
// to replace that photo. For White or an online match the photo stays and SpriteName is ignored.
void PlayerAI::SetAvatarPicture(const std::string& SpriteName) {
    SetAvatarPicture();
    if (Color != kBlack || Game->Mode == GameMode::MultiPlayer)
        return;
    ShowWidget(AvatarSpriteBlack, true);
    if (AvatarSpriteBlack)
        AvatarSpriteBlack->spriteName = SpriteName;
    ShowWidget(AvatarTextureBlack, false);
    AIProfileSpriteName = SpriteName;
    if (Game->DialogScore)
        Game->DialogScore->SetAvatarPicture(SpriteName, Color);
    if (DialogEndGameAI* endGame = EndGameDialog())
        endGame->SetAvatarPicture(SpriteName, Color);
}

// Shows the silhouette without asking the hub for a picture. White's own texture on the table is
// left alone.
void PlayerAI::SetAvatarPictureDummy() {
    if (Game->Mode == GameMode::MultiPlayer) {
        ShowWidget(AvatarTextureBlack, true);
        if (AvatarTextureBlack)
            AvatarTextureBlack->textureName = DefaultAvatar;
        ShowWidget(AvatarSpriteBlack, false);
    } else {
        ShowWidget(AvatarSpriteBlack, true);
        ShowWidget(AvatarTextureBlack, false);
    }
    if (Game->DialogScore)
        Game->DialogScore->SetAvatarPhoto(DefaultAvatar, Color);
    if (DialogEndGameAI* endGame = EndGameDialog())
        endGame->SetAvatarPhoto(DefaultAvatar, Color);
}

// Looked up anew at each call, and null while the scene has no such dialog, so callers test the
// result.
DialogEndGameAI* PlayerAI::EndGameDialog() const {
    return GetScene().FindComponent<DialogEndGameAI>("DialogEndGame");
}

}  // namespace pelumo
