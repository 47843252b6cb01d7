// A settings file that stops taking what the game writes (a full disk): the player is told in
// the game, once, and plays on; what could not be stored is kept for the session.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SqliteSettings.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "ui/DialogTitleAI.h"

namespace pelumo {
namespace {

class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::path(::testing::TempDir()) /
                 ("pelumo-full-disk-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        game = std::make_unique<HeadlessGame>(5, (folder / "settings.db").string());
        std::string error;
        ASSERT_TRUE(game->Build(error)) << error;
        game->Start();
        banner = game->GetEngine().GetScene().Find("LabelMessage")->GetComponent<Label>();
        const std::string text = game->Game().Localize("StorageFull");
        firstLine = text.substr(0, text.find('|'));
    }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(folder);
    }
    SqliteSettings& Store() { return dynamic_cast<SqliteSettings&>(game->GetSettings()); }
    // Runs the game for a while; returns how often the banner began to say that nothing is
    // stored.
    int ToldFor(double seconds) {
        int told = 0;
        bool showing = false;
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            game->Step(1.0 / 30);
            const bool now = banner->text == firstLine;
            told += now && !showing;
            showing = now;
        }
        return told;
    }

    std::filesystem::path folder;
    std::unique_ptr<HeadlessGame> game;
    Label* banner = nullptr;
    std::string firstLine;
};

TEST_F(FullDisk, ThePlayerIsToldOnceAndTheMatchGoesOn) {
    // Every save is larger than the file now takes, as when the disk has no room left.
    Store().LimitValueSize(1000);
    game->Game().DialogTitle->Hide();
    game->Game().StartSinglePlayer();
    EXPECT_EQ(ToldFor(12), 1);
    EXPECT_TRUE(game->GetSettings().Has("AutoSave")) << "kept for the session";
    EXPECT_FALSE(SqliteSettings((folder / "settings.db").string()).Has("AutoSave"))
        << "not in the file";
    // The next saves fail as well, and say nothing more.
    game->Game().GameStateManager->AutoSave();
    EXPECT_EQ(ToldFor(8), 0);
    EXPECT_EQ(game->Game().CurrentPlayer, game->Game().Me) << "the match goes on";
    EXPECT_FALSE(game->Game().Paused);
}

}  // namespace
}  // namespace pelumo
