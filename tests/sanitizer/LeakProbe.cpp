// A program that leaks one allocation of its own, to show that the leak checker's suppressions
// (.ci/lsan.supp) still report the game's own leaks: run under them, it must fail.
#include <cstdio>

namespace {
// Keeps the allocation from being optimised away until its last pointer is dropped.
int* volatile kept = nullptr;
}  // namespace

int main() {
    kept = new int[16]{1};
    std::printf("allocated %d\n", kept[0]);
    kept = nullptr;
    return 0;
}
