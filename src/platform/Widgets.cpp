// Widget geometry, label colour tags and the interface hit test.
#include "platform/Widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Look.h"
#include "platform/Scene.h"

namespace pelumo {

// Parses hex colours, works out where interface widgets lie and how opaque they are, cuts label
// text into coloured spans, moves scrolled or stacked children, and finds the widget under a
// point. Position, scale and panel alpha are read from the object tree on every call, so nothing
// here is cached. WidgetAt builds on Contains and EffectiveAlpha, and ButtonForKey asks WidgetAt
// whether a button can be reached. The AddLook methods feed the state that shapes a widget's
// picture into a LookPrint, the derived ones after Widget's own.
std::optional<Color> ColorFromHex(std::string_view hex) {
    if (hex.size() != 6)
        return std::nullopt;
    int v[6];
    for (size_t i = 0; i < 6; ++i) {
        char c = hex[i];
        if (c >= '0' && c <= '9') {
            v[i] = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            v[i] = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            v[i] = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
    }
    // Joins the two digits starting at i into one byte: "ff8000" gives 255, 128 and 0, so about 1,
    // 0.5 and 0.
    auto channel = [&](int i) { return static_cast<float>(v[i] * 16 + v[i + 1]) / 255.0f; };
    return Color{channel(0), channel(2), channel(4), 1};
}

// Moves the origin from the centre to the top left and flips y: on an 800 by 600 screen, position
// (100, 50) becomes (500, 250).
Vec2 Widget::ScreenCenter(float screenWidth, float screenHeight) const {
    Vec3 p = Object().GetTransform().Position();
    return {screenWidth / 2 + p.x, screenHeight / 2 - p.y};
}

Vec2 Widget::ScreenSize() const {
    float sx = 1, sy = 1;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        sx *= o->GetTransform().LocalScale().x;
        sy *= o->GetTransform().LocalScale().y;
    }
    // A mirrored object has a negative scale; without fabs its size would be negative and Contains
    // would reject every point.
    return {width * std::fabs(sx), height * std::fabs(sy)};
}

bool Widget::Contains(const Vec2& screen, float screenWidth, float screenHeight) const {
    Vec2 c = ScreenCenter(screenWidth, screenHeight);
    Vec2 s = ScreenSize();
    return std::fabs(screen.x - c.x) <= s.x / 2 && std::fabs(screen.y - c.y) <= s.y / 2;
}

void ScrollView::CenterOn(const GameObject& item) {
    const Vec3 shift = Object().GetTransform().Position() - item.GetTransform().Position();
    ScrollBy({shift.x, shift.y});
}

void ScrollView::ScrollBy(const Vec2& shift) {
    for (GameObject* content : Object().Children()) {
        Transform& t = content->GetTransform();
        t.SetLocalPosition(t.LocalPosition() + Vec3{shift.x, shift.y, 0});
    }
    offset = {offset.x + shift.x, offset.y + shift.y};
}

// Inactive children take no row: with rowHeight 100 and the second of three inactive, the others
// sit at y 0 and -100. Local x and z are reset to 0.
void TableLayout::Reposition() {
    float y = 0;
    for (GameObject* child : Object().Children()) {
        if (!child->ActiveSelf())
            continue;
        child->GetTransform().SetLocalPosition({0, y, 0});
        y -= rowHeight;
    }
}

float Widget::EffectiveAlpha() const {
    float alpha = color.a;
    for (const GameObject* o = &Object(); o; o = o->Parent()) {
        if (auto* panel = o->GetComponent<Panel>())
            alpha *= panel->alpha;
    }
    return alpha;
}

// The bottom of the stack is the label's own colour and is never popped, so a surplus "[-]"
// vanishes from the text without changing the colour.
std::vector<LabelSpan> Label::Spans() const {
    std::vector<LabelSpan> spans;
    std::vector<Color> stack{color};
    std::string current;
    auto flush = [&] {
        // Tags that follow each other directly leave no empty span between them.
        if (!current.empty())
            spans.push_back({current, stack.back()});
        current.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '[') {
            size_t close = text.find(']', i);
            if (close != std::string::npos) {
                std::string_view tag(text.data() + i + 1, close - i - 1);
                if (tag == "-") {
                    flush();
                    if (stack.size() > 1)
                        stack.pop_back();
                    i = close;
                    continue;
                }
                if (auto c = ColorFromHex(tag)) {
                    flush();
                    // A tag names no alpha and ColorFromHex returns 1, so the label's own
                    // transparency is carried over.
                    c->a = color.a;
                    stack.push_back(*c);
                    i = close;
                    continue;
                }
            }
        }
        // A bracket that opens no valid tag is kept as ordinary text, so "[ok]" shows as written.
        current += text[i];
    }
    flush();
    return spans;
}

