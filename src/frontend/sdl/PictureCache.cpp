// SVG art rasterised per name and size step; card faces composed from three parts; pictures
// prepared on the workers taken in by the frames.
#include "frontend/sdl/PictureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "frontend/sdl/TextCache.h"
#include "platform/Log.h"

namespace pelumo {

namespace {

// Makes SDL textures from SVG art and keeps them by name and size for reuse. Get and GetExact
// build a key and go through Texture, which returns a kept texture or has MakeNow produce a
// surface and Store upload it. Prepare and PrepareExact queue the same work as jobs, which
// AdoptPrepared or a later Get collects. Jobs work on surfaces and loaded SVG text; the textures,
// the fonts and the maps are used outside them. EndFrame supplies the frame number by which exact
// sizes are aged and dropped.
constexpr const char* kCardFacePrefix = "cardface/";
// The card face's own size and where its parts go on it.
constexpr float kFaceWidth = 200, kFaceHeight = 280;
constexpr SDL_FRect kIslandWindow{20, 20, 160, 160};
constexpr SDL_FRect kNameBand{0, 200, 200, 50};

// Reads a number attribute of the <svg> element ("width", "height"); 0 when absent.
float SvgAttribute(const std::string& svg, const std::string& attribute) {
    size_t start = svg.find("<svg");
    size_t end = svg.find('>', start);
    if (start == std::string::npos || end == std::string::npos)
        return 0;
    std::string element = svg.substr(start, end - start);
    // The search stays inside the opening tag so that a child's size is not taken, and the leading
    // space keeps "stroke-width" from matching "width".
    size_t at = element.find(" " + attribute + "=\"");
    if (at == std::string::npos)
        return 0;
    // The 3 covers the space, the equals sign and the quote. strtof stops at the first character
    // that is not part of a number, so "200px" gives 200.
    return std::strtof(element.c_str() + at + attribute.size() + 3, nullptr);
}

// Reads the width and height of the viewBox attribute; 0 by 0 when absent.
std::pair<float, float> SvgViewBox(const std::string& svg) {
    size_t at = svg.find("viewBox=\"");
    if (at == std::string::npos)
        return {0, 0};
    // The 9 skips the attribute name, equals sign and quote: "0 0 200 280" yields 200 by 280. If
    // the read fails early, w and h stay 0 and Load treats the picture as having no size.
    std::istringstream in(svg.substr(at + 9, 80));
    float x = 0, y = 0, w = 0, h = 0;
    in >> x >> y >> w >> h;
    return {w, h};
}

SDL_Surface* NewRgbaSurface(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (s)
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    return s;
}

// Blits `part` into `target` fitted inside `box` (keeping its shape) and centred there.
void BlitFitted(SDL_Surface* part, SDL_Surface* target, const SDL_Rect& box) {
    if (!part || part->w <= 0 || part->h <= 0)
        return;
    // The tighter side decides the scale: a 300 by 100 part in a 150 by 100 box gets k = 0.5,
    // becomes 150 by 50 and sits 25 pixels below the top of the box.
    float k = std::min(static_cast<float>(box.w) / static_cast<float>(part->w),
                       static_cast<float>(box.h) / static_cast<float>(part->h));
    int w = static_cast<int>(std::lround(static_cast<float>(part->w) * k));
    int h = static_cast<int>(std::lround(static_cast<float>(part->h) * k));
    SDL_Rect to{box.x + (box.w - w) / 2, box.y + (box.h - h) / 2, w, h};
    SDL_SetSurfaceBlendMode(part, SDL_BLENDMODE_BLEND);
    if (w == part->w && h == part->h)
        SDL_BlitSurface(part, nullptr, target, &to);
    else
        SDL_BlitScaled(part, nullptr, target, &to);
}

// Position and size are rounded separately. On a face 183 by 256 the island window of 20, 20, 160,
// 160 becomes 18, 18, 146, 146.
SDL_Rect Scaled(const SDL_FRect& r, float kx, float ky) {
    return {static_cast<int>(std::lround(r.x * kx)), static_cast<int>(std::lround(r.y * ky)),
            static_cast<int>(std::lround(r.w * kx)), static_cast<int>(std::lround(r.h * ky))};
}

// Rasterises `svg` at about `width` by `height` (its shape kept); none when it cannot. Safe on
// any thread: the reader keeps no state between calls.
SDL_Surface* RasteriseSvg(const std::string& svg, int width, int height) {
    // The stream reads the string's own memory without copying it, so `svg` must stay unchanged
    // until the call returns.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    if (rw)
        SDL_RWclose(rw);
    return surface;
}

// Rasterises `svg` at exactly `width` by `height`: a stretched widget gets it scaled once here.
SDL_Surface* RasteriseExact(const std::string& svg, int width, int height) {
    SDL_Surface* fitted = RasteriseSvg(svg, width, height);
    if (!fitted || (fitted->w == width && fitted->h == height))
        return fitted;
    SDL_Surface* exact = NewRgbaSurface(width, height);
    if (exact) {
        // Without blending, the scaled pixels replace the target's, alpha included. Blending onto
        // the clear surface would darken the colour of half-transparent edges.
        SDL_SetSurfaceBlendMode(fitted, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(fitted, nullptr, exact, nullptr);
    }
    SDL_FreeSurface(fitted);
    return exact;
}

// Composes a card face `height` pixels high from the face art and the island's picture (the
// island's name is written later, by the thread that owns the fonts).
SDL_Surface* FaceWithIsland(const std::string* card, const std::string* island, int height) {
    // The height is given and the width follows from the 200 by 280 shape: 256 high gives 182.86,
    // rounded to 183.
    int width =
        static_cast<int>(std::lround(static_cast<float>(height) * kFaceWidth / kFaceHeight));
    SDL_Surface* face = NewRgbaSurface(width, height);
    if (!face)
        return nullptr;
    float kx = static_cast<float>(width) / kFaceWidth,
          ky = static_cast<float>(height) / kFaceHeight;
    // A face without its card art gets a plain opaque ground, so the island and the name still
    // have something to sit on. A missing island just leaves its window as the card shows it.
    if (SDL_Surface* part = card ? RasteriseSvg(*card, width, height) : nullptr) {
        BlitFitted(part, face, {0, 0, width, height});
        SDL_FreeSurface(part);
    } else {
        SDL_FillRect(face, nullptr, SDL_MapRGBA(face->format, 246, 236, 214, 255));
    }
    SDL_Rect window = Scaled(kIslandWindow, kx, ky);
    if (SDL_Surface* part = island ? RasteriseSvg(*island, window.w, window.h) : nullptr) {
        BlitFitted(part, face, window);
        SDL_FreeSurface(part);
    }
    return face;
}

bool IsCardFace(const std::string& name) {
    return name.rfind(kCardFacePrefix, 0) == 0;
}

// Returns whether every pixel of a 32-bit surface is opaque; stops at the first that is not.
bool AllOpaque(const SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4)
        return false;
    const Uint32 mask = surface->format->Amask;
    // A format without alpha bits cannot hold a see-through pixel.
    if (mask == 0)
        return true;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch in bytes, since a row may be longer than its pixels.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & mask) != mask)
                return false;
        }
    }
    return true;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artDir, TextCache& text, int workers)
    : renderer_(renderer), artDir_(std::move(artDir)), text_(text), workers_(workers) {}

