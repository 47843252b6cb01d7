// Draws one frame of the engine's scene: the table in perspective through the main camera, the
// effects and outlines, the interface widgets and the screen fade.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/PictureCache.h"
#include "frontend/sdl/TextCache.h"
#include "frontend/sdl/TextLayout.h"
#include "platform/Color.h"
#include "platform/Math.h"
#include "platform/Screen.h"
#include "platform/TextSize.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace pelumo {

class Button;
class Camera;
class Engine;
class Scene;
class GameObject;
class Label;
class Widget;

// Where the fonts and the art are.
struct RendererPaths {
    // The folder of the SVG art (content/art).
    std::string artDir;
    // The regular and the bold font files.
    std::string regularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string boldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Threads that rasterise pictures ahead of the frames (none: the frames make them).
    int pictureWorkers = 0;
};

// The longer side, in pixels, of the largest texture made of a picture that is drawn scaled: the
// table's, and a backdrop larger than that (the title's sea), which is drawn scaled up. The sea,
// the only picture that large, looks the same from 768 pixels as from more, even on a large
// screen: its shapes are soft and its ripples wide.
constexpr float kLargestScaledPicture = 768;

// What the last frame drew, for the statistics and the tests.
struct DrawCounts {
    int quads = 0, labels3d = 0, effects = 0, outlines = 0, widgets = 0;
};

// Draws the engine's scene on an SDL renderer whose logical size is the game's screen.
class FrameRenderer {
  public:
    // Draws on `renderer` with the art and fonts of `paths`.
    FrameRenderer(SDL_Renderer* renderer, const RendererPaths& paths);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Clears the target and draws the whole frame of `engine`. `stillFor`: the seconds for which
    // nothing but what changes by the clock (a flashing outline, the ambient life) has changed
    // what is seen; after a moment of that, the table's still part and the interface are kept
    // in one picture, and only the lively things and what lies over them are drawn over it.
    void Draw(Engine& engine, double stillFor = 0);
    // Returns whether the last frame was drawn over the picture of the whole still frame.
    bool DrewOverStillFrame() const { return stillFrameShown_; }
    // Asks for the pictures and texts that the scene shows as it stands, hidden ones included
    // (and every card face at the places cards go): those the first frame shows are made first,
    // the rest a little each following frame, so later frames need not rasterise them.
    void WarmUp(Engine& engine);
    // Returns whether pictures or texts asked for by the warm-up are still to be made.
    bool WarmingUp() const;
    // Returns what the last frame drew.
    const DrawCounts& Counts() const { return counts_; }
    // Returns whether the last frame showed the table (a screen that hides it, the title menu,
    // hides its ambient life too).
    bool TableShown() const { return tableShown_; }
    // Returns whether the table's still part is kept in pictures of the screen's size.
    bool TableCached() const { return tableBase_ || tableCache_; }
    // Returns how many pictures of the screen's size hold the table's still part (0 to 2).
    int TablePictures() const { return (tableBase_ ? 1 : 0) + (tableCache_ ? 1 : 0); }
    // Returns how many of the table's things the last frame drew afresh over the still part.
    size_t TableItemsDrawnAfresh() const { return drawnAfresh_; }
    // Returns the picture cache.
    PictureCache& Pictures() { return pictures_; }
    // Returns the text cache.
    TextCache& Texts() { return texts_; }

  private:
    // A point on the screen in logical pixels with its depth in front of the camera.
    struct ScreenPoint {
        float x = 0, y = 0, depth = 0;
    };
    // Projects a point of the picture's unit square (u right, v down) to the screen.
    using Projector = std::function<ScreenPoint(float u, float v)>;
    // One thing of the table to draw, in drawing order.
    struct TableItem {
        // Distance from the camera used to draw far things first.
        int64_t distance = 0;
        int layer = 0;
        uint64_t order = 0;
        // 0 the picture or text, 1 its outline.
        int pass = 0;
        const void* component = nullptr;
        GameObject* object = nullptr;
        enum class Kind { Quad, Label, Outline } kind = Kind::Quad;
        // Whether it changes by the clock: the ambient life's pictures, a flashing outline.
        bool lively = false;
    };
    // An item's size on its plane and where its corners show; for a text, its letters.
    struct ItemShape {
        Mat4 toWorld;
        float width = 1, length = 1;
        ScreenPoint corners[4];
        // The depths of the nearest and the farthest corner.
        float nearest = 0, farthest = 0;
        const TextTexture* text = nullptr;
    };
    // A rectangle of the screen in logical pixels.
    struct ScreenBox {
        float left = 0, top = 0, right = 0, bottom = 0;
        // Returns whether the two rectangles share any pixel.
        bool Overlaps(const ScreenBox& other) const {
            return left < other.right && other.left < right && top < other.bottom &&
                   other.top < bottom;
        }
    };
    // A laid-out label text and the size it was made for.
    struct CachedLayout {
        std::vector<TextLine> lines;
        int lineSkip = 0;
        // The letter size that fits the label's box, and the widest line, in output pixels.
        int pixels = 0;
        int width = 0;
        uint64_t lastUsed = 0;
    };

