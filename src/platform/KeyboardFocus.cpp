// The keyboard focus: what can be reached, the reading order, the arrows' nearest neighbour and
// the back key's cautious button.
#include "platform/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {

// A widget that keeps presses from what lies below it, as the hit test sees it.
struct Blocker {
    Widget* widget;
    Vec2 center;
    Vec2 half;
};

bool Inside(const Vec2& point, const Vec2& center, const Vec2& half) {
    return std::fabs(point.x - center.x) <= half.x && std::fabs(point.y - center.y) <= half.y;
}

// Returns whether a point of a widget lies outside the clip box of a clipping panel above it
// (a row scrolled out of its list).
bool ClippedAway(const Widget& widget, const Vec2& point, float screenWidth, float screenHeight) {
    for (const GameObject* o = &widget.Object(); o; o = o->Parent()) {
        auto* panel = o->GetComponent<Panel>();
        if (!panel || !panel->clip)
            continue;
        const Vec2 size = panel->ScreenSize();
        const Vec2 scale{panel->width > 0 ? size.x / panel->width : 1,
                         panel->height > 0 ? size.y / panel->height : 1};
        const Vec2 c = panel->ScreenCenter(screenWidth, screenHeight);
        const Vec2 centre{c.x + panel->clipCenter.x * scale.x, c.y - panel->clipCenter.y * scale.y};
        if (!Inside(point, centre,
                    {panel->clipSize.x * scale.x / 2, panel->clipSize.y * scale.y / 2}))
            return true;
    }
    return false;
}

// Every widget that blocks the pointer and shows, as WidgetAt weighs them.
std::vector<Blocker> Blockers(const Scene& scene, float screenWidth, float screenHeight) {
    std::vector<Blocker> blockers;
    for (size_t i = 0; i < scene.Size(); ++i) {
        GameObject& object = scene.At(i);
        if (!object.ActiveInHierarchy())
            continue;
        for (const auto& c : object.Components()) {
            auto* w = dynamic_cast<Widget*>(c.get());
            if (!w || !w->blocksPointer || w->EffectiveAlpha() <= 0.01f)
                continue;
            const Vec2 size = w->ScreenSize();
            blockers.push_back(
                {w, w->ScreenCenter(screenWidth, screenHeight), {size.x / 2, size.y / 2}});
        }
    }
    return blockers;
}

// Returns whether `button` is the widget on top at its own centre (the hit test's rule: of
// equal depths the one made later wins).
bool OnTopAtCentre(const Button& button, const Vec2& centre, const std::vector<Blocker>& blockers) {
    const Widget* top = nullptr;
    for (const Blocker& b : blockers) {
        if (Inside(centre, b.center, b.half) && (!top || b.widget->depth >= top->depth))
            top = b.widget;
    }
    return top == &button;
}

// Whether a point lies inside the screen.
bool OnScreen(const Vec2& p, float screenWidth, float screenHeight) {
    return p.x >= 0 && p.y >= 0 && p.x <= screenWidth && p.y <= screenHeight;
}

// Sorts items into reading order: rows from the top, an item joining the row above when its
// centre lies within half the height of that row's first item, each row from the left.
void SortInReadingOrder(std::vector<FocusItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const FocusItem& a, const FocusItem& b) {
        return a.center.y < b.center.y;
    });
    std::vector<int> row(items.size(), 0);
    float rowTop = 0, rowHalf = 0;
    int rows = -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (rows < 0 || items[i].center.y - rowTop > std::max(rowHalf, 1.0f)) {
            ++rows;
            rowTop = items[i].center.y;
            rowHalf = items[i].size.y / 2;
        }
        row[i] = rows;
    }
    std::vector<size_t> order(items.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (row[a] != row[b])
            return row[a] < row[b];
        return items[a].center.x < items[b].center.x;
    });
    std::vector<FocusItem> sorted;
    sorted.reserve(items.size());
    for (size_t i : order)
        sorted.push_back(std::move(items[i]));
    items = std::move(sorted);
}

