// Pictures rasterised ahead on worker threads: each job is made once, by a worker or by the frame
// that takes it, jobs left at the end are dropped, and the cache turns prepared pictures into the
// same textures it would have made on the spot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "SdlTestTable.h"
#include "frontend/sdl/PictureWorkers.h"

namespace pelumo {
namespace {

// Makes a blank 8 by 8 surface with four bytes a pixel. Whoever ends up with it must free it.
SDL_Surface* SmallSurface() {
    return SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
}

// With 0 threads the taker has to make every picture itself; with 1 or 3 the workers race it for
// the same jobs.
TEST(PictureWorkersTest, EveryJobIsMadeOnceByAWorkerOrByTheTaker) {
    for (int threads : {0, 1, 3}) {
        PictureWorkers workers(threads);
        constexpr int kJobs = 40;
        // Atomics can't be copied or moved, so the vector gets its full size here and never grows.
        // The jobs hold a reference to it.
        std::vector<std::atomic<int>> made(kJobs);
        std::vector<std::shared_ptr<PictureWorkers::Job>> jobs;
        for (int i = 0; i < kJobs; ++i) {
            jobs.push_back(workers.Add([&made, i] {
                ++made[static_cast<size_t>(i)];
                return SmallSurface();
            }));
        }
        // Taken from the back, so the taker meets queued, running and finished jobs.
        for (int i = kJobs - 1; i >= 0; --i) {
            // Take hands the surface over, so it is freed here. The second Take must then give
            // null, or the same surface could be freed twice.
            SDL_Surface* surface = workers.Take(*jobs[static_cast<size_t>(i)]);
            ASSERT_NE(surface, nullptr) << threads << " threads, job " << i;
            SDL_FreeSurface(surface);
            EXPECT_EQ(workers.Take(*jobs[static_cast<size_t>(i)]), nullptr) << "taken once";
        }
        // A count of 0 would mean a job was never run, and 2 that a worker and the taker both ran
        // it.
        for (int i = 0; i < kJobs; ++i)
            EXPECT_EQ(made[static_cast<size_t>(i)], 1) << threads << " threads, job " << i;
    }
}

TEST(PictureWorkersTest, WithoutWorkersNothingIsMadeUntilTaken) {
    PictureWorkers workers(0);
    // A default id matches no running thread, so the comparison below holds only if the job ran on
    // this thread.
    std::thread::id maker;
    auto job = workers.Add([&maker] {
        maker = std::this_thread::get_id();
        return SmallSurface();
    });
    EXPECT_FALSE(workers.Done(*job));
    SDL_Surface* surface = workers.Take(*job);
    EXPECT_NE(surface, nullptr);
    EXPECT_EQ(maker, std::this_thread::get_id());
    SDL_FreeSurface(surface);
}

TEST(PictureWorkersTest, TheThreadsPauseWhileFinishedPicturesWaitToBeTaken) {
    std::atomic<int> made{0};
    PictureWorkers workers(2, 1);  // room for no finished picture at all
    std::vector<std::shared_ptr<PictureWorkers::Job>> jobs;
    for (int i = 0; i < 10; ++i) {
        jobs.push_back(workers.Add([&made] {
            ++made;
            return SmallSurface();
        }));
    }
    // Waits until the count stays the same over a 20 ms sleep. Starting at -1 forces at least one
    // round: with made at 2, seen goes from -1 to 2, sleeps, matches and returns 2.
    auto settled = [&made] {
        int seen = -1;
        while (seen != made) {
            seen = made;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return seen;
    };
    // Only an upper bound is checked, since one thread may already find the other's picture
    // waiting and make none.
    EXPECT_LE(settled(), 2) << "one picture each, then they wait";
    for (auto& job : jobs)
        SDL_FreeSurface(workers.Take(*job));
    EXPECT_EQ(made, 10) << "taking them makes room, and the taker makes what is left";
}

TEST(PictureWorkersTest, JobsLeftAtTheEndAreDroppedAndTheirSurfacesFreed) {
    std::atomic<int> made{0};
    std::vector<std::shared_ptr<PictureWorkers::Job>> jobs;
    {
        // The inner scope destroys the workers before the count is read, while made and the job
        // handles live on outside it.
        PictureWorkers workers(2);
        for (int i = 0; i < 30; ++i) {
            jobs.push_back(workers.Add([&made] {
                // The sleep keeps the queue from running dry: 30 jobs on two threads need at least
                // 15 ms, far longer than adding them takes.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                ++made;
                return SmallSurface();
            }));
        }
    }
    EXPECT_LT(made, 30) << "the queue is dropped, not worked through";
    jobs.clear();  // the finished ones free their surfaces (the leak checker watches)
}

TEST(PictureWorkersTest, PreparedPicturesBecomeTheTexturesTheCacheWouldMake) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    TextCache texts(t.window->Renderer(), RendererPaths{}.regularFont, RendererPaths{}.boldFont);
    PictureCache pictures(t.window->Renderer(), std::string(PELUMO_SOURCE_CONTENT_DIR) + "/art",
                          texts, 3);
    pictures.Prepare("islands/PELU", 100);
    pictures.Prepare("cardface/KIMO", 120);
    pictures.PrepareExact("ui/panel", 300, 200);
    pictures.Prepare("no/such/picture", 50);
    EXPECT_EQ(pictures.Preparing(), 3u) << "a missing picture is not prepared";
    // The rounds are bounded, so a picture that never arrives fails the assertion below instead of
    // hanging the test.
    for (int i = 0; i < 1000 && pictures.Preparing() > 0; ++i) {
        pictures.AdoptPrepared(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(pictures.Preparing(), 0u);
    EXPECT_EQ(pictures.Rasterised(), 3u);
    EXPECT_NE(pictures.Get("islands/PELU", 100), nullptr);
    EXPECT_NE(pictures.Get("cardface/KIMO", 120), nullptr);
    // Both start at 0 because a failed query leaves them untouched, and the size checks then fail.
    int w = 0, h = 0;
    SDL_QueryTexture(pictures.GetExact("ui/panel", 300, 200), nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 200);
    EXPECT_EQ(pictures.Get("no/such/picture", 50), nullptr);
    EXPECT_EQ(pictures.Rasterised(), 3u) << "nothing made twice";
}

}  // namespace
}  // namespace pelumo