    // Reads the screen and output sizes of this frame.
    void MeasureOutput(Engine& engine);
    // Asks for the pictures of the table's quads of objects that are `shown` or not (and, with
    // the hidden ones, the card faces at every place cards go).
    void WarmUpTable(Engine& engine, Camera& camera, bool shown);
    // Asks for the interface's pictures of the objects that show, at their exact sizes; with
    // `shown` false, notes the hidden ones, whose pictures are prepared when they show.
    void WarmUpInterface(Engine& engine, bool shown);
    // Prepares on the workers the exact pictures of interface widgets just shown, so that a
    // dialog fading in finds them made when it becomes visible.
    void PrepareNewlyShown(Engine& engine);
    // Prepares the exact pictures of the widgets of `object`; `steady` lets the next frame copy
    // them at once.
    void PrepareExactPictures(GameObject& object, bool steady);
    // Returns whether picture `name` shown at `width` by `height` output pixels is a backdrop,
    // opaque and larger than kLargestScaledPicture, which is drawn from that size scaled up.
    bool IsLargeBackdrop(const std::string& name, int width, int height);
    // Computes the output pixels at which `widget` shows picture `name`; false for none.
    bool ExactPixels(const std::string& name, const Widget& widget, int& width, int& height);
    // Reads how many pixels the interface atlas rasterises per output pixel.
    void ReadAtlasScale(Scene& scene);
    // Makes, for a few milliseconds, the textures and texts the warm-up asked for.
    void ContinueWarmUp(Engine& engine);
    // Writes the texts of the table labels of `object`.
    void WarmUpTexts(GameObject& object, Camera& camera);
    // Returns the texture size wished for a quad of `width` by `length` placed by `toWorld`.
    float QuadWish(Camera& camera, const Mat4& toWorld, float width, float length) const;
    // Returns the letter size of a table label of `size` placed by `toWorld`.
    int LabelPixels(Camera& camera, const Mat4& toWorld, float size) const;
    // Returns the logical size a widget shows picture `name` at (0 by 0 when none).
    Vec2 PictureSize(const std::string& name, const Widget& widget);
    // Returns the key under which the exact size of a picture is remembered.
    static std::string ExactSizeKey(const std::string& name, int pixelsW, int pixelsH);
    // The table as a frame sees it: its things in drawing order, the lively ones last, and how
    // their looks compare with the last frame's.
    struct TableView {
        std::vector<TableItem> items;
        // How many items come before the lively ones and whatever lies over them.
        size_t settled = 0;
        // Where the lively items and whatever lies over them show.
        std::vector<ScreenBox> livelyBoxes;
        // The fingerprint of each item and of the view.
        std::vector<size_t> fingerprints;
        size_t viewFingerprint = 0;
        // The run of items from the far end that look as they did last frame.
        size_t still = 0;
    };
    // Finds the table's things, puts them in drawing order and compares them with last frame.
    TableView LookAtTable(Engine& engine, Camera& camera);
    // Keeps the fingerprints of `table` for the comparison of the next frame.
    void RememberTable(TableView& table);
    // Draws the table: the still run from the cached pictures, the rest afresh.
    void DrawTable(Engine& engine, Camera& camera, TableView& table);
    // Moves the items that change by the clock, and whatever is drawn over them, after all the
    // others: drawing them later changes nothing on the screen, and everything ahead of them
    // stays still and is drawn from the cache (the gull circling the corner, a flashing card).
    void PutLivelyLast(Camera& camera, TableView& table);
    // Works out where `item` shows; false when it shows nothing (turned away, behind the camera,
    // an empty text).
    bool ShapeOf(Camera& camera, const TableItem& item, ItemShape& shape);
    // Returns the rectangle that drawing `item` may touch, with its outline's band or its
    // text's plate; false when it draws nothing.
    bool BoxOf(Camera& camera, const TableItem& item, ScreenBox& box);
    // Draws one thing of the table.
    void DrawTableItem(Engine& engine, Camera& camera, const TableItem& item);
    // Returns a fingerprint of everything that decides how an item looks this frame.
    static size_t Fingerprint(Engine& engine, const TableItem& item);
    // Brings the cached pictures of the table's still part up to the first `still` items, which
    // look as they did last frame; false when the renderer cannot draw into textures.
    bool UpdateTableCache(Engine& engine, Camera& camera, const std::vector<TableItem>& items,
                          size_t still);
    // Adds to the base the items that stayed still during the last few seconds.
    void RaiseTableBase(Engine& engine, Camera& camera, const std::vector<TableItem>& items,
                        size_t still);
    // Makes `texture` a target of the output's size (`made`: a new one, with no contents yet);
    // false when the renderer cannot.
    bool PrepareTarget(SDL_Texture*& texture, bool& made);
    // Draws the frame as the picture of the whole still frame with the lively things of `table`
    // and the interface's pictures over them drawn on it; false (nothing drawn) when the last
    // whole frame's interface is not the one to show now.
    bool DrawOverStillFrame(Engine& engine, Camera& camera, TableView& table,
                            const std::vector<const Widget*>& widgets);
    // Draws the picture of the whole still frame: the settled part of `table`, then the widgets
    // that lie over no lively thing (`late` false).
    void MakeStillFrame(Engine& engine, Camera& camera, const TableView& table,
                        const std::vector<const Widget*>& widgets, const std::vector<bool>& late);
    // Returns whether the interface draws more than its widgets now (the keyboard's focus, a
    // key's hint, the fade) or an effect plays on the table.
    bool DrawsMoreThanWidgets(Engine& engine);
    // Clears the target to the sea-green behind everything.
    void ClearToBackground();
    // Lets go of the picture of the whole still frame.
    void LetGoOfStillFrame();
    // Lets go of the table's cached pictures, keeping what the next frame compares with.
    void LetGoOfTablePictures();
    // Notes that the widget being drawn covers `w` by `h` logical pixels from `x`, `y`, turned by
    // `degrees` about its centre.
    void NoteDrawn(float x, float y, float w, float h, double degrees = 0);
    // Lets go of the cache's picture while the base holds every still item.
    void LetGoOfCachePicture();
    // Draws items `from` to `to` into `target`, adding what they drew to `counts`.
    void DrawItemsInto(SDL_Texture* target, Engine& engine, Camera& camera,
                       const std::vector<TableItem>& items, size_t from, size_t to,
                       DrawCounts& counts);
    void DrawEffects(Engine& engine, Camera& camera);
    // Lets go of the cached pictures of the table; the table is drawn afresh when it shows again.
    void LetGoOfTableCache();
    // Returns the interface widgets that show something, in drawing order.
    std::vector<const Widget*> ShownWidgets(Engine& engine);
    // Returns whether `widget` hides the whole screen behind an opaque picture.
    bool CoversScreen(const Widget& widget);
    // Draws the widgets in order and notes where each drew.
    void DrawInterface(Engine& engine, const std::vector<const Widget*>& widgets);
    void DrawFader(Engine& engine);
    void DrawWidget(Engine& engine, const Widget& widget);
    void DrawLabel(const Label& label, float alpha, const Color& tint);
    // Draws the plate behind a label's laid-out lines, whose first line starts at `top`.
    void DrawBacking(const Label& label, const CachedLayout& layout, Vec2 center, Vec2 box,
                     float top, float alpha);
    // Draws a short text on a plate beside a box (KeyHintPlace: below or beside a button, above
    // a place on the table): the key that presses a button, or what Enter does at the focus.
    void DrawHintBeside(const std::string& hint, Vec2 centre, Vec2 size, bool button,
                        bool atSide = false);
    // Draws the ring of the keyboard's focus around a box, and the focused thing's hint.
    void DrawFocus(Engine& engine);
    // Draws a widget's picture, `grow` times its size about its centre.
    void DrawPicture(const std::string& name, const Widget& widget, float alpha, const Color& tint,
                     float grow = 1);

