// The islands' names as the player reads them: always over the flags and markers around them,
// each on a plate in the colour of the island's holder, so that a board full of flags still
// shows at a glance who holds which island. A name that the player's hand would cover when a
// card rises out of it moves up onto its island's near shore.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace pelumo {

class CardView;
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
        // Where the name lies before its island when nothing is in its way.
        Vec3 home;
    };
    // Moves a name up from its home only as far as keeps it clear of the hand's reach.
    void KeepClearOfTheHand(const Tag& tag) const;

    std::vector<Tag> tags_;
    CardView* view_ = nullptr;
};

}  // namespace pelumo
