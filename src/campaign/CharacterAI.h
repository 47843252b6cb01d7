// One campaign character on the dialog: lock, stars, highlight and avatar.
#pragma once

#include <string>

#include "campaign/CharacterProfile.h"
#include "campaign/OpponentSet.h"
#include "platform/Component.h"

namespace pelumo {

class Button;
class GameAI;
class GameObject;
class Label;
class Sprite;

// On each character object "01<island>" to "12<island>".
class CharacterAI : public Component {
  public:
    void Awake() override;

    GameAI* Game = nullptr;
    GameObject* Mastered = nullptr;
    GameObject* NotMastered = nullptr;
    GameObject* Highlight = nullptr;
    GameObject* Star1On = nullptr;
    GameObject* Star2On = nullptr;
    GameObject* Star3On = nullptr;
    GameObject* Star1Off = nullptr;
    GameObject* Star2Off = nullptr;
    GameObject* Star3Off = nullptr;
    Button* Button_ = nullptr;
    Sprite* Picture = nullptr;
    Label* Name = nullptr;
    // The localisation key of the character's display name.
    std::string OriginalProfileName;
    // How the character plays on the classic ladder, from the characters' table, and on the
    // graded one, from the graded table.
    CharacterProfile Profile;
    CharacterProfile GradedProfile;

    // Returns how the character plays in a set of opponents.
    const CharacterProfile& ProfileIn(OpponentSet set) const {
        return set == OpponentSet::Graded ? GradedProfile : Profile;
    }

    // Whether the character waits for the one before it to be beaten.
    bool Locked = false;

    // Shuts the character: its padlock shows and a touch tells how to open it.
    void Lock();
    void Unlock();
    void ShowMastered();
    void ShowNotMastered();
    void ShowHighlight();
    void HideHighlight();
    // Shows the avatar and hands picture and name to the computer player.
    void ShowAvatar();
    void HideAvatar();
    // Shows the stars for a star count.
    void ShowScore(int Score);

  private:
    void ShowLock(bool locked);
};

}  // namespace pelumo
