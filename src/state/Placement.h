// Where a saved object stands, as its record writes it and its restoring sets it: the position
// on the table, the three angles and the object that holds it.
#pragma once

#include <string>

#include "platform/Math.h"

namespace pelumo {

class GameObject;

// Returns the object's position on the table and its three angles, where its animations leave
// them. While nothing above it is turned the angles are its own, exactly as the game set them
// (the animations turn them by axis, so the same turn written another way would turn a card the
// wrong way later).
void RestingPlace(const GameObject& object, Vec3& position, Vec3& angles);

// Stops the object's animations and puts it at a position on the table.
void RestorePosition(GameObject& object, const Vec3& position);
// Stops the object's animations and turns it to saved angles.
void RestoreAngles(GameObject& object, const Vec3& angles);
// Makes the object the last member of the object of that name, keeping where it stands.
// Throws RecordError when no object bears the name or when `mayHold` refuses it.
void RestoreParent(GameObject& object, const std::string& parentName,
                   bool (*mayHold)(const GameObject& parent));
// Makes the object the last member of its own holder, which must bear that name: the objects
// other than cards never change their holder. Throws RecordError for another name.
void RestoreOwnParent(GameObject& object, const std::string& parentName);

}  // namespace pelumo
