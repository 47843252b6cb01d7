// The shown places of the cards: where each place puts its cards on the screen, and the glide of
// a card from one place to another.
#include "cards/CardView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/GameTypes.h"
#include "platform/Camera.h"
#include "platform/Easing.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Look.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
// A card's length over its width.
constexpr float kCardAspect = kCardLength / kCardWidth;
// How far in front of the camera the cards stand: nearer than anything on the table, so they are
// drawn over it; the local player's hand nearest of all.
constexpr float kHandDepth = 5, kOpponentDepth = 5.2f, kTableDepth = 5.4f;
// Room kept free at each side of the local player's hand for the buttons in the corners, in
// shares of the screen's shorter side.
constexpr float kCornerRoom = 0.2f;
// How much of its height a selected card stands out of its hand.
constexpr float kLiftShare = 0.22f;
// The fan of a hand: degrees of turn and shares of the height of the drop per slot from the middle.
constexpr float kFanDegrees = 3.5f;
constexpr float kFanDrop = 0.015f;
// The room below the lowest corner of the hand's cards, in shares of a card's height.
constexpr float kHandBottomRoom = 0.03f;
// Under the mouse pointer a touchable card rises by this share of its height and grows by this
// share of its size.
constexpr float kHoverRise = 0.06f, kHoverGrow = 0.05f;
// Pixels per scene unit of height by which a pile's cards step up and to the left, so that a pile
// shows how high it is.
constexpr float kPileStep = 10;
// Where the places are on a wide screen, in shares of the screen's shorter side from its left,
// right and top edges: the piles in a column on the left, the open cards in one on the right.
constexpr float kPileColumn = 0.16f, kDeckRow = 0.43f, kDiscardRow = 0.70f;
constexpr float kOpenColumn = 0.12f, kOpenFirstRow = 0.25f, kOpenStep = 0.21f;
// On a tall screen the piles and the open cards stand in one row above the hand, at these shares
// of the screen's width; the buttons keep a band of this many pixels below the hand.
constexpr float kTallDeck = 0.11f, kTallDiscard = 0.33f, kTallFirstOpen = 0.56f,
                kTallOpenStep = 0.17f;
constexpr float kTallButtonBand = 140, kTallGap = 46;
// The first discard lies at this height; every later one a little higher.
constexpr float kDiscardBase = 0.85f;

ShownPose Mix(const ShownPose& a, const ShownPose& b, float t) {
    return {a.position + (b.position - a.position) * t, Slerp(a.rotation, b.rotation, t),
            a.scale + (b.scale - a.scale) * t};
}

Quat TurnAbout(const Vec3& axis, float degrees) {
    float half = degrees * std::numbers::pi_v<float> / 360.0f;
    float s = std::sin(half);
    return {std::cos(half), axis.x * s, axis.y * s, axis.z * s};
}

// Moves `current` a step towards `target`, most of the way in a fifth of a second; the last
// thousandth is one step, so that a hand at rest stays still instead of creeping on for seconds.
float Follow(float current, float target, float dt) {
    float k = std::clamp(dt * 10.0f, 0.0f, 1.0f);
    float next = current + (target - current) * k;
    return std::fabs(target - next) < 1e-3f ? target : next;
}

template <class T>
bool HeldBy(const GameObject* container) {
    return container && container->GetComponent<T>();
}
}  // namespace

CardView::~CardView() {
    if (GetScene().GetPresenter() == this)
        GetScene().SetPresenter(nullptr);
}

void CardView::Awake() {
    GetScene().SetPresenter(this);
}

void CardView::Start() {
    game_ = GetScene().FindObjectOfType<GameAI>();
    if (auto* pile = GetScene().FindObjectOfType<DiscardedAI>())
        discardPile_ = &pile->Object();
    cards_.clear();
    for (GameObject* o : GetScene().FindAllWithTag("Card")) {
        if (auto* card = o->GetComponent<CardAI>())
            cards_.push_back(card);
    }
}

