// The match of two players at this device: beginning it, the hand-over screen between turns,
// storing and resuming it, and the names and the beginner of the next match.
#include "online/DeviceMatchAI.h"

#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "online/GameHubAI.h"
#include "online/PlayerName.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "state/SavedMatchSummary.h"
#include "ui/DialogHandOverAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/MessageAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// The id the services give the match; one match of this device is on at a time.
const std::string kMatchId = "device-match";

bool PanelUp(const ShowHideAI* panel) {
    return panel && (panel->State != "Hidden" || panel->Closing());
}
}  // namespace

void DeviceMatchAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    Hub = Object().GetComponent<GameHubAI>();
    Services.OnTurnTaken = [this] { TurnTaken(); };
    Services.OnMatchOver = [this] { MatchOver(); };
}

void DeviceMatchAI::Start() {
    HandOver = GetScene().FindComponent<DialogHandOverAI>("DialogHandOver");
    scores_ = {GetScene().FindComponent<ShowHideAI>("DialogScore"),
               GetScene().FindComponent<ShowHideAI>("DialogEndGame")};
}

// --- Names and the beginner ---

std::array<std::string, 2> DeviceMatchAI::RememberedNames() const {
    Settings& settings = GetEngine().GetSettings();
    std::array<std::string, 2> names;
    const char* keys[] = {kFirstNameKey, kSecondNameKey};
    for (size_t i = 0; i < names.size(); ++i) {
        if (!settings.Has(keys[i]))
            continue;
        const std::string stored = settings.GetString(keys[i]);
        names[i] = CleanName(stored);
        if (names[i] != stored)
            Log::Warn(std::string("the stored name \"") + keys[i] +
                      "\" holds characters that names may not; they are left out");
    }
    return names;
}

std::array<std::string, 2> DeviceMatchAI::DefaultNames() const {
    if (!Game)
        return {"1", "2"};
    return {Game->Localize(kTextPlayerOne), Game->Localize(kTextPlayerTwo)};
}

int DeviceMatchAI::NextStarter() const {
    Settings& settings = GetEngine().GetSettings();
    if (!settings.Has(kStarterKey))
        return 0;
    const int32_t seat = settings.GetInt(kStarterKey, 0);
    return seat == 1 ? 1 : 0;
}

// --- The match ---

void DeviceMatchAI::BeginMatch(std::array<std::string, 2> names) {
    const std::array<std::string, 2> defaults = DefaultNames();
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = CleanName(names[i]);
        if (names[i].empty())
            names[i] = CleanName(defaults[i]);
    }
    // Two players of one name could not tell whose turn the screen asks for: the second one is
    // numbered, within the letters a name may have.
    if (names[0] == names[1]) {
        std::string second = names[1];
        while (CharacterCount(second) > kMostLettersInName - 2)
            second = WithoutLastCharacter(second);
        names[1] = CleanName(second + " 2");
    }
    Settings& settings = GetEngine().GetSettings();
    settings.SetString(kFirstNameKey, names[0]);
    settings.SetString(kSecondNameKey, names[1]);
    const int starter = NextStarter();
    settings.SetInt(kStarterKey, 1 - starter);
    Services.BeginMatch(kMatchId, names, starter);
    if (Hub)
        Hub->PlayThrough(Services);
    TurnTaken();
}

bool DeviceMatchAI::HasSavedMatch() const {
    return GetEngine().GetSettings().Has(kSavedMatchKey);
}

bool DeviceMatchAI::ResumeSavedMatch() {
    Settings& settings = GetEngine().GetSettings();
    if (!settings.Has(kSavedMatchKey))
        return false;
    std::string error;
    if (!Services.Restore(settings.GetString(kSavedMatchKey), error)) {
        Log::Warn("the stored match of two players on this device cannot be resumed: " + error +
                  "; it is kept until a new match replaces it");
        if (Game && Game->Message)
            Game->Message->Announce(kTextDeviceMatchNotResumed, 3);
        return false;
    }
    if (Hub)
        Hub->PlayThrough(Services);
    return true;
}

