// The parts shared by the score and end-of-match dialogs: hidden children and avatar mirrors.
#include "ui/DialogParts.h"

#include "match/GameTypes.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {
// These helpers switch dialog parts on or off and write avatar names into them, skipping any part
// that is null. Black has both a sprite and a photo, so each mirror function turns one off as it
// turns the other on.
void SetPartActive(Component* part, bool active) {
    if (part)
        part->Object().SetActive(active);
}
}  // namespace

// The dialog object's own active flag is left as it is.
void SetDialogChildrenActive(GameObject& dialog, bool active) {
    for (GameObject* child : dialog.Children())
        child->SetActive(active);
}

void MirrorAvatarPicture(Sprite* spriteBlack, Photo* photoBlack, const std::string& spriteName,
                         const std::string& color) {
    if (color != kBlack)
        return;
    SetPartActive(spriteBlack, true);
    SetPartActive(photoBlack, false);
    if (spriteBlack)
        spriteBlack->spriteName = spriteName;
}

void MirrorAvatarPhoto(Sprite* spriteBlack, Photo* photoBlack, Photo* photoWhite,
                       const std::string& picture, const std::string& color) {
    // Returning before any switch keeps black's sprite visible until a picture name arrives.
    if (picture.empty())
        return;
    if (color == kBlack) {
        SetPartActive(spriteBlack, false);
        SetPartActive(photoBlack, true);
        if (photoBlack)
            photoBlack->textureName = picture;
    } else if (color == kWhite) {
        SetPartActive(photoWhite, true);
        if (photoWhite)
            photoWhite->textureName = picture;
    }
}

}  // namespace pelumo
