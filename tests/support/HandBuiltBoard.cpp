// Building the hand-built scenes and the shared boards.
#include "HandBuiltBoard.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "content/BoardData.h"
#include "match/ButtonDebugMoveAI.h"
#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "online/GameHubAI.h"
#include "opponent/RulesAI.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo::test {

// Makes the match controller first, because the later steps and helpers reach the match through
// it. Its start-up flag is cleared before the engine starts; Start sets the mode, round and
// players itself.
HandBuiltBoard::HandBuiltBoard(uint64_t seed) : services(seed), scene(engine.GetScene()) {
    game = &scene.Create("Game").AddComponent<GameAI>();
    game->RunsStartUp = false;
}

// Must come before Start, which takes white as the local player and hands black to the rules as
// the computer. The two sides are 1 and -1.
void HandBuiltBoard::AddPlayers(const std::string& whiteProfile, const std::string& blackProfile) {
    GameObject& players = scene.Create("Players");
    white = &MakePlayer(players, "1White", kWhite, 1, whiteProfile);
    black = &MakePlayer(players, "2Black", kBlack, -1, blackProfile);
}

PlayerAI& HandBuiltBoard::MakePlayer(GameObject& players, const std::string& name,
                                     const std::string& color, int side,
                                     const std::string& profile) {
    auto& player = scene.Create(name, &players).AddComponent<PlayerAI>();
    player.Color = color;
    player.Side = side;
    player.ProfileName = profile;
    player.PlayerID = "id:" + name;
    return player;
}

void HandBuiltBoard::AddGameHub() {
    hub = &scene.Create("GameHub").AddComponent<GameHubAI>();
}

// Object names matter here: Island and Bridge look pieces up by them. A bridge is named by its two
// islands in the order of the join, so the pair PELU and DUDA is found as "PELUDUDA" and not the
// other way round.
void HandBuiltBoard::AddArchipelago(const std::vector<std::string>& islandNames,
                                    const Joins& joins) {
    GameObject& islandsObject = scene.Create("Islands");
    islandsController = &islandsObject.AddComponent<IslandsControllerAI>();
    for (const std::string& name : islandNames) {
        GameObject& o = scene.Create(name, &islandsObject);
        o.SetTag("Island");
        auto& island = o.AddComponent<IslandAI>();
        island.Name = name;
        scene.Create("StoneWhite", &o);
        scene.Create("StoneBlack", &o);
    }
    GameObject& bridgesObject = scene.Create("Bridges");
    bridgesController = &bridgesObject.AddComponent<BridgesControllerAI>();
    for (const auto& [a, b] : joins) {
        GameObject& o = scene.Create(a + b, &bridgesObject);
        o.SetTag("Bridge");
        auto& bridge = o.AddComponent<BridgeAI>();
        bridge.Island1 = a;
        bridge.Island2 = b;
        scene.Create("StickWhite", &o);
        scene.Create("StickBlack", &o);
        GameObject& highlight = scene.Create("Highlight", &o);
        highlight.SetTag("Highlight");
        highlight.AddComponent<HighlightAI>();
        scene.Create("HIGHLIGHTyellow", &highlight);
        scene.Create("HIGHLIGHTred", &highlight);
    }
}

// Each kind gets a pool object named after it, and Playing finds the pool by that name to count
// its running instances. Instances start inactive.
void HandBuiltBoard::AddEffects(int instances) {
    GameObject& effectsObject = scene.Create("Effects");
    effects = &effectsObject.AddComponent<EffectsAI>();
    for (const char* kind : {"splash", "poof", "thunderbolt", "smoke"}) {
        GameObject& pool = scene.Create(kind, &effectsObject);
        for (int i = 0; i < instances; ++i) {
            GameObject& instance = scene.Create(kind, &pool);
            instance.AddComponent<ParticleEffect>().kind = kind;
            instance.SetActive(false);
        }
    }
}

void HandBuiltBoard::AddRules() {
    rules = &scene.Create("Rules").AddComponent<RulesAI>();
}

void HandBuiltBoard::AddResults() {
    GameObject& resultsObject = scene.Create("Results");
    results = &resultsObject.AddComponent<ResultsAI>();
    for (int n = 1; n <= 3; ++n)
        scene.Create("Result" + std::to_string(n), &resultsObject).AddComponent<ResultAI>();
}

void HandBuiltBoard::AddPointsLabels() {
    pointsBlack = &scene.Create("PlayerblackPoints").AddComponent<Label>();
    pointsWhite = &scene.Create("PlayerwhitePoints").AddComponent<Label>();
}

