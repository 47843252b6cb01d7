/* Render an SVG to a PNG with the same reader the game uses.
   usage: preview in.svg out.png width height */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    if (argc < 5) {
        fprintf(stderr, "usage: %s in.svg out.png width height\n", argv[0]);
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) {
        fprintf(stderr, "open %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, atoi(argv[3]), atoi(argv[4]));
    SDL_RWclose(rw);
    if (!s) {
        fprintf(stderr, "load %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    if (IMG_SavePNG(s, argv[2]) != 0) {
        fprintf(stderr, "save %s: %s\n", argv[2], IMG_GetError());
        SDL_FreeSurface(s);
        return 1;
    }
    SDL_FreeSurface(s);
    return 0;
}
