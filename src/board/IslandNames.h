// The islands' names as the player reads them: always over the flags and markers around them,
// each on a plate in the colour of the island's holder, so that a board full of flags still
// shows at a glance who holds which island.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"

namespace pelumo {

class IslandAI;
class Label3D;

// On the object "Islands", beside the islands' controller.
class IslandNames : public Component {
  public:
    // Only colours the islands' names.
    static constexpr bool kOnlyShows = true;

    void Start() override;
    void Update(float dt) override;

    // The plate and letter colours of an island's name for each holder.
    struct Look {
        Color plate, letters;
    };
    // Returns the look of the name of an island held by `holder` ("neutral", "white", "black").
    static Look LookFor(const std::string& holder);

  private:
    struct Tag {
        IslandAI* island = nullptr;
        Label3D* name = nullptr;
    };
    std::vector<Tag> tags_;
};

}  // namespace pelumo
