// Scenes built by hand around the real match controller, for tests of one part of the game
// without the whole shipped scene: the parts are added in the order a test needs them, then the
// scene starts and the controller is wired as the game wires it, without opening the menus.
//
// The presets at the end are the boards the test folders share: a small archipelago for the
// board, the computer's board, the card table and the scene of the dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"
#include "match/GameTypes.h"
#include "platform/Math.h"

namespace pelumo {

class BridgeAI;
class BridgesControllerAI;
class ButtonDebugMoveAI;
class CardAI;
class DeckAI;
class DialogCampaignAI;
class DialogEndGameAI;
class DialogScoreAI;
class DiscardedAI;
class EffectsAI;
class GameAI;
class GameHubAI;
class GameObject;
class IslandAI;
class IslandsControllerAI;
class Label;
class OpenCardsAI;
class PlayerAI;
class ResultAI;
class ResultsAI;
class RulesAI;
class Scene;

namespace test {

// Islands joined by bridges: each pair names the two islands of a bridge "island1 + island2".
using Joins = std::vector<std::pair<std::string, std::string>>;

// A hand-built scene: the services, the engine, the controller on the object "Game", and the
// parts a test adds.
class HandBuiltBoard {
  public:
    explicit HandBuiltBoard(uint64_t seed = 1);
    HandBuiltBoard(const HandBuiltBoard&) = delete;
    HandBuiltBoard& operator=(const HandBuiltBoard&) = delete;

    // --- Parts, made in the order they are added ---
    // Adds "Players" with white "1White" and black "2Black" under these profile names.
    void AddPlayers(const std::string& whiteProfile, const std::string& blackProfile);
    // Adds the online hub.
    void AddGameHub();
    // Adds islands in the order given under "Islands" and bridges under "Bridges", each with its
    // markers and highlight.
    void AddArchipelago(const std::vector<std::string>& islandNames, const Joins& joins = {});
    // Adds "Effects" with a pool of idle instances of each of the board's effects.
    void AddEffects(int instances = 12);
    // Adds the rule checks and the computer opponent.
    void AddRules();
    // Adds "Results" with the records of the three rounds.
    void AddResults();
    // Adds the two labels that show the players' totals on the board.
    void AddPointsLabels();
    // Adds the draw pile holding these cards ("01PELU": order number and island), and the count
    // display beside it.
    void AddDeck(const std::vector<std::string>& cardNames = {});
    // Adds the open row.
    void AddOpenRow();
    // Adds the discard pile at a scene position, with its highlight.
    void AddDiscardPile(const Vec3& at = {});
    // Adds the labels that show the players' names.
    void AddPlayerNameLabels();
    // Adds the history line.
    void AddHistory();
    // Adds the debug step button.
    void AddDebugButton();
    // Adds the round-score dialog with its parts.
    DialogScoreAI& AddScoreDialog();
    // Adds the end-of-match dialog with its parts.
    DialogEndGameAI& AddEndDialog();
    // Adds the campaign dialog with its twelve characters, made in reverse order so that only
    // sorting by name puts them in profile order.
    DialogCampaignAI& AddCampaign();
    // Makes the chain of objects below `root` ("Container/Panel/Label") that does not exist yet
    // and returns the last one.
    GameObject& Path(GameObject& root, const std::string& path);

    // Starts the scene, wires the controller (no menu opens) and sets a single-player match up
    // in round 1 with `mover` to move and white the local player.
    void Start(const std::string& mover = kWhite);
    // Gives the controller the rules' board of the scene as it is now (its islands, bridges and
    // cards) and takes the table as the rules' state. Start does it, and so does every helper
    // below that changes the table; a test that changes the table itself calls it after.
    void Sync();

    // --- Playing on the board ---
    // Makes `color` the player to move.
    void SetMover(const std::string& color);
    IslandAI& Island(const std::string& name);
    BridgeAI& Bridge(const std::string& name);
    // Returns the computer's rating of a bridge.
    float Rating(const std::string& bridge);
    // Returns the state of a bridge's highlight.
    std::string HighlightOf(const std::string& bridge);
    // Occupies a bridge as a move would (counters, sound, effect), without the rule checks.
    void Occupy(const std::string& bridge, const std::string& color);
    // Plays for `color` as a player would: gives it a selected card of the bridge's first island
    // (or, to destroy the opponent's bridge, one of each of its islands) and touches the bridge's
    // lit highlight, so that the rules take the play and the table shows what it sets off.
    void Play(const std::string& bridge, const std::string& color);
    // Sets the holders of the first islands, in scene order.
    void SetIslands(const std::vector<std::string>& holders);
    // Returns how many instances of an effect play right now.
    int Playing(const std::string& kind);
    // Returns the record of round n.
    ResultAI& Result(int n);
    // Returns how many times the named pause task is open (0 when it is not).
    int Count(const std::string& task) const;

