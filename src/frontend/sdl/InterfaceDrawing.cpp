// The interface pass: labels, pictures and photos by depth, with panel transparency and
// clipping, and the look of disabled and just-pressed buttons.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/sdl/FrameRenderer.h"
#include "frontend/sdl/WidgetLook.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {

// Clamps before scaling, so a colour outside 0 to 1 cannot wrap round in the byte, and rounds to
// the nearest step: 0.5 gives 127.5, then 128.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// The letter size, in logical pixels, of the key a button answers to, shown while the pointer
// rests on it.
constexpr float kHintLetters = 14;

// The product of the scales of an object and its ancestors, in x and y.
Vec2 ScaleChain(const GameObject& object) {
    // The walk starts at the object itself, so a child at 0.5 under a parent at 2 comes out as 1.
    float sx = 1, sy = 1;
    for (const GameObject* o = &object; o; o = o->Parent()) {
        sx *= o->GetTransform().LocalScale().x;
        sy *= o->GetTransform().LocalScale().y;
    }
    // A mirrored object has a negative scale; the sign is dropped because callers multiply sizes
    // by the result.
    return {std::fabs(sx), std::fabs(sy)};
}

// The clip box of every clipping panel above a widget, intersected; false when none clips.
bool ClipBox(const Widget& widget, float screenWidth, float screenHeight, SDL_Rect& box) {
    bool clipped = false;
    // Starts from the whole screen, and each clipping panel can only narrow it, so the box never
    // reaches past the screen's edges.
    float left = 0, top = 0, right = screenWidth, bottom = screenHeight;
    for (const GameObject* o = &widget.Object(); o; o = o->Parent()) {
        auto* panel = o->GetComponent<Panel>();
        if (!panel || !panel->clip)
            continue;
        Vec2 c = panel->ScreenCenter(screenWidth, screenHeight);
        Vec2 scale = ScaleChain(*o);
        // The panel's clip centre counts y upwards while the screen counts it downwards, hence the
        // minus. The scale is that of the panel's own chain, not of the widget being clipped.
        float cx = c.x + panel->clipCenter.x * scale.x, cy = c.y - panel->clipCenter.y * scale.y;
        float hw = panel->clipSize.x * scale.x / 2, hh = panel->clipSize.y * scale.y / 2;
        left = std::max(left, cx - hw), right = std::min(right, cx + hw);
        top = std::max(top, cy - hh), bottom = std::min(bottom, cy + hh);
        clipped = true;
    }
    if (!clipped)
        return false;
    // Panels that do not overlap leave right below left: 300 and 250 would give a width of -50,
    // which becomes 0. The function still returns true then, and DrawWidget skips the widget on
    // the empty box.
    box = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
           std::max(0, static_cast<int>(std::ceil(right - left))),
           std::max(0, static_cast<int>(std::ceil(bottom - top)))};
    return true;
}

// The nearest button at or above a widget, or none.
const Button* OwningButton(const Widget& widget) {
    // The search begins at the widget's own object, so both a picture on the button itself and a
    // caption below it find the same button.
    for (const GameObject* o = &widget.Object(); o; o = o->Parent()) {
        if (auto* button = o->GetComponent<Button>())
            return button;
    }
    return nullptr;
}

// Turns the screen-space angle of an object (degrees about z, counter-clockwise) into SDL's.
double ScreenAngle(const GameObject& object) {
    // SDL turns pictures clockwise for positive degrees, so the sign is reversed.
    return -WrapAngle(object.GetTransform().EulerAngles().z);
}

}  // namespace

// Gathers the active labels, sprites and photos in scene order, then orders them for painting from
// back to front. The pointers are borrowed from the scene's components and must not outlive them.
std::vector<const Widget*> FrameRenderer::ShownWidgets(Engine& engine) {
    Scene& scene = engine.GetScene();
    std::vector<const Widget*> widgets;
    for (size_t i = 0; i < scene.Size(); ++i) {
        GameObject& object = scene.At(i);
        if (!object.ActiveInHierarchy())
            continue;
        for (const auto& c : object.Components()) {
            auto* w = dynamic_cast<const Widget*>(c.get());
            // Panels, buttons and scroll views hold other widgets; they show nothing themselves.
            if (w && (dynamic_cast<const Label*>(w) || dynamic_cast<const Sprite*>(w) ||
                      dynamic_cast<const Photo*>(w)))
                widgets.push_back(w);
        }
    }
    // Lower depths come first and are painted over by later ones. The sort has to be stable:
    // widgets of equal depth keep their scene order, and so do not swap places between frames.
    std::stable_sort(widgets.begin(), widgets.end(),
                     [](const Widget* a, const Widget* b) { return a->depth < b->depth; });
    return widgets;
}

