// Resident memory from /proc/self/status, the heap from the C library.
#include "frontend/sdl/ProcessMemory.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelumo {

namespace {

// Reads a "Name:   123 kB" line of the status file, in megabytes; -1 when absent.
double StatusMegabytes(const std::string& status, const std::string& name) {
    // The newline before the name and the colon after it make the search match a whole field name
    // at the start of a line, so the text must itself begin with a newline for its first line to
    // be found.
    size_t at = status.find("\n" + name + ":");
    if (at == std::string::npos)
        return -1;
    // Skipping the name's length plus two passes the newline and the colon; reading the number
    // then skips the padding before it.
    std::istringstream in(status.substr(at + name.size() + 2, 40));
    double kilobytes = -1;
    in >> kilobytes;
    // The file counts in units of 1024 bytes and the figures in 10^6 bytes: 100000 kB gives 102.4.
    return kilobytes < 0 ? -1 : kilobytes * 1024.0 / 1e6;
}

}  // namespace

MemoryFigures ReadMemoryFigures() {
    MemoryFigures figures;
    std::ifstream in("/proc/self/status");
    if (in) {
        std::ostringstream text;
        text << "\n" << in.rdbuf();
        figures.resident = StatusMegabytes(text.str(), "VmRSS");
        figures.peak = StatusMegabytes(text.str(), "VmHWM");
        figures.anonymous = StatusMegabytes(text.str(), "RssAnon");
        figures.files = StatusMegabytes(text.str(), "RssFile");
        // Only these two decide whether the figures are known; the own and file shares may still
        // be -1 beside them.
        figures.known = figures.resident >= 0 && figures.peak >= 0;
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || __GLIBC_MINOR__ >= 33)
    struct mallinfo2 heap = mallinfo2();
    // Blocks the C library maps one by one lie outside its arenas, so their bytes are added to
    // both the used and the held figure.
    figures.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
    figures.heapHeld = static_cast<double>(heap.arena + heap.hblkhd) / 1e6;
#endif
    return figures;
}

std::string Describe(const MemoryFigures& figures) {
    if (!figures.known)
        return "resident memory unknown on this system";
    char line[200];
    std::snprintf(line, sizeof line,
                  "resident %.1f MB (peak %.1f MB; %.1f MB own, %.1f MB of files), heap %.1f MB in "
                  "use of %.1f MB held",
                  figures.resident, figures.peak, figures.anonymous, figures.files,
                  figures.heapInUse, figures.heapHeld);
    return line;
}

void GiveBackFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace pelumo