void CardView::Update(float dt) {
    const double now = GetEngine().Time();
    int mine = 0, theirs = 0;
    for (CardAI* card : cards_) {
        CardState& state = states_[&card->Object()];
        Place place = PlaceOf(*card);
        mine += place == Place::PlayerHand ? 1 : 0;
        theirs += place == Place::OpponentHand ? 1 : 0;
        if (place != state.place) {
            state.from = state.lastShown ? state.last : TablePose(*card);
            state.glideStart = now;
            state.place = place;
        } else if (state.glideStart >= 0 && now - state.glideStart >= glideTime) {
            state.glideStart = -1;
        }
        std::optional<ShownPose> pose = PoseFor(*card, state);
        state.lastShown = pose.has_value();
        if (pose)
            state.last = *pose;
    }
    const CardAI* under = TouchableUnderPointer();
    if (under != hovered_ && hover_ > 0.05f) {
        hover_ = Follow(hover_, 0, dt);
    } else {
        hovered_ = under;
        hover_ = Follow(hover_, under ? 1.0f : 0.0f, dt);
    }
    playerMiddle_ = Follow(playerMiddle_, static_cast<float>(std::max(mine, 1) - 1) / 2, dt);
    opponentMiddle_ = Follow(opponentMiddle_, static_cast<float>(std::max(theirs, 1) - 1) / 2, dt);
}

void CardView::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(hover_).Add(hovered_ ? hovered_->Object().Order() : 0);
    look.Add(playerMiddle_).Add(opponentMiddle_);
    for (const CardAI* card : cards_) {
        auto it = states_.find(&card->Object());
        if (it == states_.end() || !it->second.lastShown) {
            look.Add(false);
            continue;
        }
        const ShownPose& pose = it->second.last;
        look.Add(pose.position).Add(pose.rotation).Add(pose.scale);
    }
}

std::optional<Mat4> CardView::ShownOffset(const GameObject& object) const {
    Camera* camera = GetEngine().MainCamera();
    if (!camera)
        return std::nullopt;
    std::optional<ShownPose> pose;
    if (&object == discardPile_) {
        // The pile's frame, highlight and touch box stand behind its cards.
        Spot spot{DiscardBox().Centre(), tableCardHeight * ShorterSide(), kTableDepth + 0.01f, 0};
        pose = FacingCamera(*camera, spot, Quat{}, kCardLength);
    } else if (object.Tag() == "Card") {
        if (auto* card = object.GetComponent<CardAI>())
            pose = PoseOf(*card);
    }
    if (!pose)
        return std::nullopt;
    Mat4 shown = Trs(pose->position, pose->rotation, {pose->scale, pose->scale, pose->scale});
    return shown * InverseAffine(object.GetTransform().LocalToWorld());
}

std::vector<Mat4> CardView::ShownOffsetsAhead(const GameObject& object) const {
    Camera* camera = GetEngine().MainCamera();
    if (!camera || object.Tag() != "Card")
        return {};
    const float s = ShorterSide();
    const Spot spots[] = {
        {PlayerHandBox(1).Centre(), handCardHeight * s, kHandDepth, 0},
        {OpponentHandBox(1).Centre(), opponentCardHeight * s, kOpponentDepth, 0},
        {DeckBox().Centre(), tableCardHeight * s, kTableDepth, 0},
    };
    const Mat4 toLocal = InverseAffine(object.GetTransform().LocalToWorld());
    std::vector<Mat4> offsets;
    for (const Spot& spot : spots) {
        ShownPose pose = FacingCamera(*camera, spot, Quat{}, kCardLength);
        offsets.push_back(Trs(pose.position, pose.rotation, {pose.scale, pose.scale, pose.scale}) *
                          toLocal);
    }
    return offsets;
}

std::optional<ShownPose> CardView::PoseOf(const CardAI& card) const {
    auto it = states_.find(&card.Object());
    if (it == states_.end())
        return std::nullopt;
    // A card that has changed places since the last update is shown setting off for its new
    // place, not still resting in the old one: drawn into a hand that is hidden, it must not
    // show its face there for a frame.
    const Place place = PlaceOf(card);
    if (place != it->second.place) {
        CardState leaving = it->second;
        leaving.from = leaving.lastShown ? leaving.last : TablePose(card);
        leaving.glideStart = GetEngine().Time();
        leaving.place = place;
        return PoseFor(card, leaving);
    }
    return PoseFor(card, it->second);
}

std::optional<ShownPose> CardView::PoseFor(const CardAI& card, const CardState& state) const {
    if (state.place == Place::Table && state.glideStart < 0)
        return std::nullopt;
    ShownPose target = state.place == Place::Table ? TablePose(card) : PlacePose(card, state.place);
    if (state.glideStart < 0)
        return target;
    double elapsed = GetEngine().Time() - state.glideStart;
    float t = std::clamp(static_cast<float>(elapsed / std::max(glideTime, 0.01f)), 0.0f, 1.0f);
    ShownPose shown = Mix(state.from, target, ApplyEase(Ease::EaseOutCubic, t));
    // A card on its way into the opponent's hand is turned face down from the first moment:
    // turning over on the way, it would show its face.
    if (state.place == Place::OpponentHand)
        shown.rotation = target.rotation;
    return shown;
}