// Each name is a two-digit number followed by an island, as FullSet makes them, because MakeCard
// cuts the island out of it. The cards hang under the deck before DeckAI is attached, so they are
// there whenever that component first looks for them.
void HandBuiltBoard::AddDeck(const std::vector<std::string>& cardNames) {
    GameObject& deckObject = scene.Create("Deck");
    for (const std::string& name : cardNames)
        MakeCard(deckObject, name, kStatusDeck);
    deck = &deckObject.AddComponent<DeckAI>();
    deck->CardSet = cardNames;
    GameObject& countGroup = scene.Create("CardsLeftDisplay");
    countLabel = &scene.Create("CardsLeft", &countGroup).AddComponent<Label>();
    countBack = &scene.Create("CardsLeftBack", &countGroup);
}

void HandBuiltBoard::AddOpenRow() {
    openCards = &scene.Create("OpenCards").AddComponent<OpenCardsAI>();
}

void HandBuiltBoard::AddDiscardPile(const Vec3& at) {
    GameObject& pileObject = scene.Create("Discarded");
    pileObject.GetTransform().SetPosition(at);
    discarded = &pileObject.AddComponent<DiscardedAI>();
    discardHighlight = &scene.Create("HighlightDiscard");
}

void HandBuiltBoard::AddPlayerNameLabels() {
    for (const char* color : {"white", "black"})
        scene.Create(std::string("Player") + color + "Name").AddComponent<Label>();
}

void HandBuiltBoard::AddHistory() {
    history = &scene.Create("HistoryText").AddComponent<Label>();
}

void HandBuiltBoard::AddDebugButton() {
    debugButton = &scene.Create("ButtonDebugMove").AddComponent<ButtonDebugMoveAI>();
}

// Walks down from the root one name at a time, reusing a child that exists and creating one that
// does not, and returns the last. Calls with a common beginning therefore share its objects: after
// "Star1/On", the path "Star1/Off" finds Star1 and adds only Off to it.
GameObject& HandBuiltBoard::Path(GameObject& root, const std::string& path) {
    GameObject* at = &root;
    size_t from = 0;
    while (from <= path.size()) {
        size_t slash = path.find('/', from);
        // The name runs from the current start to the next slash, or to the end of the path when
        // none is left. For "Star1/Off" the slash is at 5, so the first name is "Star1" and the
        // next one starts at 6.
        std::string name =
            path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        GameObject* next = at->FindChild(name);
        at = next ? next : &scene.Create(name, at);
        if (slash == std::string::npos)
            break;
        from = slash + 1;
    }
    return *at;
}

// Builds the widgets by the paths and names given here before the dialog's own components are
// attached, so that these find the whole tree in place.
DialogScoreAI& HandBuiltBoard::AddScoreDialog() {
    GameObject& dialog = scene.Create("DialogScore");
    Path(dialog, "Container/Panel/SSpriteBlack").AddComponent<Sprite>();
    Path(dialog, "Container/Panel/STextureBlack").AddComponent<Photo>();
    Path(dialog, "Container/Panel/STextureWhite").AddComponent<Photo>();
    Path(dialog, "Container/Panel/Title/SubTitle").AddComponent<Label>();
    for (const char* name : {"LabelIslandsBlack", "LabelIslandsWhite", "LabelPointsBlack",
                             "LabelPointsWhite", "LabelProfileName"})
        Path(dialog, std::string("Container/Panel/") + name).AddComponent<Label>();
    Button& next = Path(dialog, "Container/Panel/ButtonNext").AddComponent<Button>();
    // The container exists by now, since the Path calls above created it; asking for it earlier
    // would give no object to move.
    dialog.AddComponent<ShowHideAI>().ContainerToMove = dialog.FindChild("Container");
    auto& ai = dialog.AddComponent<DialogScoreAI>();
    // The capture refers to the component itself and not to a local copy, so the action still
    // works after this function has returned, for as long as the component lives.
    next.SetAction([&ai] { ai.NextRound(); });
    return ai;
}

