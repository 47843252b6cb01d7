// ai_choices: the computer's choices on positions taken from seeded matches, recorded once and
// checked against later builds, so that work on the rating and choice code can show that every
// character still plays exactly as before.
//
//   ai_choices record [--positions N] [--seed S] > choices.txt
//   ai_choices check choices.txt
//
// `record` plays seeded random matches and, before each of black's moves, writes the position
// and what each of the twelve characters would do there: the action, the cards and bridges it
// chose, its history line and a fingerprint of every bridge's rating. `check` lays each position
// out again on a fresh board, asks the characters once more and reports every difference; the
// exit status is 1 when any choice differs.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "board/BridgeAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/PlayerAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "simulator/MatchRunner.h"

namespace {

using namespace pelumo;

constexpr int kCharacters = 12;

// The card containers of a position, in the order they are written and laid out.
struct Containers {
    GameObject* black;
    GameObject* white;
    GameObject* open;
    GameObject* deck;
    GameObject* discarded;
};

Containers ContainersOf(GameAI& game) {
    return {&game.PlayerOfColor(kBlack)->Object(), &game.PlayerOfColor(kWhite)->Object(),
            &game.OpenCards->Object(), &game.Deck->Object(), &game.Discarded->Object()};
}

// Cards are named by their unique name and carry their current object name (its order number
// decides the draw order): "PELU1=07PELU".
std::string CardList(const GameObject& container) {
    std::string text;
    for (const GameObject* child : container.Children()) {
        if (const auto* card = child->GetComponent<CardAI>()) {
            if (!text.empty())
                text += ",";
            text += card->UniqueCardName + "=" + child->Name();
        }
    }
    return text;
}

char StateLetter(const std::string& state) {
    return state == kWhite ? 'w' : state == kBlack ? 'b' : state == kSleep ? 's' : 'n';
}

std::string StateOfLetter(char letter, bool island) {
    switch (letter) {
        case 'w':
            return kWhite;
        case 'b':
            return kBlack;
        default:
            return island ? kNeutral : kSleep;
    }
}

// One line that says everything the rating and the choice read.
std::string DescribePosition(GameAI& game) {
    std::string bridges;
    for (BridgeAI* bridge : game.BridgesController->Bridges())
        bridges += StateLetter(bridge->State);
    std::string islands;
    for (IslandAI* island : game.IslandsController->IslandsAI) {
        islands += StateLetter(island->State);
        islands += std::to_string(island->CardsInPlayForIsland());
    }
    Containers c = ContainersOf(game);
    return "bridges=" + bridges + ";islands=" + islands + ";black=" + CardList(*c.black) +
           ";white=" + CardList(*c.white) + ";open=" + CardList(*c.open) +
           ";deck=" + CardList(*c.deck) + ";discarded=" + CardList(*c.discarded);
}

uint64_t RatingFingerprint(GameAI& game) {
    uint64_t hash = 1469598103934665603ull;
    for (BridgeAI* bridge : game.BridgesController->Bridges()) {
        uint32_t bits = 0;
        std::memcpy(&bits, &bridge->Relevancy, sizeof bits);
        for (int k = 0; k < 4; ++k) {
            hash ^= (bits >> (8 * k)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

std::string NameOf(const BridgeAI* bridge) {
    return bridge ? bridge->Object().Name() : "-";
}

std::string NameOf(const CardAI* card) {
    return card ? card->Object().Name() : "-";
}

// Loads character `number` (0 to 11) into the black player.
void ChooseCharacter(GameAI& game, int number) {
    game.DialogCampaign->Select(game.DialogCampaign->Characters[static_cast<size_t>(number)],
                                false);
}

// What one character does in the position on the board now: one rating pass and the choice.
std::string Choose(GameAI& game, int character) {
    ChooseCharacter(game, character);
    RulesAI& rules = *game.Rules;
    rules.ActionDone = false;
    rules.BridgeCandidate0 = nullptr;
    rules.CardCandidate0 = nullptr;
    if (game.HistoryText)
        game.HistoryText->text.clear();
    rules.DetermineRelevancy();
    uint64_t ratings = RatingFingerprint(game);
    ActionType action = rules.DetermineAction();
    std::string history = game.HistoryText ? game.HistoryText->text : "";
    while (!history.empty() && history.back() == '\n')
        history.pop_back();
    char fingerprint[32];
    std::snprintf(fingerprint, sizeof fingerprint, "%016llx",
                  static_cast<unsigned long long>(ratings));
    return std::to_string(character) + " " + std::to_string(static_cast<int>(action)) + " " +
           NameOf(rules.CardCandidate0) + " " + NameOf(rules.BridgeCandidate0) + " " +
           NameOf(rules.BridgeCandidate1) + " " + fingerprint + " " + history;
}

std::vector<std::string> ChooseAll(GameAI& game) {
    std::vector<std::string> choices;
    for (int character = 0; character < kCharacters; ++character)
        choices.push_back(Choose(game, character));
    return choices;
}

bool StartedGame(HeadlessGame& game) {
    std::string error;
    if (!game.Build(error)) {
        std::cerr << "ai_choices: " << error << "\n";
        return false;
    }
    game.Start();
    return true;
}

int Record(int positions, uint64_t seed) {
    int written = 0;
    for (uint64_t match = seed; written < positions; ++match) {
        HeadlessGame game(match);
        if (!StartedGame(game))
            return 2;
        MatchSetup setup;
        setup.seed = match;
        setup.beforeMove = [&](GameAI& g, const std::string& color) {
            if (color != kBlack || written >= positions)
                return;
            // The rating reads the computer's hand and the opponent's: black moves, white waits.
            std::cout << "P " << DescribePosition(g) << "\n";
            for (const std::string& choice : ChooseAll(g))
                std::cout << "C " << choice << "\n";
            ++written;
        };
        PlayMatch(game, setup);
    }
    return 0;
}

std::map<std::string, std::string> Fields(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ';')) {
        size_t eq = field.find('=');
        if (eq != std::string::npos)
            fields[field.substr(0, eq)] = field.substr(eq + 1);
    }
    return fields;
}

// Lays out a written position: every card to its container in the written order and under its
// written name, the bridges occupied (which keeps the islands' counters), the islands' holders.
bool LayOut(GameAI& game, const std::string& line, std::string& error) {
    std::map<std::string, std::string> f = Fields(line);
    std::map<std::string, CardAI*> cards;
    Containers c = ContainersOf(game);
    for (GameObject* holder : {c.black, c.white, c.open, c.deck, c.discarded}) {
        for (GameObject* child : holder->Children()) {
            if (auto* card = child->GetComponent<CardAI>())
                cards[card->UniqueCardName] = card;
        }
    }
    for (auto& [unique, card] : cards)
        card->Object().SetParent(c.discarded, false);
    struct Place {
        const char* key;
        GameObject* container;
        const std::string& status;
    };
    const Place places[] = {{"black", c.black, kStatusPlayerCard},
                            {"white", c.white, kStatusPlayerCard},
                            {"open", c.open, kStatusOpenCard},
                            {"deck", c.deck, kStatusDeck},
                            {"discarded", c.discarded, kStatusDiscarded}};
    for (const Place& place : places) {
        const char* key = place.key;
        std::stringstream in(f[key]);
        std::string entry;
        while (std::getline(in, entry, ',')) {
            size_t eq = entry.find('=');
            auto it = cards.find(entry.substr(0, eq));
            if (eq == std::string::npos || it == cards.end()) {
                error = "unknown card " + entry;
                return false;
            }
            CardAI& card = *it->second;
            card.Selected = false;
            card.CardStatus = place.status;
            card.Object().SetName(entry.substr(eq + 1));
            card.Object().SetParent(place.container, false);
        }
    }
    game.PlayerOfColor(kBlack)->NrSelectedCards = 0;
    game.PlayerOfColor(kWhite)->NrSelectedCards = 0;

    game.BridgesController->Reset();
    game.IslandsController->Reset();
    const std::string& bridges = f["bridges"];
    std::vector<BridgeAI*> all = game.BridgesController->Bridges();
    if (bridges.size() != all.size()) {
        error = "the position has " + std::to_string(bridges.size()) + " bridges, the board " +
                std::to_string(all.size());
        return false;
    }
    for (size_t i = 0; i < all.size(); ++i) {
        if (bridges[i] != 's')
            all[i]->ShowStick(StateOfLetter(bridges[i], false), true);
    }
    const std::string& islands = f["islands"];
    std::vector<IslandAI*>& allIslands = game.IslandsController->IslandsAI;
    if (islands.size() != 2 * allIslands.size()) {
        error = "the position's islands do not match the board";
        return false;
    }
    for (size_t i = 0; i < allIslands.size(); ++i)
        allIslands[i]->Highlight(StateOfLetter(islands[2 * i], true), false);
    game.CurrentPlayer = game.PlayerOfColor(kBlack);
    game.OtherPlayer = game.PlayerOfColor(kWhite);
    game.ReadStateFromTable();
    // The cards in play follow from the discard pile: a position whose counts say otherwise was
    // not recorded from a match.
    for (size_t i = 0; i < allIslands.size(); ++i) {
        if (allIslands[i]->CardsInPlayForIsland() != islands[2 * i + 1] - '0') {
            error = "island " + allIslands[i]->Name + " has " + islands.substr(2 * i + 1, 1) +
                    " cards in play, its discards leave " +
                    std::to_string(allIslands[i]->CardsInPlayForIsland());
            return false;
        }
    }
    return true;
}

int Check(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::cerr << "ai_choices: cannot read " << path << "\n";
        return 2;
    }
    HeadlessGame game(1);
    if (!StartedGame(game))
        return 2;
    GameAI& g = game.Game();
    g.ComputerControlsBlack = false;
    g.DialogCampaign->Play();
    game.RunFor(20);

    int positions = 0, compared = 0, differing = 0;
    std::vector<std::string> expected;
    std::string position, line;
    auto flush = [&]() {
        if (position.empty())
            return true;
        std::string error;
        if (!LayOut(g, position, error)) {
            std::cerr << "ai_choices: position " << positions << ": " << error << "\n";
            return false;
        }
        std::vector<std::string> now = ChooseAll(g);
        for (size_t i = 0; i < expected.size(); ++i) {
            ++compared;
            if (i < now.size() && now[i] == expected[i])
                continue;
            ++differing;
            if (differing <= 20) {
                std::cout << "position " << positions << ": " << position
                          << "\n  recorded: " << expected[i]
                          << "\n  now:      " << (i < now.size() ? now[i] : "") << "\n";
            }
        }
        ++positions;
        expected.clear();
        return true;
    };
    while (std::getline(in, line)) {
        if (line.rfind("P ", 0) == 0) {
            if (!flush())
                return 2;
            position = line.substr(2);
        } else if (line.rfind("C ", 0) == 0) {
            expected.push_back(line.substr(2));
        }
    }
    if (!flush())
        return 2;
    std::cout << "positions " << positions << "  choices compared " << compared << "  differing "
              << differing << "\n";
    return differing == 0 ? 0 : 1;
}

void Usage() {
    std::cerr << "usage: ai_choices record [--positions N] [--seed S] > choices.txt\n"
                 "       ai_choices check choices.txt\n";
}

}  // namespace

int main(int argc, char** argv) {
    pelumo::Log::SetSink([](std::string_view, std::string_view, std::string_view) {});
    if (argc >= 2 && std::string(argv[1]) == "record") {
        int positions = 3000;
        uint64_t seed = 1;
        for (int i = 2; i + 1 < argc; i += 2) {
            std::string option = argv[i];
            if (option == "--positions") {
                positions = std::stoi(argv[i + 1]);
            } else if (option == "--seed") {
                seed = std::stoull(argv[i + 1]);
            } else {
                Usage();
                return 2;
            }
        }
        return Record(positions, seed);
    }
    if (argc == 3 && std::string(argv[1]) == "check")
        return Check(argv[2]);
    Usage();
    return 2;
}
