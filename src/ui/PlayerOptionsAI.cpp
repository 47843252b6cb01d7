// The player's option controls and their captions.
#include "ui/PlayerOptionsAI.h"

#include <algorithm>

#include "campaign/OpponentSet.h"
#include "match/GameAI.h"
#include "match/TextKeys.h"
#include "online/DialogOnlineSignInAI.h"
#include "online/GameHubAI.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "platform/OnlineSettings.h"
#include "platform/Widgets.h"
#include "ui/PlayerSettings.h"

namespace pelumo {

namespace {
// How long the reset-tips caption confirms the reset, in seconds.
constexpr double kConfirmation = 2.0;

// Each language as its own speakers write it.
std::string NativeName(const std::string& language) {
    // Names other than these two pass through unchanged. The result is for the caption only:
    // SetLanguage looks a language up under the table's own name.
    if (language == "Portuguese")
        return "Português";
    if (language == "Espanol")
        return "Español";
    return language;
}

// Works by thresholds, not by exact match: 100 gives the normal text, 150 the fast one and 200 the
// faster one. A speed added between 100 and 200 would share the caption of 150.
std::string SpeedKey(int32_t percent) {
    if (percent >= 200)
        return kTextOptSpeedFaster;
    if (percent > 100)
        return kTextOptSpeedFast;
    return kTextOptSpeedNormal;
}
}  // namespace

void PlayerOptionsAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
}

// Refreshing on each update picks up choices changed outside this group, and lets the reset
// confirmation run out without a further press.
void PlayerOptionsAI::Update(float) {
    Refresh();
}

// Follows the path from the group to the control, its "Caption" child and that child's Label. If a
// link is missing nothing is written, so a group may leave out controls that another group has.
void PlayerOptionsAI::Caption(const char* button, const std::string& text) {
    GameObject* control = Object().FindChild(button);
    GameObject* caption = control ? control->FindChild("Caption") : nullptr;
    auto* label = caption ? caption->GetComponent<Label>() : nullptr;
    // This runs on each update, so the text is assigned only when it differs.
    if (label && label->text != text)
        label->text = text;
}

void PlayerOptionsAI::Refresh() {
    if (!Game)
        return;
    Engine& engine = GetEngine();
    const Settings& settings = engine.GetSettings();
    auto onOff = [this](const std::string& key, bool on) {
        return Game->Localize(key) + ": " + Game->Localize(on ? kTextOptOn : kTextOptOff);
    };
    // Music and sound are read from the stored settings, tips from the game's live flag. These are
    // the same sources that the matching toggles invert, so caption and press agree.
    Caption("OptionMusic", onOff(kTextOptMusic, StoredSwitch(settings, kMusicKey)));
    Caption("OptionSound", onOff(kTextOptSoundFX, StoredSwitch(settings, kSoundFXKey)));
    Caption("OptionTips", onOff(kTextOptTips, Game->ShowTips));
    // The first test keeps the initial -1 from counting as a reset: at time 0.5 the difference
    // would be 1.5, which is below 2. After a reset at 10.0 the confirmation shows until 12.0.
    bool confirming = tipsResetAt_ >= 0 && engine.Time() - tipsResetAt_ < kConfirmation;
    Caption("OptionResetTips", Game->Localize(confirming ? kTextOptTipsReset : kTextOptResetTips));
    // What the screen shows now: a --fullscreen start fills it whatever was stored.
    bool fullScreen = engine.GetDevice().IsFullScreen();
    Caption("OptionFullScreen",
            Game->Localize(kTextOptScreen) + ": " +
                Game->Localize(fullScreen ? kTextOptFullScreen : kTextOptWindow));
    Caption("OptionLanguage",
            Game->Localize(kTextOptLanguage) + ": " + NativeName(engine.Text().Language()));
    Caption("OptionSpeed", Game->Localize(kTextOptSpeed) + ": " +
                               Game->Localize(SpeedKey(StoredGameSpeed(settings))));
    const bool graded = StoredOpponentSet(settings) == OpponentSet::Graded;
    Caption("OptionOpponents",
            Game->Localize(kTextOptOpponents) + ": " +
                Game->Localize(graded ? kTextOptOpponentsGraded : kTextOptOpponentsClassic));
    const std::string name = OnlineName(settings);
    Caption("OptionOnline", Game->Localize(kTextOptOnline) + ": " +
                                (name.empty() ? Game->Localize(kTextOptOnlineSignIn) : name));
    // The label is tested first, so the line is composed only for a group that has one.
    if (Label* line = LineAt("OnlineLine"); line && line->text != OnlineLine())
        line->text = OnlineLine();
    const bool large = engine.GetTextSize() == TextSize::Large;
    Caption("OptionTextSize", Game->Localize(kTextOptTextSize) + ": " +
                                  Game->Localize(large ? kTextOptTextLarge : kTextOptTextNormal));
}

