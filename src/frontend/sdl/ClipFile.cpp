// A stream that shows the mixer a WAV file: a made-up header followed by the clip's samples read
// from their place in the cache file.
#include "frontend/sdl/ClipFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "sound/SoundBank.h"

namespace pelumo {

namespace {

// What the stream reads from, and where it stands.
struct Reader {
    // Owned by the reader and closed in Close.
    SDL_RWops* file = nullptr;
    std::vector<uint8_t> header;
    // `offset` is where the samples begin in the cache file, while `position` counts from the
    // start of the made-up WAV, header included.
    Sint64 offset = 0, dataBytes = 0, position = 0;
    Sint64 Size() const { return static_cast<Sint64>(header.size()) + dataBytes; }
};

Reader& ReaderOf(SDL_RWops* rw) {
    return *static_cast<Reader*>(rw->hidden.unknown.data1);
}

Sint64 SizeOf(SDL_RWops* rw) {
    return ReaderOf(rw).Size();
}

// Moves `position` and leaves the file alone, since Read seeks there itself. A target past the end
// stops at the end; one before the start is an error and moves nothing.
Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    Reader& r = ReaderOf(rw);
    Sint64 to = whence == RW_SEEK_SET   ? offset
                : whence == RW_SEEK_CUR ? r.position + offset
                                        : r.Size() + offset;
    if (to < 0)
        return SDL_SetError("seek before the start of a clip");
    r.position = std::min(to, r.Size());
    return r.position;
}

// One call may span both parts. With a header of 44 bytes, 100 bytes wanted at position 40 take 4
// from the header in memory and 96 from the file.
size_t Read(SDL_RWops* rw, void* out, size_t size, size_t count) {
    Reader& r = ReaderOf(rw);
    if (size == 0)
        return 0;
    auto wanted = static_cast<Sint64>(size * count);
    auto* bytes = static_cast<uint8_t*>(out);
    Sint64 done = 0;
    const auto headerBytes = static_cast<Sint64>(r.header.size());
    if (r.position < headerBytes) {
        Sint64 n = std::min(wanted, headerBytes - r.position);
        std::memcpy(bytes, r.header.data() + r.position, static_cast<size_t>(n));
        r.position += n, done += n;
    }
    if (done < wanted && r.position < r.Size()) {
        Sint64 n = std::min(wanted - done, r.Size() - r.position);
        // Taking off the header's length turns the position in the WAV into one among the samples.
        // The clip's end bounds `n`, so the next record in the cache file is never played.
        if (SDL_RWseek(r.file, r.offset + r.position - headerBytes, RW_SEEK_SET) >= 0) {
            // Moves on by what really came, so a short read leaves `position` matching the bytes
            // handed out.
            size_t got = SDL_RWread(r.file, bytes + done, 1, static_cast<size_t>(n));
            r.position += static_cast<Sint64>(got), done += static_cast<Sint64>(got);
        }
    }
    // SDL expects the number of whole objects, not bytes: 12 bytes read with a size of 4 give 3.
    return static_cast<size_t>(done) / size;
}

size_t Write(SDL_RWops*, const void*, size_t, size_t) {
    SDL_SetError("a clip is read only");
    return 0;
}

// Frees everything OpenClipFile set up. The reader is fetched first because the pointer to it lies
// in `rw`.
int Close(SDL_RWops* rw) {
    Reader* r = &ReaderOf(rw);
    int result = SDL_RWclose(r->file);
    delete r;
    SDL_FreeRW(rw);
    return result;
}

}  // namespace

// `samples` counts the values of all channels together, so 88200 samples at 44100 Hz in stereo
// last one second.
float ClipFile::Seconds() const {
    if (sampleRate <= 0 || channels <= 0)
        return 0;
    return static_cast<float>(samples) / static_cast<float>(sampleRate * channels);
}

SDL_RWops* OpenClipFile(const ClipFile& file) {
    SDL_RWops* source = SDL_RWFromFile(file.path.c_str(), "rb");
    if (!source)
        return nullptr;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_RWclose(source);
        return nullptr;
    }
    // From here on the stream owns both the reader and the open file; closing the stream releases
    // them.
    auto* reader = new Reader;
    reader->file = source;
    reader->header = WavHeader(file.sampleRate, file.channels, file.samples);
    reader->offset = static_cast<Sint64>(file.offset);
    reader->dataBytes = static_cast<Sint64>(file.samples * sizeof(int16_t));
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = reader;
    rw->size = SizeOf;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    return rw;
}

// A file that cannot be opened leaves `samples` untouched; a read that falls short empties it, so
// no half-filled clip is passed on.
bool ReadClipFile(const ClipFile& file, std::vector<int16_t>& samples) {
    SDL_RWops* source = SDL_RWFromFile(file.path.c_str(), "rb");
    if (!source)
        return false;
    samples.resize(file.samples);
    bool ok = SDL_RWseek(source, static_cast<Sint64>(file.offset), RW_SEEK_SET) >= 0 &&
              SDL_RWread(source, samples.data(), sizeof(int16_t), samples.size()) == samples.size();
    SDL_RWclose(source);
    if (!ok)
        samples.clear();
    return ok;
}

}  // namespace pelumo
