// The keyboard focus: what the keys can reach, how the arrows and Tab move over it, Enter's press,
// the back key's cautious button, and places offered by the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/headless/HeadlessEngine.h"
#include "platform/KeyboardFocus.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

struct FocusFixture : ::testing::Test {
    HeadlessEngine f;
    Scene& scene = f.engine.GetScene();
    GameObject& root = scene.Create("UI Root");
    std::vector<std::string> pressed;

    void SetUp() override { f.engine.Start(); }

    // A button at an interface position (centre origin, y up) that notes its presses.
    Button& Make(const char* name, Vec2 centre, int depth = 5, GameObject* parent = nullptr) {
        GameObject& o = scene.Create(name, parent ? parent : &root);
        o.GetTransform().SetPosition({centre.x, centre.y, 0});
        Button& b = o.AddComponent<Button>();
        b.width = 200;
        b.height = 50;
        b.depth = depth;
        b.SetAction([this, name] { pressed.push_back(name); });
        return b;
    }

    // A dialog panel that covers the screen's middle and keeps presses from what lies below.
    GameObject& Dialog(int depth = 20) {
        GameObject& dialog = scene.Create("Dialog", &root);
        Panel& panel = dialog.AddComponent<Panel>();
        panel.width = 700;
        panel.height = 500;
        panel.depth = depth;
        panel.blocksPointer = true;
        return dialog;
    }

    void Keys(std::vector<std::string> keys) {
        f.engine.Input().keysDown = std::move(keys);
        f.engine.Frame(0.1);
    }

    std::string Focused() {
        auto item = f.engine.Focus().Shown(scene, 1136, 640);
        return item ? item->object->Name() : "";
    }
};

// A menu of two columns: the arrows move to the neighbour in their direction, Tab reads the rows
// from the left and comes round again.
TEST_F(FocusFixture, ArrowsMoveToTheNeighbourAndTabReadsRowByRow) {
    Make("A", {-150, 100});
    Make("B", {150, 100});
    Make("C", {-150, 0});
    Make("D", {150, 0});
    Make("E", {-150, -100});
    EXPECT_EQ(Focused(), "") << "the focus shows only once a key asks for it";

    struct Step {
        const char* key;
        const char* then;
    };
    // The first key shows the focus on the first in reading order without moving it.
    for (Step s : {Step{"Down", "A"}, Step{"Down", "C"}, Step{"Right", "D"}, Step{"Down", "E"},
                   Step{"Down", "E"}, Step{"Up", "C"}, Step{"Up", "A"}, Step{"Left", "A"},
                   Step{"Tab", "B"}, Step{"Tab", "C"}, Step{"ShiftTab", "B"}, Step{"ShiftTab", "A"},
                   Step{"ShiftTab", "E"}, Step{"Tab", "A"}}) {
        Keys({s.key});
        EXPECT_EQ(Focused(), s.then) << "after " << s.key;
        EXPECT_TRUE(f.engine.Input().keysDown.empty()) << "the focus took " << s.key;
    }
    EXPECT_TRUE(pressed.empty()) << "moving presses nothing";
}

TEST_F(FocusFixture, EnterPressesTheFocusedButtonOnlyWhileTheFocusShows) {
    Make("Rules", {0, 100});
    Button& play = Make("Play", {0, 0});
    play.shortcuts = {"Return"};
    // Without a shown focus Return is the shortcut of the button that has it.
    Keys({"Return"});
    EXPECT_EQ(pressed, std::vector<std::string>{"Play"});

    // The first arrow shows the focus where it starts: the button Return presses.
    Keys({"Up"});
    EXPECT_EQ(Focused(), "Play");
    Keys({"Up", "Return"});
    EXPECT_EQ(pressed, (std::vector<std::string>{"Play", "Rules"}));
    Keys({"Space"});
    EXPECT_EQ(pressed.back(), "Rules") << "Space presses the focused button too";
    EXPECT_EQ(pressed.size(), 3u);

    // A press of the pointer hides the focus; Return is the shortcut's again.
    f.engine.Input().pointerDown = true;
    f.engine.Input().pointer = {5, 5};
    f.engine.Frame(0.1);
    EXPECT_EQ(Focused(), "");
    Keys({"Return"});
    EXPECT_EQ(pressed.back(), "Play");
    // The next arrow comes back to where the focus was.
    Keys({"Down"});
    EXPECT_EQ(Focused(), "Rules");
}