// Answers true only for an opaque, unfaded, unturned and unclipped picture outside any button that
// reaches all four screen edges. In every other case it says false, even if the screen happens to
// be covered.
bool FrameRenderer::CoversScreen(const Widget& widget) {
    const std::string* name = nullptr;
    if (auto* sprite = dynamic_cast<const Sprite*>(&widget))
        name = &sprite->spriteName;
    else if (auto* photo = dynamic_cast<const Photo*>(&widget))
        name = &photo->textureName;
    // A button's picture changes its look under the pointer; a turned one leaves corners free.
    if (!name || name->empty() || widget.EffectiveAlpha() < 1 || OwningButton(widget) ||
        ScreenAngle(widget.Object()) != 0 || !pictures_.IsOpaque(*name))
        return false;
    SDL_Rect clip;
    // Any clipping panel above the widget rules it out, even one whose box is as large as the
    // screen.
    if (ClipBox(widget, screenWidth_, screenHeight_, clip))
        return false;
    const Vec2 size = PictureSize(*name, widget);
    const Vec2 center = widget.ScreenCenter(screenWidth_, screenHeight_);
    // Allows a thousandth of a logical pixel for float rounding, so a picture whose left edge
    // works out at 0.0005 still counts as reaching the edge.
    constexpr float slack = 1e-3f;
    return center.x - size.x / 2 <= slack && center.y - size.y / 2 <= slack &&
           center.x + size.x / 2 >= screenWidth_ - slack &&
           center.y + size.y / 2 >= screenHeight_ - slack;
}

// The atlas scale, hovered button and text size are read before the loop because drawing the
// widgets depends on them. The list is painted in the order given, so it should come sorted by
// depth, as ShownWidgets returns it.
void FrameRenderer::DrawInterface(Engine& engine, const std::vector<const Widget*>& widgets) {
    Scene& scene = engine.GetScene();
    ReadAtlasScale(scene);
    // The button under the mouse pointer, if nothing lies over it there, or while the keyboard's
    // focus shows, the focused one, which looks the same.
    hovered_ = engine.HoveredButton();
    textSize_ = engine.GetTextSize();
    widgetBoxes_.clear();
    for (const Widget* w : widgets) {
        // Started afresh for each widget, so one that draws nothing still gets an entry and
        // widgetBoxes_ matches the list one to one.
        drawing_ = {w, {}, false};
        DrawWidget(engine, *w);
        widgetBoxes_.push_back(drawing_);
    }
    // The last widget may have left its clip set, which would cut the focus ring.
    SDL_RenderSetClipRect(renderer_, nullptr);
    // At most one hint shows: the focused item's comes before the hovered button's, and that
    // before the reason a greyed button is off.
    if (engine.Focus().IsShown()) {
        DrawFocus(engine);
    } else if (hovered_ && !hovered_->hint.empty() && hovered_->Object().ActiveInHierarchy()) {
        DrawHintBeside(hovered_->hint, hovered_->ScreenCenter(screenWidth_, screenHeight_),
                       hovered_->ScreenSize(), true);
    } else if (const Button* greyed = engine.GreyedButtonUnderPointer();
               greyed && greyed->Object().ActiveInHierarchy()) {
        DrawHintBeside(greyed->whyOff, greyed->ScreenCenter(screenWidth_, screenHeight_),
                       greyed->ScreenSize(), true);
    }
}

