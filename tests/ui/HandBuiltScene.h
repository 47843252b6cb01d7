// A small scene built by hand around a match controller whose own start-up is skipped, for
// testing the dialogs and the campaign without the whole board.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/IslandAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/CharacterAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "match/GameAI.h"
#include "opponent/RulesAI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MemorySettings.h"
#include "platform/Widgets.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/MessageAI.h"
#include "ui/ShowHideAI.h"
#include "ui/UIRootAI.h"

namespace pelumo::test {

// A match controller that does not set a match up when the scene starts and reads no input.
class BareGame : public GameAI {
  public:
    void Start() override {}
    void Update(float) override {}
};

// Audio that remembers the volume given to each one-shot sound.
class RecordingAudio : public Audio {
  public:
    SoundHandle PlayOnce(int clip, float volume) override {
        clips.push_back(clip);
        volumes[++played] = volume;
        return played;
    }
    void SetVolume(SoundHandle h, float v) override { volumes[h] = v; }
    bool IsPlaying(SoundHandle) const override { return false; }
    float ClipLength(int) const override { return 5; }
    void SetEffectsVolume(float) override {}
    void SetMusicClip(int clip) override { music = clip; }
    int MusicClip() const override { return music; }
    void PlayMusic() override {}
    void PauseMusic() override {}
    bool MusicPlaying() const override { return true; }
    void SetMusicVolume(float) override {}
    float MusicVolume() const override { return 1; }
    SoundHandle played = 0;
    std::vector<int> clips;
    std::map<SoundHandle, float> volumes;
    int music = -1;
};

// A device that counts requests to quit.
class CountingDevice : public Device {
  public:
    std::string SystemLanguage() const override { return "English"; }
    int ScreenWidth() const override { return 1024; }
    int ScreenHeight() const override { return 768; }
    void OpenUrl(const std::string&) override {}
    void Quit() override { ++quits; }
    void Alert(const std::string&, const std::string&, const std::string&, const std::string&,
               std::function<void(const std::string&)>) override {}
    void ComposeMail(const std::string&, const std::string&, const std::string&,
                     const std::string&) override {}
    bool Screenshot(const std::string&) override { return false; }
    int quits = 0;
};

// Collects the warning lines written while it lives.
struct WarnLines {
    WarnLines() {
        Log::SetSink([this](std::string_view level, std::string_view, std::string_view msg) {
            if (level == "Warn")
                lines.emplace_back(msg);
        });
    }
    ~WarnLines() { Log::SetSink({}); }
    std::vector<std::string> lines;
};

// The services, the engine, a match controller with two players, the round results and the
// texts the dialogs use. Tests add their dialog objects, then call StartScene().
struct HandBuiltScene {
    MemorySettings settings;
    Localization text;
    RandomStreams random{7};
    RecordingAudio audio;
    CountingDevice device;
    Engine engine{Services{settings, text, random, audio, device}};
    Scene& scene = engine.GetScene();
    BareGame* game = nullptr;
    PlayerAI* white = nullptr;
    PlayerAI* black = nullptr;
    RulesAI* rules = nullptr;
    ResultsAI* results = nullptr;
    IslandsControllerAI* islands = nullptr;

    HandBuiltScene() {
        std::string header = "key";
        for (const std::string& language : Localization::Languages())
            header += "," + language;
        text.LoadCsvText(header +
                         "\nRound,Round\nDraw,Nobody wins\nRating,Rating\nReady,Set|Go"
                         "\nLastMove,Last move\nPrematureEnding,Over\nYOU,You\nNameABBA,Élodie\n" +
                         CharacterNameRows());
        game = &scene.Create("Game").AddComponent<BareGame>();
        GameObject& players = scene.Create("Players");
        white = &scene.Create("1White", &players).AddComponent<PlayerAI>();
        black = &scene.Create("2Black", &players).AddComponent<PlayerAI>();
        white->Color = "white";
        white->ProfileName = "You";
        black->Color = "black";
        black->ProfileName = "Fisherman";
        rules = &scene.Create("Rules").AddComponent<RulesAI>();
        GameObject& resultsObject = scene.Create("Results");
        results = &resultsObject.AddComponent<ResultsAI>();
        for (int n = 1; n <= 3; ++n)
            scene.Create("Result" + std::to_string(n), &resultsObject).AddComponent<ResultAI>();
        GameObject& islandsObject = scene.Create("Islands");
        for (const char* name : {"ABBA", "BOLO", "CIRA"}) {
            GameObject& island = scene.Create(name, &islandsObject);
            island.SetTag("Island");
            island.AddComponent<IslandAI>();
        }
        islands = &islandsObject.AddComponent<IslandsControllerAI>();
    }