// Returns the index of the item nearest to `from` in the direction `dir`, or -1: the distance
// along the direction counts once, the distance across it twice, so that the next item of a
// column beats a nearer one beside it.
int Nearest(const std::vector<FocusItem>& items, size_t from, Vec2 dir) {
    const Vec2 c = items[from].center;
    int best = -1;
    float bestScore = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < items.size(); ++i) {
        if (i == from)
            continue;
        const Vec2 d{items[i].center.x - c.x, items[i].center.y - c.y};
        const float along = d.x * dir.x + d.y * dir.y;
        if (along <= 1)
            continue;
        const float across = std::fabs(d.x * dir.y - d.y * dir.x);
        const float score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int IndexOf(const std::vector<FocusItem>& items, const GameObject* object) {
    if (!object)
        return -1;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].object == object)
            return static_cast<int>(i);
    }
    return -1;
}

// Returns the dialog that an interface object belongs to: its ancestor just below the
// interface's root (the root itself for the root's own buttons).
const GameObject* DialogOf(const GameObject& object) {
    const GameObject* below = &object;
    while (below->Parent() && below->Parent()->Parent())
        below = below->Parent();
    return below == &object ? below->Parent() : below;
}

bool IsMoveKey(const std::string& key) {
    return key == kKeyUp || key == kKeyDown || key == kKeyLeft || key == kKeyRight ||
           key == kKeyTab || key == kKeyBackTab;
}

}  // namespace

std::vector<FocusItem> KeyboardFocus::Reachable(const Scene& scene, float screenWidth,
                                                float screenHeight) const {
    const std::vector<Blocker> blockers = Blockers(scene, screenWidth, screenHeight);
    std::vector<FocusItem> items;
    for (const Blocker& b : blockers) {
        auto* button = dynamic_cast<Button*>(b.widget);
        if (!button || !button->IsEnabled() || !OnScreen(b.center, screenWidth, screenHeight) ||
            !OnTopAtCentre(*button, b.center, blockers) ||
            ClippedAway(*button, b.center, screenWidth, screenHeight))
            continue;
        items.push_back({&button->Object(),
                         button,
                         b.center,
                         {b.half.x * 2, b.half.y * 2},
                         [button] { button->Press(); },
                         button->hint});
    }
    if (places_) {
        int offered = 0;
        for (FocusPlace& place : places_()) {
            ++offered;
            // A place under a dialog cannot be reached.
            bool covered = false;
            for (const Blocker& b : blockers)
                covered = covered || Inside(place.center, b.center, b.half);
            if (covered || !OnScreen(place.center, screenWidth, screenHeight))
                continue;
            items.push_back({place.object, nullptr, place.center, place.size,
                             std::move(place.press), std::move(place.hint), offered - 1,
                             place.hintAtSide});
        }
    }
    SortInReadingOrder(items);
    return items;
}

const FocusItem* KeyboardFocus::Starting(const std::vector<FocusItem>& items) {
    const FocusItem* firstPlace = nullptr;
    const Button* highest = nullptr;
    for (const FocusItem& item : items) {
        if (!item.button && (!firstPlace || item.offered < firstPlace->offered))
            firstPlace = &item;
        if (item.button && (!highest || item.button->depth > highest->depth))
            highest = item.button;
    }
    if (firstPlace || !highest)
        return firstPlace;
    // The dialog on top is the one of the button drawn highest.
    const GameObject* top = DialogOf(highest->Object());
    const FocusItem* first = nullptr;
    for (const FocusItem& item : items) {
        if (!item.button || DialogOf(*item.object) != top)
            continue;
        const auto& keys = item.button->shortcuts;
        if (std::find(keys.begin(), keys.end(), kKeyReturn) != keys.end())
            return &item;
        if (!first)
            first = &item;
    }
    return first;
}