void FrameRenderer::DrawFocus(Engine& engine) {
    std::optional<FocusItem> item =
        engine.Focus().Shown(engine.GetScene(), screenWidth_, screenHeight_);
    if (!item)
        return;
    const FocusRingLook look;
    // A light band inside a dark one, so that the ring reads on the sea, the wood and the cards.
    auto band = [this](Vec2 centre, Vec2 half, float width, const Color& c) {
        SDL_SetRenderDrawColor(renderer_, ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
        const float l = centre.x - half.x, t = centre.y - half.y;
        const float w = half.x * 2, h = half.y * 2;
        const SDL_FRect sides[4] = {{l, t, w, width},
                                    {l, t + h - width, w, width},
                                    {l, t, width, h},
                                    {l + w - width, t, width, h}};
        SDL_RenderFillRectsF(renderer_, sides, 4);
    };
    // Set once for both bands, since band itself only changes the colour.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const Vec2 half{item->size.x / 2 + look.gap, item->size.y / 2 + look.gap};
    // The dark band reaches half the light width under the light one, which is painted second, so
    // no gap shows between them. For an item 100 wide with gap 4, dark 2 and light 2, dark runs
    // from 56 to 53 from the centre and light from 54 to 52.
    band(item->center, {half.x + look.dark, half.y + look.dark}, look.dark + look.light / 2,
         look.outer);
    band(item->center, half, look.light, look.inner);
    // The size passed on includes the gap and the dark band on both sides, so the hint is placed
    // against the ring and not against the bare item.
    if (!item->hint.empty())
        DrawHintBeside(
            item->hint, item->center,
            {item->size.x + 2 * (look.gap + look.dark), item->size.y + 2 * (look.gap + look.dark)},
            item->button != nullptr, item->hintAtSide);
}

void FrameRenderer::ReadAtlasScale(Scene& scene) {
    auto* atlas = scene.FindObjectOfType<InterfaceAtlas>();
    // Without an atlas in the scene the scale is 1, and values outside 1 to 4 are pulled in: 8
    // becomes 4. DrawPicture multiplies texture sizes by it, so the limit also bounds their
    // memory.
    atlasScale_ = atlas ? std::clamp(atlas->rasterScale, 1.0f, 4.0f) : 1.0f;
}

void FrameRenderer::DrawWidget(Engine& engine, const Widget& widget) {
    // Includes the fading of the panels above; below about one step in 255 there is nothing to
    // see, so the widget is left out.
    float alpha = widget.EffectiveAlpha();
    if (alpha <= 0.004f)
        return;
    ButtonLook look;
    // The tests go by precedence: a disabled button never looks pressed or hovered, and a pressed
    // one does not take the hover look.
    if (const Button* button = OwningButton(widget)) {
        if (!button->IsEnabled()) {
            const Label* caption = dynamic_cast<const Label*>(&widget);
            // A picture has no caption colour of its own, so it takes that of a label in the
            // button. Without one, white is used.
            if (!caption)
                caption = button->Object().GetComponentInChildren<Label>();
            look = DisabledLook(caption ? caption->color : Color{1, 1, 1, 1});
        } else if (button->LooksPressed(engine.Time())) {
            look = PressedLook();
        } else if (button == hovered_) {
            look = HoverLook();
        }
    }
    SDL_Rect clip;
    drawingClipped_ = ClipBox(widget, screenWidth_, screenHeight_, clip);
    if (drawingClipped_) {
        // Leaves before the widget is counted, so counts_.widgets holds only those that passed the
        // alpha and clip tests.
        if (clip.w <= 0 || clip.h <= 0)
            return;
        SDL_RenderSetClipRect(renderer_, &clip);
        // Kept as left, top, right and bottom edges, unlike the SDL rectangle, which holds a width
        // and height.
        drawingClip_ = {static_cast<float>(clip.x), static_cast<float>(clip.y),
                        static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)};
    } else {
        // SDL keeps a clip until it is changed, so the one set for an earlier widget has to be
        // lifted here.
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    ++counts_.widgets;
    // Captions take only the colour of the button's look; pictures also take its growth.
    if (auto* label = dynamic_cast<const Label*>(&widget)) {
        DrawLabel(*label, alpha, look.caption);
    } else if (auto* sprite = dynamic_cast<const Sprite*>(&widget)) {
        DrawPicture(sprite->spriteName, widget, alpha, look.picture, look.grow);
    } else if (auto* photo = dynamic_cast<const Photo*>(&widget)) {
        DrawPicture(photo->textureName, widget, alpha, look.picture, look.grow);
    }
}

Vec2 FrameRenderer::PictureSize(const std::string& name, const Widget& widget) {
    // Both sides must be set: a widget with a width but no height falls back to the picture's own
    // size, so 100 by 50 under a scale of 2 shows at 200 by 100.
    if (widget.width > 0 && widget.height > 0)
        return widget.ScreenSize();
    // A picture without a size shows at its own size.
    Vec2 natural = pictures_.NaturalSize(name);
    Vec2 scale = ScaleChain(widget.Object());
    return {natural.x * scale.x, natural.y * scale.y};
}

bool FrameRenderer::IsLargeBackdrop(const std::string& name, int width, int height) {
    // Its soft shapes look the same scaled up, and one texture serves the table and the menus.
    return static_cast<float>(std::max(width, height)) > kLargestScaledPicture &&
           pictures_.IsOpaque(name);
}

std::string FrameRenderer::ExactSizeKey(const std::string& name, int pixelsW, int pixelsH) {
    // The size is part of the key, so one picture shown at two sizes is followed separately, as
    // card@120x80 and card@60x40.
    return name + "@" + std::to_string(pixelsW) + "x" + std::to_string(pixelsH);
}

void FrameRenderer::DrawPicture(const std::string& name, const Widget& widget, float alpha,
                                const Color& tint, float grow) {
    if (name.empty())
        return;
    Vec2 size = PictureSize(name, widget);
    if (size.x <= 0 || size.y <= 0) {
        if (widget.width <= 0 || widget.height <= 0)
            return;
    }
    Vec2 center = widget.ScreenCenter(screenWidth_, screenHeight_);
    SDL_FRect box{center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    Color c = Multiply(widget.color, tint);
    const float k = OutputScale();
    // Sprites of the high-resolution atlas are drawn from pictures of more pixels than they cover.
    const float raster = dynamic_cast<const Sprite*>(&widget) ? atlasScale_ : 1.0f;
    // Logical size times output scale times atlas scale: 50 at an output scale of 2 and an atlas
    // scale of 1.5 asks for 150 pixels.
    int pixelsW = static_cast<int>(std::lround(size.x * k * raster));
    int pixelsH = static_cast<int>(std::lround(size.y * k * raster));
    SDL_Texture* texture = nullptr;
    if (IsLargeBackdrop(name, pixelsW, pixelsH)) {
        texture = pictures_.Get(name, kLargestScaledPicture);
    } else {
        // An existing entry keeps the frame it was last drawn in, as try_emplace does not
        // overwrite it. The size is steady if that was the previous frame or this one: first seen
        // in frame 10, a picture comes from Get, and in frame 11 from GetExact. A size that
        // changes every frame, as in a zoom, thus makes no exact picture for each step.
        auto [seen, fresh] = exactSizes_.try_emplace(ExactSizeKey(name, pixelsW, pixelsH), frame_);
        // An exact picture made or on its way (a dialog that has just shown) is used at once.
        bool steady =
            (!fresh && seen->second + 1 >= frame_) || pictures_.HasExact(name, pixelsW, pixelsH);
        // Must follow the test above, which needs the older value.
        seen->second = frame_;
        texture = steady ? pictures_.GetExact(name, pixelsW, pixelsH)
                         : pictures_.Get(name, std::max(size.x, size.y) * k * raster);
        // Only at an atlas scale of 1 does the texture have as many pixels as it covers; otherwise
        // dividing its size by k would enlarge the box. At k = 1.5 an x of 10.3 is 15.45 pixels,
        // rounded to 15, so 10 logical.
        if (steady && raster == 1.0f) {
            // Whole output pixels, so the copy needs no scaling.
            box = {std::round(box.x * k) / k, std::round(box.y * k) / k,
                   static_cast<float>(pixelsW) / k, static_cast<float>(pixelsH) / k};
        }
    }
    if (grow != 1) {
        // The same picture a little larger about its centre.
        box = {center.x - box.w * grow / 2, center.y - box.h * grow / 2, box.w * grow,
               box.h * grow};
    }
    // A flat plate in the widget's tint holds the place until there is a texture. It is drawn
    // unturned, so it is noted without an angle.
    if (!texture) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(140 * c.r),
                               static_cast<Uint8>(140 * c.g), static_cast<Uint8>(150 * c.b),
                               static_cast<Uint8>(255 * std::clamp(alpha * tint.a, 0.0f, 1.0f)));
        SDL_RenderFillRectF(renderer_, &box);
        NoteDrawn(box.x, box.y, box.w, box.h);
        return;
    }
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
    // Colour and alpha stay with an SDL texture after the copy. Widgets can share one, so both are
    // set before each draw.
    SDL_SetTextureColorMod(texture, channel(c.r), channel(c.g), channel(c.b));
    SDL_SetTextureAlphaMod(texture, channel(alpha * tint.a));
    SDL_RenderCopyExF(renderer_, texture, nullptr, &box, ScreenAngle(widget.Object()), nullptr,
                      SDL_FLIP_NONE);
    NoteDrawn(box.x, box.y, box.w, box.h, ScreenAngle(widget.Object()));
}