// Must run while the renderer still exists, because destroying an SDL renderer also frees its
// textures.
PictureCache::~PictureCache() {
    for (auto& [key, made] : textures_) {
        if (made.texture)
            SDL_DestroyTexture(made.texture);
    }
}

SDL_Texture* PictureCache::Get(const std::string& name, float pixels) {
    return Texture({false, name, SizeStep(pixels)});
}

SDL_Texture* PictureCache::GetExact(const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || IsCardFace(name))
        return Get(name, static_cast<float>(std::max(width, height)));
    // Width and height share one number: 300 by 200 is 300 * 65536 + 200 = 19661000. The limit of
    // 4096 above keeps the height inside the low 16 bits, and Maker splits the number again.
    return Texture({true, name, (static_cast<int64_t>(width) << 16) | height});
}

void PictureCache::Prepare(const std::string& name, float pixels) {
    PrepareKey({false, name, SizeStep(pixels)});
}

void PictureCache::PrepareExact(const std::string& name, int width, int height) {
    // This test must match the one in GetExact. Otherwise the prepared key differs from the one
    // asked for, and the picture is made twice.
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || IsCardFace(name))
        Prepare(name, static_cast<float>(std::max(width, height)));
    else
        PrepareKey({true, name, (static_cast<int64_t>(width) << 16) | height});
}

void PictureCache::PrepareKey(const Key& key) {
    if (textures_.count(key) || pending_.count(key))
        return;
    PictureWorkers::Make make = Maker(key);
    if (!make) {
        // An empty entry marks the picture as missing, so later requests find it in the map and
        // queue nothing.
        textures_[key] = {};
        return;
    }
    pending_[key] = {workers_.Add(std::move(make)), IsCardFace(std::get<1>(key))};
    pendingOrder_.push_back(key);
}