Label* PlayerOptionsAI::LineAt(const char* name) {
    GameObject* line = Object().FindChild(name);
    return line ? line->GetComponent<Label>() : nullptr;
}

// Uses Game without a test of its own; Refresh, which calls it, has already returned if Game is
// null.
std::string PlayerOptionsAI::OnlineLine() const {
    const GameHubAI* hub = Game->GameHub;
    const std::string name = OnlineName(GetEngine().GetSettings());
    // A missing hub, an empty name or a failed authentication check each give the same "not signed
    // in" text. Past this point the hub is known to exist, so its connection can be asked for.
    if (!hub || name.empty() || !hub->isAuthenticated())
        return Game->Localize(kTextOptOnline) + ": " + Game->Localize(kTextOptOnlineNotSignedIn);
    return Game->Localize(kTextOptOnline) + ": " + name + " · " +
           Game->Localize(hub->OnlineConnected() ? kTextOptOnlineConnected
                                                 : kTextOptOnlineNoConnection);
}

void PlayerOptionsAI::OpenOnline() {
    // Without such a dialog in the scene the press does nothing.
    if (auto* signIn = GetScene().FindComponent<DialogOnlineSignInAI>("DialogOnlineSignIn"))
        signIn->Show();
}

void PlayerOptionsAI::ToggleMusic() {
    // An absent setting counts as on, so the first press on fresh settings stores off.
    SetMusic(*Game, !StoredSwitch(GetEngine().GetSettings(), kMusicKey));
    Refresh();
}

void PlayerOptionsAI::ToggleSoundEffects() {
    SetSoundEffects(*Game, !StoredSwitch(GetEngine().GetSettings(), kSoundFXKey));
    Refresh();
}

void PlayerOptionsAI::ToggleTips() {
    SetTips(*Game, !Game->ShowTips);
    Refresh();
}

void PlayerOptionsAI::ResetTips() {
    // The qualifier selects the free function from PlayerSettings; the bare name would find this
    // method, which takes no argument.
    pelumo::ResetTips(*Game);
    // The time is set before Refresh, so the caption confirms the reset at once.
    tipsResetAt_ = GetEngine().Time();
    Refresh();
}

void PlayerOptionsAI::ToggleFullScreen() {
    SetFullScreen(*Game, !GetEngine().GetDevice().IsFullScreen());
    Refresh();
}

void PlayerOptionsAI::NextLanguage() {
    const auto& languages = Localization::Languages();
    auto at = std::find(languages.begin(), languages.end(), GetEngine().Text().Language());
    // A language not in the list starts again at index 0. The modulo below wraps the end: with six
    // languages, index 5 gives 6, and 6 % 6 is 0. The list must not be empty, because its size is
    // the divisor.
    size_t next = at == languages.end() ? 0 : static_cast<size_t>(at - languages.begin()) + 1;
    SetLanguage(*Game, languages[next % languages.size()]);
    Refresh();
}

void PlayerOptionsAI::NextGameSpeed() {
    const auto& speeds = GameSpeeds();
    // The stored speed comes back already checked, so a strange value counts as 100 and the press
    // moves on to 150. From 200, at index 2, the next index 3 wraps to 0, which is 100 again.
    int32_t now = StoredGameSpeed(GetEngine().GetSettings());
    auto at = std::find(speeds.begin(), speeds.end(), now);
    size_t next = at == speeds.end() ? 0 : static_cast<size_t>(at - speeds.begin()) + 1;
    SetGameSpeed(*Game, speeds[next % speeds.size()]);
    Refresh();
}

void PlayerOptionsAI::NextOpponents() {
    Settings& settings = GetEngine().GetSettings();
    const bool graded = StoredOpponentSet(settings) == OpponentSet::Graded;
    // This press only writes the setting and calls nothing on the game.
    StoreOpponentSet(settings, graded ? OpponentSet::Classic : OpponentSet::Graded);
    Refresh();
}

void PlayerOptionsAI::NextTextSize() {
    // Reads the size the engine uses now, the same source as the caption; SetTextSize then updates
    // both the engine and the stored value.
    const bool large = GetEngine().GetTextSize() == TextSize::Large;
    SetTextSize(*Game, large ? TextSize::Normal : TextSize::Large);
    Refresh();
}

}  // namespace pelumo
