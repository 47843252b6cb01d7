// The frame as a whole: clearing, the passes in order, the fade, and the quad and outline
// geometry shared by the passes.
#include "frontend/sdl/FrameRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"

namespace pelumo {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The sea-green behind everything, seen where the table does not reach.
constexpr SDL_Color kBackground{18, 58, 72, 255};

}  // namespace

// White with full alpha leaves the other colour as it is; the alphas multiply too, so two
// half-transparent colours give a quarter.
Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// `pictures_` is given `texts_`, so `texts_` has to be constructed first.
FrameRenderer::FrameRenderer(SDL_Renderer* renderer, const RendererPaths& paths)
    : renderer_(renderer),
      texts_(renderer, paths.regularFont, paths.boldFont),
      pictures_(renderer, paths.artDir, texts_, paths.pictureWorkers) {}

FrameRenderer::~FrameRenderer() {
    LetGoOfTableCache();
    LetGoOfStillFrame();
}

void FrameRenderer::Draw(Engine& engine, double stillFor) {
    // Once only the lively things have changed for this long, the frame is drawn over the
    // picture of the whole still frame.
    constexpr double kStillFrameAfter = 1;
    counts_ = {};
    drawnAfresh_ = 0;
    MeasureOutput(engine);
    const std::vector<const Widget*> widgets = ShownWidgets(engine);
    // Under a screen that hides the table (the title menu) the table is not drawn, and its
    // pictures of the screen's size are let go until it shows again.
    const bool tableHidden = std::any_of(widgets.begin(), widgets.end(),
                                         [this](const Widget* w) { return CoversScreen(*w); });
    tableShown_ = !tableHidden;
    Camera* camera = tableHidden ? nullptr : engine.MainCamera();
    std::optional<TableView> table;
    if (camera) {
        table = LookAtTable(engine, *camera);
        // Such a frame leaves the caches' count of frames as it is: nothing that the picture
        // shows is let go from them meanwhile.
        if (stillFor >= kStillFrameAfter && DrawOverStillFrame(engine, *camera, *table, widgets))
            return;
    }
    LetGoOfStillFrame();
    ++frame_;
    PrepareNewlyShown(engine);

    ClearToBackground();
    if (tableHidden) {
        LetGoOfTableCache();
    } else if (camera) {
        DrawTable(engine, *camera, *table);
        DrawEffects(engine, *camera);
    }
    DrawInterface(engine, widgets);
    DrawFader(engine);
    // The first frame is out as soon as it can be; the frames after it carry on the warm-up.
    if (frame_ > 1 && WarmingUp())
        ContinueWarmUp(engine);
    texts_.EndFrame(frame_);
    pictures_.EndFrame(frame_);
    if (exactSizes_.size() > 2000)
        std::erase_if(exactSizes_, [&](const auto& entry) { return frame_ - entry.second > 2; });
    if (layouts_.size() > 400) {
        std::erase_if(layouts_,
                      [&](const auto& entry) { return frame_ - entry.second.lastUsed > 120; });
    }
}

void FrameRenderer::ClearToBackground() {
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, 255);
    SDL_RenderClear(renderer_);
}

void FrameRenderer::MeasureOutput(Engine& engine) {
    screenWidth_ = engine.ScreenWidth();
    screenHeight_ = engine.ScreenHeight();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    // The smaller ratio wins: an output of 1920 x 1200 for a screen of 1280 x 720 gives 1.5 and
    // 1.67, so 1.5. The lower bound keeps the scale above zero when the output size is 0.
    outputScale_ = std::max(0.25f, std::min(static_cast<float>(outW) / screenWidth_,
                                            static_cast<float>(outH) / screenHeight_));
}

void FrameRenderer::DrawFader(Engine& engine) {
    auto* fader = engine.GetScene().FindObjectOfType<ScreenFader>();
    // At an alpha of 0.002 or less the fill would change a pixel by about 1 step in 255 at most,
    // so it is left out.
    if (!fader || !fader->Object().ActiveInHierarchy() || fader->color.a <= 0.002f)
        return;
    SDL_Color c = ToSdl(fader->color);
    // Without blending the rectangle would replace the picture instead of tinting it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect all{0, 0, screenWidth_, screenHeight_};
    SDL_RenderFillRectF(renderer_, &all);
}

