// Widgets: label colour tags, the interface hit test and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

// Checks label text splitting, the hit test, button presses and the layout widgets against small
// scenes built in a HeadlessEngine. Label cases compare the spans and plain text that one string
// gives with the expected ones. The widget tests share a fixture that places widgets by interface
// position and turns such positions into screen points. From there they either ask WidgetAt or
// ButtonForKey directly, or put a pointer press or key into the engine's input and step it with
// Frame. The last two tests call the layout component themselves and read back the transforms.
Color Hex(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, 1};
}

struct SpanCase {
    std::string text;
    // The spans expected in reading order, each with the colour it ends up with, not the tag that
    // set it.
    std::vector<LabelSpan> spans;
    std::string plain;
};

const Color kWhite{1, 1, 1, 1};
const Color kRed = Hex(0xff, 0, 0);
const Color kGreen = Hex(0, 0xff, 0);

class LabelTags : public ::testing::TestWithParam<SpanCase> {};

TEST_P(LabelTags, CutTheTextIntoColouredSpans) {
    const SpanCase& c = GetParam();
    HeadlessEngine f;
    Label& label = f.engine.GetScene().Create("Label").AddComponent<Label>();
    label.text = c.text;
    std::vector<LabelSpan> spans = label.Spans();
    // Has to end the test on a mismatch, since the loop below uses one index for both lists.
    ASSERT_EQ(spans.size(), c.spans.size()) << c.text;
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].text, c.spans[i].text) << c.text;
        EXPECT_EQ(spans[i].color, c.spans[i].color) << c.text << " span " << i;
    }
    EXPECT_EQ(label.PlainText(), c.plain);
}

// Colours nest: in "a[ff0000]b[00FF00]c[-]d[-]e" the first return goes from green back to red and
// the second to the label's own white. Hex digits count in either case. Neighbouring tags leave no
// empty span between them, empty text gives no spans at all, and a tag starts a new span even when
// the colour stays the same, as in "x[-][-]y".
INSTANTIATE_TEST_SUITE_P(
    Texts, LabelTags,
    ::testing::Values(
        SpanCase{"[ccff55]Rating 15", {{"Rating 15", Hex(0xcc, 0xff, 0x55)}}, "Rating 15"},
        SpanCase{"Plain", {{"Plain", kWhite}}, "Plain"}, SpanCase{"", {}, ""},
        SpanCase{"a[ff0000]b[00FF00]c[-]d[-]e",
                 {{"a", kWhite}, {"b", kRed}, {"c", kGreen}, {"d", kRed}, {"e", kWhite}},
                 "abcde"},
        // More returns than colours stay on the label's own colour.
        SpanCase{"[-]x[-][-]y", {{"x", kWhite}, {"y", kWhite}}, "xy"},
        SpanCase{"[ff0000][00ff00]z", {{"z", kGreen}}, "z"},
        // Anything that is not six hex digits or a dash stays part of the text.
        SpanCase{"[gg0000]x", {{"[gg0000]x", kWhite}}, "[gg0000]x"},
        SpanCase{"[12345]x[]", {{"[12345]x[]", kWhite}}, "[12345]x[]"},
        SpanCase{"[ff00001]x", {{"[ff00001]x", kWhite}}, "[ff00001]x"},
        SpanCase{"open [ff0000", {{"open [ff0000", kWhite}}, "open [ff0000"},
        SpanCase{"[1[ff0000]2]", {{"[1", kWhite}, {"2]", kRed}}, "[12]"}),
    [](const auto& test) { return test::CaseName(test.param.text); });

TEST(Label, TagColoursKeepTheLabelsTransparency) {
    HeadlessEngine f;
    Label& label = f.engine.GetScene().Create("Label").AddComponent<Label>();
    // An alpha unlike the tag colours' usual 1 shows where each part comes from: the tagged span
    // takes red, green and blue from ff0000 but keeps the label's 0.25.
    label.color = {0.5f, 0.5f, 0.5f, 0.25f};
    label.text = "a[ff0000]b";
    std::vector<LabelSpan> spans = label.Spans();
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].color, label.color);
    EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 0.25f}));
}

struct WidgetFixture : ::testing::Test {
    // Must stay the first member: scene and root refer into this engine, and members are
    // initialised in the order they are declared.
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& root = scene.Create("UI Root");