    // --- Cards ---
    // Gives a player a card of an island (selected or not), last in hand order.
    CardAI& GiveCard(PlayerAI& player, const std::string& island, bool selected = false);
    // Lays a card of an island last in the open row.
    CardAI& LayOpenCard(const std::string& island);
    // Puts a card into the draw pile; the lowest order number is drawn first.
    CardAI& PutInDeck(const std::string& island, int order);
    // Lays `n` cards of an island on the discard pile, as discarded this round: the island then
    // has that many fewer cards in play.
    void Discard(const std::string& island, int n);
    // Returns the card of that object name, or none.
    CardAI* Card(const std::string& name);
    // Moves a card straight into another container (no animation).
    void Put(CardAI* card, GameObject& container, const std::string& status);
    // Moves the draw pile's next `n` cards into a player's hand.
    void Deal(PlayerAI* player, int n);
    // Returns every card of the scene.
    std::vector<CardAI*> AllCards();

    // --- Time ---
    // Runs game time forward by `seconds`.
    void RunFor(double seconds);
    // Runs the game clock on to `t` seconds.
    void RunUntil(double t);

    HeadlessEngine services;
    Engine& engine = services.engine;
    Scene& scene;
    MemorySettings& settings = services.settings;
    Localization& text = services.text;
    RecordingAudio& audio = services.audio;
    HeadlessDevice& device = services.device;

    GameAI* game = nullptr;
    PlayerAI* white = nullptr;
    PlayerAI* black = nullptr;
    GameHubAI* hub = nullptr;
    IslandsControllerAI* islandsController = nullptr;
    BridgesControllerAI* bridgesController = nullptr;
    EffectsAI* effects = nullptr;
    RulesAI* rules = nullptr;
    ResultsAI* results = nullptr;
    Label* pointsBlack = nullptr;
    Label* pointsWhite = nullptr;
    DeckAI* deck = nullptr;
    Label* countLabel = nullptr;
    GameObject* countBack = nullptr;
    OpenCardsAI* openCards = nullptr;
    DiscardedAI* discarded = nullptr;
    GameObject* discardHighlight = nullptr;
    Label* history = nullptr;
    ButtonDebugMoveAI* debugButton = nullptr;

  private:
    CardAI& MakeCard(GameObject& container, const std::string& name, const std::string& status);
    CardAI& AddCard(GameObject& container, const std::string& island, const std::string& status,
                    int order = -1);
    PlayerAI& MakePlayer(GameObject& players, const std::string& name, const std::string& color,
                         int side, const std::string& profile);

    int cardCount_ = 0;
    bool started_ = false;
};

// --- The shared boards ---

// A small archipelago for the board's tests: the players Wendy (white, to move) and Bruno, the
// effect pools, the islands and bridges, the rules and the results with the board's totals.
struct SmallBoard : HandBuiltBoard {
    SmallBoard(const std::vector<std::string>& islandNames, const Joins& joins);
};

// The computer opponent's board: as the small one, with a draw pile, an open row, the discard
// pile, the history line and the debug step button; black (the computer, Bruno) is to move.
struct OpponentBoard : HandBuiltBoard {
    OpponentBoard(const std::vector<std::string>& islandNames, const Joins& joins);
};

// The islands of the card table's set, in set order.
const std::vector<std::string>& IslandNames();
// The 24 cards of a full set: order numbers 01..24, two cards per island.
std::vector<std::string> FullSet();
// Returns the order numbers of the cards, sorted.
std::vector<int> OrderNumbers(const std::vector<CardAI*>& cards);

// The card table: the online hub, a draw pile of named cards with their faces and count
// display, the open row, the discard pile with its highlight and the two players; white moves.
struct CardTable : HandBuiltBoard {
    explicit CardTable(const std::vector<std::string>& cardNames = FullSet(),
                       int screenWidth = 1136);
};

// The scene of the dialogs and the campaign: the texts they use, the players "You" and
// "Fisherman", the rules, the results and three islands. Tests add their dialogs, then Start().
struct HandBuiltScene : HandBuiltBoard {
    HandBuiltScene();

    // The campaign characters' island names in profile order.
    static const std::vector<std::string>& CharacterIslands();
};

}  // namespace test
}  // namespace pelumo