// Follows the pattern of AddScoreDialog: widgets first, then the container to move, then the
// dialog's component, and last the button's action that needs it.
DialogEndGameAI& HandBuiltBoard::AddEndDialog() {
    GameObject& dialog = scene.Create("DialogEndGame");
    Path(dialog, "Container/Panel/ESpriteBlack").AddComponent<Sprite>();
    Path(dialog, "Container/Panel/ETextureBlack").AddComponent<Photo>();
    Path(dialog, "Container/Panel/ETextureWhite").AddComponent<Photo>();
    for (const char* name : {"LabelTotalPointsBlack", "LabelTotalPointsWhite", "LabelProfileName"})
        Path(dialog, std::string("Container/Panel/") + name).AddComponent<Label>();
    Button& next = Path(dialog, "Container/Panel/ButtonNext").AddComponent<Button>();
    dialog.AddComponent<ShowHideAI>().ContainerToMove = dialog.FindChild("Container");
    auto& ai = dialog.AddComponent<DialogEndGameAI>();
    next.SetAction([&ai] { ai.Next(); });
    return ai;
}

// Builds twelve characters whose islands come from CharacterIslands and whose profiles come from
// the shipped content, matched by index. The number in a character's name is its index plus one:
// index 0 is "01ABBA" and index 11 is "12LIDO".
DialogCampaignAI& HandBuiltBoard::AddCampaign() {
    GameObject& dialog = scene.Create("DialogCampaign");
    Button& back = Path(dialog, "Container/Panel/BackCampaign").AddComponent<Button>();
    Button& play = Path(dialog, "Container/Panel/PlayCampaign").AddComponent<Button>();
    Path(dialog, "Container/Panel/Rating").AddComponent<Label>();
    GameObject& characters = Path(dialog, "Container/Panel/Characters");
    auto& ai = dialog.AddComponent<DialogCampaignAI>();
    // The characters play as the shipped table says.
    BoardData shipped;
    std::string error;
    // Fewer than twelve shipped characters count as a failure just like an unreadable table. The
    // failure is recorded without leaving the function, so the dialog is still built and returned.
    if (!LoadBoardData(PELUMO_SOURCE_CONTENT_DIR, shipped, error) || shipped.characters.size() < 12)
        ADD_FAILURE() << "the shipped characters cannot be read: " << error;
    // Exactly twelve entries are needed by the loop below. A longer table is cut, and a short or
    // unread one is filled up with default entries so that every index stays valid.
    shipped.characters.resize(12);
    // Runs backwards, so the objects are created from "12LIDO" down to "01ABBA" and the order of
    // creation is the opposite of the order of the numbers.
    for (int i = 11; i >= 0; --i) {
        std::string island = HandBuiltScene::CharacterIslands()[static_cast<size_t>(i)];
        std::string prefix = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
        GameObject& character = scene.Create(prefix + island, &characters);
        GameObject& button = Path(character, "Button");
        // Select is given the Button child that was pressed, not the character object above it.
        button.AddComponent<Button>().SetAction([&ai, &button] { ai.Select(&button); });
        for (const char* part : {"Button/Mastered", "Button/Notmastered", "Star1/On", "Star1/Off",
                                 "Star2/On", "Star2/Off", "Star3/On", "Star3/Off"})
            Path(character, part);
        Path(character, "Highlight").SetActive(false);  // the scene's characters start unmarked
        Path(character, "Container/CharacterAvatar").AddComponent<Sprite>().spriteName =
            "avatars/" + island;
        Path(character, "Container/CharacterName").AddComponent<Label>();
        auto& characterAI = character.AddComponent<CharacterAI>();
        // This is also a key of the texts that HandBuiltScene loads: "NameBOLO" reads "Keeper of
        // BOLO" there.
        characterAI.OriginalProfileName = "Name" + island;
        characterAI.Profile = shipped.characters[static_cast<size_t>(i)].profile;
    }
    back.SetAction([&ai] { ai.Back(); });
    play.SetAction([&ai] { ai.Play(); });
    return ai;
}

// Call it after the parts have been added. The engine starts and the scene is wired first, then
// the match is set up by hand: a single-player game in round one with white as the local player.
// Black is the computer whichever colour moves first.
void HandBuiltBoard::Start(const std::string& mover) {
    engine.Start();
    game->WireScene();
    game->Mode = GameMode::SinglePlayer;
    game->CurrentRound = 1;
    game->Me = white;
    // The Sync inside SetMover does nothing yet, because the board is not marked as started; the
    // one at the end of this function does the work once everything is set.
    SetMover(mover);
    // Boards without AddRules have no opponent to tell.
    if (rules)
        rules->Computer = black;
    started_ = true;
    Sync();
}

