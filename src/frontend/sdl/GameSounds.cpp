// The game's clips from the sound cache or the synthesiser; music from its place in the cache.
#include "frontend/sdl/GameSounds.h"

#include <memory>
#include <optional>
#include <utility>

#include "frontend/sdl/ClipCache.h"
#include "sound/SoundBank.h"

namespace pelumo {

SdlAudio::ClipMaker GameSounds(std::string cachePath) {
    auto cache = std::make_shared<std::unique_ptr<ClipCache>>();
    return [cache, path = std::move(cachePath)](int clip) {
        if (!*cache) {
            *cache = std::make_unique<ClipCache>(
                path, kGameClipCount, kSynthesizerVersion,
                [](int index) { return SynthesizeGameClip(static_cast<ClipId>(index)); });
        }
        // The music loops are played from the file as they go, not held in memory: from the
        // cache, or on the first run from the new cache file as soon as they are written to it.
        const bool theme = clip == ClipIndex(ClipId::Theme);
        const bool music = theme || clip == ClipIndex(ClipId::Beach);
        if (!music)
            return SdlAudio::MadeClip((*cache)->Clip(clip));
        std::optional<SoundClip> made;
        std::optional<ClipFile> file = (*cache)->Locate(clip);
        if (!file) {
            made = (*cache)->Clip(clip);
            file = (*cache)->Locate(clip);
        }
        if (!file)
            return SdlAudio::MadeClip(std::move(*made));
        SoundClip format;
        format.name = theme ? "Theme" : "Beach";
        format.sampleRate = file->sampleRate, format.channels = file->channels;
        return SdlAudio::MadeClip(std::move(format), *file);
    };
}

}  // namespace pelumo
