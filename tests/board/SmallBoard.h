// A hand-built little archipelago on in-memory services: just the board, the rules, the results,
// the two players and the effect pools, with the sounds and effects recorded for the tests.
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
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "cards/CardAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessEngine.h"
#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/MemorySettings.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "sound/SoundBank.h"

namespace pelumo::test {

// The match controller without its own start-up (which opens the menus and deals) and without
// reading touches: the small board wires it by hand.
class BoardGame : public GameAI {
  public:
    void Start() override {}
    void Update(float) override {}
};

// A board of named islands joined by bridges "AAAA"+"BBBB", in the order given.
class SmallBoard {
  public:
    SmallBoard(const std::vector<std::string>& islandNames,
               const std::vector<std::pair<std::string, std::string>>& joins) {
        Scene& scene = engine.GetScene();
        GameObject& gameObject = scene.Create("Game");
        game = &gameObject.AddComponent<BoardGame>();

        GameObject& players = scene.Create("Players");
        white = &AddPlayer(players, "PlayerWhite", "white", "Wendy");
        black = &AddPlayer(players, "PlayerBlack", "black", "Bruno");

        EffectsAI& effects = BuildEffectPools(scene);
        HandBuiltArchipelago archipelago(scene, islandNames, joins);
        islandsController = archipelago.islandsController;
        bridgesController = archipelago.bridgesController;

        rules = &scene.Create("Rules").AddComponent<RulesAI>();

        GameObject& resultsObject = scene.Create("Results");
        results = &resultsObject.AddComponent<ResultsAI>();
        for (int n = 1; n <= 3; ++n)
            scene.Create("Result" + std::to_string(n), &resultsObject).AddComponent<ResultAI>();
        pointsBlack = &scene.Create("PlayerblackPoints").AddComponent<Label>();
        pointsWhite = &scene.Create("PlayerwhitePoints").AddComponent<Label>();

        engine.Start();
        game->Mode = GameMode::SinglePlayer;
        game->CurrentRound = 1;
        game->Players = &players;
        game->BridgesController = bridgesController;
        game->IslandsController = islandsController;
        game->Effects = &effects;
        game->Rules = rules;
        game->ResultsController = results;
        SetMover("white");
    }

    // Makes `color` the player to move.
    void SetMover(const std::string& color) {
        game->CurrentPlayer = color == "white" ? white : black;
        game->OtherPlayer = color == "white" ? black : white;
    }

    IslandAI& Island(const std::string& name) {
        return *engine.GetScene().Find(name)->GetComponent<IslandAI>();
    }
    BridgeAI& Bridge(const std::string& name) {
        return *engine.GetScene().Find("Bridges")->FindChild(name)->GetComponent<BridgeAI>();
    }
    std::string HighlightOf(const std::string& bridge) {
        return Bridge(bridge).GetHighlight()->State;
    }

    // Occupies a bridge as a move would (counters, sound, effect), without the rule checks.
    void Occupy(const std::string& bridge, const std::string& color) {
        Bridge(bridge).ShowStick(color, true);
    }

    // Gives a player a card of an island (selected or not), last in hand order.
    CardAI& GiveCard(PlayerAI& player, const std::string& island, bool selected = false) {
        Scene& scene = engine.GetScene();
        const std::string name = (cardCount_ < 10 ? "0" : "") + std::to_string(cardCount_) + island;
        ++cardCount_;
        GameObject& o = scene.Create(name, &player.Object());
        o.SetTag("Card");
        auto& card = o.AddComponent<CardAI>();
        card.CardName = island;
        card.CardStatus = "PlayerCard";
        card.Selected = selected;
        if (selected)
            ++player.NrSelectedCards;
        return card;
    }

    // Returns how many instances of an effect play right now.
    int Playing(const std::string& kind) {
        GameObject* pool = engine.GetScene().Find("Effects")->FindChild(kind);
        int n = 0;
        for (GameObject* instance : pool->Children())
            if (instance->GetComponent<ParticleEffect>()->Playing())
                ++n;
        return n;
    }

    // Runs game time forward by `seconds`.
    void RunFor(double seconds) { engine.RunUntil(engine.Time() + seconds, 0.05); }

    HeadlessEngine services;
    Engine& engine = services.engine;
    RecordingAudio& audio = services.audio;

    GameAI* game = nullptr;
    PlayerAI* white = nullptr;
    PlayerAI* black = nullptr;
    IslandsControllerAI* islandsController = nullptr;
    BridgesControllerAI* bridgesController = nullptr;
    RulesAI* rules = nullptr;
    ResultsAI* results = nullptr;
    Label* pointsBlack = nullptr;
    Label* pointsWhite = nullptr;

  private:
    PlayerAI& AddPlayer(GameObject& players, const std::string& name, const std::string& color,
                        const std::string& profile) {
        GameObject& o = engine.GetScene().Create(name, &players);
        auto& player = o.AddComponent<PlayerAI>();
        player.Color = color;
        player.ProfileName = profile;
        return player;
    }
    int cardCount_ = 1;
};

}  // namespace pelumo::test