// Rebuilds the rules' layout from the objects on the table and then has the match read its state
// from them. The helpers that change the table call it afterwards; a test that changes components
// directly must call it itself. Before Start it does nothing, so parts can be added in steps.
void HandBuiltBoard::Sync() {
    if (!started_)
        return;
    auto layout = std::make_shared<rules::BoardLayout>();
    std::string error;
    // Reports a piece the layout refuses and goes on with the next, so one run can show several
    // faults in a test's board.
    auto added = [&error](bool ok) {
        if (!ok)
            ADD_FAILURE() << "the hand-built board is no board of the rules: " << error;
    };
    if (islandsController) {
        for (IslandAI* island : islandsController->IslandsAI)
            added(layout->AddIsland(island->Name, error));
    }
    // Bridges follow the islands because each one names two of them.
    if (bridgesController) {
        for (BridgeAI* bridge : bridgesController->Bridges())
            added(layout->AddBridge(bridge->Island1, bridge->Island2, error));
    }
    const std::vector<CardAI*> cards = AllCards();
    // A table of cards alone has the islands its cards name.
    for (CardAI* card : cards) {
        // The check keeps an island from being added twice. With the cards "01PELU" and "02PELU"
        // and no archipelago, the first adds PELU and the second finds it there.
        if (!layout->FindIsland(card->CardName))
            added(layout->AddIsland(card->CardName, error));
    }
    for (CardAI* card : cards)
        added(layout->AddCard(card->Object().Name(), card->UniqueCardName, error));
    // The new layout goes in before the state is read, so that the state is taken against the
    // pieces now on the table.
    game->Board = std::move(layout);
    game->ReadStateFromTable();
}

// Every colour other than white makes black the mover. Both players are set together, so mover and
// opponent stay different.
void HandBuiltBoard::SetMover(const std::string& color) {
    game->CurrentPlayer = color == kWhite ? white : black;
    game->OtherPlayer = color == kWhite ? black : white;
    Sync();
}

IslandAI& HandBuiltBoard::Island(const std::string& name) {
    return *scene.Find("Islands")->FindChild(name)->GetComponent<IslandAI>();
}

BridgeAI& HandBuiltBoard::Bridge(const std::string& name) {
    return *scene.Find("Bridges")->FindChild(name)->GetComponent<BridgeAI>();
}

float HandBuiltBoard::Rating(const std::string& bridge) {
    return Bridge(bridge).Relevancy;
}

std::string HandBuiltBoard::HighlightOf(const std::string& bridge) {
    return Bridge(bridge).GetHighlight()->State;
}

// Puts the stick on the bridge directly, with no cards spent and no move played; use Play for a
// real move.
void HandBuiltBoard::Occupy(const std::string& bridge, const std::string& color) {
    Bridge(bridge).ShowStick(color, true);
    Sync();
}

// Plays a whole move as a touch would: the mover gets selected cards, the bridges are lit for
// them, and the target's highlight is touched. A failed check leaves only this function, so the
// calling test goes on unless it looks for the failure itself.
void HandBuiltBoard::Play(const std::string& bridge, const std::string& color) {
    SetMover(color);
    PlayerAI& mover = color == kWhite ? *white : *black;
    BridgeAI& target = Bridge(bridge);
    GiveCard(mover, target.Island1, true);
    // A sleeping bridge takes one card, of its first island; a bridge in any other state takes a
    // card of each of its two islands.
    if (target.State != kSleep)
        GiveCard(mover, target.Island2, true);
    bridgesController->HighlightBridges();
    HighlightAI* highlight = target.GetHighlight();
    ASSERT_TRUE(highlight) << bridge;
    // The touch stands for a legal move only when the highlight offers one, so a bridge that is
    // not lit fails here with its name and colour.
    ASSERT_TRUE(highlight->State == "occupy" || highlight->State == "destroy")
        << bridge << " is not lit for " << color;
    game->HighlightTouched(&highlight->Object(), false);
}

// Holders are matched to the islands by position in the controller's list. Two holders on a board
// of three islands set the first two and leave the third as it was; surplus holders are ignored.
void HandBuiltBoard::SetIslands(const std::vector<std::string>& holders) {
    const std::vector<IslandAI*>& islands = islandsController->IslandsAI;
    for (size_t i = 0; i < holders.size() && i < islands.size(); ++i)
        islands[i]->State = holders[i];
    Sync();
}

int HandBuiltBoard::Playing(const std::string& kind) {
    GameObject* pool = scene.Find("Effects")->FindChild(kind);
    int n = 0;
    for (GameObject* instance : pool->Children()) {
        if (instance->GetComponent<ParticleEffect>()->Playing())
            ++n;
    }
    return n;
}

