// What a frame tells the window about what the player sees: nothing new, only the ambient life,
// or a change that must be drawn, found from the scene's own marks and the drawn things' looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "frontend/headless/HeadlessEngine.h"
#include "platform/Camera.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

// A decoration that keeps turning, like the gull over the sea.
class Circler : public Component {
  public:
    // Lets the engine tell this component's own turning apart from other changes; the test on
    // ambient life expects Ambient because of it.
    static constexpr bool kAmbient = true;
    void Update(float dt) override { Object().GetTransform().Turn({0, 30 * dt, 0}); }
};

// A small scene with one of each kind of thing that is drawn, settled after a few frames.
struct LookScene {
    // Has to stay the first member: the initialisers below build their objects in its scene, and
    // members are initialised in the order they are declared.
    HeadlessEngine f;
    GameObject& labelObject = f.engine.GetScene().Create("Label");
    Label& label = labelObject.AddComponent<Label>();
    GameObject& buttonObject = f.engine.GetScene().Create("Button");
    Button& button = buttonObject.AddComponent<Button>();
    GameObject& panelObject = f.engine.GetScene().Create("Panel");
    Panel& panel = panelObject.AddComponent<Panel>();
    GameObject& quadObject = f.engine.GetScene().Create("Quad");
    Quad3D& quad = quadObject.AddComponent<Quad3D>();
    OutlineHighlighter& outline = quadObject.AddComponent<OutlineHighlighter>();
    GameObject& hidden = f.engine.GetScene().Create("Hidden");
    Label& hiddenLabel = hidden.AddComponent<Label>();

    LookScene() {
        label.text = "Your turn";
        button.width = 100, button.height = 40;
        buttonObject.GetTransform().SetLocalPosition({300, 200, 0});
        // Switched off before the engine starts, so that its label's text can change later without
        // anything to draw.
        hidden.SetActive(false);
        f.engine.Start();
        Settle();
    }
    // Runs frames until one changes nothing.
    void Settle() {
        // A fixed count of five, with no check of the result; tests that depend on a quiet scene
        // assert None themselves.
        for (int i = 0; i < 5; ++i)
            f.engine.Frame(1.0 / 60);
    }
    // The change is made before the frame runs, so the answer tells what that one frame found,
    // this change included.
    LookChange FrameAfter(const std::function<void(LookScene&)>& change) {
        change(*this);
        f.engine.Frame(1.0 / 60);
        return f.engine.LastLookChange();
    }
};

struct ChangeCase {
    std::string name;
    std::function<void(LookScene&)> change;
    LookChange expected;
    // Whether the frame after it is nothing new again (a flashing outline goes on changing).
    bool settles = true;
};

class FrameLookChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FrameLookChange, TellsWhatTheFrameChangedOfWhatIsSeen) {
    LookScene s;
    // If the scene had not settled, a leftover change could pass for the one under test.
    ASSERT_EQ(s.f.engine.LastLookChange(), LookChange::None);
    EXPECT_EQ(s.FrameAfter(GetParam().change), GetParam().expected);
    // Once seen, the same state is nothing new.
    s.f.engine.Frame(1.0 / 60);
    // A flash goes on taking steps, so the frame after it may or may not bring a new colour and
    // nothing is expected of it.
    if (GetParam().settles) {
        EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::None);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameLookChange,
    ::testing::Values(
        ChangeCase{"NothingDone", [](LookScene&) {}, LookChange::None},
        ChangeCase{"ALabelGetsAnotherText", [](LookScene& s) { s.label.text = "Thinking"; },
                   LookChange::Shown},
        ChangeCase{"ALabelGetsItsOwnTextAgain", [](LookScene& s) { s.label.text = "Your turn"; },
                   LookChange::None},
        ChangeCase{"APanelFades", [](LookScene& s) { s.panel.alpha = 0.5f; }, LookChange::Shown},
        ChangeCase{"AButtonIsDisabled", [](LookScene& s) { s.button.SetEnabled(false); },
                   LookChange::Shown},
        ChangeCase{"APictureIsSwapped", [](LookScene& s) { s.quad.picture = "board/boat"; },
                   LookChange::Shown},
        ChangeCase{"AnObjectMoves",
                   [](LookScene& s) {
                       s.quadObject.GetTransform().SetLocalPosition({1, 0, 0});
                   },
                   LookChange::Shown},
        ChangeCase{"AnObjectIsPutWhereItStands",
                   [](LookScene& s) {
                       // What counts is whether the value differs, not that the setter was called.
                       s.quadObject.GetTransform().SetLocalPosition(
                           s.quadObject.GetTransform().LocalPosition());
                   },
                   LookChange::None},
        ChangeCase{"AnObjectIsSwitchedOff", [](LookScene& s) { s.panelObject.SetActive(false); },
                   LookChange::Shown},
        ChangeCase{"AnObjectIsMade", [](LookScene& s) { s.f.engine.GetScene().Create("New"); },
                   LookChange::Shown},
        ChangeCase{"AHiddenLabelChanges", [](LookScene& s) { s.hiddenLabel.text = "later"; },
                   LookChange::None},
        ChangeCase{"AnOutlineLightsUp",
                   [](LookScene& s) {
                       s.outline.On({1, 1, 0, 1});
                   },
                   LookChange::Shown},
        ChangeCase{"AnOutlineFlashes",
                   [](LookScene& s) {
                       s.outline.FlashingOn({1, 1, 0, 1}, {1, 0, 0, 1}, 2);
                   },
                   LookChange::Shown, false},
        ChangeCase{"AnAnimationMovesAnObject",
                   [](LookScene& s) {
                       // The animation lasts 0.01 s, less than the frame's 1/60 s, so it ends
                       // within this frame and the next one is quiet again.
                       s.f.engine.Animations().Move(s.quadObject, {3, 0, 0}, 0.01);
                   },
                   LookChange::Shown},
        ChangeCase{"AnAnimationFadesAPanel",
                   [](LookScene& s) {
                       // The callback keeps a reference to the scene, which lives in the test body
                       // and so outlasts the animation.
                       s.f.engine.Animations().Value(1, 0, 0.01,
                                                     [&s](float a) { s.panel.alpha = a; });
                   },
                   LookChange::Shown},
        ChangeCase{"ThePointerComesToRestOnAButton",
                   [](LookScene& s) {
                       // The button stands at (300, 200) from the middle of the screen. Screen y
                       // runs downwards from the top, with the middle at (568, 320), so the
                       // pointer goes to (868, 120).
                       s.f.engine.Input().pointer = {568 + 300, 320 - 200};
                   },
                   LookChange::Shown},
        ChangeCase{"TheKeyboardFocusShows",
                   [](LookScene& s) { s.f.engine.Input().keysDown.push_back(kKeyTab); },
                   LookChange::Shown},
        ChangeCase{"ThePointerMovesOverTheEmptySea",
                   [](LookScene& s) {
                       s.f.engine.Input().pointer = {20, 600};
                   },
                   LookChange::None}),
    [](const auto& test) { return test.param.name; });

// The share of the way from a flash's first colour to its second that `c` has gone, by green.
float FlashShare(const Color& c, const Color& first, const Color& second) {
    // Green serves because red is 1 in both colours and would divide by zero. With greens of 0.89
    // and 0.48, a green of 0.685 gives -0.205 / -0.41 = 0.5, halfway. The two greens must differ.
    return (c.g - first.g) / (second.g - first.g);
}

TEST(FrameLookChange, AFlashingOutlineTakesEqualColourStepsAndIsDrawnOnlyForThem) {
    LookScene s;
    const Color first{1, 0.89f, 0.48f, 1}, second{1, 0.48f, 0.1f, 1};
    s.outline.FlashingOn(first, second, 1.5f);
    s.f.engine.Frame(1.0 / 60);
    ASSERT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
    // Starting the flash counts as Shown, so the comparison begins with the colour of that frame
    // and the loop sees flash steps only.
    Color before = s.outline.ColorAt(s.f.engine.Time());
    int pulses = 0;
    float lowest = 1, highest = 0;
    // Two seconds at the display's rate: three whole swings there and back.
    for (int i = 0; i < 120; ++i) {
        s.f.engine.Frame(1.0 / 60);
        const Color now = s.outline.ColorAt(s.f.engine.Time());
        // Signed: positive on the way to the second colour, negative on the way back. The checks
        // on its size take the absolute value.
        const float step = FlashShare(now, first, second) - FlashShare(before, first, second);
        if (s.f.engine.LastLookChange() == LookChange::Pulse) {
            ++pulses;
            EXPECT_GT(std::fabs(step), 0.01f) << "frame " << i << " drawn for no new colour";
        } else {
            EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::None) << "frame " << i;
            EXPECT_FLOAT_EQ(step, 0) << "frame " << i << " changed colour unseen";
        }
        // No step is larger than one share of the way: the flash goes smoothly, not in jumps.
        EXPECT_LE(std::fabs(step), 1.0f / OutlineHighlighter::kFlashSteps + 1e-4f) << "frame " << i;
        lowest = std::min(lowest, FlashShare(now, first, second));
        highest = std::max(highest, FlashShare(now, first, second));
        before = now;
    }
    // Each swing crosses every step once up and once down.
    EXPECT_NEAR(pulses, 3 * 2 * OutlineHighlighter::kFlashSteps, 2);
    // Half of the 120 frames. It also bounds kFlashSteps: three swings of eleven steps each way
    // would give about 66 pulses and fail.
    EXPECT_LT(pulses, 60) << "fewer pictures than the display's rate";
    EXPECT_FLOAT_EQ(lowest, 0) << "the flash reaches its first colour";
    EXPECT_FLOAT_EQ(highest, 1) << "and its second";

    // Ending the flash is itself a change to draw, not a pulse; after it the outline holds one
    // colour.
    s.outline.FlashingOff();
    s.f.engine.Frame(1.0 / 60);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
    s.Settle();
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::None);
    EXPECT_LT(s.f.engine.NextLookPulse(), 0) << "a steady outline has no next step";
}

