// SVG art rasterised per name and size step; card faces composed from three parts.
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
    size_t at = element.find(" " + attribute + "=\"");
    if (at == std::string::npos)
        return 0;
    return std::strtof(element.c_str() + at + attribute.size() + 3, nullptr);
}

// Reads the width and height of the viewBox attribute; 0 by 0 when absent.
std::pair<float, float> SvgViewBox(const std::string& svg) {
    size_t at = svg.find("viewBox=\"");
    if (at == std::string::npos)
        return {0, 0};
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

SDL_Rect Scaled(const SDL_FRect& r, float kx, float ky) {
    return {static_cast<int>(std::lround(r.x * kx)), static_cast<int>(std::lround(r.y * ky)),
            static_cast<int>(std::lround(r.w * kx)), static_cast<int>(std::lround(r.h * ky))};
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* renderer, std::string artDir, TextCache& text)
    : renderer_(renderer), artDir_(std::move(artDir)), text_(text) {}

PictureCache::~PictureCache() {
    for (auto& [key, texture] : textures_) {
        if (texture)
            SDL_DestroyTexture(texture);
    }
    for (auto& [key, texture] : exact_) {
        if (texture)
            SDL_DestroyTexture(texture);
    }
}

SDL_Texture* PictureCache::GetExact(const std::string& name, int width, int height) {
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        name.rfind(kCardFacePrefix, 0) == 0)
        return Get(name, static_cast<float>(std::max(width, height)));
    auto key = std::make_pair(name, (static_cast<int64_t>(width) << 16) | height);
    if (auto it = exact_.find(key); it != exact_.end())
        return it->second;
    const Source& source = Load(name);
    if (!source.ok)
        return nullptr;
    SDL_Texture* texture = nullptr;
    if (SDL_Surface* fitted = Rasterise(source, width, height)) {
        // The reader keeps the picture's shape; a stretched widget gets it scaled once here.
        SDL_Surface* exact = fitted;
        if (fitted->w != width || fitted->h != height) {
            exact = NewRgbaSurface(width, height);
            if (exact) {
                SDL_SetSurfaceBlendMode(fitted, SDL_BLENDMODE_NONE);
                SDL_BlitScaled(fitted, nullptr, exact, nullptr);
            }
            SDL_FreeSurface(fitted);
        }
        if (exact) {
            texture = SDL_CreateTextureFromSurface(renderer_, exact);
            if (texture)
                textureBytes_ += static_cast<uint64_t>(exact->w) * exact->h * 4;
            SDL_FreeSurface(exact);
        }
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    exact_[key] = texture;
    return texture;
}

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
        if (source.width <= 0 || source.height <= 0)
            std::tie(source.width, source.height) = SvgViewBox(source.svg);
        source.ok = source.width > 0 && source.height > 0;
        if (!source.ok)
            Log::Warn("picture " + path + " has no size; it is drawn as a plain box");
    } else {
        Log::Warn("picture " + path + " cannot be read; it is drawn as a plain box");
    }
    return sources_[name] = std::move(source);
}

SDL_Surface* PictureCache::Rasterise(const Source& source, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    ++rasterised_;
    return surface;
}

Vec2 PictureCache::NaturalSize(const std::string& name) {
    if (name.rfind(kCardFacePrefix, 0) == 0)
        return {kFaceWidth, kFaceHeight};
    const Source& source = Load(name);
    return source.ok ? Vec2{source.width, source.height} : Vec2{0, 0};
}

SDL_Surface* PictureCache::ComposeCardFace(const std::string& island, int height) {
    int width =
        static_cast<int>(std::lround(static_cast<float>(height) * kFaceWidth / kFaceHeight));
    SDL_Surface* face = NewRgbaSurface(width, height);
    if (!face)
        return nullptr;
    float kx = static_cast<float>(width) / kFaceWidth,
          ky = static_cast<float>(height) / kFaceHeight;
    const Source& card = Load("cards/face");
    if (SDL_Surface* part = card.ok ? Rasterise(card, width, height) : nullptr) {
        BlitFitted(part, face, {0, 0, width, height});
        SDL_FreeSurface(part);
    } else {
        SDL_FillRect(face, nullptr, SDL_MapRGBA(face->format, 246, 236, 214, 255));
    }
    SDL_Rect window = Scaled(kIslandWindow, kx, ky);
    const Source& picture = Load("islands/" + island);
    if (SDL_Surface* part = picture.ok ? Rasterise(picture, window.w, window.h) : nullptr) {
        BlitFitted(part, face, window);
        SDL_FreeSurface(part);
    }
    SDL_Rect band = Scaled(kNameBand, kx, ky);
    int letters = std::max(6, static_cast<int>(static_cast<float>(band.h) * 0.72f));
    if (SDL_Surface* name = text_.RenderSurface(island, letters, true)) {
        // The writer gives white letters; the name is printed in the card's dark ink.
        SDL_SetSurfaceColorMod(name, 58, 40, 24);
        BlitFitted(name, face, {band.x + band.w / 20, band.y, band.w - band.w / 10, band.h});
        SDL_FreeSurface(name);
    }
    ++rasterised_;
    return face;
}

SDL_Texture* PictureCache::Get(const std::string& name, float pixels) {
    int step = SizeStep(pixels);
    auto key = std::make_pair(name, step);
    if (auto it = textures_.find(key); it != textures_.end())
        return it->second;
    SDL_Surface* surface = nullptr;
    if (name.rfind(kCardFacePrefix, 0) == 0) {
        surface = ComposeCardFace(name.substr(9), step);
    } else if (const Source& source = Load(name); source.ok) {
        float k = static_cast<float>(step) / std::max(source.width, source.height);
        int w = std::max(1, static_cast<int>(std::lround(source.width * k)));
        int h = std::max(1, static_cast<int>(std::lround(source.height * k)));
        surface = Rasterise(source, w, h);
        if (!surface)
            Log::Warn("picture " + name + " cannot be drawn: " + IMG_GetError());
    }
    SDL_Texture* texture = nullptr;
    if (surface) {
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (texture)
            textureBytes_ += static_cast<uint64_t>(surface->w) * surface->h * 4;
        SDL_FreeSurface(surface);
        if (texture)
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    textures_[key] = texture;
    return texture;
}

}  // namespace pelumo
