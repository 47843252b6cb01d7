// Looking for the content folder relative to the executable.
#include "frontend/sdl/ContentDir.h"

#include <SDL.h>

#include <filesystem>

#include "platform/Log.h"

namespace pelumo {

std::string FindContentDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    // SDL allocates this string, so it is copied into a path and released with SDL_free. Without
    // it the installed folder is skipped.
    if (char* base = SDL_GetBasePath()) {
        fs::path exe(base);
        SDL_free(base);
        fs::path installed = exe / ".." / PELUMO_INSTALL_DATADIR / "content";
        if (fs::exists(installed / "localization.csv", ec))
            return fs::weakly_canonical(installed, ec).string();
    }
    fs::path source(PELUMO_SOURCE_CONTENT_DIR);
    // The text table stands for the whole folder. The source path is returned even when it is
    // absent, after the warning.
    if (!fs::exists(source / "localization.csv", ec))
        Log::Warn("no content folder found (looked next to the game and in " + source.string() +
                  ")");
    return source.string();
}

}  // namespace pelumo
