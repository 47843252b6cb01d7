// The whole frame at rest in one picture: while only the lively things change (a flashing
// outline, the gull, the boat), each frame copies that picture and draws over it just those
// things and the interface's pictures that lie over them.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "frontend/sdl/FrameRenderer.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {

// A fingerprint of the still frame's picture: the table's settled part as the view shows it,
// and which widgets it holds.
size_t StillFrameKey(size_t viewFingerprint, const std::vector<size_t>& fingerprints,
                     size_t settled, const std::vector<const Widget*>& widgets,
                     const std::vector<bool>& late, float outputScale) {
    size_t key = std::hash<size_t>{}(viewFingerprint);
    auto mix = [&key](size_t value) { key = (key ^ value) * 1099511628211ULL; };
    mix(settled);
    mix(std::hash<float>{}(outputScale));
    for (size_t i = 0; i < settled && i < fingerprints.size(); ++i)
        mix(fingerprints[i]);
    for (size_t i = 0; i < widgets.size(); ++i)
        mix(std::hash<const void*>{}(widgets[i]) + (late[i] ? 1 : 0));
    return key;
}

}  // namespace

bool FrameRenderer::DrawsMoreThanWidgets(Engine& engine) {
    if (engine.Focus().IsShown())
        return true;
    const Button* hovered = engine.HoveredButton();
    if (hovered && !hovered->hint.empty() && hovered->Object().ActiveInHierarchy())
        return true;
    Scene& scene = engine.GetScene();
    auto* fader = scene.FindObjectOfType<ScreenFader>();
    if (fader && fader->Object().ActiveInHierarchy() && fader->color.a > 0.002f)
        return true;
    for (auto* effect : scene.FindObjectsOfType<ParticleEffect>()) {
        if (effect->Playing())
            return true;
    }
    return false;
}

bool FrameRenderer::DrawOverStillFrame(Engine& engine, Camera& camera, TableView& table,
                                       const std::vector<const Widget*>& widgets) {
    // The widgets' places are those the last whole frame drew them at, which holds while
    // nothing but the lively things has changed since; the table's settled part must be as the
    // last frame saw it.
    const bool sameWidgets =
        widgets.size() == widgetBoxes_.size() &&
        std::equal(widgets.begin(), widgets.end(), widgetBoxes_.begin(),
                   [](const Widget* w, const WidgetBox& drawn) { return w == drawn.widget; });
    if (!sameWidgets || table.still < table.settled || DrawsMoreThanWidgets(engine))
        return false;
    // A widget over a lively thing, or over such a widget, is drawn again after them.
    std::vector<ScreenBox> lateBoxes = table.livelyBoxes;
    std::vector<bool> late(widgets.size(), false);
    for (size_t i = 0; i < widgets.size(); ++i) {
        const WidgetBox& drawn = widgetBoxes_[i];
        late[i] = drawn.drew &&
                  std::any_of(lateBoxes.begin(), lateBoxes.end(), [&drawn](const ScreenBox& other) {
                      return drawn.box.Overlaps(other);
                  });
        if (late[i])
            lateBoxes.push_back(drawn.box);
    }
    const size_t key = StillFrameKey(table.viewFingerprint, table.fingerprints, table.settled,
                                     widgets, late, OutputScale());
    bool made = false;
    if (!PrepareTarget(stillFrame_, made)) {
        LetGoOfStillFrame();
        return false;
    }
    if (made || key != stillFrameKey_) {
        MakeStillFrame(engine, camera, table, widgets, late);
        stillFrameKey_ = key;
    }

    ClearToBackground();
    SDL_FRect all{0, 0, screenWidth_, screenHeight_};
    SDL_RenderCopyF(renderer_, stillFrame_, nullptr, &all);
    counts_ = stillCounts_;
    for (size_t i = table.settled; i < table.items.size(); ++i)
        DrawTableItem(engine, camera, table.items[i]);
    drawnAfresh_ = table.items.size() - table.settled;
    hovered_ = engine.HoveredButton();
    for (size_t i = 0; i < widgets.size(); ++i) {
        if (late[i])
            DrawWidget(engine, *widgets[i]);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    RememberTable(table);
    stillFrameShown_ = true;
    return true;
}

void FrameRenderer::MakeStillFrame(Engine& engine, Camera& camera, const TableView& table,
                                   const std::vector<const Widget*>& widgets,
                                   const std::vector<bool>& late) {
    // The table's settled part: copied from its cached picture when that holds just that part,
    // else drawn afresh.
    SDL_Texture* cached = tableCache_ ? tableCache_ : tableBase_;
    if (cached && tableCacheCount_ == table.settled &&
        SDL_SetRenderTarget(renderer_, stillFrame_) == 0) {
        SDL_RenderSetScale(renderer_, 1, 1);
        SDL_RenderCopy(renderer_, cached, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        stillCounts_ = cachedCounts_;
    } else {
        stillCounts_ = {};
        if (SDL_SetRenderTarget(renderer_, stillFrame_) == 0) {
            ClearToBackground();
            SDL_SetRenderTarget(renderer_, nullptr);
        }
        DrawItemsInto(stillFrame_, engine, camera, table.items, 0, table.settled, stillCounts_);
    }
    // The widgets over no lively thing, in their order.
    if (SDL_SetRenderTarget(renderer_, stillFrame_) == 0) {
        SDL_RenderSetScale(renderer_, OutputScale(), OutputScale());
        const DrawCounts before = counts_;
        counts_ = stillCounts_;
        ReadAtlasScale(engine.GetScene());
        hovered_ = engine.HoveredButton();
        for (size_t i = 0; i < widgets.size(); ++i) {
            if (!late[i])
                DrawWidget(engine, *widgets[i]);
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        stillCounts_ = counts_;
        counts_ = before;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    // The still frame holds all that the table's pictures held: they are made again at the next
    // change.
    LetGoOfTablePictures();
}

void FrameRenderer::LetGoOfStillFrame() {
    if (stillFrame_)
        SDL_DestroyTexture(stillFrame_);
    stillFrame_ = nullptr;
    stillFrameKey_ = 0;
    stillFrameShown_ = false;
}

void FrameRenderer::NoteDrawn(float x, float y, float w, float h, double degrees) {
    // A turned picture stays within the box of its turned corners.
    const double turn = degrees * 3.14159265358979 / 180;
    const float c = static_cast<float>(std::fabs(std::cos(turn))),
                s = static_cast<float>(std::fabs(std::sin(turn)));
    const float halfW = (w * c + h * s) / 2 + 1, halfH = (w * s + h * c) / 2 + 1;
    const float cx = x + w / 2, cy = y + h / 2;
    ScreenBox box{cx - halfW, cy - halfH, cx + halfW, cy + halfH};
    if (drawingClipped_) {
        box = {std::max(box.left, drawingClip_.left), std::max(box.top, drawingClip_.top),
               std::min(box.right, drawingClip_.right), std::min(box.bottom, drawingClip_.bottom)};
        if (box.left >= box.right || box.top >= box.bottom)
            return;
    }
    if (!drawing_.drew) {
        drawing_.box = box;
        drawing_.drew = true;
        return;
    }
    drawing_.box = {std::min(drawing_.box.left, box.left), std::min(drawing_.box.top, box.top),
                    std::max(drawing_.box.right, box.right),
                    std::max(drawing_.box.bottom, box.bottom)};
}

}  // namespace pelumo