CardView::Place CardView::PlaceOf(const CardAI& card) const {
    GameObject* parent = card.Object().Parent();
    if (auto* player = parent ? parent->GetComponent<PlayerAI>() : nullptr) {
        PlayerAI* me = game_ ? game_->Me : nullptr;
        bool mine = me ? player == me : player->Color == kWhite;
        return mine ? Place::PlayerHand : Place::OpponentHand;
    }
    if (HeldBy<DeckAI>(parent))
        return Place::Deck;
    if (HeldBy<OpenCardsAI>(parent))
        return Place::OpenRow;
    if (HeldBy<DiscardedAI>(parent))
        return Place::Discard;
    return Place::Table;
}

ShownPose CardView::TablePose(const CardAI& card) {
    const Transform& t = card.Object().GetTransform();
    return {t.Position(), t.Rotation(), 1};
}

ShownPose CardView::PlacePose(const CardAI& card, Place place) const {
    Camera* camera = GetEngine().MainCamera();
    if (!camera)
        return TablePose(card);
    const Transform& t = card.Object().GetTransform();
    // A shown card keeps its turn over (face up or down) but not its turn on the table: each
    // place gives its cards a turn of its own. The opponent's hand shows only the backs of its
    // cards, however they lie (a card turning over as it arrives, a hand restored face up).
    Vec3 angles = t.EulerAngles();
    if (place == Place::OpponentHand)
        angles.z = 0;
    Spot spot = SpotIn(place, card, t.Position(), angles.y);
    if (&card == hovered_ && hover_ > 0 && !findingHover_) {
        // A card the player may touch rises a little under the mouse pointer.
        spot.at.y -= hover_ * spot.pixels * kHoverRise;
        spot.pixels *= 1 + hover_ * kHoverGrow;
        spot.depth -= 0.03f * hover_;
    }
    return FacingCamera(*camera, spot, QuatFromEuler({angles.x, 180, angles.z}), kCardLength);
}

const CardAI* CardView::TouchableUnderPointer() {
    Engine& engine = GetEngine();
    Camera* camera = engine.MainCamera();
    if (!camera || !game_ || !game_->Me || game_->CurrentPlayer != game_->Me || game_->Paused ||
        game_->Replaying || game_->Mode == GameMode::None)
        return nullptr;
    const Vec2 pointer = engine.Input().pointer;
    if (WidgetAt(GetScene(), pointer, engine.ScreenWidth(), engine.ScreenHeight()))
        return nullptr;
    // Cards are looked for where they rest, so that a risen card does not rise off the pointer.
    findingHover_ = true;
    RaycastHit hit = Raycast(GetScene(), camera->ScreenPointToRay(pointer), 100);
    findingHover_ = false;
    GameObject* card = hit.object && (hit.object->Tag() == "Front" || hit.object->Tag() == "Back")
                           ? hit.object->Parent()
                           : nullptr;
    const CardAI* touched = card ? card->GetComponent<CardAI>() : nullptr;
    if (!touched)
        return nullptr;
    // The player's own hand, the open cards and the draw pile answer a touch; nothing else does.
    Place place = PlaceOf(*touched);
    return place == Place::PlayerHand || place == Place::OpenRow || place == Place::Deck ? touched
                                                                                         : nullptr;
}

CardView::Spot CardView::SpotIn(Place place, const CardAI& card, const Vec3& position,
                                float yaw) const {
    const float s = ShorterSide();
    const Vec2 pileStep{-0.6f * kPileStep, -kPileStep};
    Spot spot;
    spot.pixels = tableCardHeight * s;
    spot.depth = kTableDepth;
    switch (place) {
        case Place::Deck:
            spot.at = DeckBox().Centre();
            spot.at.x += pileStep.x * position.y, spot.at.y += pileStep.y * position.y;
            spot.depth -= 0.02f * position.y;
            break;
        case Place::Discard: {
            float height = std::max(0.0f, position.y - kDiscardBase);
            spot.at = DiscardBox().Centre();
            spot.at.x += pileStep.x * height, spot.at.y += pileStep.y * height;
            spot.depth -= 0.02f * height;
            // The pile keeps the small turn each card landed with.
            spot.roll = -WrapAngle(yaw - 180);
            break;
        }
        case Place::OpenRow:
            spot.at = OpenSlotCentre(std::clamp((position.x - 0.3f) / 2.0f, 0.0f, 2.0f));
            break;
        case Place::PlayerHand:
        case Place::OpponentHand: {
            GameObject* parent = card.Object().Parent();
            if (auto* player = parent ? parent->GetComponent<PlayerAI>() : nullptr)
                return HandSpot(*player, position, place == Place::PlayerHand);
            break;
        }
        case Place::Table:
            break;
    }
    return spot;
}

