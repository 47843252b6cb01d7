// A component line is read once and attached to any number of objects: the settings given reach
// the component, the ones not given leave the component's own values, and links to other
// objects are found once the tree exists.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cards/CardView.h"
#include "content/ComponentFactory.h"
#include "content/SceneLayout.h"
#include "frontend/headless/HeadlessEngine.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "ui/ShowHideAI.h"

namespace pelumo {
namespace {

// Reads the one component line below an object line "Object".
PlannedComponent Plan(const std::string& line) {
    // The component line is the second line of this small layout, so messages about it begin with
    // "test.layout:2".
    std::vector<LayoutNode> roots;
    std::string error;
    // EXPECT is used because a function returning a value cannot use ASSERT. If parsing gives no
    // node, the at() calls below throw and the test still fails.
    EXPECT_TRUE(ParseLayout("Object\n  " + line + "\n", "test.layout", roots, error)) << error;
    PlannedComponent planned;
    EXPECT_TRUE(PlanComponent(roots.at(0).components.at(0), "test.layout", planned, error))
        << error;
    return planned;
}

// Attaches a component read before to a new object of the scene and finds its links.
template <class T>
T& AttachTo(Scene& scene, const PlannedComponent& planned, const std::string& name = "Object") {
    // T must be the type that the planned line names, since the component is looked up by T and
    // dereferenced at the end without a check. The reference returned belongs to the scene and
    // lasts no longer than its object.
    GameObject& object = scene.Create(name);
    std::vector<DeferredStep> deferred;
    AttachComponent(object, planned, deferred);
    std::string error;
    // Links are resolved straight away here, so a line used with this helper can link only to
    // objects that are already in the scene.
    for (auto& step : deferred)
        EXPECT_TRUE(step(error)) << error;
    return *object.GetComponent<T>();
}

// One line and what it must produce. The check receives the plan, not the component, and attaches
// it itself; that lets cases for different component types share one suite and lets one case
// attach its plan twice.
struct SettingsCase {
    const char* name;
    const char* line;
    std::function<void(Scene&, const PlannedComponent&)> check;
};

// GoogleTest finds this by argument lookup and prints the case's name in messages; without it the
// struct would be shown as raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class ComponentSettings : public ::testing::TestWithParam<SettingsCase> {};

// Each case gets its own engine and so its own scene, which keeps the objects called "Object" of
// different cases apart.
TEST_P(ComponentSettings, ReachTheComponentAndLeaveItsOwnValuesOtherwise) {
    HeadlessEngine h;
    const PlannedComponent planned = Plan(GetParam().line);
    GetParam().check(h.engine.GetScene(), planned);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ComponentSettings,
    ::testing::Values(
        SettingsCase{"LabelWithoutSettings", "+Label",
                     [](Scene& scene, const PlannedComponent& planned) {
                         // The expected values come from a default-made Label, so changing a
                         // default in the class does not break this case. The alignment is
                         // compared with fixed values instead, which pins centred text that is not
                         // aligned to the top.
                         const Label fresh;
                         Label& l = AttachTo<Label>(scene, planned);
                         EXPECT_EQ(l.fontSize, fresh.fontSize);
                         EXPECT_EQ(l.outline, fresh.outline);
                         EXPECT_EQ(l.backing, fresh.backing);
                         EXPECT_EQ(l.color, fresh.color);
                         EXPECT_EQ(l.width, fresh.width);
                         EXPECT_EQ(l.depth, fresh.depth);
                         EXPECT_EQ(l.align, TextAlign::Center);
                         EXPECT_FALSE(l.alignTop);
                     }},
        SettingsCase{"LabelWithEverySetting",
                     "+Label size=120,30 depth=7 color=ff000080 blocks=1 text=\"Two words\" "
                     "key=Greeting fontSize=18 align=left valign=top bold=1 outline=00ff00 "
                     "backing=0000ff",
                     [](Scene& scene, const PlannedComponent& planned) {
                         Label& l = AttachTo<Label>(scene, planned);
                         EXPECT_EQ(l.width, 120);
                         EXPECT_EQ(l.height, 30);
                         EXPECT_EQ(l.depth, 7);
                         // Colours are read as red, green, blue and an optional alpha, two hex
                         // digits each: ff000080 gives red 255/255 = 1 and alpha 128/255, about
                         // 0.502.
                         EXPECT_EQ(l.color.r, 1);
                         EXPECT_NEAR(l.color.a, 128.0f / 255, 1e-6f);
                         EXPECT_TRUE(l.blocksPointer);
                         EXPECT_EQ(l.text, "Two words");
                         EXPECT_EQ(l.key, "Greeting");
                         EXPECT_EQ(l.fontSize, 18);
                         EXPECT_EQ(l.align, TextAlign::Left);
                         EXPECT_TRUE(l.alignTop);
                         EXPECT_TRUE(l.bold);
                         // Six digits leave out the alpha, which then counts as 1.
                         EXPECT_EQ(l.outline, (Color{0, 1, 0, 1}));
                         EXPECT_EQ(l.backing, (Color{0, 0, 1, 1}));
                     }},
        SettingsCase{"ButtonKeepsBlockingWithoutTheSetting", "+Button shortcuts=a,,b hint=Help",
                     [](Scene& scene, const PlannedComponent& planned) {
                         Button& b = AttachTo<Button>(scene, planned);
                         // Without a blocks setting a button must block the pointer; the next case
                         // shows that blocks=0 does reach it.
                         EXPECT_TRUE(b.blocksPointer);
                         // The empty entry between the two commas of "a,,b" is dropped and does
                         // not become a shortcut with no name.
                         EXPECT_EQ(b.shortcuts, (std::vector<std::string>{"a", "b"}));
                         EXPECT_EQ(b.hintKey, "Help");
                     }},
        SettingsCase{"ButtonThatLetsThePointerThrough", "+Button blocks=0",
                     [](Scene& scene, const PlannedComponent& planned) {
                         EXPECT_FALSE(AttachTo<Button>(scene, planned).blocksPointer);
                     }},
        SettingsCase{"PanelClipsToItsOwnSizeWithoutAClipSize", "+Panel size=50,40 clip=1",
                     [](Scene& scene, const PlannedComponent& planned) {
                         Panel& p = AttachTo<Panel>(scene, planned);
                         EXPECT_TRUE(p.clip);
                         // With no clipSize on the line the clip area takes the panel's size, 50
                         // by 40.
                         EXPECT_EQ(p.clipSize.x, 50);
                         EXPECT_EQ(p.clipSize.y, 40);
                         EXPECT_EQ(p.alpha, 1);
                     }},
        SettingsCase{"PanelWithAClipSize", "+Panel size=50,40 clipSize=10,20 alpha=0.5",
                     [](Scene& scene, const PlannedComponent& planned) {
                         Panel& p = AttachTo<Panel>(scene, planned);
                         // A clipSize that is given wins over the size: 10 by 20 stays, although
                         // the panel is 50 by 40.
                         EXPECT_EQ(p.clipSize.x, 10);
                         EXPECT_EQ(p.clipSize.y, 20);
                         EXPECT_EQ(p.alpha, 0.5f);
                     }},
        SettingsCase{"TableLayoutWithoutARowHeight", "+TableLayout",
                     [](Scene& scene, const PlannedComponent& planned) {
                         EXPECT_EQ(AttachTo<TableLayout>(scene, planned).rowHeight,
                                   TableLayout().rowHeight);
                     }},
        SettingsCase{
            "FaderAlphaOverItsColour", "+ScreenFader color=ff0000 alpha=0.25",
            [](Scene& scene, const PlannedComponent& planned) {
                // The separate alpha setting replaces the alpha of the colour: ff0000 alone would
                // be opaque, and 0.25 makes it a quarter opaque.
                EXPECT_EQ(AttachTo<ScreenFader>(scene, planned).color, (Color{1, 0, 0, 0.25f}));
            }},
        SettingsCase{"FaderWithoutSettingsIsClear", "+ScreenFader",
                     [](Scene& scene, const PlannedComponent& planned) {
                         // A line without settings is the exception to keeping the component's own
                         // values: red, green and blue stay as the class sets them, but the alpha
                         // becomes 0.
                         Color expected = ScreenFader().color;
                         expected.a = 0;
                         EXPECT_EQ(AttachTo<ScreenFader>(scene, planned).color, expected);
                     }},
        SettingsCase{"CameraWithALensShiftOnly", "+Camera lensShift=0.1,-0.2",
                     [](Scene& scene, const PlannedComponent& planned) {
                         Camera& c = AttachTo<Camera>(scene, planned);
                         // One setting must not reset another: the field of view stays at the
                         // Camera's own value while the lens shift is set.
                         EXPECT_EQ(c.fieldOfView, Camera().fieldOfView);
                         EXPECT_EQ(c.lensShift.x, 0.1f);
                         EXPECT_EQ(c.lensShift.y, -0.2f);
                     }},
        SettingsCase{"CardViewWithOneSetting", "+CardView glideTime=2",
                     [](Scene& scene, const PlannedComponent& planned) {
                         CardView& v = AttachTo<CardView>(scene, planned);
                         EXPECT_EQ(v.glideTime, 2);
                         GameObject& other = scene.Create("Other");
                         // The comparison values come from a CardView added directly to a second
                         // object, with no plan applied to it. The two fields compared are ones
                         // that the line does not mention.
                         const CardView& fresh = other.AddComponent<CardView>();
                         EXPECT_EQ(v.handCardHeight, fresh.handCardHeight);
                         EXPECT_EQ(v.handOverlap, fresh.handOverlap);
                     }},
        SettingsCase{"OneLineOnTwoObjects", "+Label text=\"Same text\" key=SameKey",
                     [](Scene& scene, const PlannedComponent& planned) {
                         Label& first = AttachTo<Label>(scene, planned, "First");
                         // The second attachment must find the plan intact. If attaching moved the
                         // strings out of it, the first label would have its text and this one
                         // would be empty.
                         Label& second = AttachTo<Label>(scene, planned, "Second");
                         EXPECT_EQ(first.text, "Same text");
                         EXPECT_EQ(second.text, "Same text");
                         EXPECT_EQ(second.key, "SameKey");
                     }}),
    [](const ::testing::TestParamInfo<SettingsCase>& c) { return std::string(c.param.name); });

TEST(ComponentLinks, AreFoundOnceTheTreeExistsAndAMissingOneNamesItsLine) {
    HeadlessEngine h;
    Scene& scene = h.engine.GetScene();
    // Link settings are paths through child objects: Container/Panel means the child Panel of the
    // child Container of the object that holds the component.
    const PlannedComponent planned =
        Plan("+ShowHideAI Speed=0.5 PanelToFade=Container/Panel ContainerToMove=Container");
    GameObject& dialog = scene.Create("Dialog");
    std::vector<DeferredStep> deferred;
    // Neither target exists yet, so attaching can only queue the lookups in deferred; they run
    // after the tree below is built.
    AttachComponent(dialog, planned, deferred);
    // Made after the component, as the layout's later lines are.
    GameObject& container = scene.Create("Container", &dialog);
    GameObject& panel = scene.Create("Panel", &container);
    std::string error;
    for (auto& step : deferred)
        ASSERT_TRUE(step(error)) << error;
    auto& s = *dialog.GetComponent<ShowHideAI>();
    EXPECT_EQ(s.Speed, 0.5f);
    EXPECT_EQ(s.PanelToFade, &panel);
    // The line does not mention this link, so it stays null and is not reported as missing.
    EXPECT_EQ(s.PanelToFade2, nullptr);
    EXPECT_EQ(s.ContainerToMove, &container);

    // An object without children. A Container does exist elsewhere in the scene, below Dialog, so
    // the failure expected here shows that a path is searched from the component's own object.
    GameObject& bare = scene.Create("Bare");
    // Drops the steps of the first attachment, which would otherwise run again for Dialog.
    deferred.clear();
    AttachComponent(bare, planned, deferred);
    bool linked = true;
    // Because && stops at the first false, no step runs after a failed one and the error keeps
    // that step's message.
    for (auto& step : deferred)
        linked = linked && step(error);
    EXPECT_FALSE(linked);
    // The closing quote is left out of the text searched for, so it matches 'Container' as well as
    // 'Container/Panel', whichever link is looked up first.
    EXPECT_NE(error.find("test.layout:2: ShowHideAI of Bare: no object 'Container"),
              std::string::npos)
        << error;
}

TEST(ComponentLines, AFaultySettingIsRefusedWhenTheLineIsRead) {
    std::vector<LayoutNode> roots;
    std::string error;
    // Parsing must accept both lines, as it checks the layout's form and not its meaning. The
    // range of alpha and the component's name are judged by PlanComponent.
    ASSERT_TRUE(ParseLayout("Object\n  +Panel alpha=2\n  +Nothing\n", "test.layout", roots, error));
    PlannedComponent planned;
    EXPECT_FALSE(PlanComponent(roots[0].components[0], "test.layout", planned, error));
    EXPECT_NE(error.find("test.layout:2: alpha=2: out of range"), std::string::npos) << error;
    EXPECT_FALSE(PlanComponent(roots[0].components[1], "test.layout", planned, error));
    EXPECT_NE(error.find("test.layout:3: unknown component 'Nothing'"), std::string::npos) << error;
}

}  // namespace
}  // namespace pelumo