void PictureCache::AdoptPrepared(double milliseconds) {
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    bool any = false;
    for (auto it = pendingOrder_.begin(); it != pendingOrder_.end();) {
        auto pending = pending_.find(*it);
        if (pending == pending_.end()) {
            it = pendingOrder_.erase(it);  // a frame took it already
            continue;
        }
        // The time is checked only after one picture was adopted, so even a budget of 0 makes
        // progress whenever a picture is ready. Keys not reached stay in the list for the next
        // call.
        if (any && static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs >= milliseconds)
            return;
        // An unfinished job is passed over rather than waited for, so finished ones behind it can
        // still be adopted.
        if (workers_.Threads() > 0 && !workers_.Done(*pending->second.job)) {
            ++it;
            continue;
        }
        // Texture removes the key from pending_, which makes the `pending` iterator invalid from
        // here on.
        Texture(*it);
        any = true;
        it = pendingOrder_.erase(it);
    }
}

// True with a null texture means the picture was tried and could not be made, which is different
// from not having been tried.
bool PictureCache::Find(const Key& key, SDL_Texture*& texture) {
    auto it = textures_.find(key);
    if (it == textures_.end())
        return false;
    it->second.lastUsed = frame_;
    texture = it->second.texture;
    return true;
}

// Sizes and card faces that GetExact hands over to the size steps give false here. A picture
// already found missing counts as made.
bool PictureCache::HasExact(const std::string& name, int width, int height) const {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || IsCardFace(name))
        return false;
    Key key{true, name, (static_cast<int64_t>(width) << 16) | height};
    return textures_.count(key) || pending_.count(key);
}

void PictureCache::EndFrame(uint64_t frame) {
    // Looked at twice a second; a picture gone for three seconds is let go.
    constexpr uint64_t kCheckEvery = 30, kUnusedFrames = 180;
    frame_ = frame;
    if (frame % kCheckEvery != 0)
        return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        const bool exact = std::get<0>(it->first);
        // Checks fall on multiples of 30: an exact picture last used in frame 100 survives frame
        // 270 (170 frames) and goes at frame 300 (200 frames).
        if (!exact || frame_ - it->second.lastUsed <= kUnusedFrames) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            SDL_DestroyTexture(it->second.texture);
            textureBytes_ -= it->second.bytes;
        }
        it = textures_.erase(it);
    }
}

SDL_Texture* PictureCache::Texture(const Key& key) {
    SDL_Texture* texture = nullptr;
    if (Find(key, texture))
        return texture;
    return Store(key, MakeNow(key));
}

PictureWorkers::Make PictureCache::Maker(const Key& key) {
    const auto& [exact, name, size] = key;
    if (IsCardFace(name)) {
        // The job keeps pointers into sources_. They stay valid because an unordered_map does not
        // move its elements when it grows, and entries are never erased. All loading happens here,
        // before the job runs, so jobs never touch the map.
        const Source& card = Load("cards/face");
        const Source& island = Load("islands/" + name.substr(9));
        const std::string* cardSvg = card.ok ? &card.svg : nullptr;
        const std::string* islandSvg = island.ok ? &island.svg : nullptr;
        const int height = static_cast<int>(size);
        return [cardSvg, islandSvg, height] { return FaceWithIsland(cardSvg, islandSvg, height); };
    }
    const Source& source = Load(name);
    if (!source.ok)
        return {};
    const std::string* svg = &source.svg;
    if (exact) {
        const int width = static_cast<int>(size >> 16), height = static_cast<int>(size & 0xffff);
        return [svg, width, height] { return RasteriseExact(*svg, width, height); };
    }
    // The longer side gets the step's size: 300 by 150 at step 128 becomes 128 by 64. The minimum
    // of 1 keeps a very thin picture from rounding to nothing.
    float k = static_cast<float>(size) / std::max(source.width, source.height);
    int w = std::max(1, static_cast<int>(std::lround(source.width * k)));
    int h = std::max(1, static_cast<int>(std::lround(source.height * k)));
    // The name is copied because the key may be gone by the time the job runs.
    return [svg, w, h, name = name] {
        SDL_Surface* surface = RasteriseSvg(*svg, w, h);
        if (!surface)
            Log::Warn("picture " + name + " cannot be drawn: " + IMG_GetError());
        return surface;
    };
}

