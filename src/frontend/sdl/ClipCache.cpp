// The cache file of the game's clips: a header naming the synthesiser's version, then one record
// per clip (its place in the table, format, name, length and checksum) followed by its samples.
// A new file is written beside the old one and put in its place once every clip is in it.
#include "frontend/sdl/ClipCache.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Log.h"

namespace pelumo {

namespace {

// Eight characters without a closing zero, so it is compared and written by its size and never as
// a C string.
constexpr char kMagic[8] = {'P', 'E', 'L', 'U', 'M', 'O', 'S', 'N'};
// To be raised when the layout of the header or the records changes: ReadFile refuses a file with
// any other number, and the clips are made again.
constexpr uint32_t kFormat = 1;
// Bounds that no clip of the game comes near, so a damaged length is caught before reading.
constexpr uint64_t kMostSamples = 44100ull * 2 * 600;
// Write cuts names to this length and ReadFile refuses longer ones, so both must keep using the
// same limit.
constexpr uint32_t kLongestName = 64;
// Also serves as a signal: the constructor compares the reason with this text to choose an info
// line instead of a warning.
constexpr const char* kOtherVersion = "was made by another version of the game";

// Copies the bytes as they lie in memory, so the type of `value` sets how many are read. It must
// have the same width as the one given to WriteValue for that field. False when the file ends too
// early.
template <typename T>
bool ReadValue(std::istream& in, T& value) {
    return static_cast<bool>(in.read(reinterpret_cast<char*>(&value), sizeof value));
}

// A failure is not reported here. It stays set in the stream, and Write looks at it once after the
// last clip.
template <typename T>
void WriteValue(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Removes the new files that copies of the game killed while they made the sounds left beside
// `path`; the file of a copy that still runs is its own.
void RemoveLeftovers(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".new";
    std::error_code error;
    std::filesystem::directory_iterator folder(file.parent_path(), error);
    if (error)
        return;
    int removed = 0;
    for (const auto& entry : folder) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        // "<pid>-<writer>" (or "<pid>" from an older game): the process that wrote it.
        const std::string rest = name.substr(prefix.size());
        const std::string digits = rest.substr(0, rest.find('-'));
        const std::string writer =
            digits.size() < rest.size() ? rest.substr(digits.size() + 1) : "0";
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos ||
            digits.size() > 9 || writer.empty() ||
            writer.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        if (pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        std::error_code gone;
        removed += std::filesystem::remove(entry.path(), gone) ? 1 : 0;
    }
    if (removed > 0)
        Log::Info("removed " + std::to_string(removed) +
                  " unfinished sound cache file(s) of a game that was stopped while it made them");
}

}  // namespace

namespace {
// Returns a number of its own for each cache made by this program.
int NextWriter() {
    static std::atomic<int> next{0};
    return next++;
}
}  // namespace

// Takes in one whole 16-bit sample at each step. The cast to uint16_t keeps a negative sample from
// changing the upper half through its sign: -1 goes in as 65535. No samples give the starting
// value 2166136261. Any change to the steps makes existing files fail their check.
uint32_t SampleChecksum(const std::vector<int16_t>& samples) {
    uint32_t hash = 2166136261u;
    for (int16_t s : samples) {
        hash = (hash ^ static_cast<uint16_t>(s)) * 16777619u;
    }
    return hash;
}

ClipCache::ClipCache(std::string path, int count, uint32_t version, Maker make)
    : path_(std::move(path)),
      // Two copies of the game starting at once each write their own, and the last one in wins
      // (as do two caches of one program).
      newPath_(path_ + ".new" + std::to_string(::getpid()) + "-" + std::to_string(NextWriter())),
      version_(version),
      make_(std::move(make)),
      entries_(static_cast<size_t>(std::max(0, count))),
      writtenAt_(entries_.size()),
      written_(entries_.size(), false) {
    if (path_.empty())
        return;
    RemoveLeftovers(path_);
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        Log::Info("the sounds are made for the first time and kept in " + path_);
    } else if (std::string reason; !ReadFile(reason)) {
        std::string line =
            "the sound cache " + path_ + " " + reason + "; the sounds are made again";
        // A game brought up to date finds the sounds of its old version: nothing is wrong.
        if (reason == kOtherVersion)
            Log::Info(line);
        else
            Log::Warn(line);
    }
    if (complete_)
        return;
    in_.close();
    entries_.assign(entries_.size(), Entry{});
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), error);
    out_.open(newPath_, std::ios::binary | std::ios::trunc);
    if (!out_) {
        Log::Warn("cannot write the sound cache " + newPath_ + "; the sounds are made each time");
        return;
    }
    writing_ = true;
    // The header is written last, once every clip is in.
    out_.write(std::string(sizeof kMagic + 3 * sizeof(uint32_t), '\0').data(),
               sizeof kMagic + 3 * sizeof(uint32_t));
}

