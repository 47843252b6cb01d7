// The rule checks that run after every move, the bridge and hand queries, and the computer
// opponent that plays black: rating the bridges, choosing an action and carrying it out. The
// rating and the choice are the rules core's (rules/RelevancyRules.h,
// rules/ComputerChoice.h): the operations here show them the scene's position and keep what
// they answer on the bridges and in the candidates.
//
// Implemented by concern in RuleChecks.cpp, Relevancy.cpp, MoveSelection.cpp and
// MoveExecution.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "opponent/BridgeIndex.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "rules/ComputerChoice.h"
#include "rules/ComputerProfile.h"
#include "rules/ComputerView.h"

namespace pelumo {

class BridgeAI;
class ButtonDebugMoveAI;
class CardAI;
class GameAI;
class GameObject;
class IslandAI;
class PlayerAI;

// The computer's actions, as the rules core names them.
using ActionType = rules::ActionType;

// On the object "Rules".
class RulesAI : public Component {
  public:
    RulesAI();
    void Awake() override;
    void Start() override;

    GameAI* Game = nullptr;
    std::vector<GameObject*> AllBridges;
    PlayerAI* Computer = nullptr;
    ButtonDebugMoveAI* ButtonDebugMove = nullptr;
    bool ActionDone = false;
    std::vector<BridgeAI*> BlackBridges;
    std::vector<BridgeAI*> BestBridges;
    std::vector<CardAI*> Cards;
    BridgeAI* BridgeCandidate0 = nullptr;
    CardAI* CardCandidate0 = nullptr;
    BridgeAI* BridgeCandidate1 = nullptr;
    BridgeAI* BridgeCandidate2 = nullptr;
    // How many moves the computer has chosen since the program started (for measurements).
    int32_t NrMovesChosen = 0;
    // How many times the computer has discarded while a card of its hand could have taken a free
    // bridge (for measurements: a computer that does is throwing its cards away).
    int32_t NrDiscardsWhilePlayable = 0;

    // Makes this computer play `color` ("black", as in the game, unless told otherwise): the
    // simulator lets a second one play white, so that two characters can meet.
    void PlayAs(const std::string& color);
    // Returns the colour this computer plays.
    const std::string& Color() const { return *own_; }

    // --- Actions ---
    // Discards a card of the computer's hand (never the last of two or more).
    Routine ActionRuleDiscardCard();
    // Selects a card of the computer's hand for a play or a discard, as the rules' move.
    void SelectForMove(CardAI* card);
    // Presses the end-turn button unless it would refuse.
    void ActionRulePassTurn();
    // Draws the top card of the draw pile.
    void ActionRuleDrawCardFromDeck();
    // Plays the first playable card.
    Routine ActionRulePlayRandomCard();
    // Plays the chosen card onto the chosen free bridge.
    Routine ActionRulePlayOneCard();
    // Draws the best card to draw (or the first open card).
    void ActionRuleDrawOpenCard();
    // Destroys the chosen white bridge with two cards.
    Routine ActionRulePlayTwoCards();
    // Destroys an opponent's bridge with two given cards of the hand, as the two-card action
    // does once it has chosen them.
    Routine ActionRuleDestroyWith(CardAI* First, CardAI* Second, BridgeAI* Bridge);
    // A graded character's noise: with its chance, draws from the match's stream whether this
    // move is a random one and, if it is, which of all the moves the computer could make now,
    // and makes it. Returns whether it made one (a classic character never does, and draws
    // nothing).
    bool PlayRandomMove();

    // --- Rule checks (the rules core resolves a play; these show and tell what it resolved) ---
    // Shows on the table what the last play set off, as the rules resolved it: the conquests,
    // the loser's bridges falling, the losses and a board held by one player, at the pace of the
    // table's checks (board/BoardPacing.h).
    void CheckRules();

    // --- Rating and choice ---
    // Rates every bridge for the computer's next move.
    void DetermineRelevancy();
    // Returns the card worth drawing, or none.
    CardAI* DetermineBestCardToDraw();
    // Returns the display form of a bridge name ("AAAA-BBBB").
    std::string BridgeName(const std::string& Name) const;
    // Chooses the computer's action.
    ActionType DetermineAction();
    // Returns whether no card of the player's hand names an island of a free bridge.
    bool CannotPlayACard(const PlayerAI* Player) const;
    // Chooses the one-card move; returns its card or none.
    CardAI* DetermineBestCard();
    // Chooses the two-card destroy; returns its pair or none.
    std::pair<CardAI*, CardAI*> DetermineBestTwoCards();

    // --- Bridge queries (in bridge-list order) ---
    std::vector<BridgeAI*> GetOccupiedBridges(const std::string& Color) const;
    std::vector<BridgeAI*> GetBridgesForCard(const std::string& Island) const;
    std::vector<BridgeAI*> GetAllBridgesForCard(const std::string& Island) const;
    std::vector<BridgeAI*> GetBridgesForIsland(const std::string& Island) const;
    std::vector<BridgeAI*> GetBestBridgesForState(const std::string& State) const;
    std::vector<BridgeAI*> GetBestBridges() const;