void FrameRenderer::DrawHintBeside(const std::string& hint, Vec2 centre, Vec2 size, bool button,
                                   bool atSide) {
    // The hint may lie outside the panel that holds its button, so no clip may apply.
    SDL_RenderSetClipRect(renderer_, nullptr);
    const float k = OutputScale();
    const auto letters = static_cast<float>(LettersAt(textSize_, kHintLetters));
    const int pixels = std::max(4, static_cast<int>(std::lround(letters * k)));
    const TextTexture* text = texts_.Get(hint, pixels, true);
    if (!text)
        return;
    // Textures are measured in output pixels, while the layout here is in logical ones.
    float width = static_cast<float>(text->width) / k,
          height = static_cast<float>(text->height) / k;
    float pad = letters * 0.5f;
    const Vec2 place = KeyHintPlace(centre, size, {width, height}, pad,
                                    {screenWidth_, screenHeight_}, button, atSide);
    const float left = place.x, top = place.y;
    // The place is the text's top left corner, and the plate reaches out from it: letters of 14
    // give a pad of 7, so 7 at each side and 2.8 above and below.
    SDL_FRect plate{left - pad, top - pad * 0.4f, width + 2 * pad, height + pad * 0.8f};
    const KeyHintLook look;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(look.plate.r), ToByte(look.plate.g),
                           ToByte(look.plate.b), ToByte(look.plate.a));
    SDL_RenderFillRectF(renderer_, &plate);
    SDL_SetTextureColorMod(text->texture, ToByte(look.text.r), ToByte(look.text.g),
                           ToByte(look.text.b));
    // A label drawn from the same text cache can leave a faded alpha on the texture, so it is set
    // back to full.
    SDL_SetTextureAlphaMod(text->texture, 255);
    SDL_FRect at{left, top, width, height};
    SDL_RenderCopyF(renderer_, text->texture, nullptr, &at);
}