CardView::Spot CardView::HandSpot(const PlayerAI& player, const Vec3& position, bool local) const {
    const float slot = std::clamp(Slot(player, position), 0.0f, 4.0f);
    const float lift = Lift(player, position);
    Spot spot;
    if (local) {
        spot.pixels = handCardHeight * ShorterSide();
        float fromMiddle = slot - playerMiddle_;
        spot.at = {ScreenWidth() / 2 + fromMiddle * PlayerSpacing(),
                   PlayerHandMiddle() + fromMiddle * fromMiddle * spot.pixels * kFanDrop -
                       lift * spot.pixels * kLiftShare};
        // Later slots and a selected card lie nearer, so they are drawn over their neighbours.
        spot.depth = kHandDepth - 0.01f * slot - 0.05f * lift;
        spot.roll = -fromMiddle * kFanDegrees;
        return spot;
    }
    spot.pixels = opponentCardHeight * ShorterSide();
    float fromMiddle = slot - opponentMiddle_;
    Vec2 centre = OpponentHandCentre();
    // The opponent's selected card drops towards the table, where it is about to be played.
    spot.at = {
        centre.x + fromMiddle * OpponentSpacing(),
        centre.y + fromMiddle * fromMiddle * spot.pixels * kFanDrop + lift * spot.pixels * 0.45f};
    spot.depth = kOpponentDepth - 0.01f * slot - 0.05f * lift;
    spot.roll = fromMiddle * kFanDegrees * 1.5f;
    return spot;
}

ShownPose CardView::FacingCamera(const Camera& camera, const Spot& spot, const Quat& logical,
                                 float length) const {
    const Mat4 view = camera.CameraToWorld();
    Vec3 right = Normalize(TransformDirection(view, {1, 0, 0}));
    Vec3 up = Normalize(TransformDirection(view, {0, 1, 0}));
    Vec3 forward = Normalize(TransformDirection(view, {0, 0, 1}));
    // The table's up turns towards the viewer and its far edge to the top of the screen: a card
    // that reads upright lying on the table reads upright standing before the camera.
    Quat stand = QuatFromAxes(right, forward * -1.0f, up);
    ShownPose pose;
    pose.position = camera.ScreenToWorld(spot.at, spot.depth);
    pose.rotation = TurnAbout(forward, spot.roll) * stand * logical;
    pose.scale = spot.pixels / (length * camera.PixelsPerUnit(spot.depth));
    return pose;
}

float CardView::Lift(const PlayerAI& player, const Vec3& position) {
    float rest = std::fabs(player.SlotPositions[0].x) * player.Spacer;
    float span = rest - PlayerAI::kSelectedX;
    if (std::fabs(span) < 1e-3f)
        return 0;
    return std::clamp((rest - std::fabs(position.x)) / span, 0.0f, 1.0f);
}

float CardView::Slot(const PlayerAI& player, const Vec3& position) {
    float first = player.SlotPositions[0].z;
    float step = player.SlotPositions[1].z - first;
    return std::fabs(step) < 1e-3f ? 0 : (position.z - first) / step;
}

float CardView::PlayerSpacing() const {
    float pixels = handCardHeight * ShorterSide();
    float cardWidth = pixels / kCardAspect;
    // Five cards fit between the corners' buttons, overlapping a little when the screen is wide
    // enough and more when it is narrow.
    float corners = Tall() ? 0 : 2 * kCornerRoom * ShorterSide();
    float room = ScreenWidth() - corners - cardWidth;
    return std::max(cardWidth * 0.5f, std::min(cardWidth * (1 - handOverlap), room / 4));
}

float CardView::OpponentSpacing() const {
    return opponentCardHeight * ShorterSide() / kCardAspect * 0.55f;
}

Vec2 CardView::OpponentHandCentre() const {
    const float s = ShorterSide();
    // Under the plate that names the opponent.
    if (GameObject* anchor = GetScene().Find("OpponentHandName")) {
        if (auto* plate = anchor->GetComponentInChildren<Widget>()) {
            Vec2 c = plate->ScreenCenter(ScreenWidth(), ScreenHeight());
            return {c.x, c.y + plate->ScreenSize().y / 2 + opponentCardHeight * s * 0.5f};
        }
    }
    return {0.15f * s, 0.175f * s};
}

