// The campaign dialog: the twelve characters with their profiles and ratings, the player's
// stars and the locks they open, and the start of a match against the chosen character.
#include "campaign/DialogCampaignAI.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "achievements/AchievementsAI.h"
#include "board/ResultAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/ComputerPlayer.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "match/TextKeys.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Parse.h"
#include "platform/Widgets.h"
#include "ui/DialogParts.h"
#include "ui/DialogTitleAI.h"
#include "ui/MessageAI.h"
#include "ui/TextCase.h"

namespace pelumo {

namespace {
// Runs the campaign ladder from a comma-separated text of twelve star counts. Show reads the
// stored text, ShowCharacters turns it into locks and a selection, and selecting loads the
// character into the computer player and sets CurrentAIOpponent, which UpdateScore uses to decide
// whose stars a finished match may raise. Awake must have run first, because it sorts the
// characters into the order of the star entries. The master stands outside that text, with a
// stored key, a selection and a loading path of its own.
const std::string kSetting = "CampaignScore";
constexpr size_t kNrCharacters = 12;
constexpr int32_t kMostStars = 3;
// The profile of the character whose clean defeat has an achievement of its own.
constexpr int32_t kMakoProfile = 7;

// Writes the form that ScoreEntries reads: 3, 1 and 0 become "3,1,0", with no comma at either end.
std::string Join(const std::vector<int32_t>& entries) {
    std::string text;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += ",";
        text += std::to_string(entries[i]);
    }
    return text;
}
}  // namespace

void DialogCampaignAI::Awake() {
    Game = GetScene().FindObjectOfType<GameAI>();
    GameObject& dialog = Object();
    // The parts are looked up while the children are switched on; they are switched off again
    // below, so the dialog starts closed.
    SetDialogChildrenActive(dialog, true);
    ButtonBack = PartAt<Button>(dialog, "Container/Panel/BackCampaign");
    ButtonPlay = PartAt<Button>(dialog, "Container/Panel/PlayCampaign");
    Rating = PartAt<Label>(dialog, "Container/Panel/Rating");
    Master = PartAt<CharacterAI>(dialog, "Container/Panel/MasterSlot");
    Characters.clear();
    if (GameObject* characters = GetScene().Find("Characters"))
        Characters = characters->Children();
    // The names begin with the profile number plus one, so name order is profile order.
    std::stable_sort(
        Characters.begin(), Characters.end(),
        [](const GameObject* a, const GameObject* b) { return a->Name() < b->Name(); });
    SetDialogChildrenActive(dialog, false);
    Results = GetScene().Find("Results");
}

void DialogCampaignAI::Back() {
    Hide();
    if (Game->DialogTitle)
        Game->DialogTitle->Show();
}

void DialogCampaignAI::Hide() {
    Game->RemovePauseTask(kTaskCampaign);
    SetDialogChildrenActive(Object(), false);
}

// Show and Hide switch the children together, so the first one answers for the whole dialog;
// without children it counts as closed.
bool DialogCampaignAI::IsOpen() const {
    const std::vector<GameObject*>& parts = Object().Children();
    return !parts.empty() && parts.front()->ActiveSelf();
}

void DialogCampaignAI::LoadCampaignScore() {
    Settings& settings = GetEngine().GetSettings();
    // With nothing stored, Score keeps what it holds, which is twelve zeros at the start.
    if (settings.Has(kSetting))
        Score = settings.GetString(kSetting, Score);
    LoadMasterStars();
}

void DialogCampaignAI::LoadMasterStars() {
    const Settings& settings = GetEngine().GetSettings();
    // Cleared first, so that each early return below leaves the master without stars.
    MasterStars = 0;
    if (!settings.Has(kMasterScoreKey))
        return;
    // A value kept as text gives back whichever fallback is asked for.
    const int32_t stars = settings.GetInt(kMasterScoreKey, 0);
    // Reading with two different fallbacks exposes a value that is not a number: it gives 0 the
    // first time and 1 the second, while a stored 2 gives 2 both times.
    if (stars != settings.GetInt(kMasterScoreKey, 1) || stars < 0 || stars > 3) {
        Log::Warn(std::string("the stored stars against the master \"") +
                  settings.GetString(kMasterScoreKey).substr(0, 40) +
                  "\" are not 0 to 3; they count as none");
        return;
    }
    MasterStars = stars;
}

void DialogCampaignAI::Play() {
    Hide();
    Game->StartSinglePlayer();
}