int MinimumLetters(int pixels) {
    // Two fifths of the wanted size in whole numbers, but at least 4: 30 gives 12, and 8 gives 3,
    // raised to 4.
    return std::max(4, pixels * 2 / 5);
}

int OutlinePixels(int pixels) {
    // One pixel for every full 14 of letter size, and never none: 30 gives 2, and 10 gives 1.
    return std::max(1, pixels / 14);
}

void FrameRenderer::DrawBacking(const Label& label, const CachedLayout& layout, Vec2 center,
                                Vec2 box, float top, float alpha) {
    const float k = OutputScale();
    float width = static_cast<float>(layout.width) / k;
    float height =
        static_cast<float>(layout.lineSkip) / k * static_cast<float>(layout.lines.size());
    // Follows the fitted letter size, so the margin shrinks with text that was made smaller: 20
    // logical pixels give 9 at the sides and 3.15 above.
    float pad = static_cast<float>(layout.pixels) / k * 0.45f;
    // The same alignment rule as for the rows in DrawLabel; the two must change together or the
    // plate slips from under the text.
    float left = center.x - width / 2;
    if (label.align == TextAlign::Left)
        left = center.x - box.x / 2;
    else if (label.align == TextAlign::Right)
        left = center.x + box.x / 2 - width;
    SDL_FRect plate{left - pad, top - pad * 0.35f, width + 2 * pad, height + pad * 0.7f};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, ToByte(label.backing.r), ToByte(label.backing.g),
                           ToByte(label.backing.b), ToByte(label.backing.a * alpha));
    SDL_RenderFillRectF(renderer_, &plate);
    NoteDrawn(plate.x, plate.y, plate.w, plate.h);
}

