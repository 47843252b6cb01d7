// The campaign: the twelve computer characters, their profiles and ratings, the player's stars,
// the locks, and the start of a match against the chosen character.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "campaign/OpponentSet.h"
#include "platform/Component.h"
#include "state/SavedObject.h"

namespace pelumo {

class Button;
class CharacterAI;
struct CharacterProfile;
class GameAI;
class GameObject;
class Label;
class PlayerAI;

// What the match that ended last earned on the campaign: the stars it won against its character,
// the character's best before and after, and the character it opened, if any.
struct CampaignEarnings {
    const CharacterAI* against = nullptr;
    int32_t starsWon = 0;
    int32_t bestBefore = 0;
    int32_t bestAfter = 0;
    const CharacterAI* opened = nullptr;
};

// On the object "DialogCampaign".
class DialogCampaignAI : public Component, public SavedObject {
  public:
    void Awake() override;

    Button* ButtonBack = nullptr;
    Button* ButtonPlay = nullptr;
    std::vector<GameObject*> Characters;
    int32_t CurrentAIOpponent = 0;
    GameAI* Game = nullptr;
    CharacterAI* PreviousSelectedCharacter = nullptr;
    GameObject* Results = nullptr;
    std::string Score = "0,0,0,0,0,0,0,0,0,0,0,0";
    Label* Rating = nullptr;
    // The master's medallion, and the stars earned against it (stored apart from Score, which
    // holds the twelve characters').
    CharacterAI* Master = nullptr;
    int32_t MasterStars = 0;

    // Goes back to the menu.
    void Back();
    // Closes the dialog and its pause task.
    void Hide();
    // Returns whether the dialog is open.
    bool IsOpen() const;
    // Reads the stored stars.
    void LoadCampaignScore();
    // Closes the dialog and starts the match against the selected character.
    void Play();
    // Stores the stars.
    void SaveCampaignScore();
    // Selects the character of a tapped part (Triggered) or the character object itself.
    void Select(GameObject* Character, bool Triggered = true);
    // A touch on a character's button: selects an open character; a locked one says which
    // character to beat to open it.
    void CharacterTouched(GameObject* Button);
    // Opens the dialog.
    void Show();
    // Refreshes locks, faces and stars and selects the last open character.
    void ShowCharacters();
    // Records the match that just ended, and what it earned in LastEarnings.
    void UpdateScore();
    // What the match recorded last earned.
    CampaignEarnings LastEarnings;

    // Loads character `number` (1 to 12) into a computer player: its profiles and rating in a
    // set of opponents.
    static void LoadCharacter(const CharacterAI& character, int32_t number, PlayerAI& computer,
                              OpponentSet set = OpponentSet::Classic);
    // Loads a character's way of playing into a computer player: the habits and knobs that the
    // saved record does not hold.
    static void LoadHabits(const CharacterProfile& profile, PlayerAI& computer);
    // Returns the set of opponents the campaign plays with: the stored choice, read each time a
    // character is selected (a match under way keeps the character it began with).
    OpponentSet Opponents() const;

    // Returns the character of a computer player's profile number (0 to 11), or none.
    const CharacterAI* CharacterOfProfile(int32_t number) const;
    // Returns whether the master is open: the last character beaten in all three rounds.
    bool MasterOpen(const std::vector<int32_t>& entries) const;
    // Loads the master into a computer player: its name, picture and rating.
    void LoadMaster(PlayerAI& computer) const;

    // Returns the star counts of Score (twelve entries of 0 to 3; missing or unreadable entries
    // are 0, larger ones 3).
    std::vector<int32_t> ScoreEntries() const;

    // Restores the stars and the chosen character; nothing is redrawn.
    bool Deserialize(const PropertyRecord& Props) override;

  private:
    // Selects the master; false when the campaign has none.
    bool SelectMaster();
    // Refreshes the master's lock, face and stars; selects it when open.
    void ShowMaster(const std::vector<int32_t>& entries, bool ladderOpen);
    // Reads the master's stars from the stored settings (a strange value counts as none).
    void LoadMasterStars();
    // Tells the achievements the stars collected and checks the ones that count them.
    void CountStars(const std::vector<int32_t>& entries);
    // Checks the achievements of how the match was won: all three rounds (won = 3), or a
    // comeback in the last round.
    void CheckMatchAchievements(int32_t won, bool comeback);
};

}  // namespace pelumo