void DialogCampaignAI::SaveCampaignScore() {
    GetEngine().GetSettings().SetString(kSetting, Score);
}

// The character component sits on the button's parent. An open character is passed on as the
// button, because Select steps up to the parent itself by default.
void DialogCampaignAI::CharacterTouched(GameObject* Button) {
    GameObject* object = Button ? Button->Parent() : nullptr;
    auto* character = object ? object->GetComponent<CharacterAI>() : nullptr;
    if (!character)
        return;
    if (!character->Locked) {
        Select(Button);
        return;
    }
    if (character == Master) {
        // The master waits for the last character to be beaten in all three rounds.
        const auto* last =
            Characters.empty() ? nullptr : Characters.back()->GetComponent<CharacterAI>();
        if (!Game->Message || !last)
            return;
        std::string text = Game->Localize(kTextMasterLocked);
        if (size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, Game->Localize(last->OriginalProfileName));
        if (size_t at = text.find("{1}"); at != std::string::npos)
            text.replace(at, 3, Game->Localize(Master->OriginalProfileName));
        Game->Message->Converse(text, 2.5f);
        return;
    }
    // The first character has none before it to name, and an object outside the list has no place
    // on the ladder. This check also keeps std::prev below within the list.
    auto at = std::find(Characters.begin(), Characters.end(), object);
    if (at == Characters.begin() || at == Characters.end() || !Game->Message)
        return;
    // The ladder opens one character at a time: the one before is the one to beat, or, when
    // that one is still shut too, the last one open.
    const auto* before = (*std::prev(at))->GetComponent<CharacterAI>();
    const CharacterAI* frontier = nullptr;
    for (GameObject* o : Characters) {
        auto* c = o->GetComponent<CharacterAI>();
        if (c && !c->Locked)
            frontier = c;
    }
    // With the first four characters open, a touch on the fifth names the fourth as the one to
    // beat; a touch on the eighth, whose predecessor is shut, also names the fourth but uses the
    // ladder text.
    const bool next = before && !before->Locked;
    const CharacterAI* toBeat = next ? before : frontier;
    std::string text = Game->Localize(next ? kTextCharacterLocked : kTextCharacterLockedLadder);
    if (size_t name = text.find("{0}"); name != std::string::npos && toBeat)
        text.replace(name, 3, Game->Localize(toBeat->OriginalProfileName));
    Game->Message->Converse(text, 2.5f);
}

const CharacterAI* DialogCampaignAI::CharacterOfProfile(int32_t number) const {
    // The character whose object name starts with the number plus one.
    if (number < 0 || number > 98)
        return nullptr;
    // Number 8 gives "09" and 9 gives "10"; 98 gives "99", the last prefix that fits in two
    // digits.
    const std::string prefix = (number < 9 ? "0" : "") + std::to_string(number + 1);
    for (const GameObject* character : Characters) {
        if (character->Name().rfind(prefix, 0) == 0)
            return character->GetComponent<CharacterAI>();
    }
    return nullptr;
}

void DialogCampaignAI::LoadCharacter(const CharacterAI& character, int32_t number,
                                     PlayerAI& computer, OpponentSet set) {
    const CharacterProfile& profile = character.ProfileIn(set);
    // `number` counts from 1 as the object names do, while the computer player's profile number
    // counts from 0.
    computer.AIProfileNumber = number - 1;
    computer.AIProfileActions = profile.actions;
    computer.AIProfileRelevancies = profile.relevancies;
    // Cuts off the two-digit number. substr throws on a name shorter than two characters; Select
    // checks the length before it calls this.
    computer.AIProfileName = character.Object().Name().substr(2);
    computer.AIReach = profile.reach;
    LoadHabits(profile, computer);
}

// Characters and master both go through here, so each load overwrites all of these fields. A new
// knob must be copied here too, or the computer player would keep the value of its previous
// opponent.
void DialogCampaignAI::LoadHabits(const CharacterProfile& profile, PlayerAI& computer) {
    computer.AINeglect = profile.neglect;
    computer.AIPatience = profile.patience;
    computer.AIHand = profile.hand;
    computer.AINoise = profile.noise;
    computer.Rating = profile.rating;
    computer.AIGraded = profile.graded;
    computer.AIWeightScale = profile.weightScale;
    computer.AIConquerFirst = profile.conquerFirst;
}

OpponentSet DialogCampaignAI::Opponents() const {
    return StoredOpponentSet(GetEngine().GetSettings());
}

