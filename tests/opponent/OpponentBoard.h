// A hand-built little archipelago for the computer opponent's tests: islands, bridges with
// highlights, the two players, a draw pile, an open row and the history line.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HandBuiltArchipelago.h"
#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessEngine.h"
#include "match/ButtonDebugMoveAI.h"
#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemorySettings.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo::test {

// Collects the log lines written while it lives (developer lines included).
class LogCapture {
  public:
    LogCapture() {
        Log::EnableDeveloper(true);
        Log::SetSink([this](std::string_view level, std::string_view tag, std::string_view msg) {
            lines.push_back(std::string(level) + "|" + std::string(tag) + "|" + std::string(msg));
        });
    }
    ~LogCapture() {
        Log::SetSink({});
        Log::EnableDeveloper(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // Returns the lines of one level ("Developer", "Info", "Warn").
    std::vector<std::string> Of(const std::string& level) const {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.rfind(level + "|", 0) == 0)
                found.push_back(line);
        return found;
    }
    std::vector<std::string> lines;
};

// Islands joined by bridges named island1 + island2, in the order given; black (the computer)
// is to move.
class OpponentBoard {
  public:
    OpponentBoard(const std::vector<std::string>& islandNames,
                  const std::vector<std::pair<std::string, std::string>>& joins) {
        Scene& scene = engine.GetScene();
        GameObject& gameObject = scene.Create("Game");
        game = &gameObject.AddComponent<GameAI>();

        GameObject& players = scene.Create("Players");
        white = &AddPlayer(players, "PlayerWhite", "white", "Wendy");
        black = &AddPlayer(players, "PlayerBlack", "black", "Bruno");

        EffectsAI& effects = BuildEffectPools(scene);
        HandBuiltArchipelago archipelago(scene, islandNames, joins);
        islandsController = archipelago.islandsController;
        bridgesController = archipelago.bridgesController;

        deck = &scene.Create("Deck").AddComponent<DeckAI>();
        deck->CardSet.clear();
        openCards = &scene.Create("OpenCards").AddComponent<OpenCardsAI>();
        discarded = &scene.Create("Discarded").AddComponent<DiscardedAI>();
        history = &scene.Create("HistoryText").AddComponent<Label>();
        debugButton = &scene.Create("ButtonDebugMove").AddComponent<ButtonDebugMoveAI>();
        rules = &scene.Create("Rules").AddComponent<RulesAI>();

        // The match controller's own start-up would open the menus; the board is wired by hand.
        scene.Awaken();
        gameObject.SetActive(false);
        for (size_t i = 0; i < scene.Size(); ++i) {
            for (const auto& c : scene.At(i).Components()) {
                if (c.get() != game)
                    c->Start();
            }
        }
        game->Mode = GameMode::SinglePlayer;
        game->CurrentRound = 1;
        game->NewGame = false;
        game->Players = &players;
        game->BridgesController = bridgesController;
        game->IslandsController = islandsController;
        game->Effects = &effects;
        game->Rules = rules;
        game->Deck = deck;
        game->OpenCards = openCards;
        game->Discarded = discarded;
        game->HistoryText = history;
        game->CurrentPlayer = black;
        game->OtherPlayer = white;
        rules->Computer = black;
        black->AIProfileRelevancies = "0,0,0,0,0,0,0,0,0,0,0,4";
    }

    IslandAI& Island(const std::string& name) {
        return *engine.GetScene().Find("Islands")->FindChild(name)->GetComponent<IslandAI>();
    }
    BridgeAI& Bridge(const std::string& name) {
        return *engine.GetScene().Find("Bridges")->FindChild(name)->GetComponent<BridgeAI>();
    }
    float Rating(const std::string& bridge) { return Bridge(bridge).Relevancy; }

    // Occupies a bridge as a move would (counters, sound, effect), without the rule checks.
    void Occupy(const std::string& bridge, const std::string& color) {
        Bridge(bridge).ShowStick(color, true);
    }

    // Gives a player a card of an island, last in hand order.
    CardAI& GiveCard(PlayerAI& player, const std::string& island) {
        return AddCard(player.Object(), island, "PlayerCard");
    }
    // Lays a card of an island last in the open row.
    CardAI& LayOpenCard(const std::string& island) {
        return AddCard(openCards->Object(), island, "OpenCard");
    }
    // Puts a card into the draw pile; the lowest order number is drawn first.
    CardAI& PutInDeck(const std::string& island, int order) {
        return AddCard(deck->Object(), island, "Deck", order);
    }

    // Runs game time forward by `seconds`.
    void RunFor(double seconds) { engine.RunUntil(engine.Time() + seconds, 0.05); }

    HeadlessEngine services;
    Engine& engine = services.engine;

    GameAI* game = nullptr;
    PlayerAI* white = nullptr;
    PlayerAI* black = nullptr;
    IslandsControllerAI* islandsController = nullptr;
    BridgesControllerAI* bridgesController = nullptr;
    DeckAI* deck = nullptr;
    OpenCardsAI* openCards = nullptr;
    DiscardedAI* discarded = nullptr;
    Label* history = nullptr;
    ButtonDebugMoveAI* debugButton = nullptr;
    RulesAI* rules = nullptr;

  private:
    PlayerAI& AddPlayer(GameObject& players, const std::string& name, const std::string& color,
                        const std::string& profile) {
        GameObject& o = engine.GetScene().Create(name, &players);
        auto& player = o.AddComponent<PlayerAI>();
        player.Color = color;
        player.ProfileName = profile;
        return player;
    }
    CardAI& AddCard(GameObject& container, const std::string& island, const std::string& status,
                    int order = -1) {
        if (order < 0)
            order = 50 + cardCount_++;
        const std::string name = (order < 10 ? "0" : "") + std::to_string(order) + island;
        GameObject& o = engine.GetScene().Create(name, &container);
        o.SetTag("Card");
        auto& card = o.AddComponent<CardAI>();
        engine.GetScene().Create("Front", &o);
        card.CardName = island;
        card.CardStatus = status;
        return card;
    }
    int cardCount_ = 0;
};

}  // namespace pelumo::test