ResultAI& HandBuiltBoard::Result(int n) {
    return *results->Result(n);
}

// Looks the task up without inserting it, so asking about an unknown task gives zero and leaves
// the match's table unchanged.
int HandBuiltBoard::Count(const std::string& task) const {
    auto it = game->Tasks.find(task);
    return it == game->Tasks.end() ? 0 : it->second;
}

// The name must start with two characters of number, since the rest is taken as the island:
// "07PELU" gives the card name "PELU" and the unique name "U07PELU". It does not sync, so the
// caller does that once its cards are in place.
CardAI& HandBuiltBoard::MakeCard(GameObject& container, const std::string& name,
                                 const std::string& status) {
    GameObject& card = scene.Create(name, &container);
    card.SetTag("Card");
    scene.Create("Front", &card).SetTag("Front");
    scene.Create("Back", &card).SetTag("Back");
    scene.Create("Mask", &card).SetActive(false);
    auto& ai = card.AddComponent<CardAI>();
    ai.CardName = name.substr(2);
    ai.ShuffledName = name;
    ai.UniqueCardName = "U" + name;
    ai.CardStatus = status;
    return ai;
}

CardAI& HandBuiltBoard::AddCard(GameObject& container, const std::string& island,
                                const std::string& status, int order) {
    // A negative order asks for a running number, 50 plus a counter, which keeps such cards apart
    // from the 01 to 24 of FullSet.
    if (order < 0)
        order = 50 + cardCount_++;
    // Pads to two digits, as MakeCard cuts off exactly two: 7 becomes "07". An order must stay
    // below 100, or its last digit would end up in the island's name.
    const std::string number = (order < 10 ? "0" : "") + std::to_string(order);
    return MakeCard(container, number + island, status);
}

CardAI& HandBuiltBoard::GiveCard(PlayerAI& player, const std::string& island, bool selected) {
    CardAI& card = AddCard(player.Object(), island, kStatusPlayerCard);
    card.Selected = selected;
    // The player's count has to match the selected flags of the hand's cards, and it is raised
    // before Sync so that the match reads both together.
    if (selected)
        ++player.NrSelectedCards;
    Sync();
    return card;
}

CardAI& HandBuiltBoard::LayOpenCard(const std::string& island) {
    CardAI& card = AddCard(openCards->Object(), island, kStatusOpenCard);
    Sync();
    return card;
}

// The order becomes the number in the card's name, so 5 with PELU makes "05PELU"; a negative order
// takes the next running number.
CardAI& HandBuiltBoard::PutInDeck(const std::string& island, int order) {
    CardAI& card = AddCard(deck->Object(), island, kStatusDeck, order);
    Sync();
    return card;
}

void HandBuiltBoard::Discard(const std::string& island, int n) {
    ASSERT_TRUE(discarded) << "the board has no discard pile";
    for (int k = 0; k < n; ++k)
        AddCard(discarded->Object(), island, kStatusDiscarded);
    // One sync after the loop is enough, as nothing reads the match between the cards.
    Sync();
}

// Takes the full object name with its number, such as "01PELU", and gives null when the scene has
// no such object.
CardAI* HandBuiltBoard::Card(const std::string& name) {
    GameObject* o = scene.Find(name);
    return o ? o->GetComponent<CardAI>() : nullptr;
}

void HandBuiltBoard::Put(CardAI* card, GameObject& container, const std::string& status) {
    card->CardStatus = status;
    card->Object().SetParent(&container);
    Sync();
}

void HandBuiltBoard::Deal(PlayerAI* player, int n) {
    // Each card is moved to the hand before the next is drawn, so the pile has already lost it by
    // then. The deck must hold at least n cards.
    for (int k = 0; k < n; ++k)
        Put(deck->DrawCard(), player->Object(), kStatusPlayerCard);
}

std::vector<CardAI*> HandBuiltBoard::AllCards() {
    return scene.FindObjectsOfType<CardAI>();
}

// Counts from the engine's present time, while RunUntil takes a point on its clock: at time 3,
// RunFor(2) runs to 5 and RunUntil(5) does the same.
void HandBuiltBoard::RunFor(double seconds) {
    engine.RunUntil(engine.Time() + seconds, 0.05);
}

void HandBuiltBoard::RunUntil(double t) {
    engine.RunUntil(t, 0.02);
}

