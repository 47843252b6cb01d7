// Fonts opened per size and text textures cached by content, size, weight and outline.
#include "frontend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/Log.h"

namespace pelumo {

namespace {
// Textures (and their bytes) kept before unused ones are dropped.
constexpr size_t kTextureBudget = 600;
// Passing either budget alone starts the dropping in EndFrame. At four bytes a pixel, one 1000 x
// 500 texture already uses up this one.
constexpr uint64_t kByteBudget = 2'000'000;
constexpr uint64_t kUnusedFrames = 120;

// Both factors are widened before multiplying, so the product cannot overflow int. Get adds this
// figure and EndFrame subtracts it, so both must compute it the same way: 200 x 30 pixels count as
// 24,000 bytes.
uint64_t Bytes(const TextTexture& text) {
    return static_cast<uint64_t>(text.width) * static_cast<uint64_t>(text.height) * 4;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string regularPath, std::string boldPath)
    : renderer_(renderer), regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {
    // The text writer counts its users, so every cache starts and stops it once.
    started_ = TTF_Init() == 0;
    if (!started_)
        Log::Warn(std::string("cannot start the text writer: ") + TTF_GetError());
}

// The renderer must still exist here, because destroying an SDL renderer frees its textures too.
// Fonts are closed before TTF_Quit, which may shut down the library they belong to.
TextCache::~TextCache() {
    for (auto& [key, entry] : textures_)
        SDL_DestroyTexture(entry.text.texture);
    for (Face& face : faces_) {
        if (face.font)
            TTF_CloseFont(face.font);
    }
    if (started_)
        TTF_Quit();
}

TTF_Font* TextCache::Font(int pixels, bool bold, int outline) {
    pixels = std::clamp(pixels, 4, 400);
    Face& face = faces_[bold ? 1 : 0];
    // The flag is set before the attempt, so a font that fails to open is neither tried nor logged
    // again.
    if (!face.tried) {
        face.tried = true;
        const std::string& path = bold ? boldPath_ : regularPath_;
        face.font = TTF_OpenFont(path.c_str(), pixels);
        if (!face.font) {
            Log::Warn("cannot open the font " + path + ": " + TTF_GetError() +
                      "; its text is not shown (install fonts-dejavu-core)");
            return nullptr;
        }
        TTF_SetFontHinting(face.font, TTF_HINTING_LIGHT);
        face.pixels = pixels;
    }
    if (!face.font)
        return nullptr;
    // The new size is recorded only when the change succeeds. Otherwise the face keeps its old
    // size and the last line returns null, rather than a font of the wrong size.
    if (face.pixels != pixels && TTF_SetFontSize(face.font, pixels) == 0)
        face.pixels = pixels;
    // The outline is state of the shared font, so it is compared on each call: a Measure after an
    // outlined Get sets it back to 0.
    if (face.outline != outline) {
        TTF_SetFontOutline(face.font, outline);
        face.outline = outline;
    }
    return face.pixels == pixels ? face.font : nullptr;
}

std::pair<int, int> TextCache::Measure(const std::string& text, int pixels, bool bold) {
    TTF_Font* font = Font(pixels, bold);
    int w = 0, h = 0;
    // Empty text has no width but still reports the font's line height, so a caller can ask for
    // that height alone.
    if (font && !text.empty())
        TTF_SizeUTF8(font, text.c_str(), &w, &h);
    else if (font)
        h = TTF_FontHeight(font);
    return {w, h};
}

SDL_Surface* TextCache::RenderSurface(const std::string& text, int pixels, bool bold, int outline) {
    if (text.empty())
        return nullptr;
    TTF_Font* font = Font(pixels, bold, outline);
    if (!font)
        return nullptr;
    return TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
}

const TextTexture* TextCache::Get(const std::string& text, int pixels, bool bold, int outline) {
    if (text.empty())
        return nullptr;
    // The first bar ends the prefix, so bars or digits inside the text cannot make two requests
    // share a key. Bold "Play" at 24 pixels without outline becomes "24b0|Play".
    std::string key =
        std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(outline) + "|" + text;
    // An entry without a texture is a hit as well: a text that failed is not rendered again while
    // its entry is kept.
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return it->second.text.texture ? &it->second.text : nullptr;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (SDL_Surface* surface = RenderSurface(text, pixels, bold, outline)) {
        entry.text.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.text.width = surface->w;
        entry.text.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.text.texture) {
            SDL_SetTextureBlendMode(entry.text.texture, SDL_BLENDMODE_BLEND);
            textureBytes_ += Bytes(entry.text);
        }
        ++made_;
    }
    // The returned pointer aims into the map. Later insertions leave it valid, since unordered_map
    // does not move its elements, but it dies when EndFrame erases the entry.
    auto& stored = textures_[key] = entry;
    return stored.text.texture ? &stored.text : nullptr;
}

void TextCache::EndFrame(uint64_t frame) {
    frame_ = frame;
    if (textures_.size() <= kTextureBudget && textureBytes_ <= kByteBudget)
        return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A text last used in frame 100 is kept through frame 220 and dropped in 221. Recently
        // used entries stay even when the cache is over budget.
        if (frame_ - it->second.lastUsed > kUnusedFrames) {
            if (it->second.text.texture)
                textureBytes_ -= Bytes(it->second.text);
            SDL_DestroyTexture(it->second.text.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace pelumo