    template <class W>
    W& Make(const char* name, Vec2 centre, Vec2 size, int depth, GameObject* parent = nullptr) {
        GameObject& o = scene.Create(name, parent ? parent : &root);
        // Sets the place in the whole interface, not relative to the parent, so a test can give
        // the same centre whatever scale the parent has. The sizes below are still the widget's
        // own and do get scaled.
        o.GetTransform().SetPosition({centre.x, centre.y, 0});
        W& w = o.template AddComponent<W>();
        w.width = size.x;
        w.height = size.y;
        w.depth = depth;
        return w;
    }

    // A screen point (top left origin) of an interface position (centre origin, y up).
    static Vec2 Screen(float x, float y) { return {568 + x, 320 - y}; }

    // The screen size is twice the 568 and 320 that Screen adds, so both agree on where the centre
    // is. Change them together.
    Widget* At(Vec2 screen) { return WidgetAt(scene, screen, 1136, 640); }
};

// High covers -50 to 50 across and Low -20 to 80, so x = 70 reaches only Low, while at (49, 49)
// both are hit and depth 5 wins. The point (0, 60) is outside both buttons but inside the label,
// whose half size is 150, and still gives nothing.
TEST_F(WidgetFixture, WidgetAtPicksTheTopDepth) {
    Button& high = Make<Button>("High", {0, 0}, {100, 100}, 5);
    Button& low = Make<Button>("Low", {30, 0}, {100, 100}, 1);
    Make<Label>("Text", {0, 0}, {300, 300}, 9);  // labels do not block the pointer
    EXPECT_EQ(At(Screen(0, 0)), &high);
    EXPECT_EQ(At(Screen(70, 0)), &low);  // only the low one reaches there
    EXPECT_EQ(At(Screen(49, 49)), &high);
    EXPECT_EQ(At(Screen(0, 60)), nullptr);
    // Equal depths: the one later in the scene is on top.
    Button& same = Make<Button>("Same", {0, 0}, {20, 20}, 5);
    EXPECT_EQ(At(Screen(0, 0)), &same);
}

// The button's half width of 20 doubles to 40 under the group, so its edge lies 40 from the centre
// at 100: 39 is inside and 41 outside.
TEST_F(WidgetFixture, WidgetAtFollowsTheParentsScale) {
    GameObject& group = scene.Create("Group", &root);
    group.GetTransform().SetLocalScale({2, 2, 1});
    Button& button = Make<Button>("Button", {100, 0}, {40, 40}, 0, &group);
    EXPECT_EQ(At(Screen(100 + 39, 0)), &button);
    EXPECT_EQ(At(Screen(100 + 41, 0)), nullptr);
}

TEST_F(WidgetFixture, WidgetAtSkipsInactiveAndTransparentWidgets) {
    Button& under = Make<Button>("Under", {0, 0}, {200, 200}, 0);
    Button& hidden = Make<Button>("Hidden", {0, 0}, {100, 100}, 3);
    hidden.Object().SetActive(false);
    EXPECT_EQ(At(Screen(0, 0)), &under);

    // Faded has the highest depth here, so Under can win only when something takes Faded out: its
    // panel's alpha, its own colour's alpha or an inactive parent.
    GameObject& dialog = scene.Create("Dialog", &root);
    Panel& panel = dialog.AddComponent<Panel>();
    Button& faded = Make<Button>("Faded", {0, 0}, {100, 100}, 4, &dialog);
    panel.alpha = 0;
    EXPECT_EQ(At(Screen(0, 0)), &under);
    // Each cause is undone before the next is tried, so every check depends on one cause alone.
    panel.alpha = 1;
    EXPECT_EQ(At(Screen(0, 0)), &faded);

    faded.color.a = 0;
    EXPECT_EQ(At(Screen(0, 0)), &under);
    faded.color.a = 1;
    dialog.SetActive(false);
    EXPECT_EQ(At(Screen(0, 0)), &under);
}

TEST_F(WidgetFixture, ADisabledButtonDoesNotAct) {
    f.engine.Start();
    int presses = 0;
    Button& button = Make<Button>("Next", {0, 0}, {100, 50}, 1);
    button.SetAction([&] { ++presses; });
    button.SetEnabled(false);
    EXPECT_FALSE(button.Press());
    EXPECT_EQ(presses, 0);
    // -1 is the time of a button that has not been pressed, and the refused press leaves it so.
    EXPECT_EQ(button.LastPressTime(), -1);

    // Pressed through the screen it still keeps the press from the table, but does nothing.
    f.engine.Input().pointerDown = true;
    f.engine.Input().pointer = Screen(0, 0);
    f.engine.Frame(0.5);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(f.engine.Input().pointerTaken);

    button.SetEnabled(true);
    // The pointer press is set again because it lasts a single frame.
    f.engine.Input().pointerDown = true;
    f.engine.Input().pointer = Screen(0, 0);
    f.engine.Frame(0.5);
    EXPECT_EQ(presses, 1);
    // Two frames of 0.5 have run by now, and the press is stamped with the time of the second,
    // 1.0.
    EXPECT_DOUBLE_EQ(button.LastPressTime(), 1.0);
    f.engine.Frame(0.5);  // the press was for one frame only
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(f.engine.Input().pointerTaken);
}

