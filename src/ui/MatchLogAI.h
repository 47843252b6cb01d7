// The match log on the screen: its newest line on the table (a touch or Enter there opens the
// whole log) and the log's dialog, a page of lines that scrolls back to the match's beginning.
// The moves and their consequences are noted here by the operations that make them, for both
// sides alike (the player's touches, the computer, a replayed online turn).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "match/MatchLog.h"
#include "platform/Component.h"

namespace pelumo {

class BridgeAI;
class Button;
class CardAI;
class GameAI;
class GameObject;
class Label;
class PlayerAI;
class TurnIndicatorAI;

// On the object "DialogMatchLog", beside its ShowHideAI; the newest line is the heads-up
// display's "MatchLogLine".
class MatchLogAI : public Component {
  public:
    // Only shows the log.
    static constexpr bool kOnlyShows = true;

    void Awake() override;
    void Update(float dt) override;

    GameAI* Game = nullptr;
    // The newest line on the table, and the button over it that opens the log.
    Label* LastLine = nullptr;
    Button* LastLineButton = nullptr;
    // The dialog's rows, top to bottom, its page label and its scroll buttons.
    std::vector<Label*> Rows;
    Label* PageLabel = nullptr;
    Button* ButtonUp = nullptr;
    Button* ButtonDown = nullptr;
    // The entries.
    MatchLog Book;

    // --- What happened, noted by the operations that made it happen ---
    // A new match: the log starts empty with its first round.
    void NewMatch();
    // A saved match laid out again: the log starts from there.
    void Resumed();
    // A round begins.
    void RoundBegins(int32_t round);
    // A round is over with these islands held.
    void RoundEnds(int32_t round, int32_t whiteIslands, int32_t blackIslands);
    // A player placed a flag on a bridge.
    void Occupied(const PlayerAI& player, const BridgeAI& bridge);
    // A player destroyed the opponent's bridge.
    void Destroyed(const PlayerAI& player, const BridgeAI& bridge);
    // A player drew an open card, or the draw pile's top card.
    void DrewOpenCard(const PlayerAI& player, const CardAI& card);
    void DrewFromPile(const PlayerAI& player, const CardAI& card);
    // A player discarded `count` selected cards face down.
    void Discarded(const PlayerAI& player, int32_t count);
    // A player ended the turn without drawing.
    void EndedTurn(const PlayerAI& player);
    // The player of `color` conquered, or lost, an island.
    void Conquered(const std::string& color, const std::string& island);
    void Lost(const std::string& color, const std::string& island);
    // A bridge held by `color` fell in a conquest.
    void BridgeFell(const std::string& color, const BridgeAI& bridge);
    // The local player took the last move back.
    void TookBack();

    // --- The dialog ---
    // Opens the log at its newest page.
    void Show();
    // Scrolls the log by `rows` (negative: back towards the beginning).
    void ScrollRows(int32_t rows);
    // Returns the index of the first entry the dialog shows.
    size_t FirstShown() const { return first_; }
    // Returns the sentence of entry `i` as the log shows it, with its colour.
    std::string ShownLine(size_t i) const;

  private:
    // Adds an entry about the player of `color` ("" for the match), choosing the sentence said
    // to the local player ("You ...", keyYou) or about the other ({0} ..., keyThey).
    void Note(const std::string& color, const std::string& keyYou, const std::string& keyThey,
              std::vector<std::string> values);
    // Returns the side the player of `color` sits on in the log.
    LogSide SideOf(const std::string& color) const;
    // Returns the name the log gives the player of `color`: a campaign character's own name.
    std::string NameOf(const std::string& color) const;
    // Shows the newest line and the dialog's page.
    void Refresh();
    // Returns whether the dialog is open.
    bool IsOpen() const;

    size_t first_ = 0;
    uint64_t shownChanges_ = 0;
    std::string shownLanguage_;
    bool stickToEnd_ = true;
    // The turn's indicator, whose place decides the line's row on a wide screen.
    const TurnIndicatorAI* indicator_ = nullptr;
};

}  // namespace pelumo