    // Returns whether the last play conquered an island for the colour.
    bool HasGainedAscendency(const std::string& PlayerColor) const;
    // Returns whether no card is left to draw.
    bool LastCardDrawn() const;
    // One computer move: rate, choose, act.
    Routine MakeAIMove();

    // --- The rating rules ---
    void RelevancyRuleCardsOnHandOrTable(float Weight);
    void RelevancyRuleIslandPreference(float Weight);
    void RelevancyRuleCheapVictory(float Weight);
    void RelevancyRuleNeighborCards(float Weight);
    void RelevancyRuleCardsInPlayForIsland(float Weight);
    void RelevancyRuleConsolidate(float Weight);
    void RelevancyRuleDestroy(float Weight);
    void RelevancyRuleSteal(float Weight);
    void RelevancyRuleVictory(float Weight);
    void RelevancyRulePrevent(float Weight);
    void ResetRelevancy();
    void RelevancyRuleRadiation(float Weight);
    void RelevancyRuleRadationExpand(BridgeAI* BridgeDistance2, BridgeAI* BridgeDistance1,
                                     float Weight);
    void RelevancyRuleNeighbor(float Weight);

    // --- Checks ---
    // Returns the islands the last play conquered, and those it made the opponent lose, in the
    // order the rules took them.
    std::vector<rules::IslandId> RuleCheckConqueredIslands() const;
    std::vector<rules::IslandId> RuleCheckLostIslands() const;
    // When one player holds every island: scores the round, shows the totals and ends the match.
    void RuleCheckAllIslandsOwnedByOne();

    // Returns the bridges of the list as bridge records.
    const std::vector<BridgeAI*>& Bridges() const;
    // Returns the weights of a relevancy profile: items 0 to 10 (missing or unreadable: 0).
    static std::vector<float> ParseRelevancyProfile(const std::string& profile);
    // Reads a profile's weights as ParseRelevancyProfile does, quietly; returns whether every
    // weight could be read.
    static bool ReadRelevancyProfile(const std::string& profile, std::vector<float>& weights);

  private:
    // The bridges a query or a ranking takes.
    enum class Pick { Free, Opponents, FreeOrOpponents };
    // Returns whether a bridge is of the kind picked.
    bool Picked(const BridgeAI& bridge, Pick pick) const;
    // Returns how many bridges the computer, or its opponent, holds at an island.
    int32_t OwnBridgesAt(const IslandAI& island) const;
    int32_t OpponentBridgesAt(const IslandAI& island) const;

    // Returns the bridge index, built again when the bridge or island list has changed.
    const BridgeIndex& Index() const;
    // Returns the board's islands, or none without an islands controller.
    const std::vector<IslandAI*>* Islands() const;
    // Shows the rules core the scene's position from the computer's side, in position_, with
    // the cards it names in seenCards_; with `pileTop`, the top of the draw pile too.
    void SeePosition(bool pileTop);
    // Copies the bridges' ratings into ratings_.
    void SeeRatings();
    // Gives every bridge its rating from ratings_.
    void KeepRatings();
    // Runs one rating rule of the core's table on the bridges' ratings.
    void RateBy(std::string_view rule, float Weight);
    // Returns the computer's profile as the core reads it.
    const rules::ComputerProfile& Profile();
    // Returns the cards of the computer's hand, in hand order.
    std::vector<CardAI*> HandCards() const;
    // Fills `found` with the bridges the core ranked, in its order.
    void KeepRanking(rules::RankedBridges kind, std::vector<BridgeAI*>& found);
    // Returns the scene's card that a card of the position stands for.
    CardAI* SeenCardAt(const rules::SeenCard& card) const {
        return seenCards_[static_cast<size_t>(card.id)];
    }
    // Keeps a one-card move in the one-card candidates.
    void KeepOneCard(const rules::OneCardMove& move);
    // Returns the card a draw takes.
    CardAI* DrawnCard(const rules::DrawMove& move) const;
    // Has the computer look at the top of the draw pile as it always has.
    void LookAtPileTop();
    // Writes the chosen move on the history line (nothing when no move was worth anything).
    void ShowChoice(const rules::ComputerChoice& choice);

    // The colours of the computer and of its opponent (the game's constants).
    const std::string* own_;
    const std::string* opponent_;
    mutable BridgeIndex index_;
    // The profile as last read, and the relevancy text it was read from.
    rules::ComputerProfile profile_;
    std::string weightsProfile_;
    bool weightsRead_ = false;
    // What the core was last shown and answered, kept between passes so that a rating pass
    // allocates nothing.
    rules::ComputerPosition position_;
    std::vector<CardAI*> seenCards_;
    std::vector<float> ratings_;
    std::vector<size_t> ranking_;
};

}  // namespace pelumo