// Still writing means that some clip was never asked for, so the new file is incomplete and is
// removed. The empty reason keeps this out of the log.
ClipCache::~ClipCache() {
    if (writing_)
        StopWriting("");
}

// Goes through the file twice: first from record to record, skipping the samples, to fill
// `entries_`; then through every clip's samples to compare checksums. `complete_` is set after
// both, so a failure at any point leaves it false.
bool ClipCache::ReadFile(std::string& reason) {
    in_.open(path_, std::ios::binary);
    char magic[sizeof kMagic] = {};
    uint32_t format = 0, version = 0, count = 0;
    if (!in_ || !in_.read(magic, sizeof magic) || !ReadValue(in_, format) ||
        !ReadValue(in_, version) || !ReadValue(in_, count)) {
        reason = "cannot be read";
        return false;
    }
    if (std::memcmp(magic, kMagic, sizeof kMagic) != 0 || format != kFormat) {
        reason = "is not a sound cache";
        return false;
    }
    // A table with another number of clips is treated like another version, since the indices may
    // no longer mean the same clips.
    if (version != version_ || count != entries_.size()) {
        reason = kOtherVersion;
        return false;
    }
    const auto size = static_cast<uint64_t>(std::filesystem::file_size(path_));
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t index = 0, nameLength = 0;
        Entry entry;
        // The name length is checked before the resize below, so a damaged one cannot ask for a
        // huge string.
        if (!ReadValue(in_, index) || !ReadValue(in_, entry.sampleRate) ||
            !ReadValue(in_, entry.channels) || !ReadValue(in_, nameLength) ||
            nameLength > kLongestName) {
            reason = "is damaged (clip record " + std::to_string(i) + ")";
            return false;
        }
        entry.name.resize(nameLength);
        // The order matters: `index` is compared with `count` before it is used to look into
        // `entries_`. A repeated index is refused, so `count` accepted records fill every entry
        // exactly once and no search for gaps is needed.
        if (!in_.read(entry.name.data(), nameLength) || !ReadValue(in_, entry.samples) ||
            !ReadValue(in_, entry.checksum) || index >= count || entries_[index].present ||
            entry.samples > kMostSamples || entry.channels < 1 || entry.channels > 2 ||
            entry.sampleRate < 8000 || entry.sampleRate > 192000) {
            reason = "is damaged (clip record " + std::to_string(i) + ")";
            return false;
        }
        // The samples start right after the checksum. For a first record with a 4-letter name that
        // is 20 + 16 + 4 + 8 + 4 = byte 52.
        entry.offset = static_cast<uint64_t>(in_.tellg());
        // Needed because seeking past the end of a file does not fail by itself. The sample count
        // was bounded above, so the product cannot overflow.
        if (entry.offset + entry.samples * sizeof(int16_t) > size) {
            reason = "is cut short";
            return false;
        }
        in_.seekg(static_cast<std::streamoff>(entry.samples * sizeof(int16_t)), std::ios::cur);
        entry.present = true;
        entries_[index] = entry;
    }
    // Every clip is checked now, so that a damaged one is made again with all the others and the
    // file is mended at once.
    for (const Entry& entry : entries_) {
        // Declared inside the loop so that one clip's samples at a time are held in memory.
        SoundClip clip;
        if (!ReadClip(entry, clip)) {
            reason = "is damaged (clip " + entry.name + " does not match its checksum)";
            return false;
        }
    }
    complete_ = true;
    return true;
}

bool ClipCache::ReadClip(const Entry& entry, SoundClip& clip) {
    clip.name = entry.name;
    clip.sampleRate = static_cast<int>(entry.sampleRate);
    clip.channels = static_cast<int>(entry.channels);
    clip.samples.resize(entry.samples);
    // After a short read the stream keeps its failed state, and seekg would then do nothing.
    in_.clear();
    in_.seekg(static_cast<std::streamoff>(entry.offset));
    const auto bytes = static_cast<std::streamsize>(entry.samples * sizeof(int16_t));
    return in_.read(reinterpret_cast<char*>(clip.samples.data()), bytes) &&
           SampleChecksum(clip.samples) == entry.checksum;
}