std::optional<DeviceMatchAI::SavedMatch> DeviceMatchAI::DescribeSavedMatch() const {
    Settings& settings = GetEngine().GetSettings();
    if (!settings.Has(kSavedMatchKey))
        return std::nullopt;
    DeviceGameServices stored;
    std::string error;
    if (!stored.Restore(settings.GetString(kSavedMatchKey), error))
        return std::nullopt;
    SavedMatch saved;
    saved.names = {stored.Seats()[0].userName, stored.Seats()[1].userName};
    // The round stands in the match state that follows the turn's moves.
    const std::string record = stored.Record();
    const size_t state = record.find('$', record.find("\ndata="));
    if (state != std::string::npos) {
        if (std::optional<SavedMatchSummary> summary =
                SummariseSavedMatch(record.substr(state + 1)))
            saved.round = summary->round;
    }
    return saved;
}

void DeviceMatchAI::ForgetSavedMatch() {
    GetEngine().GetSettings().Delete(kSavedMatchKey);
    if (!Playing())
        Services.Clear();
}

void DeviceMatchAI::StartTurn() {
    if (!Playing() || !Services.Waiting() || startedAt_)
        return;
    startedAt_ = GetEngine().Time();
    Services.StartWaitingTurn();
}

void DeviceMatchAI::Rematch() {
    const std::array<ServicesPlayer, 2>& seats = Services.Seats();
    const std::array<std::string, 2> names{seats[0].userName, seats[1].userName};
    // The title menu ends the match on the table; the new one begins over it.
    if (Game && Game->DialogTitle)
        Game->DialogTitle->Show();
    BeginMatch(names);
}

bool DeviceMatchAI::Playing() const {
    return Hub && Hub->OnThisDevice() && Services.InMatch();
}

void DeviceMatchAI::TurnTaken() {
    GetEngine().GetSettings().SetString(kSavedMatchKey, Services.Record());
}

void DeviceMatchAI::MatchOver() {
    startedAt_.reset();
    GetEngine().GetSettings().Delete(kSavedMatchKey);
    if (HandOver)
        HandOver->Hide();
}

// --- Covering the table ---

bool DeviceMatchAI::TableWaitsForNextPlayer() const {
    if (!Playing() || !Services.Waiting() || !Game)
        return false;
    // The round's or the match's score belongs to the player who made the last move; the next
    // player sees it when the turn is played back for them.
    if (PanelUp(scores_[0]) || PanelUp(scores_[1]))
        return false;
    return !Game->Tasks.contains(kTaskNextRound) && !Game->Tasks.contains(kTaskPrematureEnding);
}

bool DeviceMatchAI::TableAtRest() const {
    for (const auto& [task, count] : Game->Tasks) {
        if (!task.starts_with(DialogTask("")))
            return false;
    }
    return true;
}

bool DeviceMatchAI::TurnArrived() const {
    if (!Game || Game->Mode != GameMode::MultiPlayer)
        return false;
    auto* title =
        Game->DialogTitle ? Game->DialogTitle->Object().GetComponent<ShowHideAI>() : nullptr;
    return !title || title->State == "Hidden";
}

void DeviceMatchAI::Update(float /*dt*/) {
    if (!HandOver)
        return;
    if (!Playing()) {
        startedAt_.reset();
        if (HandOver->IsOpen() && !HandOver->AskedFor().empty())
            HandOver->Hide();
        return;
    }
    if (startedAt_) {
        if (TurnArrived()) {
            startedAt_.reset();
            HandOver->Hide();
        } else if (GetEngine().Time() - *startedAt_ > kArrivalSeconds) {
            startedAt_.reset();
            Log::Warn(
                "the turn of the match on this device did not arrive on the table; the "
                "menus stay, and the match stays stored");
            HandOver->Hide();
            // Back to the menus as they were (which also gives the hub its own services back).
            if (Game->DialogTitle)
                Game->DialogTitle->Show();
            if (Game->Message)
                Game->Message->Announce(kTextDeviceMatchNotResumed, 3);
        }
        return;
    }
    if (TableWaitsForNextPlayer() && !HandOver->IsOpen()) {
        if (std::optional<ServicesPlayer> next = Services.Waiting())
            HandOver->ShowFor(next->userName, Services.WaitingTurnIsFirst());
    }
    // The turn is laid out once the last one has come to rest under the screen: a card still
    // flying into the last player's hand would land in the next player's.
    if (HandOver->ButtonStart)
        HandOver->ButtonStart->SetEnabled(TableAtRest());
}

}  // namespace pelumo
