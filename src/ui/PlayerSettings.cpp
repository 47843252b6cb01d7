// Reading, checking, storing and applying the player's own choices.
#include "ui/PlayerSettings.h"

#include <algorithm>

#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "tips/TipsAI.h"

namespace pelumo {

namespace {
// Serves as the fallback for missing or unlisted speeds, so it must stay one of the values in
// GameSpeeds().
constexpr int32_t kNormalSpeed = 100;

// Reads an integer choice; a text where a number belongs is logged and counts as absent.
std::optional<int32_t> StoredInt(const Settings& settings, const char* key) {
    // An absent key is normal, for a choice never made, and is not logged.
    if (!settings.Has(key))
        return std::nullopt;
    // A value kept as text gives back whichever fallback is asked for.
    int32_t value = settings.GetInt(key, 0);
    // Reading twice with different fallbacks tells a number from a text: a stored 5 gives 5 both
    // times, while "abc" gives 0 and then 1. A genuine 0 or 1 also reads the same twice and is
    // accepted.
    if (value != settings.GetInt(key, 1)) {
        Log::Warn(std::string("the stored setting \"") + key + "\" \"" + settings.GetString(key) +
                  "\" is not a number; the default is used");
        return std::nullopt;
    }
    return value;
}
}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference. Its order is the order in which the speed control steps.
const std::vector<int32_t>& GameSpeeds() {
    static const std::vector<int32_t> kSpeeds = {100, 150, 200};
    return kSpeeds;
}

bool StoredSwitch(const Settings& settings, const char* key) {
    std::optional<int32_t> value = StoredInt(settings, key);
    // A value that is not a number also arrives here as none, and so means on.
    return !value || *value != 0;
}

std::optional<bool> StoredFullScreen(const Settings& settings) {
    std::optional<int32_t> value = StoredInt(settings, kFullScreenKey);
    // None is passed on instead of a default, so that the caller can tell "never chosen" from a
    // stored choice of the window.
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::string StoredLanguage(const Settings& settings) {
    if (!settings.Has(kLanguageKey))
        return "";
    std::string language = settings.GetString(kLanguageKey);
    const auto& known = Localization::Languages();
    // The name must match a table entry exactly, including case and accents.
    if (std::find(known.begin(), known.end(), language) == known.end()) {
        Log::Warn("the stored language \"" + language +
                  "\" is not one of the game's; the system language is used");
        return "";
    }
    return language;
}

int32_t StoredGameSpeed(const Settings& settings) {
    // Two checks follow each other: StoredInt turns a text into none, and the list search below
    // turns away numbers that are not offered, such as 125. Both end at 100.
    std::optional<int32_t> value = StoredInt(settings, kGameSpeedKey);
    if (!value)
        return kNormalSpeed;
    const auto& speeds = GameSpeeds();
    if (std::find(speeds.begin(), speeds.end(), *value) == speeds.end()) {
        Log::Warn("the stored game speed " + std::to_string(*value) +
                  " is not one of the game's; the normal speed is used");
        return kNormalSpeed;
    }
    return *value;
}

TextSize StoredTextSize(const Settings& settings) {
    if (!settings.Has(kTextSizeKey))
        return TextSize::Normal;
    const std::string size = settings.GetString(kTextSizeKey);
    if (size == kTextSizeLarge)
        return TextSize::Large;
    // Only a value that is neither size is logged; a stored "normal" passes silently to the same
    // return.
    if (size != kTextSizeNormal)
        Log::Warn("the stored text size \"" + size + "\" is neither \"" + kTextSizeNormal +
                  "\" nor \"" + kTextSizeLarge + "\"; the normal size is used");
    return TextSize::Normal;
}

void ApplyStoredGameSpeed(Engine& engine) {
    // Dividing by 100.0 keeps the fraction: 150 becomes a rate of 1.5, where an integer division
    // would give 1.
    engine.SetClockRate(StoredGameSpeed(engine.GetSettings()) / 100.0);
}

void ApplyStoredChoices(GameAI& game) {
    Engine& engine = game.GetEngine();
    ApplyStoredGameSpeed(engine);
    engine.SetTextSize(StoredTextSize(engine.GetSettings()));
    // Tips are wanted unless the player switched them off: only a stored 1 or 0 counts.
    if (std::optional<int32_t> tips = StoredInt(engine.GetSettings(), kTipsKey)) {
        // Stricter than StoredSwitch, for which a stored 2 would mean on; here it leaves ShowTips
        // as it was.
        if (*tips == 0 || *tips == 1) {
            // Sets the flag directly instead of through SetTips, which would also write the
            // setting back.
            game.ShowTips = *tips == 1;
        } else {
            Log::Warn("the stored tips choice " + std::to_string(*tips) +
                      " is neither 0 nor 1; tips stay on");
        }
    }
}

void SetMusic(GameAI& game, bool on) {
    // Stored before the volume is determined, because the call below is not given the new value.
    game.GetEngine().GetSettings().SetInt(kMusicKey, on ? 1 : 0);
    game.DetermineMusicVolume();
}

void SetSoundEffects(GameAI& game, bool on) {
    game.GetEngine().GetSettings().SetInt(kSoundFXKey, on ? 1 : 0);
    game.DetermineSoundVolume();
}

void SetTips(GameAI& game, bool on) {
    // ToggleTips inverts the flag, so it is called only when the flag differs; otherwise asking
    // for tips that are on would switch them off. The setting is written in either case.
    if (game.ShowTips != on)
        game.ToggleTips();
    game.GetEngine().GetSettings().SetInt(kTipsKey, on ? 1 : 0);
}

void ResetTips(GameAI& game) {
    // Asking for every tip again asks for the tips: switched off, they would never show.
    SetTips(game, true);
    if (game.Tips) {
        game.Tips->ResetTips();
    } else {
        // With no tips object to do the reset, the stored record of shown tips is deleted
        // directly.
        game.GetEngine().GetSettings().Delete(kTipStatusKey);
    }
}

void SetFullScreen(GameAI& game, bool on) {
    game.GetEngine().GetSettings().SetInt(kFullScreenKey, on ? 1 : 0);
    game.GetEngine().GetDevice().SetFullScreen(on);
}

void SetLanguage(GameAI& game, const std::string& language) {
    const auto& known = Localization::Languages();
    // An unknown name is turned away before anything is written, so the setting and the language
    // shown stay as they were.
    if (std::find(known.begin(), known.end(), language) == known.end()) {
        Log::Warn("no language \"" + language + "\"; the language stays " +
                  game.GetEngine().Text().Language());
        return;
    }
    game.GetEngine().GetSettings().SetString(kLanguageKey, language);
    // The table has to change language first, because the texts and player names renewed below are
    // to appear in the new one.
    game.GetEngine().Text().SetLanguage(language);
    game.LocalizeFixedTexts();
    NamePlayersInTheLanguageShown(game);
}

void NamePlayersInTheLanguageShown(GameAI& game) {
    const Localization& text = game.GetEngine().Text();
    // The key of the name the game gave a player, in any language, or none.
    auto givenName = [&text](const std::string& name) -> const std::string* {
        // Searches all languages, because the table may already have switched and the name is
        // still in the earlier one. The list holds pointers to the key strings themselves, so the
        // returned pointer outlasts the loop.
        for (const std::string* key : {&kTextYou, &kTextOpponent}) {
            for (const std::string& language : Localization::Languages()) {
                if (name == text.TextIn(*key, language))
                    return key;
            }
        }
        return nullptr;
    };
    for (const std::string& color : {kWhite, kBlack}) {
        PlayerAI* player = game.PlayerOfColor(color);
        // A missing player and a name the game did not give both yield null, and that colour is
        // skipped.
        const std::string* key = player ? givenName(player->ProfileName) : nullptr;
        if (!key)
            continue;
        player->ProfileName = game.Localize(*key);
        player->ShowName();
    }
}

void SetGameSpeed(GameAI& game, int32_t percent) {
    const auto& speeds = GameSpeeds();
    // An unlisted speed becomes 100 before it is stored, so this function writes only values that
    // StoredGameSpeed accepts.
    if (std::find(speeds.begin(), speeds.end(), percent) == speeds.end())
        percent = kNormalSpeed;
    game.GetEngine().GetSettings().SetInt(kGameSpeedKey, percent);
    // The clock takes its rate from the stored value, so the setting must be written first.
    ApplyStoredGameSpeed(game.GetEngine());
}

void SetTextSize(GameAI& game, TextSize size) {
    game.GetEngine().GetSettings().SetString(
        kTextSizeKey, size == TextSize::Large ? kTextSizeLarge : kTextSizeNormal);
    // Unlike the speed, the size is handed over directly and not read back from the settings.
    game.GetEngine().SetTextSize(size);
}

}  // namespace pelumo
