// The game's sound clips kept in a file of the player's cache folder between runs, so that they
// are synthesised once per synthesiser version. A file that is missing, of another version or
// damaged is logged, and the clips are made again and the file written anew.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frontend/sdl/ClipFile.h"
#include "sound/SoundBank.h"

namespace pelumo {

// Reads clips from the cache file, or makes them and writes the file once all are made. Used
// from one thread (the sound worker).
class ClipCache {
  public:
    // Makes clip `index` of the table when the file cannot give it.
    using Maker = std::function<SoundClip(int index)>;

    // Uses the file at `path` (empty: none) for `count` clips made by `make`; `version` names
    // what made them, so a file of another version is made again. New files left beside it by a
    // copy of the game stopped while writing are removed.
    ClipCache(std::string path, int count, uint32_t version, Maker make);
    ~ClipCache();
    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;

    // Returns clip `index`: from the file when it holds it intact, else made.
    SoundClip Clip(int index);
    // Returns where clip `index` lies in a file: the cache file when it held every clip intact,
    // else the new file being written once the clip is in it (a clip opened from there stays
    // readable when the new file is put in place or given up).
    std::optional<ClipFile> Locate(int index) const;
    // Returns whether the file held every clip intact when it was opened.
    bool Complete() const { return complete_; }

    // Returns the cache file of the game's sounds in the player's cache folder, or empty when
    // there is none.
    static std::string GameCachePath();

  private:
    // Where one clip lies in the file.
    struct Entry {
        bool present = false;
        std::string name;
        uint32_t sampleRate = 0, channels = 0, checksum = 0;
        uint64_t samples = 0, offset = 0;
    };

    // Reads and checks the whole file; false (with the reason) when it cannot be used.
    bool ReadFile(std::string& reason);
    // Reads a clip the file holds; false when it no longer matches its checksum.
    bool ReadClip(const Entry& entry, SoundClip& clip);
    // Adds a made clip to the new file, and puts the file in place once all are in.
    void Write(int index, const SoundClip& clip);
    // Gives up writing the new file, with the reason.
    void StopWriting(const std::string& reason);

    std::string path_, newPath_;
    uint32_t version_;
    Maker make_;
    std::vector<Entry> entries_;
    bool complete_ = false;
    std::ifstream in_;
    // The new file while clips are made, and how many it holds.
    std::ofstream out_;
    bool writing_ = false;
    // Where each clip written to the new file lies in it, and whether that file is in place.
    std::vector<Entry> writtenAt_;
    bool newInPlace_ = false;
    std::vector<bool> written_;
    int writtenCount_ = 0;
};

// Returns the checksum the cache file keeps for `samples` (FNV-1a over the bytes).
uint32_t SampleChecksum(const std::vector<int16_t>& samples);

}  // namespace pelumo
