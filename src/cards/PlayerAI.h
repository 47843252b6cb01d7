// A player: the hand of at most five cards, the per-turn flags, the name and avatar on screen,
// and for the computer the character profile that steers it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "state/SavedObject.h"

namespace pelumo {

class CardAI;
class DialogEndGameAI;
class GameAI;
class GameHubAI;
class Photo;
class Sprite;

// On each player object under "Players"; its hand is the object's card children.
class PlayerAI : public Component, public SavedObject {
  public:
    // How long the hand's cards take to move to their places; the turn waits for it after a draw.
    static constexpr double kHandLayoutSeconds = 1.0;
    // The most cards a hand holds.
    static constexpr int32_t kMostCardsInHand = 5;
    // How long a discarded card flies to the discard pile.
    static constexpr double kDiscardFlightSeconds = 0.75;
    // How long the selected cards take to turn face down before they go to the discard pile.
    static constexpr double kFaceDownSeconds = 0.3;

    void Awake() override;

    int32_t AIHand = 0;
    int32_t AINeglect = 0;
    int32_t AINoise = 0;
    int32_t AIPatience = 0;
    int32_t AIProfileNumber = 0;
    std::string AIProfileActions;
    std::string AIProfileRelevancies;
    std::string AIProfileName;
    std::string AIProfileSpriteName;
    int32_t AIReach = 0;
    // The graded ladder's knobs of the character loaded (none for a classic one): with AIGraded
    // the computer reads AINoise as the chance in percent of a random legal move, counts the
    // rating rules' weights at AIWeightScale percent, and with AIConquerFirst plays a card that
    // conquers an island before it draws. Like the habits, they come with the character's
    // profile and are not part of the saved record.
    bool AIGraded = false;
    int32_t AIWeightScale = 100;
    bool AIConquerFirst = false;
    Sprite* AvatarSpriteBlack = nullptr;
    Photo* AvatarTextureBlack = nullptr;
    Photo* AvatarTextureWhite = nullptr;
    bool CardDiscardedInTurn = false;
    bool CardPlayedInTurn = false;
    std::string Color;
    std::string DefaultAvatar = "avatars/default";
    // The picture of the player at this device in a match against the computer, when the game
    // services give none.
    std::string LocalAvatar = "avatars/player";
    GameAI* Game = nullptr;
    bool MadeFinalMove = false;
    int32_t NrSelectedCards = 0;
    std::string PlayerID;
    std::string ProfileName;
    int32_t Rating = 0;
    int32_t Side = 1;
    std::array<Vec3, 5> SlotPositions{{Vec3{5.8f, 1.6f, -2}, Vec3{5.8f, 1.45f, -1},
                                       Vec3{5.8f, 1.3f, 0}, Vec3{5.8f, 1.15f, 1},
                                       Vec3{5.8f, 1.0f, 2}}};
    float Spacer = 1;
    GameHubAI* GameHub = nullptr;
    // The x of a selected card (times Side): it stands out of the hand towards the table.
    static constexpr float kSelectedX = 5.2f;

    // Selects a hand card.
    void SelectCard(CardAI* Card);
    // Deselects a hand card.
    void DeselectCard(CardAI* Card);
    // Deselects every card of the hand.
    void DeselectCards();
    // Takes a card into the hand and ends the turn.
    Routine DrawCard(CardAI* Card);
    // Fills the hand to three cards from the deck.
    void DrawCards();
    // Moves one selected card to the discard pile.
    Routine DiscardCard(CardAI* Card);
    // Discards every selected card, face up (played cards).
    void DiscardSelectedCards();
    // Discards every selected card, face down when FaceDown (the player's own discard).
    Routine DiscardSelectedCards(bool FaceDown);
    // Lifts the shade from the hand.
    void EnableCards();
    // Lays the shade over the hand and clears the selection.
    void DisableCards();
    // Returns the number of cards in the hand.
    int32_t NrOfCards() const;
    // Returns whether the hand holds its most cards, so that a draw is refused.
    bool HandIsFull() const { return NrOfCards() >= kMostCardsInHand; }
    // Clears the per-match flags.
    void Reset();
    // Shows the name and lays out the hand.
    void Show(bool ResumingMatch = false);
    // Shows the player's name.
    void ShowName();
    // Lays out the hand, holding the match while the cards move.
    Routine ShowCards(bool ResumingMatch = false);
    // Moves the hand's cards to the slots of their order over `seconds`, closing the gaps that
    // cards taken out of it left.
    void LayOutHand(double seconds);
    // Shows the avatar picture or photo.
    void SetAvatarPicture();
    // Shows a character picture for the computer.
    void SetAvatarPicture(const std::string& SpriteName);
    // Shows the default avatar.
    void SetAvatarPictureDummy();

    // Restores the player from its record, shows its name and picture and settles who the
    // local player is.
    bool Deserialize(const PropertyRecord& Props) override;

    // Returns the hand's cards in hand order.
    std::vector<CardAI*> Cards() const;
    // Returns the fan angle about y of sorted place i (times Side).
    static float FanAngle(int i);

  private:
    DialogEndGameAI* EndGameDialog() const;
};

}  // namespace pelumo
