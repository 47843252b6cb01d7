// The game's sounds and music by name, the sound settings, and the interface language.
#include <array>
#include <utility>

#include "match/GameAI.h"
#include "platform/Camera.h"
#include "platform/ClipTable.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "ui/PlayerSettings.h"

namespace pelumo {

namespace {
constexpr int kTheme = ClipIndex(ClipId::Theme);
constexpr int kBeach = ClipIndex(ClipId::Beach);

// A temporary object that plays one clip and removes itself when the clip has run.
class TempAudio : public Component {
  public:
    // Kept so that Mute can still reach the clip while it plays.
    SoundHandle handle = 0;
};

// Sets a sound object's clip to silence; forgets an object that has already gone.
void Mute(Scene& scene, Audio& audio, uint64_t& player) {
    GameObject* o = player ? scene.FindByOrder(player) : nullptr;
    if (!o) {
        player = 0;
        return;
    }
    if (auto* temp = o->GetComponent<TempAudio>())
        audio.SetVolume(temp->handle, 0);
}

// Removes the object with that order number once `seconds` have passed, unless it has gone.
Routine RemoveAfter(Scene* scene, uint64_t order, float seconds) {
    co_await Wait(seconds);
    // Looked up again after the wait, since the object may have been destroyed in the meantime.
    if (GameObject* o = scene->FindByOrder(order))
        scene->Destroy(*o);
}

Vec3 CameraPosition(Engine& engine) {
    Camera* camera = engine.MainCamera();
    return camera ? camera->Object().GetTransform().Position() : Vec3{};
}
}  // namespace

// Returns the order number of the temporary object, which the caller can keep to mute the clip
// later. The removal is timed by the clip's own length.
uint64_t GameAI::PlayClipAt(int clip, const Vec3& pos, float volume) {
    Engine& engine = GetEngine();
    GameObject& temp = GetScene().Create("TempAudio");
    temp.GetTransform().SetPosition(pos);
    auto& audio = temp.AddComponent<TempAudio>();
    audio.handle = engine.Sound().PlayOnce(clip, volume);
    uint64_t order = temp.Order();
    float length = engine.Sound().ClipLength(clip);
    RemoveAfter(&GetScene(), order, length);
    return order;
}

// The two music names are handled before SoundsEnabled is tested, so turning the effects off does
// not stop the music from changing. A name that matches nothing plays nothing.
void GameAI::PlaySound(const std::string& Sound) {
    Engine& engine = GetEngine();
    Audio& audio = engine.Sound();
    auto startMusic = [&](int clip) {
        // Asking for the music that is already set changes nothing, so it does not start over.
        if (audio.MusicClip() == clip)
            return false;
        audio.SetMusicClip(clip);
        audio.PlayMusic();
        return true;
    };
    if (Sound == "Theme") {
        if (startMusic(kTheme)) {
            StopSound();
            // Must follow the change of clip, because the volume depends on which clip is set. It
            // also pauses the music just started if the player has turned music off.
            DetermineMusicVolume();
        }
        return;
    }
    if (Sound == "Beach") {
        if (startMusic(kBeach))
            DetermineMusicVolume();
        return;
    }
    if (!SoundsEnabled)
        return;
    Vec3 at = CameraPosition(engine);
    static const std::array<std::pair<const char*, std::pair<int, float>>, 5> kOnce{{
        {"WinningStone", {ClipIndex(ClipId::WinningStone), 1.0f}},
        {"LosingBridge", {ClipIndex(ClipId::LosingBridge), 0.7f}},
        {"Bridge", {ClipIndex(ClipId::Bridge), 1.0f}},
        {"Draw", {ClipIndex(ClipId::Draw), 0.6f}},
        {"Achievement", {ClipIndex(ClipId::Achievement), 1.0f}},
    }};
    for (const auto& [name, clip] : kOnce) {
        if (Sound == name) {
            PlayClipAt(clip.first, at, clip.second);
            return;
        }
    }
    if (Sound == "Select") {
        // The random offset is added to the clip's index, so the variants must stay next to each
        // other in the clip table. The card flicks below rely on the same.
        PlayClipAt(ClipIndex(ClipId::SelectLow) + engine.LooksRandom().Range(0, 2), at, 1.0f);
    } else if (Sound == "Card") {
        PlayClipAt(ClipIndex(ClipId::CardFlick) + engine.LooksRandom().Range(0, 2), at, 0.8f);
    } else if (Sound == "Score") {
        // The score and end-of-game sounds silence each other, so a new one is not heard over the
        // old. The muted object stays until its time is up.
        Mute(GetScene(), audio, EndGameSound);
        ScoreSound = PlayClipAt(ClipIndex(ClipId::Score), at, 1.0f);
    } else if (Sound == "EndGame") {
        Mute(GetScene(), audio, ScoreSound);
        EndGameSound = PlayClipAt(ClipIndex(ClipId::EndGame), at, 1.0f);
    }
}

void GameAI::StopSound() {
    Audio& audio = GetEngine().Sound();
    Mute(GetScene(), audio, EndGameSound);
    Mute(GetScene(), audio, ScoreSound);
}

void GameAI::DetermineMusicVolume() {
    Engine& engine = GetEngine();
    Audio& audio = engine.Sound();
    Settings& settings = engine.GetSettings();
    int clip = audio.MusicClip();
    // Music counts as on until the setting is stored as 0. Only the theme and beach clips are
    // silenced by it.
    if (settings.Has("Music") && settings.GetInt("Music", 1) == 0 &&
        (clip == kTheme || clip == kBeach)) {
        audio.SetMusicVolume(0);
        MusicEnabled = false;
        audio.PauseMusic();
        return;
    }
    MusicEnabled = true;
    audio.SetMusicVolume(clip == kTheme ? 0.6f : 0.3f);
    // Needed to resume music that an earlier call paused, once the player turns it back on.
    audio.PlayMusic();
}

void GameAI::DetermineSoundVolume() {
    Engine& engine = GetEngine();
    Settings& settings = engine.GetSettings();
    // A missing setting means on. The flag keeps PlaySound from starting effects, and the effects
    // volume follows it.
    SoundsEnabled = !settings.Has("SoundFX") || settings.GetInt("SoundFX", 1) != 0;
    engine.Sound().SetEffectsVolume(SoundsEnabled ? 1.0f : 0.0f);
}

void GameAI::ChooseLanguage() {
    static const std::array<std::pair<const char*, const char*>, 5> kLanguages{{
        {"Dutch", "Nederlands"},
        {"German", "Deutsch"},
        {"French", "Français"},
        {"Portuguese", "Portuguese"},
        {"Spanish", "Espanol"},
    }};
    // Turns an English language name into the one the text table uses: "German" gives "Deutsch",
    // while a name not listed, such as "Italian", gives "English".
    auto tableLanguage = [](const std::string& english) {
        std::string language = "English";
        for (const auto& [from, to] : kLanguages) {
            if (english == from)
                language = to;
        }
        return language;
    };
    Engine& engine = GetEngine();
    Device& device = engine.GetDevice();
    // The command line wins over the player's stored choice, which wins over the system's.
    std::string language;
    // A forced language that is not in the list therefore ends as English and does not fall back
    // to the stored choice.
    if (std::string forced = device.LanguageOverride(); !forced.empty()) {
        language = tableLanguage(forced);
    } else if (std::string stored = StoredLanguage(engine.GetSettings()); !stored.empty()) {
        // Used as it stands, so it must already be stored under the text table's name.
        language = stored;
    } else {
        language = tableLanguage(device.SystemLanguage());
    }
    engine.Text().SetLanguage(language);
}

}  // namespace pelumo
