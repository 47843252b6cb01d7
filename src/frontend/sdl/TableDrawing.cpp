// The table pass: every picture and text lying in the scene, projected through the main camera
// and drawn far to near, with outlines after their pictures and effects on top.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/sdl/FrameRenderer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"

namespace pelumo {

namespace {

// Largest texture made for something on the table.
constexpr float kLargestTablePicture = 1024;
// Colour of a picture whose art is missing.
constexpr Color kMissingArt{0.55f, 0.55f, 0.6f, 1};

// The corners of a flat rectangle of a Quad3D, in its object's space: the picture's top edge
// lies towards local +z and its left edge towards local -x, seen from above (+y).
Vec3 LocalCorner(float width, float length, float u, float v) {
    return {(u - 0.5f) * width, 0, (0.5f - v) * length};
}

struct Placement {
    Mat4 toWorld;
    Vec3 center, normal;
};

Placement PlacementOf(const GameObject& object) {
    Placement p;
    p.toWorld = object.GetTransform().LocalToWorld();
    p.center = TransformPoint(p.toWorld, {0, 0, 0});
    p.normal = Normalize(TransformDirection(p.toWorld, {0, 1, 0}));
    return p;
}

// Distance from the camera to the plane of a flat thing, in thousandths: things on parallel
// layers of the table then draw in the order of their heights whatever their size.
int64_t PlaneDistance(const Placement& p, const Vec3& eye) {
    float d = std::fabs(Dot(p.normal, eye - p.center));
    return static_cast<int64_t>(std::lround(d * 1000.0f));
}

}  // namespace

void FrameRenderer::DrawTable(Engine& engine, Camera& camera) {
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
            item.layer = quad ? quad->layer : 0;
            item.order = object.Order();
            item.component = c.get();
            item.object = &object;
            item.kind = quad ? TableItem::Kind::Quad : TableItem::Kind::Label;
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

    const float nearPlane = std::max(camera.nearPlane, 1e-3f);
    for (const TableItem& item : items) {
        Placement p = PlacementOf(*item.object);
        bool facing = Dot(p.normal, eye - p.center) > 0;
        float width = 1, length = 1;
        SDL_Texture* texture = nullptr;
        Color color;
        const TextTexture* text = nullptr;
        int textPixels = 0;
        if (item.kind == TableItem::Kind::Label) {
            auto* label = static_cast<const Label3D*>(item.component);
            if (!facing || label->text.empty())
                continue;
            // The letters are made at the size they appear on the screen.
            Vec3 a = camera.WorldToScreen(p.center);
            Vec3 b = camera.WorldToScreen(TransformPoint(p.toWorld, {0, 0, label->size}));
            float onScreen = std::hypot(a.x - b.x, a.y - b.y) * OutputScale();
            textPixels = std::clamp(static_cast<int>(std::lround(onScreen / 2)) * 2, 6, 200);
            text = texts_.Get(label->text, textPixels, true);
            if (!text)
                continue;
            length =
                label->size * static_cast<float>(text->height) / static_cast<float>(textPixels);
            width = length * static_cast<float>(text->width) / static_cast<float>(text->height);
            color = label->color;
        } else {
            const Quad3D* quad = item.kind == TableItem::Kind::Quad
                                     ? static_cast<const Quad3D*>(item.component)
                                     : item.object->GetComponent<Quad3D>();
            // Outlines show whichever way their picture faces.
            bool outline = item.kind == TableItem::Kind::Outline;
            if (!quad || (!facing && !quad->doubleSided && !outline))
                continue;
            width = quad->width;
            length = quad->length;
            color = quad->color;
        }

        ScreenPoint corners[4];
        const float cornerUv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        bool visible = true;
        float nearest = 1e30f, farthest = 0;
        for (int k = 0; k < 4; ++k) {
            Vec3 s = camera.WorldToScreen(TransformPoint(
                p.toWorld, LocalCorner(width, length, cornerUv[k][0], cornerUv[k][1])));
            corners[k] = {s.x, s.y, s.z};
            visible = visible && s.z > nearPlane;
            nearest = std::min(nearest, s.z);
            farthest = std::max(farthest, s.z);
        }
        if (!visible)
            continue;

        if (item.kind == TableItem::Kind::Outline) {
            auto* outline = static_cast<const OutlineHighlighter*>(item.component);
            DrawOutline(corners, outline->ColorAt(engine.Time()), 3);
            ++counts_.outlines;
            continue;
        }
        if (item.kind == TableItem::Kind::Quad) {
            auto* quad = static_cast<const Quad3D*>(item.component);
            float longest = 0;
            for (int k = 0; k < 4; ++k) {
                const ScreenPoint& q = corners[(k + 1) % 4];
                longest = std::max(longest, std::hypot(q.x - corners[k].x, q.y - corners[k].y));
            }
            float wish = std::min(longest * OutputScale(), kLargestTablePicture);
            texture = quad->picture.empty() ? nullptr : pictures_.Get(quad->picture, wish);
            if (!texture)
                color = Multiply(color, kMissingArt);
            ++counts_.quads;
        } else {
            texture = text->texture;
            ++counts_.labels3d;
        }
        // A picture whose far side is much deeper than its near side is cut into a grid, so the
        // straight-line texture mapping of each piece stays close to true perspective.
        float spread = farthest / std::max(nearest, 1e-3f) - 1;
        int cuts = spread < 0.03f ? 1 : static_cast<int>(std::ceil(spread * 24));
        const Mat4& toWorld = p.toWorld;
        DrawProjectedQuad(
            texture,
            [&](float u, float v) {
                Vec3 s =
                    camera.WorldToScreen(TransformPoint(toWorld, LocalCorner(width, length, u, v)));
                return ScreenPoint{s.x, s.y, s.z};
            },
            color, cuts);
    }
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
