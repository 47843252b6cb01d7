// Rasterising ahead of play. Before the first frame the pictures are only asked for, what the
// scene shows first; the workers make them while the first frame takes the ones it shows. After
// it, a little each frame: the finished pictures become textures and the texts of the table's
// labels are written, so that the cards shown later make nothing on the spot. A dialog's
// pictures are prepared when it starts to show, while it is still transparent.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "frontend/sdl/FrameRenderer.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Presentation.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {

// The time each frame after the first gives to the warm-up.
constexpr double kWarmUpMillisecondsPerFrame = 3.0;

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

// The picture a Sprite or Photo shows, or none for other components.
const std::string* PictureName(const Component& c) {
    if (auto* sprite = dynamic_cast<const Sprite*>(&c))
        return &sprite->spriteName;
    if (auto* photo = dynamic_cast<const Photo*>(&c))
        return &photo->textureName;
    return nullptr;
}

bool HasPicture(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (PictureName(*c))
            return true;
    }
    return false;
}

bool HasTableLabel(const GameObject& object) {
    for (const auto& c : object.Components()) {
        if (auto* label = dynamic_cast<const Label3D*>(c.get()); label && !label->text.empty())
            return true;
    }
    return false;
}

}  // namespace

void FrameRenderer::WarmUp(Engine& engine) {
    MeasureOutput(engine);
    // What shows now first: the workers take the queue in order, so the first frame's pictures
    // are made first.
    for (bool shown : {true, false}) {
        if (Camera* camera = engine.MainCamera())
            WarmUpTable(engine, *camera, shown);
        WarmUpInterface(engine, shown);
    }
    // The interface's labels are written when they show; the table's hidden ones (on cards and
    // boards that turn up during a match) a few a frame from the second frame on.
    Scene& scene = engine.GetScene();
    warmTexts_.clear();
    for (size_t i = 0; i < scene.Size(); ++i) {
        if (!scene.At(i).ActiveInHierarchy() && HasTableLabel(scene.At(i)))
            warmTexts_.push_back(scene.At(i).Order());
    }
    std::reverse(warmTexts_.begin(), warmTexts_.end());
}

bool FrameRenderer::WarmingUp() const {
    return pictures_.Preparing() > 0 || !warmTexts_.empty();
}

void FrameRenderer::ContinueWarmUp(Engine& engine) {
    const Uint64 start = SDL_GetPerformanceCounter();
    if (pictures_.Preparing() > 0)
        pictures_.AdoptPrepared(kWarmUpMillisecondsPerFrame);
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    Camera* camera = engine.MainCamera();
    if (!camera)
        warmTexts_.clear();
    while (!warmTexts_.empty() && static_cast<double>(SDL_GetPerformanceCounter() - start) / perMs <
                                      kWarmUpMillisecondsPerFrame) {
        GameObject* object = engine.GetScene().FindByOrder(warmTexts_.back());
        warmTexts_.pop_back();
        if (object)
            WarmUpTexts(*object, *camera);
    }
}

void FrameRenderer::WarmUpTexts(GameObject& object, Camera& camera) {
    const Mat4 toWorld = object.GetTransform().LocalToWorld();
    for (const auto& c : object.Components()) {
        if (auto* label = dynamic_cast<const Label3D*>(c.get()); label && !label->text.empty())
            texts_.Get(label->text, LabelPixels(camera, toWorld, label->size), true);
    }
}

void FrameRenderer::WarmUpTable(Engine& engine, Camera& camera, bool shown) {
    Scene& scene = engine.GetScene();
    const std::vector<Vec3> cardPlaces = shown ? std::vector<Vec3>{} : CardPlaces(scene);
    for (size_t i = 0; i < scene.Size(); ++i) {
        GameObject& object = scene.At(i);
        const bool active = object.ActiveInHierarchy();
        const Mat4 toWorld = ShownToWorld(object);
        const Mat4 placed = object.GetTransform().LocalToWorld();
        for (const auto& c : object.Components()) {
            auto* quad = dynamic_cast<const Quad3D*>(c.get());
            if (!quad || quad->picture.empty())
                continue;
            if (active == shown)
                pictures_.Prepare(quad->picture,
                                  QuadWish(camera, toWorld, quad->width, quad->length));
            GameObject* card = shown ? nullptr : OwningCard(object);
            if (!card)
                continue;
            const Mat4 cardToWorld = card->GetTransform().LocalToWorld();
            for (const Vec3& place : cardPlaces) {
                Mat4 there = MovedTo(cardToWorld, placed, place);
                pictures_.Prepare(quad->picture,
                                  QuadWish(camera, there, quad->width, quad->length));
            }
            // Where the table shows its cards away from their places, at those sizes too.
            if (const Presenter* presenter = scene.GetPresenter()) {
                for (const Mat4& offset : presenter->ShownOffsetsAhead(*card)) {
                    pictures_.Prepare(quad->picture,
                                      QuadWish(camera, offset * placed, quad->width, quad->length));
                }
            }
        }
    }
}

void FrameRenderer::WarmUpInterface(Engine& engine, bool shown) {
    // Hidden widgets are left until they show: their dialogs are many, and only one is open.
    Scene& scene = engine.GetScene();
    ReadAtlasScale(scene);
    if (!shown) {
        pictureWidgets_.clear();
        for (size_t i = 0; i < scene.Size(); ++i) {
            if (HasPicture(scene.At(i)))
                pictureWidgets_.emplace_back(scene.At(i).Order(), scene.At(i).ActiveInHierarchy());
        }
        return;
    }
    for (size_t i = 0; i < scene.Size(); ++i) {
        if (scene.At(i).ActiveInHierarchy())
            PrepareExactPictures(scene.At(i), true);
    }
}

void FrameRenderer::PrepareNewlyShown(Engine& engine) {
    if (pictureWidgets_.empty())
        return;
    ReadAtlasScale(engine.GetScene());
    for (auto& [order, shown] : pictureWidgets_) {
        GameObject* object = engine.GetScene().FindByOrder(order);
        const bool now = object && object->ActiveInHierarchy();
        if (now && !shown)
            PrepareExactPictures(*object, false);
        shown = now;
    }
}

void FrameRenderer::PrepareExactPictures(GameObject& object, bool steady) {
    for (const auto& c : object.Components()) {
        const std::string* name = PictureName(*c);
        int pixelsW = 0, pixelsH = 0;
        if (!name || !ExactPixels(*name, static_cast<const Widget&>(*c), pixelsW, pixelsH))
            continue;
        if (IsLargeBackdrop(*name, pixelsW, pixelsH)) {
            pictures_.Prepare(*name, kLargestScaledPicture);
            continue;
        }
        pictures_.PrepareExact(*name, pixelsW, pixelsH);
        // Seen as steady, so the first frame copies the exact picture made here.
        if (steady)
            exactSizes_[ExactSizeKey(*name, pixelsW, pixelsH)] = frame_;
    }
}

bool FrameRenderer::ExactPixels(const std::string& name, const Widget& widget, int& width,
                                int& height) {
    if (name.empty())
        return false;
    Vec2 size = PictureSize(name, widget);
    const float k = OutputScale();
    // Sprites of the high-resolution atlas are drawn from pictures of more pixels than they cover.
    const float raster = dynamic_cast<const Sprite*>(&widget) ? atlasScale_ : 1.0f;
    width = static_cast<int>(std::lround(size.x * k * raster));
    height = static_cast<int>(std::lround(size.y * k * raster));
    return width > 0 && height > 0;
}

}  // namespace pelumo
