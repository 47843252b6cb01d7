// Build-time tool: rasterises the game's SVG icon to a square PNG for the desktop's icon theme.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

// Checks the arguments, draws the SVG straight at the requested size so nothing is scaled
// afterwards, and saves it. The exit code is 2 for wrong usage and 1 when reading, drawing or
// writing fails.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s icon.svg icon.png size\n", argv[0]);
        return 2;
    }
    int size = std::atoi(argv[3]);
    // Text without a leading number becomes 0 in atoi and is refused here as well.
    if (size <= 0 || size > 4096) {
        std::fprintf(stderr, "%s: the size must be between 1 and 4096\n", argv[0]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", argv[0], argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!icon) {
        std::fprintf(stderr, "%s: cannot draw %s: %s\n", argv[0], argv[1], IMG_GetError());
        return 1;
    }
    int result = IMG_SavePNG(icon, argv[2]) == 0 ? 0 : 1;
    if (result != 0)
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], argv[2], IMG_GetError());
    SDL_FreeSurface(icon);
    return result;
}