SoundClip ClipCache::Clip(int index) {
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return {};
    if (complete_) {
        SoundClip clip;
        if (ReadClip(entries_[static_cast<size_t>(index)], clip))
            return clip;
        Log::Warn("the sound cache " + path_ + " changed while it was read; clip " +
                  std::to_string(index) + " is made again");
    }
    // Reached when there is no usable file, or when a clip no longer reads back as it did at the
    // start. In the second case `writing_` is false, so the remade clip is returned but not
    // stored.
    SoundClip clip = make_(index);
    // A clip asked for twice is made twice but stored once. A second record would be refused by
    // ReadFile as a duplicate, and would bring `writtenCount_` to the total while another clip is
    // still absent.
    if (writing_ && !written_[static_cast<size_t>(index)])
        Write(index, clip);
    return clip;
}

std::optional<ClipFile> ClipCache::Locate(int index) const {
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return std::nullopt;
    const bool fromNew = !complete_;
    const Entry& entry =
        fromNew ? writtenAt_[static_cast<size_t>(index)] : entries_[static_cast<size_t>(index)];
    if (!entry.present)
        return std::nullopt;
    return ClipFile{fromNew && !newInPlace_ ? newPath_ : path_, entry.offset, entry.samples,
                    static_cast<int>(entry.sampleRate), static_cast<int>(entry.channels)};
}

void ClipCache::Write(int index, const SoundClip& clip) {
    WriteValue(out_, static_cast<uint32_t>(index));
    WriteValue(out_, static_cast<uint32_t>(clip.sampleRate));
    WriteValue(out_, static_cast<uint32_t>(clip.channels));
    const std::string name = clip.name.substr(0, kLongestName);
    WriteValue(out_, static_cast<uint32_t>(name.size()));
    out_.write(name.data(), static_cast<std::streamsize>(name.size()));
    WriteValue(out_, static_cast<uint64_t>(clip.samples.size()));
    WriteValue(out_, SampleChecksum(clip.samples));
    Entry at;
    at.offset = static_cast<uint64_t>(out_.tellp());
    out_.write(reinterpret_cast<const char*>(clip.samples.data()),
               static_cast<std::streamsize>(clip.samples.size() * sizeof(int16_t)));
    written_[static_cast<size_t>(index)] = true;
    // On the disk at once, so that music can be played from the new file as it is written.
    if (out_.flush()) {
        at.present = true;
        at.name = name;
        at.sampleRate = static_cast<uint32_t>(clip.sampleRate);
        at.channels = static_cast<uint32_t>(clip.channels);
        at.samples = clip.samples.size();
        writtenAt_[static_cast<size_t>(index)] = at;
    }
    if (++writtenCount_ < static_cast<int>(entries_.size()))
        return;
    out_.seekp(0);
    out_.write(kMagic, sizeof kMagic);
    WriteValue(out_, kFormat);
    WriteValue(out_, version_);
    WriteValue(out_, static_cast<uint32_t>(entries_.size()));
    out_.close();
    writing_ = false;
    std::error_code error;
    if (!out_)
        StopWriting("cannot be written");
    else if (std::filesystem::rename(newPath_, path_, error); error)
        StopWriting("cannot be put in place (" + error.message() + ")");
    else
        newInPlace_ = true;
}

void ClipCache::StopWriting(const std::string& reason) {
    if (!reason.empty())
        Log::Warn("the sound cache " + path_ + " " + reason + "; the sounds are made each time");
    out_.close();
    writing_ = false;
    // What was opened from the file already stays readable; nothing more is.
    writtenAt_.assign(writtenAt_.size(), Entry{});
    std::error_code error;
    std::filesystem::remove(newPath_, error);
}

// A variable counts when it holds an absolute path, otherwise the next one is tried.
// HOME=/home/player gives /home/player/.cache/pelumo/sounds.cache. An empty result makes the
// constructor work without a file.
std::string ClipCache::GameCachePath() {
    std::string folder;
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && cache[0] == '/')
        folder = cache;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        folder = std::string(home) + "/.cache";
    return folder.empty() ? "" : folder + "/pelumo/sounds.cache";
}

}  // namespace pelumo