    // Makes a chain of objects below `root` ("Container/Panel/Label") and returns the last one.
    GameObject& Path(GameObject& root, const std::string& path) {
        GameObject* at = &root;
        size_t from = 0;
        while (from <= path.size()) {
            size_t slash = path.find('/', from);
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

    // Adds the round-score dialog with its parts.
    DialogScoreAI& AddScoreDialog() {
        GameObject& dialog = scene.Create("DialogScore");
        Path(dialog, "Container/Panel/SSpriteBlack").AddComponent<Sprite>();
        Path(dialog, "Container/Panel/STextureBlack").AddComponent<Photo>();
        Path(dialog, "Container/Panel/STextureWhite").AddComponent<Photo>();
        Path(dialog, "Container/Panel/Title/SubTitle").AddComponent<Label>();
        for (const char* name : {"LabelIslandsBlack", "LabelIslandsWhite", "LabelPointsBlack",
                                 "LabelPointsWhite", "LabelProfileName"})
            Path(dialog, std::string("Container/Panel/") + name).AddComponent<Label>();
        Button& next = Path(dialog, "Container/Panel/ButtonNext").AddComponent<Button>();
        dialog.AddComponent<ShowHideAI>().ContainerToMove = dialog.FindChild("Container");
        auto& ai = dialog.AddComponent<DialogScoreAI>();
        next.SetAction([&ai] { ai.NextRound(); });
        return ai;
    }

    // Adds the end-of-match dialog with its parts.
    DialogEndGameAI& AddEndDialog() {
        GameObject& dialog = scene.Create("DialogEndGame");
        Path(dialog, "Container/Panel/ESpriteBlack").AddComponent<Sprite>();
        Path(dialog, "Container/Panel/ETextureBlack").AddComponent<Photo>();
        Path(dialog, "Container/Panel/ETextureWhite").AddComponent<Photo>();
        for (const char* name :
             {"LabelTotalPointsBlack", "LabelTotalPointsWhite", "LabelProfileName"})
            Path(dialog, std::string("Container/Panel/") + name).AddComponent<Label>();
        Button& next = Path(dialog, "Container/Panel/ButtonNext").AddComponent<Button>();
        dialog.AddComponent<ShowHideAI>().ContainerToMove = dialog.FindChild("Container");
        auto& ai = dialog.AddComponent<DialogEndGameAI>();
        next.SetAction([&ai] { ai.Next(); });
        return ai;
    }

    // The campaign characters' island names in profile order.
    static const std::vector<std::string>& CharacterIslands() {
        static const std::vector<std::string> names = {"ABBA", "BOLO", "CIRA", "DUNE",
                                                       "ELBA", "FARO", "GOZO", "HVAR",
                                                       "IBIZ", "JURA", "KEOS", "LIDO"};
        return names;
    }

    // The display names of the characters after the first: "Keeper of BOLO" and so on.
    static std::string CharacterNameRows() {
        std::string rows;
        for (size_t i = 1; i < CharacterIslands().size(); ++i)
            rows += "Name" + CharacterIslands()[i] + ",Keeper of " + CharacterIslands()[i] + "\n";
        return rows;
    }

    // Adds the campaign dialog with its twelve characters, made in reverse order so that only
    // sorting by name puts them in profile order.
    DialogCampaignAI& AddCampaign() {
        GameObject& dialog = scene.Create("DialogCampaign");
        Button& back = Path(dialog, "Container/Panel/BackCampaign").AddComponent<Button>();
        Button& play = Path(dialog, "Container/Panel/PlayCampaign").AddComponent<Button>();
        Path(dialog, "Container/Panel/Rating").AddComponent<Label>();
        GameObject& characters = Path(dialog, "Container/Panel/Characters");
        auto& ai = dialog.AddComponent<DialogCampaignAI>();
        for (int i = 11; i >= 0; --i) {
            std::string island = CharacterIslands()[static_cast<size_t>(i)];
            std::string prefix = (i + 1 < 10 ? "0" : "") + std::to_string(i + 1);
            GameObject& character = scene.Create(prefix + island, &characters);
            GameObject& button = Path(character, "Button");
            button.AddComponent<Button>().SetAction([&ai, &button] { ai.Select(&button); });
            for (const char* part : {"Button/Mastered", "Button/Notmastered", "Star1/On",
                                     "Star1/Off", "Star2/On", "Star2/Off", "Star3/On", "Star3/Off"})
                Path(character, part);
            Path(character, "Highlight").SetActive(false);  // the scene's characters start unmarked
            Path(character, "Container/CharacterAvatar").AddComponent<Sprite>().spriteName =
                "avatars/" + island;
            Path(character, "Container/CharacterName").AddComponent<Label>();
            character.AddComponent<CharacterAI>().OriginalProfileName = "Name" + island;
        }
        back.SetAction([&ai] { ai.Back(); });
        play.SetAction([&ai] { ai.Play(); });
        return ai;
    }

    // Wakes and starts the scene and wires the controller as its own start-up would.
    void StartScene() {
        engine.Start();
        game->Players = scene.Find("Players");
        game->CurrentPlayer = white;
        game->OtherPlayer = black;
        game->Me = white;
        game->Rules = rules;
        game->ResultsController = results;
        game->IslandsController = islands;
        game->Message = scene.FindObjectOfType<MessageAI>();
        game->DialogScore = scene.FindObjectOfType<DialogScoreAI>();
        game->DialogCampaign = scene.FindObjectOfType<DialogCampaignAI>();
        game->UIRoot = scene.FindObjectOfType<UIRootAI>();
        game->Mode = GameMode::SinglePlayer;
        game->CurrentRound = 1;
        rules->Computer = black;
    }

    // Returns the open count of a pause task (0 when it is not open).
    int Count(const std::string& task) const {
        auto it = game->Tasks.find(task);
        return it == game->Tasks.end() ? 0 : it->second;
    }

    // Runs the game for `seconds` more.
    void RunFor(double seconds) { engine.RunUntil(engine.Time() + seconds, 0.05); }

    ResultAI& Result(int n) { return *results->Result(n); }

    // Sets the holders of the three islands.
    void SetIslands(const std::vector<std::string>& holders) {
        for (size_t i = 0; i < holders.size() && i < islands->IslandsAI.size(); ++i)
            islands->IslandsAI[i]->State = holders[i];
    }
};

}  // namespace pelumo::test