// Lays a grid of `cuts` x `cuts` cells over the quad and projects each grid point. SDL stretches a
// texture evenly within a triangle, without perspective, so more cells bring a tilted picture
// closer to its true shape. 2 cuts give 9 points and 8 triangles; the clamp limits it to 169
// points.
void FrameRenderer::DrawProjectedQuad(SDL_Texture* texture, const Projector& project,
                                      const Color& color, int cuts) {
    cuts = std::clamp(cuts, 1, 12);
    const int side = cuts + 1;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(static_cast<size_t>(side) * static_cast<size_t>(side));
    SDL_Color c = ToSdl(color);
    for (int row = 0; row < side; ++row) {
        for (int col = 0; col < side; ++col) {
            float u = static_cast<float>(col) / static_cast<float>(cuts);
            float v = static_cast<float>(row) / static_cast<float>(cuts);
            ScreenPoint p = project(u, v);
            vertices.push_back({{p.x, p.y}, c, {u, v}});
        }
    }
    std::vector<int> indices;
    indices.reserve(static_cast<size_t>(cuts) * static_cast<size_t>(cuts) * 6);
    for (int row = 0; row < cuts; ++row) {
        for (int col = 0; col < cuts; ++col) {
            // The cell's corners in the row-by-row vertex list, split along the diagonal from `a`
            // to `e`. With 2 cuts, row 1 and column 0 give 3, 4, 6 and 7, so the triangles 3-4-7
            // and 3-7-6.
            int a = row * side + col, b = a + 1, d = a + side, e = d + 1;
            indices.insert(indices.end(), {a, b, e, a, e, d});
        }
    }
    if (texture) {
        // The tint travels in the vertex colours; the texture itself stays untinted.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

// Vertices 0 to 3 are the corners themselves and 4 to 7 the same corners pushed away from the
// centre.
void FrameRenderer::DrawOutline(const ScreenPoint corners[4], const Color& color, float width) {
    float cx = 0, cy = 0;
    for (int i = 0; i < 4; ++i)
        cx += corners[i].x / 4, cy += corners[i].y / 4;
    SDL_Color c = ToSdl(color);
    SDL_Vertex vertices[8];
    for (int i = 0; i < 4; ++i) {
        float dx = corners[i].x - cx, dy = corners[i].y - cy;
        // At least 1, so a corner lying on the centre does not divide by zero.
        float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
        // The band grows outwards from the picture's edge.
        vertices[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
        // A corner moves along the diagonal, so it has to go about 1.4 times as far for the sides
        // of a square to move out by `width`.
        vertices[i + 4] = {
            {corners[i].x + dx / len * width * 1.4f, corners[i].y + dy / len * width * 1.4f},
            c,
            {0, 0}};
    }
    int indices[24];
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        // One side of the band, from the inner edge i-j to the outer edge j+4 and i+4. The last
        // side wraps round to corner 0: 3, 0, 4 and 3, 4, 7.
        int quad[6] = {i, j, j + 4, i, j + 4, i + 4};
        std::copy(quad, quad + 6, indices + i * 6);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices, 8, indices, 24);
}

// Works like DrawOutline for any number of points, but moves each by plain `width`, as suits a
// round shape. The points must follow each other around the ring, because neighbours in the list
// are joined.
void FrameRenderer::DrawRing(const std::vector<ScreenPoint>& ring, const Color& color,
                             float width) {
    const int n = static_cast<int>(ring.size());
    if (n < 3)
        return;
    float cx = 0, cy = 0;
    for (const ScreenPoint& p : ring)
        cx += p.x / static_cast<float>(n), cy += p.y / static_cast<float>(n);
    SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(2 * ring.size());
    for (const ScreenPoint& p : ring) {
        float dx = p.x - cx, dy = p.y - cy;
        float len = std::max(1.0f, std::sqrt(dx * dx + dy * dy));
        // The inner and outer points alternate, so point i has its inner vertex at 2i and its
        // outer one at 2i + 1.
        vertices.push_back({{p.x, p.y}, c, {0, 0}});
        vertices.push_back({{p.x + dx / len * width, p.y + dy / len * width}, c, {0, 0}});
    }
    std::vector<int> indices;
    indices.reserve(6 * ring.size());
    for (int i = 0; i < n; ++i) {
        // Joins the last point to the first and closes the ring. With 3 points, i = 2 gives 4, 0,
        // 1 and 4, 1, 5.
        int j = (i + 1) % n;
        for (int v : {2 * i, 2 * j, 2 * j + 1, 2 * i, 2 * j + 1, 2 * i + 1})
            indices.push_back(v);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

}  // namespace pelumo
