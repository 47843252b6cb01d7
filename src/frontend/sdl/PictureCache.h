// Turns picture names into textures: the SVG art rasterised at about the size it is drawn, in a
// few size steps, and the card faces composed once from the face, the island and its name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pelumo {

class TextCache;

// The game's pictures by name ("islands/PELU", "ui/panel", "cardface/PELU").
class PictureCache {
  public:
    // Reads art below `artDir`; card faces get their names written with `text`.
    PictureCache(SDL_Renderer* renderer, std::string artDir, TextCache& text);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Returns the texture of `name` made for drawing with its longer side about `pixels` long,
    // or none when the picture is missing (logged once; the caller draws a plain box).
    SDL_Texture* Get(const std::string& name, float pixels);
    // Returns the texture of `name` rasterised at exactly `width` by `height` pixels, so that
    // drawing it copies pixels without scaling; none when the picture is missing.
    SDL_Texture* GetExact(const std::string& name, int width, int height);
    // Returns the picture's own size in logical pixels, or 0 by 0 when it is missing.
    Vec2 NaturalSize(const std::string& name);
    // Returns the longer side, in pixels, of the texture made for a wish of `pixels`.
    static int SizeStep(float pixels);
    // Returns how many textures were rasterised since the start (to check the cache works).
    uint64_t Rasterised() const { return rasterised_; }
    // Returns the bytes of pixels that the textures made so far hold.
    uint64_t TextureBytes() const { return textureBytes_; }

  private:
    // An SVG file read once.
    struct Source {
        bool ok = false;
        std::string svg;
        float width = 0, height = 0;
    };

    // Returns the source of an art file, reading it on first use.
    const Source& Load(const std::string& name);
    // Rasterises a source into a new surface of about `width` by `height`, or none.
    SDL_Surface* Rasterise(const Source& source, int width, int height);
    // Composes the face of the card of `island` with a height of `height` pixels.
    SDL_Surface* ComposeCardFace(const std::string& island, int height);

    SDL_Renderer* renderer_;
    std::string artDir_;
    TextCache& text_;
    std::unordered_map<std::string, Source> sources_;
    std::map<std::pair<std::string, int>, SDL_Texture*> textures_;
    std::map<std::pair<std::string, int64_t>, SDL_Texture*> exact_;
    uint64_t rasterised_ = 0;
    uint64_t textureBytes_ = 0;
};

}  // namespace pelumo
