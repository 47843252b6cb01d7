// The recording sound device.
#include "frontend/headless/RecordingAudio.h"

namespace pelumo {

// Keeps each sound request with its game time instead of playing it. A handle is the clip's
// position in `played` plus one, so the first clip gets 1 and 0 stays invalid; entries must
// therefore not be removed while handles are in use. Clips never end here: a handle once given
// counts as playing.
SoundHandle RecordingAudio::PlayOnce(int clip, float volume) {
    SoundHandle handle = static_cast<SoundHandle>(played.size() + 1);
    played.push_back({clip, volume, handle, clock ? clock() : 0.0});
    return handle;
}

void RecordingAudio::SetVolume(SoundHandle handle, float volume) {
    // A change for an unknown handle is still recorded, with clip -1.
    int clip = handle > 0 && handle <= played.size() ? played[handle - 1].clip : -1;
    volumeChanges.push_back({clip, volume, handle, clock ? clock() : 0.0});
}

float RecordingAudio::VolumeOf(SoundHandle handle) const {
    // Searched from the back, so the latest change wins.
    for (auto change = volumeChanges.rbegin(); change != volumeChanges.rend(); ++change) {
        if (change->handle == handle)
            return change->volume;
    }
    return handle > 0 && handle <= played.size() ? played[handle - 1].volume : 0.0f;
}

std::vector<double> RecordingAudio::TimesOf(int clip) const {
    std::vector<double> times;
    for (const AudioCall& call : played) {
        if (call.clip == clip)
            times.push_back(call.time);
    }
    return times;
}

bool RecordingAudio::IsPlaying(SoundHandle handle) const {
    return handle > 0 && handle <= played.size();
}

float RecordingAudio::ClipLength(int clip) const {
    return clip >= 0 ? 1.0f : 0.0f;
}

void RecordingAudio::SetMusicClip(int clip) {
    musicClip = clip;
    musicPlaying = false;
    musicFresh_ = true;
}

void RecordingAudio::PlayMusic() {
    // Only the first play after SetMusicClip counts as a start; play, pause, play leaves the count
    // at 1.
    if (musicFresh_)
        ++musicStarts;
    musicFresh_ = false;
    musicPlaying = true;
}

}  // namespace pelumo