void FrameRenderer::DrawLabel(const Label& label, float alpha, const Color& tint) {
    std::vector<LabelSpan> spans = label.Spans();
    if (spans.empty())
        return;
    Vec2 scale = ScaleChain(label.Object());
    const float k = OutputScale();
    // Only the vertical scale sets the letter size, so a label stretched sideways gets a wider box
    // and not wider letters.
    int pixels = std::max(
        4, static_cast<int>(std::lround(static_cast<float>(label.ShownFontSize()) * scale.y * k)));
    int boxWidth = label.width > 0 ? static_cast<int>(label.width * scale.x * k) : 0;
    int boxHeight = label.height > 0 ? static_cast<int>(label.height * scale.y * k) : 0;

    // Holds all that the layout depends on, such as 24b300x40|Hello, and leaves out colours, so a
    // label that changes colour or fades reuses its layout. Anything new that affects the fitting
    // must be added here.
    std::string key = std::to_string(pixels) + (label.bold ? "b" : "r") + std::to_string(boxWidth) +
                      "x" + std::to_string(boxHeight) + "|" + label.text;
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        // A text too long for its box is written smaller until it fits; only a word wider than
        // the box at the smallest size (a very long name) is cut, with an ellipsis.
        FittedText fitted = FitText(spans, boxWidth, boxHeight, pixels, MinimumLetters(pixels),
                                    [&](const std::string& text, int size) {
                                        return texts_.Measure(text, size, label.bold);
                                    });
        CachedLayout layout;
        layout.lines = std::move(fitted.lines);
        layout.lineSkip = fitted.lineHeight;
        layout.pixels = fitted.pixels;
        layout.width = fitted.width;
        // Stored under the size asked for, even if the text was fitted smaller, so the next frame
        // finds it without fitting again.
        it = layouts_.emplace(key, std::move(layout)).first;
    }
    it->second.lastUsed = frame_;
    const CachedLayout& layout = it->second;
    // From here on the fitted size counts, for the outline as well as the letters. The key above
    // had to be built from the size asked for.
    pixels = layout.pixels;
    int outline = label.outline.a > 0 ? OutlinePixels(pixels) : 0;

    Vec2 center = label.ScreenCenter(screenWidth_, screenHeight_);
    Vec2 box = label.ScreenSize();
    float lineHeight = static_cast<float>(layout.lineSkip) / k;
    // Without top alignment the block of lines is centred: three lines of 20 start 30 above the
    // centre.
    float top = label.alignTop
                    ? center.y - box.y / 2
                    : center.y - lineHeight * static_cast<float>(layout.lines.size()) / 2;
    // Painted before the rows, so that the letters lie on top of the plate.
    if (label.backing.a > 0)
        DrawBacking(label, layout, center, box, top, alpha * tint.a);
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255); };
    for (size_t row = 0; row < layout.lines.size(); ++row) {
        const TextLine& line = layout.lines[row];
        // Each row is aligned by its own width, so centred lines of different lengths start at
        // different places.
        float width = static_cast<float>(line.width) / k;
        float left = center.x - width / 2;
        if (label.align == TextAlign::Left)
            left = center.x - box.x / 2;
        else if (label.align == TextAlign::Right)
            left = center.x + box.x / 2 - width;
        float y = top + lineHeight * static_cast<float>(row);
        for (const TextRun& run : line.runs) {
            float x = left + static_cast<float>(run.x) / k;
            if (outline > 0) {
                if (const TextTexture* back = texts_.Get(run.text, pixels, label.bold, outline)) {
                    Color o = Multiply(label.outline, tint);
                    SDL_SetTextureColorMod(back->texture, channel(o.r), channel(o.g), channel(o.b));
                    SDL_SetTextureAlphaMod(back->texture, channel(o.a * alpha * tint.a));
                    float off = static_cast<float>(outline) / k;
                    // The outline picture starts its own thickness above and left of the letters,
                    // which are drawn over it next. An outline of 2 pixels at an output scale of 2
                    // moves it by 1.
                    SDL_FRect at{x - off, y - off, static_cast<float>(back->width) / k,
                                 static_cast<float>(back->height) / k};
                    SDL_RenderCopyF(renderer_, back->texture, nullptr, &at);
                    NoteDrawn(at.x, at.y, at.w, at.h);
                }
            }
            const TextTexture* text = texts_.Get(run.text, pixels, label.bold);
            if (!text)
                continue;
            // Colours come from the spans read in this call, not from the cached layout, which
            // keeps only span numbers. A number past the end falls back to the label's colour.
            Color c = Multiply(run.span < spans.size() ? spans[run.span].color : label.color, tint);
            SDL_SetTextureColorMod(text->texture, channel(c.r), channel(c.g), channel(c.b));
            SDL_SetTextureAlphaMod(text->texture, channel(alpha * tint.a));
            SDL_FRect at{x, y, static_cast<float>(text->width) / k,
                         static_cast<float>(text->height) / k};
            SDL_RenderCopyF(renderer_, text->texture, nullptr, &at);
            NoteDrawn(at.x, at.y, at.w, at.h);
        }
    }
}

}  // namespace pelumo
