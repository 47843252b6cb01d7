// One campaign character on the dialog: its lock, button face, stars, highlight and avatar.
#include "campaign/CharacterAI.h"

#include "campaign/ComputerPlayer.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
void SetActive(GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}
}  // namespace

void CharacterAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& self = Object();
    Mastered = self.Find("Button/Mastered");
    NotMastered = self.Find("Button/Notmastered");
    Highlight = self.Find("Highlight");
    Star1On = self.Find("Star1/On");
    Star2On = self.Find("Star2/On");
    Star3On = self.Find("Star3/On");
    Star1Off = self.Find("Star1/Off");
    Star2Off = self.Find("Star2/Off");
    Star3Off = self.Find("Star3/Off");
    Button_ = PartAt<Button>(self, "Button");
    Picture = PartAt<Sprite>(self, "Container/CharacterAvatar");
    Name = PartAt<Label>(self, "Container/CharacterName");
    HideAvatar();
}

// The padlock over a locked character's button, where the scene has one.
void CharacterAI::ShowLock(bool locked) {
    if (GameObject* padlock = Object().FindChild("Lock"))
        padlock->SetActive(locked);
}

void CharacterAI::Lock() {
    // The button stays pressable: a touch on a locked character is answered, not ignored.
    Locked = true;
    if (Button_)
        Button_->SetEnabled(true);
    ShowLock(true);
}

void CharacterAI::Unlock() {
    Locked = false;
    if (Button_)
        Button_->SetEnabled(true);
    ShowLock(false);
}

void CharacterAI::ShowMastered() {
    SetActive(Mastered, true);
    SetActive(NotMastered, false);
}

void CharacterAI::ShowNotMastered() {
    SetActive(NotMastered, true);
    SetActive(Mastered, false);
}

void CharacterAI::ShowHighlight() {
    SetActive(Highlight, true);
}

void CharacterAI::HideHighlight() {
    SetActive(Highlight, false);
}

void CharacterAI::ShowAvatar() {
    PlayerAI* computer = Game ? ComputerPlayer(*Game) : nullptr;
    if (Picture) {
        Picture->Object().SetActive(true);
        if (computer)
            computer->SetAvatarPicture(Picture->spriteName);
    }
    if (Name) {
        Name->Object().SetActive(true);
        if (computer) {
            computer->ProfileName = UpperCase(Game->Localize(OriginalProfileName));
            computer->ShowName();
        }
    }
}

void CharacterAI::HideAvatar() {
    if (Picture)
        Picture->Object().SetActive(false);
    if (Name)
        Name->Object().SetActive(false);
}

void CharacterAI::ShowScore(int Score) {
    // Without stars a character shows no marks at all, lit or unlit.
    SetActive(Star1On, Score >= 1 && Score <= 3);
    SetActive(Star2On, Score >= 2 && Score <= 3);
    SetActive(Star3On, Score == 3);
    SetActive(Star1Off, false);
    SetActive(Star2Off, Score == 1);
    SetActive(Star3Off, Score == 1 || Score == 2);
}

}  // namespace pelumo