TEST_F(WidgetFixture, AShortcutKeyPressesTheTopShowingEnabledButtonThatHasIt) {
    f.engine.Start();
    std::vector<std::string> pressed;
    auto make = [&](const char* name, Vec2 centre, int depth) -> Button& {
        Button& b = Make<Button>(name, centre, {100, 60}, depth);
        b.shortcuts = {"Space", "Return"};
        // The name is captured by value because make's parameter is gone when the action runs. The
        // text it points to is a literal, so it outlives the button.
        b.SetAction([&pressed, name] { pressed.push_back(name); });
        return b;
    };
    // The two buttons do not overlap, so depth decides between them even when they are apart: 22
    // beats 5.
    Button& endTurn = make("EndTurn", {450, -250}, 5);
    Button& next = make("Next", {0, -180}, 22);
    // A dialog's button drawn above the table's takes the key, once.
    f.engine.Input().keysDown = {"Return"};
    f.engine.Frame(0.1);
    EXPECT_EQ(pressed, std::vector<std::string>{"Next"});
    EXPECT_TRUE(f.engine.Input().keysDown.empty()) << "the press took the key";

    // Hidden, disabled or covered buttons are passed over.
    next.Object().SetActive(false);
    f.engine.Input().keysDown = {"Space"};
    f.engine.Frame(0.1);
    EXPECT_EQ(pressed.back(), "EndTurn");
    // The panel covers 300 to 600 across and -400 to -100 up, which takes in the whole of EndTurn,
    // and depth 30 is above its 5. A key therefore reaches a button only if the pointer could.
    Make<Panel>("Cover", {450, -250}, {300, 300}, 30).blocksPointer = true;
    f.engine.Input().keysDown = {"Space"};
    f.engine.Frame(0.1);
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_EQ(ButtonForKey(scene, "Space", 1136, 640), nullptr);
    // A key no button has is left for the game.
    endTurn.SetEnabled(false);
    EXPECT_EQ(ButtonForKey(scene, "1", 1136, 640), nullptr);
}

}  // namespace
}  // namespace pelumo

namespace pelumo {
namespace {

TEST(TableLayout, PutsTheShownChildrenInRowsFromItsPlaceDown) {
    HeadlessEngine e;
    Scene& scene = e.engine.GetScene();
    GameObject& list = scene.Create("List");
    auto& table = list.AddComponent<TableLayout>();
    table.rowHeight = 50;
    GameObject& a = scene.Create("A", &list);
    GameObject& hidden = scene.Create("Hidden", &list);
    hidden.SetActive(false);
    GameObject& b = scene.Create("B", &list);
    // Called after Hidden is switched off. A hidden child takes no row, so B lands in the second
    // row at -50 and not in the third at -100.
    table.Reposition();
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().y, 0);
    EXPECT_FLOAT_EQ(b.GetTransform().LocalPosition().y, -50);
}

TEST(ScrollViewCentring, MovesTheContentUntilTheItemSitsInTheMiddleOfTheView) {
    HeadlessEngine e;
    Scene& scene = e.engine.GetScene();
    GameObject& view = scene.Create("View");
    view.GetTransform().SetLocalPosition({10, 20, 0});
    auto& scroll = view.AddComponent<ScrollView>();
    GameObject& content = scene.Create("Content", &view);
    GameObject& item = scene.Create("Item", &content);
    item.GetTransform().SetLocalPosition({0, -300, 0});
    // The item starts at 20 - 300 = -280 and the view is at 20, so the content has to rise by 300,
    // which is the offset checked below.
    scroll.CenterOn(item);
    EXPECT_FLOAT_EQ(item.GetTransform().Position().x, 10);
    EXPECT_FLOAT_EQ(item.GetTransform().Position().y, 20);
    EXPECT_FLOAT_EQ(scroll.offset.y, 300);
    // Centring the centred item again moves nothing.
    scroll.CenterOn(item);
    EXPECT_FLOAT_EQ(scroll.offset.y, 300);
}

}  // namespace
}  // namespace pelumo
