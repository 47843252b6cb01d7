// The camera's framing of the board. On the game's wide screen the camera keeps the view the
// layout gives it; on a tall screen it widens or narrows its view and moves its picture so that
// the islands fill the room the cards leave them, across the whole width.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

class Camera;
class CardView;

// On the object "Main Camera", beside its camera.
class TableCamera : public Component {
  public:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    // Frames the board for a screen of the camera's present size.
    void Frame();

  private:
    Camera* camera_ = nullptr;
    CardView* view_ = nullptr;
    // The view the layout gives the camera.
    float designedFieldOfView_ = 32;
    Vec2 designedShift_;
    // The corners of the islands and their names on the table.
    std::vector<Vec3> boardCorners_;
    float framedWidth_ = 0, framedHeight_ = 0;
};

}  // namespace pelumo