SDL_Surface* PictureCache::MakeNow(const Key& key) {
    SDL_Surface* surface = nullptr;
    if (auto it = pending_.find(key); it != pending_.end()) {
        // This may block while a worker is still making the surface; a job still queued is made
        // here instead.
        surface = workers_.Take(*it->second.job);
        pending_.erase(it);
    } else if (PictureWorkers::Make make = Maker(key)) {
        surface = make();
    }
    // The name is added after the job, on the calling thread, because TextCache is not used by the
    // workers.
    if (surface && IsCardFace(std::get<1>(key)))
        WriteCardName(surface, std::get<1>(key).substr(9));
    return surface;
}

void PictureCache::WriteCardName(SDL_Surface* face, const std::string& island) {
    float kx = static_cast<float>(face->w) / kFaceWidth,
          ky = static_cast<float>(face->h) / kFaceHeight;
    SDL_Rect band = Scaled(kNameBand, kx, ky);
    // On a face 256 high the band is 46 high, which gives letters of 33.
    int letters = std::max(6, static_cast<int>(static_cast<float>(band.h) * 0.72f));
    if (SDL_Surface* name = text_.RenderSurface(island, letters, true)) {
        // The writer gives white letters; the name is printed in the card's dark ink.
        SDL_SetSurfaceColorMod(name, 58, 40, 24);
        // A twentieth of the band stays free on each side, and a long name is shrunk to fit the
        // rest.
        BlitFitted(name, face, {band.x + band.w / 20, band.y, band.w - band.w / 10, band.h});
        SDL_FreeSurface(name);
    }
}

// Takes ownership of the surface. Texture calls this only after Find failed, so no kept texture is
// overwritten and leaked.
SDL_Texture* PictureCache::Store(const Key& key, SDL_Surface* surface) {
    Made made;
    made.lastUsed = frame_;
    if (surface) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (made.texture) {
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            made.bytes = static_cast<uint64_t>(surface->w) * static_cast<uint64_t>(surface->h) * 4;
            textureBytes_ += made.bytes;
        }
        SDL_FreeSurface(surface);
        ++rasterised_;
    }
    // A failed picture is stored too, with a null texture, so it is not tried again on each
    // request.
    textures_[key] = made;
    return made.texture;
}

// Picks the first step that is large enough: 100 gives 128. Anything above 2048 gives 2048, and
// zero or less gives 16.
int PictureCache::SizeStep(float pixels) {
    static constexpr std::array<int, 14> kSteps{16,  32,  48,  64,  96,   128,  192,
                                                256, 384, 512, 768, 1024, 1536, 2048};
    for (int step : kSteps) {
        if (pixels <= static_cast<float>(step))
            return step;
    }
    return kSteps.back();
}

const PictureCache::Source& PictureCache::Load(const std::string& name) {
    if (auto it = sources_.find(name); it != sources_.end())
        return it->second;
    Source source;
    std::string path = artDir_ + "/" + name + ".svg";
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::ostringstream text;
        text << in.rdbuf();
        source.svg = text.str();
        source.width = SvgAttribute(source.svg, "width");
        source.height = SvgAttribute(source.svg, "height");
        // The viewBox is the fallback when either attribute is absent or not positive.
        if (source.width <= 0 || source.height <= 0)
            std::tie(source.width, source.height) = SvgViewBox(source.svg);
        source.ok = source.width > 0 && source.height > 0;
        if (!source.ok)
            Log::Warn("picture " + path + " has no size; it is drawn as a plain box");
    } else {
        Log::Warn("picture " + path + " cannot be read; it is drawn as a plain box");
    }
    // Failures are stored as well, with ok false, so a file is read and warned about once.
    return sources_[name] = std::move(source);
}

bool PictureCache::IsOpaque(const std::string& name) {
    if (auto it = opaque_.find(name); it != opaque_.end())
        return it->second;
    // Small enough to be quick, large enough that a see-through edge or corner shows.
    constexpr int kCheckedSide = 64;
    bool opaque = false;
    // A card face has a see-through border.
    if (const Source* source = IsCardFace(name) ? nullptr : &Load(name); source && source->ok) {
        // The shape is kept, so a picture that is not square gives a smaller surface rather than
        // clear margins that would count as see-through.
        if (SDL_Surface* surface = RasteriseSvg(source->svg, kCheckedSide, kCheckedSide)) {
            opaque = AllOpaque(surface);
            SDL_FreeSurface(surface);
        }
    }
    return opaque_[name] = opaque;
}

Vec2 PictureCache::NaturalSize(const std::string& name) {
    if (IsCardFace(name))
        return {kFaceWidth, kFaceHeight};
    const Source& source = Load(name);
    return source.ok ? Vec2{source.width, source.height} : Vec2{0, 0};
}

}  // namespace pelumo
