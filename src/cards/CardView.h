// How the cards are shown. The board lies in perspective on the table; the cards stand up before
// the player, facing the screen: the local player's hand large at the bottom, every island name
// in sight; the opponent's hand small and face down under the opponent's portrait; the draw pile
// and the discard pile on the left; the open cards in a column on the right. The cards keep the
// places that the rules and the saved records give them: only drawing and touching follow the
// shown places, and a card that changes place glides between the two.
#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Presentation.h"

namespace pelumo {

class Camera;
class CardAI;
class GameAI;
class PlayerAI;

// Where and how large a card is shown.
struct ShownPose {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};

// A box on the screen in logical pixels (origin top left, y down).
struct ScreenBox {
    float left = 0, top = 0, right = 0, bottom = 0;
    // Returns the middle of the box.
    Vec2 Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

// The scene's presenter for the cards and the discard pile; one in the scene, on "CardView".
class CardView : public Component, public Presenter {
  public:
    // The places cards are shown in.
    enum class Place { Table, Deck, OpenRow, Discard, PlayerHand, OpponentHand };

    ~CardView() override;
    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    std::optional<Mat4> ShownOffset(const GameObject& object) const override;
    std::vector<Mat4> ShownOffsetsAhead(const GameObject& object) const override;
    // Adds where each card is shown and how far the hands have moved towards their places.
    void AddLook(LookPrint& look, double now) const override;

    // Returns where `card` is shown this frame; none when it is shown where it lies.
    std::optional<ShownPose> PoseOf(const CardAI& card) const;
    // Returns the place a card is shown in, from the container that holds it.
    Place PlaceOf(const CardAI& card) const;
    // Returns the box that the local player's hand takes when it holds `cards` cards at rest.
    ScreenBox PlayerHandBox(int cards) const;
    // Returns the box that the local player's hand of `cards` cards can reach: a selected card
    // under the mouse pointer stands above the hand at rest.
    ScreenBox PlayerHandReach(int cards) const;
    // Returns the box of the opponent's hand of `cards` cards at rest.
    ScreenBox OpponentHandBox(int cards) const;
    // Returns the box of the draw pile's top card.
    ScreenBox DeckBox() const;
    // Returns the box of the discard pile.
    ScreenBox DiscardBox() const;
    // Returns the box of the open card in slot `slot` (0 to 2).
    ScreenBox OpenCardBox(int slot) const;
    // Returns the part of the screen that the cards leave to the board.
    ScreenBox BoardRoom() const;
    // Returns whether the screen is taller than wide: the cards then stand in rows at the bottom.
    bool Tall() const;

    // Card heights as shares of the screen's shorter side: the local player's hand, the piles and
    // the open cards, and the opponent's hand.
    float handCardHeight = 0.24f;
    float tableCardHeight = 0.18f;
    float opponentCardHeight = 0.085f;
    // The share of a card's width by which neighbours in the local player's hand overlap.
    float handOverlap = 0.06f;
    // Seconds that a card takes to glide from one place to another.
    float glideTime = 0.8f;

  private:
    struct CardState {
        Place place = Place::Table;
        // Game time at which the card began to glide to its place, and the pose it left.
        double glideStart = -1;
        ShownPose from;
        // The pose shown at the last update.
        ShownPose last;
        bool lastShown = false;
    };
    // Where a kind of place puts a card: the centre on the screen, the height in pixels, the
    // depth in front of the camera and a turn in the screen's plane, in degrees.
    struct Spot {
        Vec2 at;
        float pixels = 100;
        float depth = 5;
        float roll = 0;
    };

    // Returns the card under the mouse pointer that the player may touch now, or none.
    const CardAI* TouchableUnderPointer();
    // Returns the pose shown now for a card in state `state`.
    std::optional<ShownPose> PoseFor(const CardAI& card, const CardState& state) const;
    // Returns the pose of a card at rest in `place`, from where it lies on the table.
    ShownPose PlacePose(const CardAI& card, Place place) const;
    // Returns the spot of a card lying at `position` with the turn `yaw` in `place`.
    Spot SpotIn(Place place, const CardAI& card, const Vec3& position, float yaw) const;
    // Returns the spot of a card of a hand.
    Spot HandSpot(const PlayerAI& player, const Vec3& position, bool local) const;
    // Returns the pose of a card lying where the rules put it.
    static ShownPose TablePose(const CardAI& card);
    // Returns the pose of something facing the camera at `spot`, turned over as `logical` turns
    // it on the table; `length` is its length in scene units.
    ShownPose FacingCamera(const Camera& camera, const Spot& spot, const Quat& logical,
                           float length) const;
    // Returns the share of the way from rest in the hand to selected (0 at rest, 1 selected).
    static float Lift(const PlayerAI& player, const Vec3& position);
    // Returns the slot that a card stands at in its hand (0 for the first, fractions between).
    static float Slot(const PlayerAI& player, const Vec3& position);
    // Returns the height on the screen of the middle of the local player's hand at rest.
    float PlayerHandMiddle() const;
    // Returns the height of the middle of the row of piles and open cards on a tall screen.
    float TallRowMiddle() const;
    // Returns the centre of the open card in slot `slot` (fractions between slots).
    Vec2 OpenSlotCentre(float slot) const;
    // Returns the width in pixels between neighbouring cards of the local player's hand.
    float PlayerSpacing() const;
    // Returns the width in pixels between neighbouring cards of the opponent's hand.
    float OpponentSpacing() const;
    // Returns the centre of the opponent's hand.
    Vec2 OpponentHandCentre() const;
    // Returns a box of a card `pixels` tall centred on `at`.
    static ScreenBox CardBox(Vec2 at, float pixels);
    float ShorterSide() const;
    float ScreenWidth() const;
    float ScreenHeight() const;

    GameAI* game_ = nullptr;
    GameObject* discardPile_ = nullptr;
    std::vector<CardAI*> cards_;
    std::unordered_map<const GameObject*, CardState> states_;
    // The card under the mouse pointer, and how far it has risen (0 to 1).
    const CardAI* hovered_ = nullptr;
    float hover_ = 0;
    bool findingHover_ = false;
    // The middle slot of each hand as shown: it follows the number of cards smoothly.
    float playerMiddle_ = 1, opponentMiddle_ = 1;
};

}  // namespace pelumo