// Looks at the last entry alone. ShowMaster also asks that the ladder be open, so a damaged score
// of eleven zeros and a final 3 leaves the master locked.
bool DialogCampaignAI::MasterOpen(const std::vector<int32_t>& entries) const {
    return Master && !entries.empty() && entries.back() == 3;
}

void DialogCampaignAI::LoadMaster(PlayerAI& computer) const {
    computer.AIProfileNumber = kMasterProfileNumber;
    // The master reads no profile: it looks ahead over the rules. The texts only mark the
    // player as a computer one, in the record as for the characters.
    computer.AIProfileActions = "1,0,0,0,0";
    computer.AIProfileRelevancies = "0,0,0,0,0,0,0,0,0,0,0,4";
    computer.AIProfileName.clear();
    computer.AIReach = 1;
    // Without a master on the dialog the default profile is loaded, which still clears the habits
    // of the character before.
    LoadHabits(Master ? Master->Profile : CharacterProfile{}, computer);
}

bool DialogCampaignAI::SelectMaster() {
    if (!Master)
        return false;
    if (Master != PreviousSelectedCharacter) {
        if (PreviousSelectedCharacter)
            PreviousSelectedCharacter->HideAvatar();
        Master->ShowAvatar();
    }
    if (PlayerAI* computer = ComputerPlayer(*Game)) {
        LoadMaster(*computer);
        computer->ProfileName = UpperCase(Game->Localize(Master->OriginalProfileName));
        computer->ShowName();
    }
    if (Rating)
        Rating->text =
            "[ccff55]" + Game->Localize(kTextRating) + " " + std::to_string(Master->Profile.rating);
    // Hiding comes before showing because the master may already be the selected one; the other
    // order would then end with its highlight hidden.
    if (PreviousSelectedCharacter)
        PreviousSelectedCharacter->HideHighlight();
    Master->ShowHighlight();
    PreviousSelectedCharacter = Master;
    CurrentAIOpponent = kMasterProfileNumber;
    return true;
}

void DialogCampaignAI::ShowMaster(const std::vector<int32_t>& entries, bool ladderOpen) {
    if (!Master)
        return;
    if (MasterStars < 1) {
        Master->ShowNotMastered();
    } else {
        Master->ShowMastered();
    }
    Master->ShowScore(MasterStars);
    // ShowCharacters calls this after its loop, so an open master replaces the last open character
    // as the selection.
    if (ladderOpen && MasterOpen(entries)) {
        Master->Unlock();
        SelectMaster();
    } else {
        Master->Lock();
    }
}

void DialogCampaignAI::Select(GameObject* Character, bool Triggered) {
    GameObject* object = Triggered && Character ? Character->Parent() : Character;
    CharacterAI* character = object ? object->GetComponent<CharacterAI>() : nullptr;
    if (!character)
        return;
    if (character == Master) {
        SelectMaster();
        return;
    }
    const std::string& name = object->Name();
    // The number is checked before anything changes, so a badly named object leaves the current
    // selection and the computer player as they were. The upper limit also keeps CurrentAIOpponent
    // within the star entries.
    const std::optional<int32_t> read =
        name.size() < 2 ? std::nullopt
                        : ReadWholeNumber<int32_t>(std::string_view(name).substr(0, 2), 1,
                                                   static_cast<int32_t>(kNrCharacters));
    if (!read) {
        Log::Warn("Campaign character \"" + name + "\" has no profile number 01 to 12; ignored");
        return;
    }
    const int32_t number = *read;
    if (character != PreviousSelectedCharacter) {
        if (PreviousSelectedCharacter)
            PreviousSelectedCharacter->HideAvatar();
        character->ShowAvatar();
    }
    // Read once, so that the profile loaded and the rating shown come from the same set.
    const OpponentSet set = Opponents();
    const CharacterProfile& profile = character->ProfileIn(set);
    if (PlayerAI* computer = ComputerPlayer(*Game))
        LoadCharacter(*character, number, *computer, set);
    if (Rating)
        Rating->text =
            "[ccff55]" + Game->Localize(kTextRating) + " " + std::to_string(profile.rating);
    if (PreviousSelectedCharacter)
        PreviousSelectedCharacter->HideHighlight();
    character->ShowHighlight();
    PreviousSelectedCharacter = character;
    // Counts from 0 to index the star entries: a name starting with "07" gives number 7 and entry
    // 6.
    CurrentAIOpponent = number - 1;
}

