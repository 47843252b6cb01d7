// A small hand-built table for the card tests: a controller that does not set up a match, a
// deck of named cards with their faces and shade, the count display, the open row, the discard
// pile with its highlight, and the two players.
#pragma once

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessEngine.h"
#include "match/GameAI.h"
#include "online/GameHubAI.h"
#include "platform/Widgets.h"

namespace pelumo::test {

// The controller without its scene start: the table wires it by hand.
class TableGame : public GameAI {
  public:
    void Start() override {}
    void Update(float) override {}
};

inline const std::vector<std::string>& IslandNames() {
    static const std::vector<std::string> names{"PELU", "DUDA", "JOJO", "KAMI", "LOBO", "MIRA",
                                                "NUKA", "OPAL", "RIVA", "SOLA", "TIKI", "VELA"};
    return names;
}

// The 24 cards of a full set: order numbers 01..24, two cards per island.
inline std::vector<std::string> FullSet() {
    std::vector<std::string> set;
    for (int k = 0; k < 24; ++k) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", k + 1);
        set.push_back(number + IslandNames()[static_cast<size_t>(k / 2)]);
    }
    return set;
}

struct CardTable {
    explicit CardTable(std::vector<std::string> cardNames = FullSet(), int screenWidth = 1136)
        : services(7) {
        services.device.width = screenWidth;
        Scene& scene = engine.GetScene();
        game = &scene.Create("Game").AddComponent<TableGame>();
        hub = &scene.Create("GameHub").AddComponent<GameHubAI>();

        GameObject& deckObject = scene.Create("Deck");
        for (const std::string& name : cardNames)
            MakeCard(deckObject, name);
        deck = &deckObject.AddComponent<DeckAI>();
        deck->CardSet = cardNames;

        GameObject& countGroup = scene.Create("CardsLeftDisplay");
        countLabel = &scene.Create("CardsLeft", &countGroup).AddComponent<Label>();
        countBack = &scene.Create("CardsLeftBack", &countGroup);

        GameObject& rowObject = scene.Create("OpenCards");
        row = &rowObject.AddComponent<OpenCardsAI>();

        GameObject& pileObject = scene.Create("Discarded");
        pileObject.GetTransform().SetPosition(Vec3{3, 0, -2});
        pile = &pileObject.AddComponent<DiscardedAI>();
        highlight = &scene.Create("HighlightDiscard");

        for (const char* color : {"white", "black"})
            scene.Create(std::string("Player") + color + "Name").AddComponent<Label>();

        GameObject& players = scene.Create("Players");
        white = MakePlayer(players, "1White", kWhite, 1);
        black = MakePlayer(players, "2Black", kBlack, -1);

        scene.Awaken();
        game->Players = &players;
        game->Deck = deck;
        game->OpenCards = row;
        game->Discarded = pile;
        game->GameHub = hub;
        game->Mode = GameMode::SinglePlayer;
        game->CurrentRound = 1;
        game->CurrentPlayer = white;
        game->OtherPlayer = black;
        game->Me = white;
    }

    // Runs the game clock on to `t` seconds.
    void RunUntil(double t) { engine.RunUntil(t, 0.02); }

    CardAI* Card(const std::string& name) {
        GameObject* o = engine.GetScene().Find(name);
        return o ? o->GetComponent<CardAI>() : nullptr;
    }
    // Moves a card straight into another container (no animation).
    void Put(CardAI* card, GameObject& container, const std::string& status) {
        card->CardStatus = status;
        card->Object().SetParent(&container);
    }
    // Moves the deck's next `n` cards into a player's hand.
    void Deal(PlayerAI* player, int n) {
        for (int k = 0; k < n; ++k)
            Put(deck->DrawCard(), player->Object(), kStatusPlayerCard);
    }
    std::vector<CardAI*> AllCards() { return engine.GetScene().FindObjectsOfType<CardAI>(); }

    HeadlessEngine services;
    Engine& engine = services.engine;

    TableGame* game = nullptr;
    GameHubAI* hub = nullptr;
    DeckAI* deck = nullptr;
    Label* countLabel = nullptr;
    GameObject* countBack = nullptr;
    OpenCardsAI* row = nullptr;
    DiscardedAI* pile = nullptr;
    GameObject* highlight = nullptr;
    PlayerAI* white = nullptr;
    PlayerAI* black = nullptr;

  private:
    void MakeCard(GameObject& deckObject, const std::string& name) {
        Scene& scene = engine.GetScene();
        GameObject& card = scene.Create(name, &deckObject);
        card.SetTag("Card");
        scene.Create("Front", &card).SetTag("Front");
        scene.Create("Back", &card).SetTag("Back");
        scene.Create("Mask", &card).SetActive(false);
        auto& ai = card.AddComponent<CardAI>();
        ai.CardName = name.substr(2);
        ai.ShuffledName = name;
        ai.UniqueCardName = "U" + name;
    }
    PlayerAI* MakePlayer(GameObject& players, const char* name, const std::string& color,
                         int side) {
        GameObject& o = engine.GetScene().Create(name, &players);
        auto& p = o.AddComponent<PlayerAI>();
        p.Color = color;
        p.Side = side;
        p.ProfileName = std::string("Name of ") + name;
        p.PlayerID = std::string("id:") + name;
        return &p;
    }
};

// Returns the order numbers of the cards, sorted.
inline std::vector<int> OrderNumbers(const std::vector<CardAI*>& cards) {
    std::vector<int> numbers;
    for (const CardAI* c : cards)
        numbers.push_back(c->OrderNumber());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace pelumo::test
