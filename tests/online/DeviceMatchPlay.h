// A match of two players on this device for tests: the shipped game on the headless front end,
// begun from the title menu, and played as the two people play it, by touches where things show,
// each on their own turn, with the hand-over screen answered. What the table draws is checked on
// every frame: no card of the hand of the player who does not hold the device shows its face.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "autoplay/RandomPlayer.h"
#include "frontend/headless/HeadlessGame.h"

namespace pelumo {

class CardAI;
class DeviceMatchAI;
class DialogHandOverAI;

namespace test {

// Returns whether a card's face is drawn turned towards the camera, as the front end draws it
// (the face's plane, where the table shows it, facing the eye).
bool FaceShows(HeadlessGame& headless, const CardAI& card);

// Returns the tag of the face ("Front" or "Back") that a touch at the middle of where a card
// shows finds, when it finds a card of the same hand; else what it found.
std::string PickedAt(HeadlessGame& headless, const CardAI& card);

// Returns the move log of a turn's data (the part before the first "$").
std::string MoveLogOf(const std::string& turnData);

// How a match went: the table at the start of every turn (OnlineDevice.h's Board), both totals
// and the winner's name as the end of the match showed it.
struct MatchEnd {
    std::vector<std::string> turnStarts;
    int32_t white = -1, black = -1;
    std::string winner;
};

// Plays the move logs of a match, turn by turn, in a match of the simulator's headless game
// begun with `seed` (white moving first, nobody's computer playing), through the operations that
// touches and the replay use, answering the dialogs; returns how it went.
MatchEnd PlayTurnsInTheSimulator(uint64_t seed, const std::vector<std::string>& moveLogs);

// Plays the same move logs on the rules core alone (what `pelumo-sim --rules-only` plays): a new
// match of `seed`, each log replayed as the table replays it; returns both totals, with what went
// wrong (a step the rules refuse) in `error`.
MatchEnd PlayTurnsOnTheRules(uint64_t seed, const std::vector<std::string>& moveLogs,
                             std::string& error);

// The two people at one device: they begin a match from the title menu and play it.
class TwoAtOneDevice {
  public:
    // `seed` steers the choices of both players; `game` is built and started.
    TwoAtOneDevice(HeadlessGame& game, uint64_t seed);

    DeviceMatchAI& Match();
    DialogHandOverAI& Cover();

    // Opens the two-player choice of the title menu and takes "On this device".
    void OpenOnThisDevice();
    // Opens the two-player choice of the title menu, takes "On this device", types the two
    // names into the set-up and presses Play.
    void BeginFromTheTitle(const std::string& first, const std::string& second);
    // Types a name into the field "FirstName" or "SecondName" as a keyboard does: the field
    // pressed, its text taken away with Backspace, the letters typed, Enter.
    void TypeName(const std::string& field, const std::string& name);
    // Presses a button where it shows, after a moment for its dialog to open.
    bool PressWhenShown(Button& button);

    // Runs one frame, at most a twentieth of a second on, and checks what it drew.
    void Frame();
    // Plays on, answering the hand-over screen and the dialogs, until `stop` says so or the
    // match has ended and its end been closed; false when the game stops moving on.
    bool Play(const std::function<bool()>& stop = {});
    // Returns whether the hand-over screen covers the table and waits for the next player.
    bool HandOverWaits();

    // The first thing that the table drew wrongly, with the moment; empty when nothing was.
    std::string drawnBreach;
    // How many turns' starts were checked (only the mover's hand face up, picking finding the
    // faces the drawing shows), and the first fault found there.
    int turnStartsChecked = 0;
    std::string turnStartBreach;
    // The frames checked while the table was drawn, and while the hand-over screen hid it.
    int framesDrawn = 0;
    int framesCovered = 0;
    // The data of the turns handed over, in order, as the services took them.
    std::vector<std::string> turns;
    // Touches that missed what they aimed at.
    int missedTouches = 0;
    // The names the hand-over screen asked for, in order.
    std::vector<std::string> askedFor;
    // How often the banner asked for the last move, and how often the player to make it did
    // not hold the device then.
    int lastMoveBanners = 0;
    int lastMoveBannersToTheOther = 0;
    // How the match ended, as its end showed it.
    MatchEnd end;

  private:
    void CheckDrawn();
    void CheckTurnStart();
    void FollowTurns();
    bool AnswerDialogs();
    void Move();
    void Breach(std::string& first, const std::string& what);
    void GiveTouches(RandomPlayer& player);

    HeadlessGame& game_;
    uint64_t seed_;
    RandomPlayer white_, black_;
    std::string lastTurn_;
    int32_t checkedTurn_ = -1;
    double nextMove_ = 0;
    double waitingSince_ = -1;
    const void* lastMe_ = nullptr;
    bool lastCovered_ = false;
    bool lastMoveShown_ = false;
    bool endClosed_ = false;
};

}  // namespace test
}  // namespace pelumo