// The score must be loaded before ShowCharacters, which works from Score and MasterStars. The
// pause task added here lasts until Hide removes it.
void DialogCampaignAI::Show() {
    Game->AddPauseTask(kTaskCampaign);
    LoadCampaignScore();
    Transform& t = Object().GetTransform();
    Vec3 p = t.LocalPosition();
    p.y = 0;
    t.SetLocalPosition(p);
    SetDialogChildrenActive(Object(), true);
    // Both buttons stay disabled while ShowCharacters sets the locks and the selection.
    if (ButtonPlay)
        ButtonPlay->SetEnabled(false);
    if (ButtonBack)
        ButtonBack->SetEnabled(false);
    ShowCharacters();
    if (ButtonPlay)
        ButtonPlay->SetEnabled(true);
    if (ButtonBack)
        ButtonBack->SetEnabled(true);
}

void DialogCampaignAI::ShowCharacters() {
    std::vector<int32_t> entries = ScoreEntries();
    // Puts the repaired form back into Score; nothing is stored until SaveCampaignScore.
    Score = Join(entries);
    // Only 0 shuts the next character, so -1 lets the first one open with no predecessor.
    int32_t previous = -1;
    // Whether the last character is open, as the master needs.
    bool ladderOpen = false;
    for (size_t i = 0; i < Characters.size() && i < entries.size(); ++i) {
        auto* character = Characters[i]->GetComponent<CharacterAI>();
        if (!character)
            continue;
        int32_t stars = entries[i];
        if (stars < 1) {
            character->ShowNotMastered();
        } else {
            character->ShowMastered();
        }
        character->ShowScore(stars);
        // A character opens once its predecessor is beaten. Stars held by a locked character
        // (only damaged data has them) open nothing: the ladder stays shut from the first lock.
        if (previous != 0) {
            // With entries 3,1,0,2 the first three characters open. The fourth is locked and
            // leaves `previous` at 0, so its 2 stars do not open the fifth.
            character->Unlock();
            // Each open character is selected in turn, so the last one open stays selected and
            // loaded.
            Select(Characters[i], false);
            previous = stars;
            ladderOpen = i + 1 == Characters.size();
        } else {
            character->Lock();
        }
    }
    ShowMaster(entries, ladderOpen);
    CountStars(entries);
}

// Adds up the twelve characters' stars, at most 36 with entries from ScoreEntries; the master's
// are not among them. The total is set before the checks that count it.
void DialogCampaignAI::CountStars(const std::vector<int32_t>& entries) {
    AchievementsAI* achievements = Game ? Game->Achievements : nullptr;
    if (!achievements)
        return;
    int32_t stars = 0;
    for (int32_t entry : entries)
        stars += std::max(entry, 0);
    achievements->NrStarsCollected = stars;
    for (int32_t nr : {15, 16, 17})
        achievements->CheckAchievement(nr);
}

// The achievements that the way a match was won can earn.
void DialogCampaignAI::CheckMatchAchievements(int32_t won, bool comeback) {
    AchievementsAI* achievements = Game ? Game->Achievements : nullptr;
    if (!achievements)
        return;
    if (comeback)
        achievements->CheckAchievement(24);
    if (won == 3) {
        PlayerAI* computer = ComputerPlayer(*Game);
        // Profile numbers count from 0, so 7 is the character whose object name starts with "08".
        // A match of three won rounds checks either 18 or 23, not both.
        const bool againstMako = Game->Mode == GameMode::SinglePlayer && computer &&
                                 computer->AIProfileNumber == kMakoProfile;
        achievements->CheckAchievement(againstMako ? 18 : 23);
        achievements->CheckAchievement(25);
        achievements->CheckAchievement(26);
    }
}