TEST_F(FocusFixture, ReachesOnlyEnabledShowingButtonsThatNothingCovers) {
    Make("Open", {0, 200});
    Make("Disabled", {0, 100}).SetEnabled(false);
    Make("Hidden", {0, 0}).Object().SetActive(false);
    Make("OffScreen", {0, 900});
    // A list that shows only its first row: the second is scrolled out of its clip box.
    GameObject& list = scene.Create("List", &root);
    list.GetTransform().SetPosition({0, -150, 0});
    Panel& clip = list.AddComponent<Panel>();
    clip.width = 300;
    clip.height = 60;
    clip.clip = true;
    clip.clipSize = {300, 60};
    Make("FirstRow", {0, -150}, 5, &list);
    Make("SecondRow", {0, -250}, 5, &list);

    std::vector<std::string> names;
    for (const FocusItem& item : f.engine.Focus().Reachable(scene, 1136, 640))
        names.push_back(item.object->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Open", "FirstRow"}));
}

TEST_F(FocusFixture, AnOpeningDialogTakesTheFocusAndTheBackKeyAnswersItsCautiousButton) {
    Button& menu = Make("Menu", {0, -280});
    menu.cautious = true;  // drawn below the dialog: not the one the back key means
    Make("Single", {0, 0});
    Keys({"Down"});
    ASSERT_EQ(Focused(), "Single");

    GameObject& dialog = Dialog();
    Make("NewGame", {-120, -50}, 21, &dialog);
    Button& resume = Make("Resume", {120, -50}, 21, &dialog);
    resume.cautious = true;
    resume.shortcuts = {"Return"};
    // The covered button has gone out of reach; the focus starts on the dialog's default.
    EXPECT_EQ(Focused(), "Resume");
    Keys({"Left"});
    EXPECT_EQ(Focused(), "NewGame");
    Keys({"Up"});
    EXPECT_EQ(Focused(), "NewGame") << "nothing above inside the dialog";

    f.engine.Input().backDown = true;
    f.engine.Frame(0.1);
    EXPECT_EQ(pressed, std::vector<std::string>{"Resume"});
    EXPECT_FALSE(f.engine.Input().backDown) << "the game never sees the back key it answered";

    // With the dialog gone the back key presses the menu's cautious button, and without one it
    // is the game's.
    dialog.SetActive(false);
    f.engine.Input().backDown = true;
    f.engine.Frame(0.1);
    EXPECT_EQ(pressed.back(), "Menu");
    menu.cautious = false;
    f.engine.Input().backDown = true;
    f.engine.Frame(0.1);
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_EQ(CautiousButton(scene, 1136, 640), nullptr);
}

TEST_F(FocusFixture, PlacesOfTheGameComeFirstAndAreLostUnderADialog) {
    Button& endTurn = Make("EndTurn", {450, -250});
    endTurn.shortcuts = {"Space", "Return"};
    GameObject& bridge = scene.Create("Bridge");
    GameObject& pile = scene.Create("Pile");
    int bridgePresses = 0, pilePresses = 0;
    f.engine.Focus().SetPlaces([&] {
        return std::vector<FocusPlace>{
            {&bridge, {600, 300}, {40, 40}, [&] { ++bridgePresses; }, "occupy"},
            {&pile, {300, 300}, {60, 90}, [&] { ++pilePresses; }, ""}};
    });
    Keys({"Tab"});
    EXPECT_EQ(Focused(), "Bridge") << "the game's first place is where the focus starts";
    Keys({"Return"});
    EXPECT_EQ(bridgePresses, 1);
    EXPECT_TRUE(pressed.empty()) << "Return pressed the place, not the end-turn shortcut";
    Keys({"Left", "Return"});
    EXPECT_EQ(pilePresses, 1);

    GameObject& dialog = Dialog();
    Make("Next", {0, -180}, 22, &dialog);
    EXPECT_EQ(Focused(), "Next") << "the places under the dialog are out of reach";
    Keys({"Return"});
    EXPECT_EQ(pressed, std::vector<std::string>{"Next"});
    EXPECT_EQ(pilePresses + bridgePresses, 2);
}

}  // namespace
}  // namespace pelumo
