// Where a saved object stands, as its record writes it and its restoring sets it: the position
// on the table, the three angles and the object that holds it.
#pragma once

#include <string>

#include "platform/Math.h"

namespace pelumo {

class GameObject;
class RecordWriter;

// Returns the object's position on the table, where its animations leave it.
Vec3 SavedPosition(const GameObject& object);
// Returns the object's three angles, where its animations leave them. While nothing above it
// is turned these are its own angles, exactly as the game set them (the animations turn them
// by axis, so the same turn written another way would turn a card the wrong way later).
Vec3 SavedAngles(const GameObject& object);
// Returns the object's position and angles where its animations leave them, as SavedPosition
// and SavedAngles do one by one.
void RestingPlace(const GameObject& object, Vec3& position, Vec3& angles);
// Writes "Position" and "EulerAngles".
void WritePlacement(RecordWriter& record, const GameObject& object);
// Returns the name of the object's holder; throws RecordError when it has none.
const std::string& ParentName(const GameObject& object);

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