// Counts the rounds won, checks the achievements, fills LastEarnings and then raises and stores
// the best result of the opponent in CurrentAIOpponent. That number must still be the one the
// match was played against.
void DialogCampaignAI::UpdateScore() {
    // The stars are those the player has earned, as stored: a match resumed or loaded from a
    // text brings its own copy of the score, which is never written over them.
    LoadCampaignScore();
    std::vector<int32_t> entries = ScoreEntries();
    int32_t won = 0;
    bool wonRound[3] = {false, false, false};
    ResultAI* last = nullptr;
    if (Results) {
        int round = 0;
        for (GameObject* child : Results->Children()) {
            auto* result = child->GetComponent<ResultAI>();
            if (!result)
                continue;
            // Only children with a ResultAI count as rounds, and only the first three of them;
            // this also keeps the index into wonRound below 3.
            if (++round > 3)
                break;
            if (result->Outcome == "WhiteWon") {
                ++won;
                wonRound[round - 1] = true;
            }
        }
        if (GameObject* third = Results->FindChild("Result3"))
            last = third->GetComponent<ResultAI>();
    }
    CountStars(entries);
    // Any outcome other than "WhiteWon" in the first two rounds counts as not won here, not just a
    // loss.
    const bool comeback =
        Game->Mode == GameMode::SinglePlayer && !wonRound[0] && !wonRound[1] && wonRound[2];
    CheckMatchAchievements(won, comeback);
    // The match is decided by the total points in "Result3", not by the number of rounds won.
    // White may win two rounds, end behind on points and earn no stars, or win one round, end
    // ahead and earn one. Equal totals, or no third result, are no win.
    bool matchWon = last && last->TotalScorePlayerWhite > last->TotalScorePlayerBlack;
    // Starts afresh, so a match without a campaign opponent does not show the earnings of an
    // earlier one.
    LastEarnings = CampaignEarnings{};
    if (CurrentAIOpponent >= 0 && CurrentAIOpponent < static_cast<int32_t>(kNrCharacters)) {
        const auto at = static_cast<size_t>(CurrentAIOpponent);
        LastEarnings.against = CharacterOfProfile(CurrentAIOpponent);
        LastEarnings.starsWon = matchWon ? won : 0;
        LastEarnings.bestBefore = entries[at];
        // A best of 1 and 2 stars won gives 2; a best of 3 and 1 star won stays 3.
        LastEarnings.bestAfter = std::max(entries[at], LastEarnings.starsWon);
        // The first stars against a character open the next one.
        if (LastEarnings.bestBefore == 0 && LastEarnings.bestAfter > 0)
            LastEarnings.opened = CharacterOfProfile(CurrentAIOpponent + 1);
    }
    // The master's number is 12, one past the last star entry, so the block above has passed it
    // over and it must not be used as an index.
    if (CurrentAIOpponent == kMasterProfileNumber) {
        // The master's stars are kept apart from the twelve characters'.
        LoadMasterStars();
        LastEarnings.against = Master;
        LastEarnings.starsWon = matchWon ? won : 0;
        // Has to be taken before the next line raises MasterStars, or before and after would be
        // equal.
        LastEarnings.bestBefore = MasterStars;
        MasterStars = std::max(MasterStars, LastEarnings.starsWon);
        LastEarnings.bestAfter = MasterStars;
        if (matchWon)
            GetEngine().GetSettings().SetInt(kMasterScoreKey, MasterStars);
    } else if (matchWon) {
        if (CurrentAIOpponent < 0 || CurrentAIOpponent >= static_cast<int32_t>(kNrCharacters)) {
            Log::Warn("Campaign opponent " + std::to_string(CurrentAIOpponent) +
                      " is no character; the win is not recorded");
        } else {
            // A reference, so the better result goes straight into the list that is joined and
            // stored below.
            int32_t& entry = entries[static_cast<size_t>(CurrentAIOpponent)];
            entry = std::max(entry, won);
        }
    }
    // Runs after a lost match too, so a damaged score is then stored in its repaired form.
    Score = Join(entries);
    SaveCampaignScore();
}

// Returns twelve entries whatever the text holds: "2,x,7" gives 2, 0, 3 and nine zeros. Callers
// can therefore index it with any character number from 0 to 11.
std::vector<int32_t> DialogCampaignAI::ScoreEntries() const {
    const std::vector<std::string_view> parts = SplitAt(Score, ',');
    std::vector<int32_t> entries(kNrCharacters, 0);
    // Too many entries are damage as well; those past the twelfth are ignored.
    bool damaged = parts.size() != kNrCharacters;
    for (size_t i = 0; i < kNrCharacters && i < parts.size(); ++i) {
        if (std::optional<int32_t> stars = ReadWholeNumber<int32_t>(parts[i])) {
            // No character gives more than three stars; more is damage, and counts as three.
            entries[i] = std::clamp(*stars, 0, kMostStars);
            // A value that the clamp changed was out of range, which marks the text as damaged.
            damaged = damaged || entries[i] != *stars;
        } else {
            damaged = true;
        }
    }
    // One warning covers the whole text, however many entries were bad, and quotes at most its
    // first 80 characters.
    if (damaged)
        Log::Warn("Campaign score \"" + Score.substr(0, 80) +
                  "\" is damaged; missing or unreadable entries count as 0, and no character "
                  "holds more than 3 stars");
    return entries;
}

}  // namespace pelumo