std::optional<FocusItem> KeyboardFocus::Shown(const Scene& scene, float screenWidth,
                                              float screenHeight) const {
    if (!shown_)
        return std::nullopt;
    std::vector<FocusItem> items = Reachable(scene, screenWidth, screenHeight);
    // When the focused thing has gone (its dialog closed, another opened over it), the focus
    // moves to where it starts on what shows now.
    const int at = IndexOf(items, focused_);
    const FocusItem* item = at >= 0 ? &items[static_cast<size_t>(at)] : Starting(items);
    if (!item)
        return std::nullopt;
    return *item;
}

bool KeyboardFocus::Move(const std::string& key, const std::vector<FocusItem>& items) {
    if (!IsMoveKey(key))
        return false;
    if (items.empty())
        return true;
    int at = IndexOf(items, focused_);
    if (at < 0) {
        // The focus shows (or is about to show) where it starts on what shows now.
        const FocusItem* start = Starting(items);
        focused_ = start->object;
        at = static_cast<int>(start - items.data());
    }
    // The first key shows the focus without moving it.
    if (!shown_) {
        shown_ = true;
        ++changes_;
        return true;
    }
    const int count = static_cast<int>(items.size());
    int next = -1;
    if (key == kKeyTab)
        next = (at + 1) % count;
    else if (key == kKeyBackTab)
        next = (at + count - 1) % count;
    else if (key == kKeyUp)
        next = Nearest(items, static_cast<size_t>(at), {0, -1});
    else if (key == kKeyDown)
        next = Nearest(items, static_cast<size_t>(at), {0, 1});
    else if (key == kKeyLeft)
        next = Nearest(items, static_cast<size_t>(at), {-1, 0});
    else if (key == kKeyRight)
        next = Nearest(items, static_cast<size_t>(at), {1, 0});
    if (next >= 0 && next != at) {
        focused_ = items[static_cast<size_t>(next)].object;
        ++changes_;
    }
    return true;
}

void KeyboardFocus::HandleInput(const Scene& scene, InputState& input, float screenWidth,
                                float screenHeight) {
    if (input.pointerDown)
        Hide();
    if (input.backDown) {
        if (Button* cautious = CautiousButton(scene, screenWidth, screenHeight)) {
            cautious->Press();
            input.backDown = false;
        }
    }
    if (input.keysDown.empty())
        return;
    std::vector<FocusItem> items;
    bool looked = false;
    std::erase_if(input.keysDown, [&](const std::string& key) {
        const bool press = key == kKeyReturn || key == kKeySpace;
        if (!IsMoveKey(key) && !(press && shown_))
            return false;
        // Each key sees what the keys before it did.
        if (!looked || press) {
            items = Reachable(scene, screenWidth, screenHeight);
            looked = true;
        }
        if (!press)
            return Move(key, items);
        const int at = IndexOf(items, focused_);
        const FocusItem* item = at >= 0 ? &items[static_cast<size_t>(at)] : Starting(items);
        if (!item)
            return false;
        focused_ = item->object;
        if (item->press)
            item->press();
        looked = false;
        return true;
    });
}

void KeyboardFocus::FocusOn(const GameObject* object) {
    if (focused_ != object || !shown_)
        ++changes_;
    focused_ = object;
    shown_ = true;
}

void KeyboardFocus::Hide() {
    if (shown_)
        ++changes_;
    shown_ = false;
}

Button* CautiousButton(const Scene& scene, float screenWidth, float screenHeight) {
    const std::vector<Blocker> blockers = Blockers(scene, screenWidth, screenHeight);
    Button* best = nullptr;
    for (const Blocker& b : blockers) {
        auto* button = dynamic_cast<Button*>(b.widget);
        if (!button || !button->cautious || !button->IsEnabled() ||
            !OnTopAtCentre(*button, b.center, blockers))
            continue;
        if (!best || button->depth > best->depth)
            best = button;
    }
    return best;
}

}  // namespace pelumo
