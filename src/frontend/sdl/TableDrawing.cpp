// The table pass: every picture and text lying in the scene, projected through the main camera
// and drawn far to near, with outlines after their pictures and effects on top.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "frontend/sdl/FrameRenderer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Presentation.h"
#include "platform/Visuals.h"

namespace pelumo {

namespace {

// The drawing distance, in thousandths, given to texts drawn over the table: nearer than any
// thing lying on it, further than the cards that stand before the player.
constexpr int64_t kOnTopDistance = 8000;
// Colour of a picture whose art is missing.
constexpr Color kMissingArt{0.55f, 0.55f, 0.6f, 1};

// The corners of a flat rectangle of a Quad3D, in its object's space: the picture's top edge
// lies towards local +z and its left edge towards local -x, seen from above (+y).
Vec3 LocalCorner(float width, float length, float u, float v) {
    return {(u - 0.5f) * width, 0, (0.5f - v) * length};
}

// The size of the plate behind a text of `width` by `length`: a little larger than the letters,
// in their plane.
Vec2 PlateSize(float width, float length) {
    return {width + 2 * length * 0.35f, length + 2 * length * 0.12f};
}

struct Placement {
    Mat4 toWorld;
    Vec3 center, normal;
};

Placement PlacementOf(const GameObject& object) {
    Placement p;
    // Drawn where the table shows it, which for a card in a hand is not where the rules keep it.
    p.toWorld = ShownToWorld(object);
    p.center = TransformPoint(p.toWorld, {0, 0, 0});
    p.normal = Normalize(TransformDirection(p.toWorld, {0, 1, 0}));
    return p;
}

// Whether `object` is moved by the ambient life: it or a parent carries a component whose
// Update keeps it moving (the gull's circling, the boat's jumps).
bool MovesWithAmbientLife(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (c->MovesAmbientLife())
                return true;
        }
    }
    return false;
}

// Pixels around a picture's corners that its drawing may still touch (the smoothing of its edge),
// and around an outlined picture's corners that the outline's band reaches.
constexpr float kEdgePixels = 1;
constexpr float kOutlinePixels = 6;

// Distance from the camera to the plane of a flat thing, in thousandths: things on parallel
// layers of the table then draw in the order of their heights whatever their size.
int64_t PlaneDistance(const Placement& p, const Vec3& eye) {
    float d = std::fabs(Dot(p.normal, eye - p.center));
    return static_cast<int64_t>(std::lround(d * 1000.0f));
}

}  // namespace