int Label::ShownFontSize() const {
    return LettersAt(GetEngine().GetTextSize(), static_cast<float>(fontSize));
}

std::string Label::PlainText() const {
    std::string plain;
    for (const auto& span : Spans())
        plain += span.text;
    return plain;
}

void Widget::AddLook(LookPrint& look, double /*now*/) const {
    look.Add(width).Add(height).Add(depth).Add(color);
}

void Label::AddLook(LookPrint& look, double now) const {
    Widget::AddLook(look, now);
    // The shown size goes in, not fontSize, so a new text size setting changes the print as well.
    look.Add(text).Add(ShownFontSize()).Add(static_cast<int>(align)).Add(alignTop).Add(bold);
    look.Add(outline).Add(backing);
}

void Sprite::AddLook(LookPrint& look, double now) const {
    Widget::AddLook(look, now);
    look.Add(spriteName);
}

void Photo::AddLook(LookPrint& look, double now) const {
    Widget::AddLook(look, now);
    look.Add(textureName);
}

void Button::AddLook(LookPrint& look, double now) const {
    Widget::AddLook(look, now);
    look.Add(enabled_).Add(LooksPressed(now)).Add(hint);
}

void Panel::AddLook(LookPrint& look, double now) const {
    Widget::AddLook(look, now);
    look.Add(alpha).Add(clip).Add(clipSize).Add(clipCenter);
}

void ScrollView::AddLook(LookPrint& look, double now) const {
    Widget::AddLook(look, now);
    look.Add(offset);
}

bool Button::Press() {
    if (!enabled_)
        return false;
    // Noted before the action runs, so the action already sees this press as the last one.
    lastPress_ = GetEngine().Time();
    if (action_)
        action_();
    return true;
}

Widget* WidgetAt(const Scene& scene, const Vec2& screen, float screenWidth, float screenHeight) {
    Widget* top = nullptr;
    for (size_t i = 0; i < scene.Size(); ++i) {
        GameObject& object = scene.At(i);
        if (!object.ActiveInHierarchy())
            continue;
        for (const auto& c : object.Components()) {
            auto* w = dynamic_cast<Widget*>(c.get());
            if (!w || !w->blocksPointer || w->EffectiveAlpha() <= 0.01f)
                continue;
            if (!w->Contains(screen, screenWidth, screenHeight))
                continue;
            // At equal depth the later widget in scene order wins.
            if (!top || w->depth >= top->depth)
                top = w;
        }
    }
    return top;
}

Button* ButtonForKey(const Scene& scene, const std::string& key, float screenWidth,
                     float screenHeight) {
    Button* best = nullptr;
    for (Button* button : scene.FindObjectsOfType<Button>()) {
        const auto& keys = button->shortcuts;
        if (!button->IsEnabled() || !button->Object().ActiveInHierarchy() ||
            std::find(keys.begin(), keys.end(), key) == keys.end())
            continue;
        // A button under a dialog is not the one the player means.
        Vec2 centre = button->ScreenCenter(screenWidth, screenHeight);
        // This also drops a button that has faded out or whose centre is off the screen's reach of
        // WidgetAt.
        if (WidgetAt(scene, centre, screenWidth, screenHeight) != button)
            continue;
        if (!best || button->depth > best->depth)
            best = button;
    }
    return best;
}

}  // namespace pelumo
