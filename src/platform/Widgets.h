// The interface widgets: labels, pictures, photos, buttons, panels and scroll views. The game
// sets their state; a front end draws them and tests read them.
//
// Interface objects live under the interface root; their positions are logical screen pixels
// with the origin at the centre of the screen and y up.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/TextSize.h"

namespace pelumo {

// Something drawn on the interface layer with a size and a drawing depth.
class Widget : public Component {
  public:
    // Width and height in logical pixels, before the object's scale.
    float width = 0, height = 0;
    // Drawing order: higher depths are drawn over lower ones.
    int depth = 0;
    // Tint and own transparency.
    Color color;
    // Whether a press on this widget is kept from the table below it.
    bool blocksPointer = false;

    // Returns the centre on the screen (origin top left, y down) for a screen of that size.
    Vec2 ScreenCenter(float screenWidth, float screenHeight) const;
    // Returns the size on the screen, scaled by the object's scale.
    Vec2 ScreenSize() const;
    // Returns whether a screen point lies on the widget.
    bool Contains(const Vec2& screen, float screenWidth, float screenHeight) const;
    // Returns the transparency after every panel above it (1 opaque).
    float EffectiveAlpha() const;
    void AddLook(LookPrint& look, double now) const override;
};

// A piece of label text in one colour.
struct LabelSpan {
    std::string text;
    Color color;
};

// How label text lines up.
enum class TextAlign { Left, Center, Right };

// A text label. Colour tags "[rrggbb]" switch the colour and "[-]" returns to the previous one.
class Label : public Widget {
  public:
    // The text, with colour tags.
    std::string text;
    // Font size in logical pixels.
    int fontSize = 24;
    // Alignment in the widget's box.
    TextAlign align = TextAlign::Center;
    // Whether the lines start at the top of the box instead of sitting in its middle (a text
    // that grows as it is typed then stays where it began).
    bool alignTop = false;
    // Bold face.
    bool bold = false;
    // Colour of the outline drawn around the letters (alpha 0: none).
    Color outline{0, 0, 0, 0};
    // Colour of a plate drawn behind the laid-out text, so that it reads on whatever lies below
    // (alpha 0: none).
    Color backing{0, 0, 0, 0};
    // The localisation key of a fixed text; the game fills `text` from it.
    std::string key;

    // Returns the letter size at which the label is written, in logical pixels before the
    // object's scale: its font size at the text size the player chose.
    int ShownFontSize() const;
    // Returns the text cut into spans of one colour, starting from `color`.
    std::vector<LabelSpan> Spans() const;
    // Returns the text without colour tags.
    std::string PlainText() const;
    void AddLook(LookPrint& look, double now) const override;
};

// A picture from the game's atlas, by name.
class Sprite : public Widget {
  public:
    // The picture's name.
    std::string spriteName;
    void AddLook(LookPrint& look, double now) const override;
};

// A photo texture (a player's picture).
class Photo : public Widget {
  public:
    // The texture's name; empty shows nothing.
    std::string textureName;
    void AddLook(LookPrint& look, double now) const override;
};

// A button bound to an operation.
class Button : public Widget {
  public:
    Button() { blocksPointer = true; }
    // Whether presses act; a disabled button is drawn greyed.
    bool IsEnabled() const { return enabled_; }
    // Enables or disables the button.
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Binds the operation that a press runs.
    void SetAction(std::function<void()> action) { action_ = std::move(action); }
    // Presses the button: runs the operation when enabled. Returns whether it ran.
    bool Press();
    // Returns the game time of the last press that ran, or -1.
    double LastPressTime() const { return lastPress_; }
    // How long a button shows that it was pressed, in seconds of game time.
    static constexpr double kPressedLook = 0.15;
    // Returns whether the button shows its pressed look at game time `now`.
    bool LooksPressed(double now) const {
        return lastPress_ >= 0 && now - lastPress_ < kPressedLook;
    }
    void AddLook(LookPrint& look, double now) const override;

    // The keys that press the button while it shows ("Space", "Return"; see InputState).
    std::vector<std::string> shortcuts;
    // The localisation key of the text naming the button's key, and that text, which the
    // button shows while the mouse pointer rests on it.
    std::string hintKey;
    std::string hint;
    // The localisation key of the text saying why the button is greyed, and that text, which
    // the button shows while the pointer rests on it disabled.
    std::string whyOffKey;
    std::string whyOff;
    // Whether this is its dialog's cautious choice (back, close, "no"): the back key presses it
    // while its dialog is on top.
    bool cautious = false;

  private:
    bool enabled_ = true;
    std::function<void()> action_;
    double lastPress_ = -1;
};

// A panel: its transparency applies to everything below it; it may clip its content.
class Panel : public Widget {
  public:
    // Transparency of the panel and its content (1 opaque, 0 invisible).
    float alpha = 1;
    // Whether content outside the clip box is cut off.
    bool clip = false;
    // Size of the clip box, centred on the panel's clip centre.
    Vec2 clipSize;
    Vec2 clipCenter;
    void AddLook(LookPrint& look, double now) const override;
};

// A scrolling area: its content, the object's children, moves by `offset`.
class ScrollView : public Widget {
  public:
    // How far the content is scrolled, in logical pixels.
    Vec2 offset;
    // Whether the player may scroll.
    bool scrollEnabled = true;
    // Scrolls the content so that `item`, somewhere in it, shows in the middle of the view.
    void CenterOn(const GameObject& item);
    // Moves the content by `shift` logical pixels (y up).
    void ScrollBy(const Vec2& shift);
    void AddLook(LookPrint& look, double now) const override;
};

// Lays its object's active children out in a column, the first at the object's place and each
// next one a row lower.
class TableLayout : public Component {
  public:
    // The distance between two rows, in logical pixels.
    float rowHeight = 100;
    // Places the children again.
    void Reposition();
};

// Returns the button that a key of that name presses now: an enabled, showing button with that
// shortcut and nothing over its centre; the one drawn highest when several are; or none.
Button* ButtonForKey(const Scene& scene, const std::string& key, float screenWidth,
                     float screenHeight);

// Returns the enabled or disabled button or blocking widget on top at a screen point, or none.
Widget* WidgetAt(const Scene& scene, const Vec2& screen, float screenWidth, float screenHeight);

}  // namespace pelumo