FrameRenderer::TableView FrameRenderer::LookAtTable(Engine& engine, Camera& camera) {
    Scene& scene = engine.GetScene();
    const Vec3 eye = camera.Object().GetTransform().Position();
    std::vector<TableItem> items;
    for (size_t i = 0; i < scene.Size(); ++i) {
        GameObject& object = scene.At(i);
        if (!object.ActiveInHierarchy())
            continue;
        for (const auto& c : object.Components()) {
            auto* quad = dynamic_cast<const Quad3D*>(c.get());
            auto* label = dynamic_cast<const Label3D*>(c.get());
            if (!quad && !label)
                continue;
            Placement p = PlacementOf(object);
            TableItem item;
            item.distance = PlaneDistance(p, eye);
            // Texts on top come after everything on the table, before what stands nearer.
            if (label && label->onTop)
                item.distance = std::min(item.distance, kOnTopDistance);
            item.layer = quad ? quad->layer : 0;
            item.order = object.Order();
            item.component = c.get();
            item.object = &object;
            item.kind = quad ? TableItem::Kind::Quad : TableItem::Kind::Label;
            item.lively = MovesWithAmbientLife(object);
            items.push_back(item);
        }
        auto* outline = object.GetComponent<OutlineHighlighter>();
        if (outline && outline->IsOn()) {
            // The outline goes around the object's own picture, or the first below it.
            if (auto* quad = object.GetComponentInChildren<Quad3D>();
                quad && quad->Object().ActiveInHierarchy()) {
                Placement p = PlacementOf(quad->Object());
                TableItem item;
                item.distance = PlaneDistance(p, eye);
                item.layer = quad->layer;
                item.order = quad->Object().Order();
                item.pass = 1;
                item.component = outline;
                item.object = &quad->Object();
                item.kind = TableItem::Kind::Outline;
                item.lively = outline->IsFlashing() || MovesWithAmbientLife(quad->Object());
                items.push_back(item);
            }
        }
    }
    std::sort(items.begin(), items.end(), [](const TableItem& a, const TableItem& b) {
        if (a.distance != b.distance)
            return a.distance > b.distance;
        if (a.layer != b.layer)
            return a.layer < b.layer;
        if (a.order != b.order)
            return a.order < b.order;
        return a.pass < b.pass;
    });
    TableView table;
    table.items = std::move(items);
    PutLivelyLast(camera, table);

    // The longest run of items from the far end that look as they did last frame.
    table.fingerprints.resize(table.items.size());
    for (size_t i = 0; i < table.items.size(); ++i)
        table.fingerprints[i] = Fingerprint(engine, table.items[i]);
    const Mat4 view = camera.CameraToWorld();
    std::string viewBytes(reinterpret_cast<const char*>(&view), sizeof view);
    viewBytes += std::to_string(OutputScale()) + std::to_string(camera.fieldOfView);
    table.viewFingerprint = std::hash<std::string>{}(viewBytes);
    if (table.viewFingerprint == viewFingerprint_) {
        while (table.still < table.items.size() && table.still < lastFingerprints_.size() &&
               table.fingerprints[table.still] == lastFingerprints_[table.still])
            ++table.still;
    }
    return table;
}

void FrameRenderer::RememberTable(TableView& table) {
    viewFingerprint_ = table.viewFingerprint;
    lastFingerprints_ = std::move(table.fingerprints);
}

void FrameRenderer::DrawTable(Engine& engine, Camera& camera, TableView& table) {
    // The still run is drawn from the cache; everything after the first change is drawn anew.
    const std::vector<TableItem>& items = table.items;
    const size_t still = table.still;
    RememberTable(table);
    if (!UpdateTableCache(engine, camera, items, still))
        tableBaseCount_ = tableCacheCount_ = 0;
    size_t first = 0;
    if (tableCacheCount_ > 0) {
        SDL_FRect all{0, 0, screenWidth_, screenHeight_};
        // Without a cache of its own, the base holds every still item.
        SDL_RenderCopyF(renderer_, tableCache_ ? tableCache_ : tableBase_, nullptr, &all);
        counts_ = cachedCounts_;
        first = tableCacheCount_;
    }
    for (size_t i = first; i < items.size(); ++i)
        DrawTableItem(engine, camera, items[i]);
    drawnAfresh_ = items.size() - first;
}

void FrameRenderer::PutLivelyLast(Camera& camera, TableView& table) {
    std::vector<TableItem>& items = table.items;
    table.settled = items.size();
    auto first =
        std::find_if(items.begin(), items.end(), [](const TableItem& item) { return item.lively; });
    if (first == items.end())
        return;
    // An item goes late when it changes by the clock or is drawn over one that went late: each
    // pair that overlaps on the screen keeps its order, and pairs apart may be drawn either way.
    std::vector<ScreenBox>& lateBoxes = table.livelyBoxes;
    std::vector<bool> late(items.size(), false);
    for (size_t i = static_cast<size_t>(first - items.begin()); i < items.size(); ++i) {
        ScreenBox box;
        if (!BoxOf(camera, items[i], box)) {
            // Drawing nothing, it may stay where it is.
            late[i] = items[i].lively;
            continue;
        }
        late[i] = items[i].lively ||
                  std::any_of(lateBoxes.begin(), lateBoxes.end(),
                              [&box](const ScreenBox& other) { return box.Overlaps(other); });
        if (late[i])
            lateBoxes.push_back(box);
    }
    std::vector<TableItem> still, lively;
    still.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i)
        (late[i] ? lively : still).push_back(items[i]);
    table.settled = still.size();
    still.insert(still.end(), lively.begin(), lively.end());
    items = std::move(still);
}

