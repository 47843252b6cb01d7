// Rasterising ahead of play: the art and texts the opening frames and the first turned-up cards
// would otherwise make on the spot, each costing a slow frame.
#include <SDL.h>

#include <cmath>
#include <vector>

#include "frontend/sdl/FrameRenderer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {

// Where the cards go during a match besides where they lie now: both hands' slots (spread out
// from the table's middle), the open row and the discard pile's first card.
std::vector<Vec3> CardPlaces(Scene& scene) {
    constexpr float kHandX = 5.8f * 1.2f;
    const Vec3 slots[] = {{kHandX, 1.6f, -2},
                          {kHandX, 1.45f, -1},
                          {kHandX, 1.3f, 0},
                          {kHandX, 1.15f, 1},
                          {kHandX, 1.0f, 2}};
    std::vector<Vec3> places;
    for (const Vec3& slot : slots) {
        places.push_back(slot);
        places.push_back({-slot.x, slot.y, slot.z});
    }
    for (const Vec3& open :
         {Vec3{0.3f, 0.8f, -5.92f}, Vec3{2.3f, 1.0f, -5.9f}, Vec3{4.3f, 1.2f, -5.87f}})
        places.push_back(open);
    for (GameObject* pile : scene.FindAllWithTag("Discarded")) {
        Vec3 p = pile->GetTransform().Position();
        places.push_back({p.x, 0.9f, p.z});
    }
    return places;
}

// The card an object belongs to, or none.
GameObject* OwningCard(GameObject& object) {
    for (GameObject* o = &object; o; o = o->Parent()) {
        if (o->Tag() == "Card")
            return o;
    }
    return nullptr;
}

// `toWorld` of a part of `card` as it would be with the card moved to `place`.
Mat4 MovedTo(const Mat4& card, const Mat4& part, const Vec3& place) {
    Mat4 moved = card;
    moved.m[0][3] = place.x, moved.m[1][3] = place.y, moved.m[2][3] = place.z;
    return moved * (InverseAffine(card) * part);
}

}  // namespace

void FrameRenderer::WarmUp(Engine& engine) {
    MeasureOutput(engine);
    if (Camera* camera = engine.MainCamera())
        WarmUpTable(engine, *camera);
    WarmUpInterface(engine);
    // The labels were written with nothing showing; the next frame clears the target anyway.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FrameRenderer::WarmUpTable(Engine& engine, Camera& camera) {
    Scene& scene = engine.GetScene();
    const std::vector<Vec3> cardPlaces = CardPlaces(scene);
    for (size_t i = 0; i < scene.Size(); ++i) {
        GameObject& object = scene.At(i);
        const Mat4 toWorld = object.GetTransform().LocalToWorld();
        for (const auto& c : object.Components()) {
            if (auto* label = dynamic_cast<const Label3D*>(c.get())) {
                if (!label->text.empty())
                    texts_.Get(label->text, LabelPixels(camera, toWorld, label->size), true);
                continue;
            }
            auto* quad = dynamic_cast<const Quad3D*>(c.get());
            if (!quad || quad->picture.empty())
                continue;
            pictures_.Get(quad->picture, QuadWish(camera, toWorld, quad->width, quad->length));
            GameObject* card = OwningCard(object);
            if (!card)
                continue;
            const Mat4 cardToWorld = card->GetTransform().LocalToWorld();
            for (const Vec3& place : cardPlaces) {
                Mat4 there = MovedTo(cardToWorld, toWorld, place);
                pictures_.Get(quad->picture, QuadWish(camera, there, quad->width, quad->length));
            }
        }
    }
}

void FrameRenderer::WarmUpInterface(Engine& engine) {
    Scene& scene = engine.GetScene();
    const float k = OutputScale();
    for (size_t i = 0; i < scene.Size(); ++i) {
        for (const auto& c : scene.At(i).Components()) {
            if (auto* label = dynamic_cast<const Label*>(c.get())) {
                // Written fully transparent: only its letters are wanted.
                DrawLabel(*label, 0, {1, 1, 1, 1});
                continue;
            }
            const std::string* name = nullptr;
            if (auto* sprite = dynamic_cast<const Sprite*>(c.get()))
                name = &sprite->spriteName;
            else if (auto* photo = dynamic_cast<const Photo*>(c.get()))
                name = &photo->textureName;
            if (!name || name->empty())
                continue;
            auto* widget = static_cast<const Widget*>(c.get());
            Vec2 size = PictureSize(*name, *widget);
            int pixelsW = static_cast<int>(std::lround(size.x * k));
            int pixelsH = static_cast<int>(std::lround(size.y * k));
            if (pixelsW <= 0 || pixelsH <= 0)
                continue;
            pictures_.GetExact(*name, pixelsW, pixelsH);
            // Seen as steady, so the first frame copies the exact picture made here.
            exactSizes_[ExactSizeKey(*name, pixelsW, pixelsH)] = frame_;
        }
    }
}

}  // namespace pelumo
