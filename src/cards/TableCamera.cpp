// Framing the board in the room the cards leave it.
#include "cards/TableCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "cards/CardView.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace pelumo {

namespace {
// How far an island's picture reaches from its centre, and its name below it.
constexpr float kIslandReach = 1.2f, kNameReach = 1.35f;
}  // namespace

void TableCamera::Awake() {
    camera_ = Object().GetComponent<Camera>();
    if (camera_) {
        designedFieldOfView_ = camera_->fieldOfView;
        designedShift_ = camera_->lensShift;
    }
}

void TableCamera::Start() {
    view_ = GetScene().FindObjectOfType<CardView>();
    boardCorners_.clear();
    for (GameObject* island : GetScene().FindAllWithTag("Island")) {
        Vec3 p = island->GetTransform().Position();
        for (float dx : {-kIslandReach, kIslandReach}) {
            boardCorners_.push_back({p.x + dx, 0, p.z + kIslandReach});
            boardCorners_.push_back({p.x + dx, 0, p.z - kNameReach});
        }
    }
    Frame();
}

void TableCamera::Update(float) {
    if (camera_ &&
        (camera_->ScreenWidth() != framedWidth_ || camera_->ScreenHeight() != framedHeight_))
        Frame();
}

void TableCamera::Frame() {
    if (!camera_)
        return;
    const float width = camera_->ScreenWidth(), height = camera_->ScreenHeight();
    framedWidth_ = width, framedHeight_ = height;
    camera_->fieldOfView = designedFieldOfView_;
    camera_->lensShift = designedShift_;
    if (!view_ || !view_->Tall())
        return;
    // Where the board's corners fall with the layout's view and an unmoved picture, in the
    // screen's halves (-1 to 1, y up).
    camera_->lensShift = {};
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (const Vec3& corner : boardCorners_) {
        Vec3 s = camera_->WorldToScreen(corner);
        float nx = s.x / width * 2 - 1, ny = 1 - s.y / height * 2;
        left = std::min(left, nx), right = std::max(right, nx);
        bottom = std::min(bottom, ny), top = std::max(top, ny);
    }
    if (boardCorners_.empty())
        return;
    ScreenBox room = view_->BoardRoom();
    float roomLeft = room.left / width * 2 - 1, roomRight = room.right / width * 2 - 1;
    float roomTop = 1 - room.top / height * 2, roomBottom = 1 - room.bottom / height * 2;
    // A pinhole camera's picture grows as the tangent of half its view shrinks.
    float grow = std::min((roomRight - roomLeft) / std::max(right - left, 1e-3f),
                          (roomTop - roomBottom) / std::max(top - bottom, 1e-3f));
    float half = designedFieldOfView_ * std::numbers::pi_v<float> / 360.0f;
    camera_->fieldOfView = std::atan(std::tan(half) / grow) * 360.0f / std::numbers::pi_v<float>;
    camera_->lensShift = {(roomLeft + roomRight) / 2 - grow * (left + right) / 2,
                          (roomTop + roomBottom) / 2 - grow * (top + bottom) / 2};
}

}  // namespace pelumo