ScreenBox CardView::CardBox(Vec2 at, float pixels) {
    float half = pixels / 2, halfWidth = half / kCardAspect;
    return {at.x - halfWidth, at.y - half, at.x + halfWidth, at.y + half};
}

ScreenBox CardView::PlayerHandBox(int cards) const {
    float pixels = handCardHeight * ShorterSide();
    float half =
        (static_cast<float>(std::max(cards, 1) - 1) * PlayerSpacing() + pixels / kCardAspect) / 2;
    float middle = ScreenWidth() / 2;
    float centre = PlayerHandMiddle();
    return {middle - half, centre - pixels / 2, middle + half, centre + pixels / 2};
}

ScreenBox CardView::PlayerHandReach(int cards) const {
    ScreenBox box = PlayerHandBox(cards);
    const float pixels = handCardHeight * ShorterSide();
    box.top -= pixels * (kLiftShare + kHoverRise + kHoverGrow / 2);
    return box;
}

ScreenBox CardView::OpponentHandBox(int cards) const {
    float pixels = opponentCardHeight * ShorterSide();
    Vec2 centre = OpponentHandCentre();
    float half =
        (static_cast<float>(std::max(cards, 1) - 1) * OpponentSpacing() + pixels / kCardAspect) / 2;
    return {centre.x - half, centre.y - pixels / 2, centre.x + half, centre.y + pixels / 2};
}

float CardView::PlayerHandMiddle() const {
    const float pixels = handCardHeight * ShorterSide();
    // The outer cards of the fan drop and turn: the hand stands high enough that their lower
    // corners keep a little inside the screen's edge, however many cards it holds.
    const float outer = playerMiddle_;
    const float turn = outer * kFanDegrees * std::numbers::pi_v<float> / 180;
    const float lowest =
        outer * outer * kFanDrop + 0.5f * std::cos(turn) + 0.5f / kCardAspect * std::sin(turn);
    return ScreenHeight() - pixels * (lowest + kHandBottomRoom) - (Tall() ? kTallButtonBand : 0);
}

float CardView::TallRowMiddle() const {
    const float s = ShorterSide();
    return PlayerHandMiddle() - handCardHeight * s / 2 - kTallGap - tableCardHeight * s / 2;
}

Vec2 CardView::OpenSlotCentre(float slot) const {
    const float s = ShorterSide();
    if (Tall())
        return {(kTallFirstOpen + kTallOpenStep * slot) * ScreenWidth(), TallRowMiddle()};
    return {ScreenWidth() - kOpenColumn * s, (kOpenFirstRow + kOpenStep * slot) * s};
}

ScreenBox CardView::DeckBox() const {
    const float s = ShorterSide();
    Vec2 at = Tall() ? Vec2{kTallDeck * ScreenWidth(), TallRowMiddle()}
                     : Vec2{kPileColumn * s, kDeckRow * s};
    return CardBox(at, tableCardHeight * s);
}

ScreenBox CardView::DiscardBox() const {
    const float s = ShorterSide();
    Vec2 at = Tall() ? Vec2{kTallDiscard * ScreenWidth(), TallRowMiddle()}
                     : Vec2{kPileColumn * s, kDiscardRow * s};
    return CardBox(at, tableCardHeight * s);
}

ScreenBox CardView::OpenCardBox(int slot) const {
    return CardBox(OpenSlotCentre(static_cast<float>(slot)), tableCardHeight * ShorterSide());
}

ScreenBox CardView::BoardRoom() const {
    const float w = ScreenWidth();
    // On a wide screen the board has the middle, between the columns of cards; on a tall one the
    // whole width above the row of piles and open cards, less its names.
    if (!Tall())
        return {0.2f * w, 0.12f * ScreenHeight(), 0.68f * w, 0.74f * ScreenHeight()};
    float rowTop = TallRowMiddle() - tableCardHeight * ShorterSide() / 2;
    return {0.03f * w, 96, 0.97f * w, rowTop - 44};
}

bool CardView::Tall() const {
    return ScreenHeight() > ScreenWidth();
}

float CardView::ScreenWidth() const {
    Camera* camera = GetEngine().MainCamera();
    return camera ? camera->ScreenWidth() : GetEngine().ScreenWidth();
}

float CardView::ScreenHeight() const {
    Camera* camera = GetEngine().MainCamera();
    return camera ? camera->ScreenHeight() : GetEngine().ScreenHeight();
}

float CardView::ShorterSide() const {
    return std::min(ScreenWidth(), ScreenHeight());
}

}  // namespace pelumo