TEST(FrameLookChange, AFrameAtTheTimeOfTheNextFlashStepFindsItTakenAndOneJustBeforeDoesNot) {
    LookScene s;
    s.outline.FlashingOn({1, 1, 0, 1}, {1, 0, 0, 1}, 1.5f);
    s.f.engine.Frame(1.0 / 60);
    // From wherever the last frame fell, a window that sleeps until the next step is due and
    // wakes a moment early draws nothing new, and woken on time draws the step.
    for (int step = 0; step < 40; ++step) {
        const double due = s.f.engine.NextLookPulse();
        // The time is on the engine's clock, not a delay. If it did not lie ahead, a window
        // sleeping until then would wake at once, again and again.
        ASSERT_GT(due, s.f.engine.Time()) << "step " << step;
        // Ends the frame 2 ms short of the step; the next frame covers only what is then left,
        // since the engine's time is read again.
        s.f.engine.Frame(due - s.f.engine.Time() - 0.002);
        EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::None) << "step " << step;
        s.f.engine.Frame(due - s.f.engine.Time());
        EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Pulse) << "step " << step;
    }
}

TEST(FrameLookChange, AnyOtherChangeWinsOverAFlashStepAndAnUnseenSceneWakesForNone) {
    LookScene s;
    s.outline.FlashingOn({1, 1, 0, 1}, {1, 0, 0, 1}, 1.5f);
    s.f.engine.Frame(1.0 / 60);
    s.label.text = "Round 2";
    // This frame carries the flash step and the new text together. Shown wins, and a following
    // step is still announced.
    s.f.engine.Frame(s.f.engine.NextLookPulse() - s.f.engine.Time());
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
    EXPECT_GT(s.f.engine.NextLookPulse(), s.f.engine.Time());
    s.f.engine.GetScene().SetSeen(false);
    s.f.engine.Frame(1.0 / 60);
    EXPECT_LT(s.f.engine.NextLookPulse(), 0);
}

TEST(FrameLookChange, APressedButtonShowsItUntilItsLookEndsWithoutAnyRoutine) {
    LookScene s;
    s.f.engine.Input().pointerDown = true;
    s.f.engine.Input().pointer = {568 + 300, 320 - 200};
    s.f.engine.Frame(1.0 / 60);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
    EXPECT_TRUE(s.button.LooksPressed(s.f.engine.Time()));
    // Half of the look has passed: the button still looks pressed, the same as in the frame
    // before, so there is nothing to draw.
    s.f.engine.Frame(Button::kPressedLook / 2);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::None);
    // The look ends by the clock alone: the frame after it is a change to draw.
    s.f.engine.Frame(Button::kPressedLook);
    // One and a half times the look's length has now passed since the press.
    EXPECT_FALSE(s.button.LooksPressed(s.f.engine.Time()));
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
}

TEST(FrameLookChange, TheAmbientLifeAloneIsToldApartAndAnyOtherChangeWins) {
    LookScene s;
    s.f.engine.GetScene().Create("Gull").AddComponent<Circler>();
    // The first frame still holds the making of the object, which counts as Shown; the second one
    // holds nothing but the turning.
    s.f.engine.Frame(1.0 / 60);
    s.f.engine.Frame(1.0 / 60);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Ambient);
    // The gull turns in this frame as well, yet the text makes it Shown; one frame later only the
    // turning is left.
    s.label.text = "Round 2";
    s.f.engine.Frame(1.0 / 60);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
    s.f.engine.Frame(1.0 / 60);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Ambient);
}

TEST(FrameLookChange, WhatIsDoneBetweenTwoFramesCountsForTheNextOne) {
    LookScene s;
    s.label.text = "Changed outside a frame";
    s.quadObject.GetTransform().SetLocalScale({2, 2, 2});
    s.f.engine.Frame(1.0 / 60);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
}

TEST(FrameLookChange, AnUnseenSceneCountsEveryFrameAsAChange) {
    LookScene s;
    s.f.engine.GetScene().SetSeen(false);
    // Nothing was altered in the scene itself, and the frame is reported as Shown all the same, so
    // None cannot be relied on while it is unseen.
    s.f.engine.Frame(1.0 / 60);
    EXPECT_EQ(s.f.engine.LastLookChange(), LookChange::Shown);
}

}  // namespace
}  // namespace pelumo
