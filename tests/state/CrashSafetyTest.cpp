// The autosave survives the game being killed at any moment: the stored text is always a whole
// save that loads, the one before the kill or the one being written.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "board/BridgeAI.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/SqliteSettings.h"
#include "state/GameStateManagerAI.h"
#include "ui/DialogTitleAI.h"

namespace pelumo {
namespace {

// A match a moment after its start, on the given settings file; one bridge is switched between
// white and free before every save, so that two saves in a row differ.
struct SavingGame {
    explicit SavingGame(const std::string& settings) : game(5, settings) {
        std::string error;
        if (!game.Build(error))
            return;
        game.Start();
        if (game.Game().DialogTitle)
            game.Game().DialogTitle->Hide();
        game.Game().StartSinglePlayer();
        game.RunFor(10);
        bridge = game.GetEngine().GetScene().Find("PELUDUDA")->GetComponent<BridgeAI>();
    }
    // Writes the next autosave; returns its text.
    std::string SaveNext() {
        bridge->ShowStick(bridge->State == "white" ? "sleep" : "white", true);
        // The rules take the board as the table now shows it.
        game.Game().ReadStateFromTable();
        GameStateManagerAI& manager = *game.Game().GameStateManager;
        manager.CurrentSlot = "AutoSave";
        manager.Save();
        return manager.SaveGame;
    }
    HeadlessGame game;
    BridgeAI* bridge = nullptr;
};

// Makes a folder of its own for the test: in memory when the system has a memory folder that this
// test may write in, else in the test's temporary folder.
std::string MakeScratchFolder(const std::string& name) {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK | X_OK) == 0) {
        std::string folder = "/dev/shm/" + name;
        std::filesystem::create_directories(folder, error);
        if (!error && access(folder.c_str(), W_OK | X_OK) == 0)
            return folder;
    }
    std::string folder = ::testing::TempDir() + name;
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(CrashSafety, KillingTheGameDuringAutosavesLeavesAWholeSaveThatLoads) {
    // A kill tests how a write is left, not the disk: a folder in memory keeps the test quick.
    const std::string folder = MakeScratchFolder("pelumo-kill-" + std::to_string(getpid()));
    const std::string settings = folder + "/settings.db";
    // The two texts the game writes in turn, made the same way in this process.
    std::string texts[2];
    {
        SavingGame model(folder + "/model.db");
        ASSERT_NE(model.bridge, nullptr);
        texts[0] = model.SaveNext();
        texts[1] = model.SaveNext();
        ASSERT_NE(texts[0], texts[1]);
    }
    Random random(17);
    int killedWhileSaving = 0;
    for (int trial = 0; trial < 200; ++trial) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The game: saves for ever, saying so once the first save is written.
            close(ready[0]);
            SavingGame saving(settings);
            saving.SaveNext();
            char one = 1;
            if (write(ready[1], &one, 1) != 1)
                _exit(3);
            for (;;)
                saving.SaveNext();
        }
        close(ready[1]);
        char one = 0;
        ASSERT_EQ(read(ready[0], &one, 1), 1) << "the game did not start saving";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 4000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        killedWhileSaving += WIFSIGNALED(status);

        std::string stored;
        {
            SqliteSettings after(settings);
            ASSERT_TRUE(after.Has("AutoSave")) << "trial " << trial;
            stored = after.GetString("AutoSave");
        }
        ASSERT_TRUE(stored == texts[0] || stored == texts[1]) << "trial " << trial;
        HeadlessGame fresh(1);
        std::string error;
        ASSERT_TRUE(fresh.Build(error)) << error;
        fresh.Start();
        fresh.Game().GameStateManager->IssueSlot = stored;
        ASSERT_TRUE(fresh.Game().GameStateManager->Load()) << "trial " << trial;
    }
    EXPECT_EQ(killedWhileSaving, 200);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace pelumo
