// Where the sound player gets the game's clips: the sound cache in the player's cache folder, or
// the synthesiser (which fills the cache); the music loops are played from the cache file.
#pragma once

#include <string>

#include "frontend/sdl/SdlAudio.h"

namespace pelumo {

// Returns the maker of the game's clip table for the sound player, using the cache file at
// `cachePath` (empty: none). The cache is opened by the sound worker at its first clip.
SdlAudio::ClipMaker GameSounds(std::string cachePath);

}  // namespace pelumo
