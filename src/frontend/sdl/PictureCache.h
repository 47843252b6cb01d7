// Turns picture names into textures: the SVG art rasterised at about the size it is drawn, in a
// few size steps, and the card faces composed once from the face, the island and its name.
// Pictures can be prepared ahead on worker threads; the frame that needs one takes it from there.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "frontend/sdl/PictureWorkers.h"
#include "platform/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace pelumo {

class TextCache;

// The game's pictures by name ("islands/PELU", "ui/panel", "cardface/PELU").
class PictureCache {
  public:
    // Reads art below `artDir`; card faces get their names written with `text`. Prepared
    // pictures are rasterised on `workers` threads (none: by the frame that takes them, or by
    // AdoptPrepared).
    PictureCache(SDL_Renderer* renderer, std::string artDir, TextCache& text, int workers = 0);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Returns the texture of `name` made for drawing with its longer side about `pixels` long,
    // or none when the picture is missing (logged once; the caller draws a plain box).
    SDL_Texture* Get(const std::string& name, float pixels);
    // Returns the texture of `name` rasterised at exactly `width` by `height` pixels, so that
    // drawing it copies pixels without scaling; none when the picture is missing.
    SDL_Texture* GetExact(const std::string& name, int width, int height);
    // Starts making the texture that Get(name, pixels) returns.
    void Prepare(const std::string& name, float pixels);
    // Starts making the texture that GetExact(name, width, height) returns.
    void PrepareExact(const std::string& name, int width, int height);
    // Turns prepared pictures into textures, in the order they were asked for, for about
    // `milliseconds` (at least one picture): those the workers have finished, or without workers
    // the next ones, made here.
    void AdoptPrepared(double milliseconds);
    // Returns how many prepared pictures are not textures yet.
    size_t Preparing() const { return pending_.size(); }
    // Returns whether the exact picture is made or on its way.
    bool HasExact(const std::string& name, int width, int height) const;
    // Lets go of the exact pictures not drawn during the last few seconds (a dialog closed long
    // ago): they are prepared again when their widgets show. Size steps stay: the table draws
    // them only when its cached picture changes.
    void EndFrame(uint64_t frame);
    // Returns the picture's own size in logical pixels, or 0 by 0 when it is missing.
    Vec2 NaturalSize(const std::string& name);
    // Returns whether the picture covers its whole box without a see-through pixel (false when
    // it is missing); found once per picture, from a small rasterisation.
    bool IsOpaque(const std::string& name);
    // Returns the longer side, in pixels, of the texture made for a wish of `pixels`.
    static int SizeStep(float pixels);
    // Returns how many picture textures were made since the start (to check the cache works).
    uint64_t Rasterised() const { return rasterised_; }
    // Returns the bytes of pixels that the kept textures hold.
    uint64_t TextureBytes() const { return textureBytes_; }

  private:
    // An SVG file read once; never moved once read, so workers may read it.
    struct Source {
        bool ok = false;
        std::string svg;
        float width = 0, height = 0;
    };
    // A texture of a picture: at a size step, or at an exact size (width << 16 | height).
    using Key = std::tuple<bool, std::string, int64_t>;
    // A texture made, the frame that last drew it and its bytes.
    struct Made {
        SDL_Texture* texture = nullptr;
        uint64_t lastUsed = 0;
        uint64_t bytes = 0;
    };
    // A picture on its way: the worker's job and what the frame adds to it (a card's name).
    struct Pending {
        std::shared_ptr<PictureWorkers::Job> job;
        bool cardFace = false;
    };

    // Returns the source of an art file, reading it on first use.
    const Source& Load(const std::string& name);
    // Returns how to make the surface of `key`, safe to run on a worker; none when the picture
    // is missing.
    PictureWorkers::Make Maker(const Key& key);
    // Returns the finished surface of `key`: taken from its job, or made now.
    SDL_Surface* MakeNow(const Key& key);
    // Writes the island's name on a card face made by a worker.
    void WriteCardName(SDL_Surface* face, const std::string& island);
    // Turns the surface of `key` into its texture (none stays none) and frees the surface.
    SDL_Texture* Store(const Key& key, SDL_Surface* surface);
    // Returns the texture of `key` made already (and marks it used), or whether there is none.
    bool Find(const Key& key, SDL_Texture*& texture);
    // Returns the texture of `key`, made now when needed.
    SDL_Texture* Texture(const Key& key);
    // Starts making `key` unless it is made or on its way.
    void PrepareKey(const Key& key);

    SDL_Renderer* renderer_;
    std::string artDir_;
    TextCache& text_;
    std::unordered_map<std::string, Source> sources_;
    std::map<Key, Made> textures_;
    // Whether each picture asked about is opaque.
    std::unordered_map<std::string, bool> opaque_;
    std::map<Key, Pending> pending_;
    std::deque<Key> pendingOrder_;
    uint64_t rasterised_ = 0;
    uint64_t textureBytes_ = 0;
    uint64_t frame_ = 0;
    // Last, so that it stops before what its jobs read goes.
    PictureWorkers workers_;
};

}  // namespace pelumo
