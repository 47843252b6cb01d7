// The program's memory as the system counts it, for the statistics printed on exit.
#pragma once

#include <string>

namespace pelumo {

// The resident memory now and at its highest, and the heap, in megabytes (10^6 bytes).
struct MemoryFigures {
    // Whether the system told us (only Linux does).
    bool known = false;
    double resident = 0, peak = 0;
    // The resident memory that is the program's own (heap, stacks, the renderer's buffers), and
    // the pages of files it has mapped (the code of its libraries), which it shares.
    double anonymous = 0, files = 0;
    // What the heap hands out, and what it holds from the system.
    double heapInUse = 0, heapHeld = 0;
};

// Reads the figures of this process.
MemoryFigures ReadMemoryFigures();

// Gives the heap's free pages back to the system (of every thread's heap), where the C library
// allows it.
void GiveBackFreeMemory();

// Returns "resident 98.3 MB (peak 120.1 MB; 60.2 MB own, 38.1 MB of files), heap 20.0 MB in use
// of 22.4 MB held".
std::string Describe(const MemoryFigures& figures);

}  // namespace pelumo