// --- The shared boards ---

SmallBoard::SmallBoard(const std::vector<std::string>& islandNames, const Joins& joins) {
    AddPlayers("Wendy", "Bruno");
    AddEffects();
    AddArchipelago(islandNames, joins);
    AddDiscardPile();
    AddRules();
    AddResults();
    AddPointsLabels();
    // Starting comes last, so that the wiring and the first sync meet all the parts added above.
    Start(kWhite);
}

// Lays out a board for the computer's turn: black moves first, and a deck, an open row and a
// discard pile are there besides the islands and bridges.
OpponentBoard::OpponentBoard(const std::vector<std::string>& islandNames, const Joins& joins) {
    AddPlayers("Wendy", "Bruno");
    AddEffects();
    AddArchipelago(islandNames, joins);
    AddDeck();
    AddOpenRow();
    AddDiscardPile();
    AddHistory();
    AddDebugButton();
    AddRules();
    Start(kBlack);
    game->NewGame = false;
    // Replaces the weights after the start, so tests do not depend on those of a named profile. Of
    // the twelve values all but the last are zero, which leaves a single one to have an effect.
    black->AIProfileRelevancies = "0,0,0,0,0,0,0,0,0,0,0,4";
}

const std::vector<std::string>& IslandNames() {
    static const std::vector<std::string> names{"PELU", "DUDA", "JOJO", "KAMI", "LOBO", "MIRA",
                                                "NUKA", "OPAL", "RIVA", "SOLA", "TIKI", "VELA"};
    return names;
}

// Two cards for each of the twelve islands, numbered from 01. Halving k without remainder gives
// the island: 0 and 1 make "01PELU" and "02PELU", 2 makes "03DUDA", and 23 makes "24VELA".
std::vector<std::string> FullSet() {
    std::vector<std::string> set;
    for (int k = 0; k < 24; ++k) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", k + 1);
        set.push_back(number + IslandNames()[static_cast<size_t>(k / 2)]);
    }
    return set;
}

std::vector<int> OrderNumbers(const std::vector<CardAI*>& cards) {
    std::vector<int> numbers;
    for (const CardAI* c : cards)
        numbers.push_back(c->OrderNumber());
    // Sorted, so that a test can compare which cards are present without regard to how they lie.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

CardTable::CardTable(const std::vector<std::string>& cardNames, int screenWidth)
    : HandBuiltBoard(7) {
    // The screen width is set before any part is made or started, so whatever reads it sees the
    // test's value.
    device.width = screenWidth;
    AddGameHub();
    AddDeck(cardNames);
    AddOpenRow();
    AddDiscardPile(Vec3{3, 0, -2});
    AddPlayerNameLabels();
    AddPlayers("Name of 1White", "Name of 2Black");
    // No archipelago is added, so Sync takes the islands from the cards' names.
    Start(kWhite);
}

// Does not call Start: a test adds what else it needs, such as the campaign, and then starts the
// board itself.
HandBuiltScene::HandBuiltScene() : HandBuiltBoard(7) {
    device.width = 1024;
    device.height = 768;
    std::string header = "key";
    // The header has a column for every language, while the rows below fill only the first one
    // after the key.
    for (const std::string& language : Localization::Languages())
        header += "," + language;
    std::string names;
    // Begins at 1 because the row for ABBA, at index 0, is written out below with an accented
    // name.
    for (size_t i = 1; i < CharacterIslands().size(); ++i)
        names += "Name" + CharacterIslands()[i] + ",Keeper of " + CharacterIslands()[i] + "\n";
    text.LoadCsvText(header +
                     "\nRound,Round\nDraw,Nobody wins\nRating,Rating\nReady,Set|Go"
                     "\nLastMove,Last move\nPrematureEnding,Over\nYOU,You\nNameABBA,Élodie\n" +
                     names);
    AddPlayers("You", "Fisherman");
    AddRules();
    AddResults();
    AddArchipelago({"ABBA", "BOLO", "CIRA"});
}

const std::vector<std::string>& HandBuiltScene::CharacterIslands() {
    // AddCampaign pairs these with the shipped characters by index, so there must be twelve and
    // their order counts. The first three are also the islands on this scene's board.
    static const std::vector<std::string> names = {"ABBA", "BOLO", "CIRA", "DUNE", "ELBA", "FARO",
                                                   "GOZO", "HVAR", "IBIZ", "JURA", "KEOS", "LIDO"};
    return names;
}

}  // namespace pelumo::test
