// Finding the parts of a dialog that starts hidden, and mirroring the players' avatars on it.
#pragma once

#include <string>

#include "platform/GameObject.h"

namespace pelumo {

class Photo;
class Sprite;

// Switches every direct child of a dialog object on or off.
void SetDialogChildrenActive(GameObject& dialog, bool active);

// Returns the component T of the object at `path` below `root`, or none. A part that the game
// cannot do without is listed in src/content/SceneParts.cpp, so that the loader refuses a layout
// without it instead of leaving a null pointer here.
template <class T>
T* PartAt(const GameObject& root, const std::string& path) {
    GameObject* o = root.Find(path);
    return o ? o->GetComponent<T>() : nullptr;
}

// Shows the black player's character picture in place of its photo (only black has one).
void MirrorAvatarPicture(Sprite* spriteBlack, Photo* photoBlack, const std::string& spriteName,
                         const std::string& color);
// Shows a player's photo; an empty picture changes nothing.
void MirrorAvatarPhoto(Sprite* spriteBlack, Photo* photoBlack, Photo* photoWhite,
                       const std::string& picture, const std::string& color);

}  // namespace pelumo
