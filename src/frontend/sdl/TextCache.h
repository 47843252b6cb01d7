// Writes text with SDL2_ttf: fonts by size and weight, and white text textures kept for reuse so
// that a frame only tints them.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf names it so

namespace pelumo {

// A rendered piece of text in white, to be tinted when drawn.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    // Size in pixels.
    int width = 0, height = 0;
};

// Fonts and rendered text of the game.
class TextCache {
  public:
    // Uses the fonts in `regularPath` and `boldPath`; a font that cannot be opened is logged once
    // and its text is left out.
    TextCache(SDL_Renderer* renderer, std::string regularPath, std::string boldPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Returns the font at `pixels` size (with an outline of `outline` pixels), or none. Each
    // weight is one font set to the size asked for last, so the pointer serves until the next
    // call.
    TTF_Font* Font(int pixels, bool bold, int outline = 0);
    // Returns the size in pixels of `text` in that font (0 when there is no font).
    std::pair<int, int> Measure(const std::string& text, int pixels, bool bold);
    // Returns the white texture of `text`, made once and then kept; none for empty text or no font.
    const TextTexture* Get(const std::string& text, int pixels, bool bold, int outline = 0);
    // Returns a new white surface of `text` (the caller frees it), or none.
    SDL_Surface* RenderSurface(const std::string& text, int pixels, bool bold, int outline = 0);
    // Drops textures not used during the last `frames` frames once the cache has grown large.
    void EndFrame(uint64_t frame);
    // Returns how many textures were made since the start (to check the cache works).
    uint64_t TexturesMade() const { return made_; }
    // Returns the bytes of pixels that the kept textures hold.
    uint64_t TextureBytes() const { return textureBytes_; }

  private:
    // A cached text texture and the frame that used it last.
    struct Entry {
        TextTexture text;
        uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    std::string regularPath_, boldPath_;
    // One open font per weight (regular, bold): a font file is read and shaped once, however many
    // sizes the texts use.
    struct Face {
        TTF_Font* font = nullptr;
        int pixels = 0, outline = 0;
        bool tried = false;
    };
    Face faces_[2];
    std::unordered_map<std::string, Entry> textures_;
    bool started_ = false;
    uint64_t frame_ = 0;
    uint64_t made_ = 0;
    uint64_t textureBytes_ = 0;
};

}  // namespace pelumo