bool FrameRenderer::ShapeOf(Camera& camera, const TableItem& item, ItemShape& shape) {
    const Vec3 eye = camera.Object().GetTransform().Position();
    const float nearPlane = std::max(camera.nearPlane, 1e-3f);
    Placement p = PlacementOf(*item.object);
    bool facing = Dot(p.normal, eye - p.center) > 0;
    shape.toWorld = p.toWorld;
    if (item.kind == TableItem::Kind::Label) {
        auto* label = static_cast<const Label3D*>(item.component);
        if (!facing || label->text.empty())
            return false;
        const int textPixels = LabelPixels(camera, p.toWorld, label->size);
        shape.text = texts_.Get(label->text, textPixels, true);
        if (!shape.text)
            return false;
        shape.length =
            label->size * static_cast<float>(shape.text->height) / static_cast<float>(textPixels);
        shape.width = shape.length * static_cast<float>(shape.text->width) /
                      static_cast<float>(shape.text->height);
    } else {
        const Quad3D* quad = item.kind == TableItem::Kind::Quad
                                 ? static_cast<const Quad3D*>(item.component)
                                 : item.object->GetComponent<Quad3D>();
        // Outlines show whichever way their picture faces.
        bool outline = item.kind == TableItem::Kind::Outline;
        if (!quad || (!facing && !quad->doubleSided && !outline))
            return false;
        shape.width = quad->width;
        shape.length = quad->length;
    }
    const float cornerUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    shape.nearest = 1e30f, shape.farthest = 0;
    for (int k = 0; k < 4; ++k) {
        Vec3 s = camera.WorldToScreen(TransformPoint(
            p.toWorld, LocalCorner(shape.width, shape.length, cornerUv[k][0], cornerUv[k][1])));
        shape.corners[k] = {s.x, s.y, s.z};
        if (s.z <= nearPlane)
            return false;
        shape.nearest = std::min(shape.nearest, s.z);
        shape.farthest = std::max(shape.farthest, s.z);
    }
    return true;
}

bool FrameRenderer::BoxOf(Camera& camera, const TableItem& item, ScreenBox& box) {
    ItemShape shape;
    if (!ShapeOf(camera, item, shape))
        return false;
    std::vector<ScreenPoint> points(shape.corners, shape.corners + 4);
    if (item.kind == TableItem::Kind::Label) {
        auto* label = static_cast<const Label3D*>(item.component);
        if (label->backing.a > 0) {
            const Vec2 plate = PlateSize(shape.width, shape.length);
            for (float u : {0.0f, 1.0f}) {
                for (float v : {0.0f, 1.0f}) {
                    Vec3 s = camera.WorldToScreen(
                        TransformPoint(shape.toWorld, LocalCorner(plate.x, plate.y, u, v)));
                    points.push_back({s.x, s.y, s.z});
                }
            }
        }
    }
    const float margin = item.kind == TableItem::Kind::Outline ? kOutlinePixels : kEdgePixels;
    box = {1e30f, 1e30f, -1e30f, -1e30f};
    for (const ScreenPoint& p : points) {
        box.left = std::min(box.left, p.x - margin);
        box.top = std::min(box.top, p.y - margin);
        box.right = std::max(box.right, p.x + margin);
        box.bottom = std::max(box.bottom, p.y + margin);
    }
    return true;
}

