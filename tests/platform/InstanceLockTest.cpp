// The lock that keeps a second copy of the game off the same settings: taken by the first copy,
// refused to the next while the first lives, free again once it ends, even by a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/InstanceLock.h"

namespace pelumo {
namespace fs = std::filesystem;
namespace {

// Each test gets a folder of its own under the temporary directory, named from the process id and
// the test's name, and cleared before and after so that leftovers cannot hold a lock. Locks are
// then taken on paths in it, first within one process and then by a forked child, and asked
// whether they hold and who else does. Nothing here makes the folders, so the lock itself has to
// cope with a path that does not exist yet.
class InstanceLockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = (fs::temp_directory_path() /
                  ("pelumo_lock_" + std::to_string(getpid()) + "_" + info->name()))
                     .string();
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
};

TEST_F(InstanceLockTest, TheSecondCopyFindsTheFirstAndItsProcess) {
    auto first = std::make_unique<InstanceLock>(folder + "/data");
    ASSERT_TRUE(first->Held());
    EXPECT_FALSE(first->HeldElsewhere());

    InstanceLock second(folder + "/data");
    EXPECT_FALSE(second.Held());
    EXPECT_TRUE(second.HeldElsewhere());
    EXPECT_EQ(second.Holder(), static_cast<long>(getpid()));

    // Destroying the holder frees the lock; the refused second copy is still alive here and must
    // not stand in the way.
    first.reset();
    InstanceLock third(folder + "/data");
    EXPECT_TRUE(third.Held());
}

TEST_F(InstanceLockTest, CopiesWithTheirOwnFoldersNeverMeet) {
    InstanceLock one(folder + "/one");
    InstanceLock two(folder + "/two");
    EXPECT_TRUE(one.Held());
    EXPECT_TRUE(two.Held());
}

TEST_F(InstanceLockTest, ACopyThatCrashedLeavesTheLockFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        InstanceLock lock(folder);
        char held = lock.Held() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1)
            _exit(2);
        pause();
        _exit(0);
    }
    char held = 0;
    // The read blocks until the child has tried the lock, so the parent cannot take it first.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    {
        InstanceLock whileItRuns(folder);
        EXPECT_TRUE(whileItRuns.HeldElsewhere());
        EXPECT_EQ(whileItRuns.Holder(), static_cast<long>(child));
    }
    kill(child, SIGKILL);
    // kill only sends the signal; waiting makes sure the child is gone before the lock is tried
    // again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    InstanceLock afterTheCrash(folder);
    EXPECT_TRUE(afterTheCrash.Held());
}

}  // namespace
}  // namespace pelumo