    // Draws a textured (or, without texture, plain) quad, cut into a grid when its depth varies
    // so that the picture keeps its perspective.
    void DrawProjectedQuad(SDL_Texture* texture, const Projector& project, const Color& color,
                           int cuts);
    // Draws a band of `width` logical pixels around the four corners (top left, top right,
    // bottom right, bottom left).
    void DrawOutline(const ScreenPoint corners[4], const Color& color, float width);
    // Draws a band of `width` logical pixels outwards from a closed ring of points.
    void DrawRing(const std::vector<ScreenPoint>& ring, const Color& color, float width);
    // Returns the pixels per logical pixel of the output.
    float OutputScale() const { return outputScale_; }

    SDL_Renderer* renderer_;
    TextCache texts_;
    PictureCache pictures_;
    std::unordered_map<std::string, CachedLayout> layouts_;
    // The exact picture sizes asked for in the last frames: a size asked for twice running is
    // rasterised at that size, one that keeps changing (an animation) uses the size steps.
    std::unordered_map<std::string, uint64_t> exactSizes_;
    DrawCounts counts_;
    // The button under the mouse pointer this frame, or none.
    const Button* hovered_ = nullptr;
    // How large the player wants the interface's texts, read at the start of the interface pass.
    TextSize textSize_ = TextSize::Normal;
    float outputScale_ = 1;
    float screenWidth_ = static_cast<float>(kLogicalScreenWidth),
          screenHeight_ = static_cast<float>(kLogicalScreenHeight);
    // Pixels the interface atlas's pictures are rasterised from per output pixel (2: HD atlas).
    float atlasScale_ = 1;
    uint64_t frame_ = 0;
    bool tableShown_ = true;
    // The far part of the table that did not change (the sea, the islands, the free bridges)
    // drawn once into a texture: big pictures in perspective are slow on a software renderer.
    // The base holds the part that stays still for long; the cache starts as a copy of it and
    // gains the items that come to rest, so a card starting or ending a move costs a copy and
    // a few pictures instead of the whole table.
    SDL_Texture* tableBase_ = nullptr;
    size_t tableBaseCount_ = 0;
    DrawCounts baseCounts_;
    // The fewest still items of the frames since the base was last raised.
    size_t lowestStill_ = SIZE_MAX;
    // The game time since which the table has been resting (negative: not counting).
    double restSince_ = -1;
    SDL_Texture* tableCache_ = nullptr;
    size_t tableCacheCount_ = 0;
    DrawCounts cachedCounts_;
    size_t drawnAfresh_ = 0;
    size_t viewFingerprint_ = 0;
    std::vector<size_t> lastFingerprints_;
    // Where each widget of the last whole frame drew, in drawing order.
    struct WidgetBox {
        const Widget* widget = nullptr;
        ScreenBox box;
        bool drew = false;
    };
    std::vector<WidgetBox> widgetBoxes_;
    // Where the widget being drawn has drawn so far, and the clip it is drawn in.
    WidgetBox drawing_;
    ScreenBox drawingClip_;
    bool drawingClipped_ = false;
    // The whole frame while only the lively things change (see Draw): the table's settled part
    // and the widgets over no lively thing, with the fingerprint of what it shows.
    SDL_Texture* stillFrame_ = nullptr;
    size_t stillFrameKey_ = 0;
    DrawCounts stillCounts_;
    bool stillFrameShown_ = false;
    // The objects whose table labels' texts the warm-up still has to write, the next one last.
    std::vector<uint64_t> warmTexts_;
    // The objects with interface pictures, and whether each showed last frame.
    std::vector<std::pair<uint64_t, bool>> pictureWidgets_;
};

// Returns the smallest letter size to which a label's text of `pixels` may shrink to fit its box.
int MinimumLetters(int pixels);
// Returns the width of the outline around letters of `pixels`.
int OutlinePixels(int pixels);

// Returns `a` with each channel multiplied by `b`'s.
Color Multiply(const Color& a, const Color& b);

}  // namespace pelumo