size_t FrameRenderer::Fingerprint(Engine& engine, const TableItem& item) {
    std::string bytes;
    auto add = [&bytes](const auto& value) {
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    add(item.component);
    add(ShownToWorld(*item.object));
    if (item.kind == TableItem::Kind::Quad) {
        auto* quad = static_cast<const Quad3D*>(item.component);
        bytes += quad->picture;
        add(quad->color), add(quad->width), add(quad->length), add(quad->doubleSided);
    } else if (item.kind == TableItem::Kind::Label) {
        auto* label = static_cast<const Label3D*>(item.component);
        bytes += label->text;
        add(label->color), add(label->size), add(label->backing);
    } else {
        auto* outline = static_cast<const OutlineHighlighter*>(item.component);
        add(outline->ColorAt(engine.Time()));
        if (auto* quad = item.object->GetComponent<Quad3D>())
            add(quad->width), add(quad->length);
    }
    return std::hash<std::string>{}(bytes);
}

bool FrameRenderer::UpdateTableCache(Engine& engine, Camera& camera,
                                     const std::vector<TableItem>& items, size_t still) {
    if (still == 0) {
        // The view moved or the farthest thing changed: everything is drawn anew.
        tableBaseCount_ = tableCacheCount_ = 0;
        return true;
    }
    if (still == tableCacheCount_) {
        RaiseTableBase(engine, camera, items, still);
        return true;
    }
    bool made = false;
    if (!PrepareTarget(tableBase_, made))
        return false;
    if (made || still < tableBaseCount_ || tableBaseCount_ == 0) {
        // Part of the base changed: it is drawn again up to what is still now, the one slow case.
        baseCounts_ = {};
        DrawItemsInto(tableBase_, engine, camera, items, 0, still, baseCounts_);
        tableBaseCount_ = still;
        tableCacheCount_ = 0;
    }
    if (still == tableBaseCount_) {
        // The base holds every still item: the cache's picture is not needed.
        LetGoOfCachePicture();
        RaiseTableBase(engine, camera, items, still);
        return true;
    }
    if (!PrepareTarget(tableCache_, made))
        return false;
    if (made || still < tableCacheCount_ || tableCacheCount_ < tableBaseCount_) {
        if (SDL_SetRenderTarget(renderer_, tableCache_) != 0)
            return false;
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderCopy(renderer_, tableBase_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        tableCacheCount_ = tableBaseCount_;
        cachedCounts_ = baseCounts_;
    }
    // The items that came to rest since are added on top, in drawing order.
    DrawItemsInto(tableCache_, engine, camera, items, tableCacheCount_, still, cachedCounts_);
    tableCacheCount_ = still;
    RaiseTableBase(engine, camera, items, still);
    return true;
}

void FrameRenderer::RaiseTableBase(Engine& engine, Camera& camera,
                                   const std::vector<TableItem>& items, size_t still) {
    // What stayed still for a while joins the base, so that the base does not stay as low as
    // one passing change left it; then the cache's picture, a copy of the base, is let go.
    constexpr double kRestSeconds = 5;
    lowestStill_ = std::min(lowestStill_, still);
    if (restSince_ < 0)
        restSince_ = engine.Time();
    if (engine.Time() - restSince_ < kRestSeconds)
        return;
    if (tableBaseCount_ > 0 && lowestStill_ > tableBaseCount_) {
        DrawItemsInto(tableBase_, engine, camera, items, tableBaseCount_, lowestStill_,
                      baseCounts_);
        tableBaseCount_ = lowestStill_;
    }
    if (tableBaseCount_ > 0 && tableBaseCount_ == tableCacheCount_)
        LetGoOfCachePicture();
    restSince_ = -1;
    lowestStill_ = SIZE_MAX;
}

void FrameRenderer::LetGoOfCachePicture() {
    if (tableCache_)
        SDL_DestroyTexture(tableCache_);
    tableCache_ = nullptr;
    tableCacheCount_ = tableBaseCount_;
    cachedCounts_ = baseCounts_;
}

void FrameRenderer::LetGoOfTablePictures() {
    for (SDL_Texture** texture : {&tableBase_, &tableCache_}) {
        if (*texture)
            SDL_DestroyTexture(*texture);
        *texture = nullptr;
    }
    tableBaseCount_ = tableCacheCount_ = 0;
    restSince_ = -1;
    lowestStill_ = SIZE_MAX;
}

void FrameRenderer::LetGoOfTableCache() {
    LetGoOfTablePictures();
    // The next frame that draws the table compares with nothing, so draws all of it.
    lastFingerprints_.clear();
    viewFingerprint_ = 0;
}

bool FrameRenderer::PrepareTarget(SDL_Texture*& texture, bool& made) {
    made = false;
    int width = static_cast<int>(std::lround(screenWidth_ * OutputScale()));
    int height = static_cast<int>(std::lround(screenHeight_ * OutputScale()));
    int haveW = 0, haveH = 0;
    if (texture)
        SDL_QueryTexture(texture, nullptr, nullptr, &haveW, &haveH);
    if (texture && haveW == width && haveH == height)
        return true;
    if (texture)
        SDL_DestroyTexture(texture);
    // A new picture has no contents yet.
    made = true;
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (!texture)
        return false;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // The picture is copied to the screen pixel for pixel: the nearest pixel is the same picture,
    // and much cheaper to copy on a renderer that draws on the processor.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    return true;
}

void FrameRenderer::DrawItemsInto(SDL_Texture* target, Engine& engine, Camera& camera,
                                  const std::vector<TableItem>& items, size_t from, size_t to,
                                  DrawCounts& counts) {
    if (from >= to || SDL_SetRenderTarget(renderer_, target) != 0)
        return;
    // Drawing into the texture uses the same logical coordinates as drawing on the screen.
    SDL_RenderSetScale(renderer_, OutputScale(), OutputScale());
    if (from == 0) {
        ClearToBackground();
    }
    DrawCounts before = counts_;
    counts_ = counts;
    for (size_t i = from; i < to; ++i)
        DrawTableItem(engine, camera, items[i]);
    counts = counts_;
    counts_ = before;
    SDL_SetRenderTarget(renderer_, nullptr);
}

void FrameRenderer::DrawTableItem(Engine& engine, Camera& camera, const TableItem& item) {
    ItemShape shape;
    if (!ShapeOf(camera, item, shape))
        return;
    const Mat4& toWorld = shape.toWorld;
    const float width = shape.width, length = shape.length;
    if (item.kind == TableItem::Kind::Outline) {
        auto* outline = static_cast<const OutlineHighlighter*>(item.component);
        if (outline->round) {
            // A ring that follows the round picture, seen in perspective.
            constexpr int kSteps = 40;
            constexpr float kRadius = 0.46f;
            std::vector<ScreenPoint> ring(kSteps);
            for (int k = 0; k < kSteps; ++k) {
                float a = 6.2831853f * static_cast<float>(k) / kSteps;
                Vec3 s = camera.WorldToScreen(
                    TransformPoint(toWorld, LocalCorner(width, length, 0.5f + kRadius * std::cos(a),
                                                        0.5f + kRadius * std::sin(a))));
                ring[static_cast<size_t>(k)] = {s.x, s.y, s.z};
            }
            DrawRing(ring, outline->ColorAt(engine.Time()), 3);
        } else {
            DrawOutline(shape.corners, outline->ColorAt(engine.Time()), 3);
        }
        ++counts_.outlines;
        return;
    }
    SDL_Texture* texture = nullptr;
    Color color;
    if (item.kind == TableItem::Kind::Label) {
        auto* label = static_cast<const Label3D*>(item.component);
        color = label->color;
        if (label->backing.a > 0) {
            const Vec2 plate = PlateSize(width, length);
            DrawProjectedQuad(
                nullptr,
                [&](float u, float v) {
                    Vec3 s = camera.WorldToScreen(
                        TransformPoint(toWorld, LocalCorner(plate.x, plate.y, u, v)));
                    return ScreenPoint{s.x, s.y, s.z};
                },
                label->backing, 1);
        }
        texture = shape.text->texture;
        ++counts_.labels3d;
    } else {
        auto* quad = static_cast<const Quad3D*>(item.component);
        color = quad->color;
        float wish = QuadWish(camera, toWorld, width, length);
        texture = quad->picture.empty() ? nullptr : pictures_.Get(quad->picture, wish);
        if (!texture)
            color = Multiply(color, kMissingArt);
        ++counts_.quads;
    }
    // A picture whose far side is much deeper than its near side is cut into a grid, so the
    // straight-line texture mapping of each piece stays close to true perspective.
    float spread = shape.farthest / std::max(shape.nearest, 1e-3f) - 1;
    int cuts = spread < 0.03f ? 1 : static_cast<int>(std::ceil(spread * 24));
    DrawProjectedQuad(
        texture,
        [&](float u, float v) {
            Vec3 s =
                camera.WorldToScreen(TransformPoint(toWorld, LocalCorner(width, length, u, v)));
            return ScreenPoint{s.x, s.y, s.z};
        },
        color, cuts);
}

float FrameRenderer::QuadWish(Camera& camera, const Mat4& toWorld, float width,
                              float length) const {
    const float cornerUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vec3 corners[4];
    for (int k = 0; k < 4; ++k) {
        corners[k] = camera.WorldToScreen(
            TransformPoint(toWorld, LocalCorner(width, length, cornerUv[k][0], cornerUv[k][1])));
    }
    float longest = 0;
    for (int k = 0; k < 4; ++k) {
        const Vec3& q = corners[(k + 1) % 4];
        longest = std::max(longest, std::hypot(q.x - corners[k].x, q.y - corners[k].y));
    }
    return std::min(longest * OutputScale(), kLargestScaledPicture);
}

int FrameRenderer::LabelPixels(Camera& camera, const Mat4& toWorld, float size) const {
    // The letters are made at the size they appear on the screen.
    Vec3 a = camera.WorldToScreen(TransformPoint(toWorld, {0, 0, 0}));
    Vec3 b = camera.WorldToScreen(TransformPoint(toWorld, {0, 0, size}));
    float onScreen = std::hypot(a.x - b.x, a.y - b.y) * OutputScale();
    return std::clamp(static_cast<int>(std::lround(onScreen / 2)) * 2, 6, 200);
}

void FrameRenderer::DrawEffects(Engine& engine, Camera& camera) {
    Scene& scene = engine.GetScene();
    Vec3 right = Normalize(TransformDirection(camera.CameraToWorld(), {1, 0, 0}));
    for (auto* effect : scene.FindObjectsOfType<ParticleEffect>()) {
        if (!effect->Playing())
            continue;
        float t = std::clamp(static_cast<float>(effect->Age() / std::max(effect->duration, 0.01f)),
                             0.0f, 1.0f);
        const Transform& transform = effect->Object().GetTransform();
        float size = std::fabs(transform.LocalScale().x) * (0.7f + 0.8f * t);
        Vec3 at = transform.Position();
        // Smoke and splashes rise a little while they fade.
        at.y += 0.3f * t;
        Vec3 center = camera.WorldToScreen(at);
        Vec3 edge = camera.WorldToScreen(at + right * (size / 2));
        if (center.z <= camera.nearPlane)
            continue;
        float half = std::hypot(edge.x - center.x, edge.y - center.y);
        SDL_Texture* texture = pictures_.Get("effects/" + effect->kind, half * 2 * OutputScale());
        if (!texture)
            continue;
        float alpha = std::min(1.0f, t * 8) * (1 - t);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(alpha * 255));
        SDL_FRect box{center.x - half, center.y - half, half * 2, half * 2};
        SDL_RenderCopyExF(renderer_, texture, nullptr, &box, t * 40, nullptr, SDL_FLIP_NONE);
        ++counts_.effects;
    }
}

}  // namespace pelumo
