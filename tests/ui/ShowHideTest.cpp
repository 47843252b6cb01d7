// Opening and closing dialogs: pause-task counts, the closing wait, fades and slides.
#include <gtest/gtest.h>

#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "match/PauseTasks.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Widgets.h"
#include "support/HandBuiltBoard.h"
#include "ui/ShowHideAI.h"
#include "ui/UIRootAI.h"

namespace pelumo::test {
namespace {

// Checks how a dialog opens and closes by counting its pause task and sampling heights and alphas
// as time passes. Show adds one count. Hide on a shown dialog marks it hidden at once but returns
// its count only after Speed + 0.2 seconds, when the children are switched off too; on a hidden
// dialog it returns one count immediately. The quality level decides whether the values jump or
// are animated. A last test covers the buttons that pauses disable.
const std::string kTask = DialogTask("DialogTest");

// A dialog with one sliding container and two fading panels. Quality 1 is the default because it
// sets end values without animation; withFade = false leaves out the first panel only.
struct Dialog : HandBuiltScene {
    ShowHideAI* panel = nullptr;
    GameObject* container = nullptr;
    Panel* fade = nullptr;
    Panel* fade2 = nullptr;

    explicit Dialog(int quality = 1, bool withFade = true) {
        GameObject& dialog = scene.Create("DialogTest");
        container = &Path(dialog, "Container");
        // x and z have values of their own, so a slide that touched anything but the height would
        // show.
        container->GetTransform().SetLocalPosition({5, -300, 7});
        GameObject& first = Path(dialog, "Container/Panel");
        GameObject& second = Path(dialog, "Shade");
        fade = &first.AddComponent<Panel>();
        fade2 = &second.AddComponent<Panel>();
        panel = &dialog.AddComponent<ShowHideAI>();
        panel->PanelToFade = withFade ? &first : nullptr;
        panel->PanelToFade2 = &second;
        panel->ContainerToMove = container;
        panel->Speed = 0.5f;
        panel->YPositionFrom = -300;
        panel->YPositionTo = 20;
        Start();
        game->Quality = quality;
        // Begins with the children switched off, as a closed dialog has them.
        panel->SetChildrenActive(false);
    }
    bool ChildrenActive() const { return container->ActiveSelf(); }
    float Height() const { return container->GetTransform().LocalPosition().y; }
};

TEST(ShowHide, ShowTwiceNeedsTwoHides) {
    Dialog d;
    d.panel->Show();
    d.panel->Show();
    EXPECT_EQ(d.Count(kTask), 2);
    d.panel->Hide();
    // Longer than the closing wait of 0.7 seconds, so the first Hide has given back its count: 2
    // becomes 1 and the game stays paused.
    d.RunFor(1);
    EXPECT_EQ(d.Count(kTask), 1);
    EXPECT_FALSE(d.ChildrenActive());
    EXPECT_TRUE(d.game->Paused);
    // The dialog is already hidden, so no wait follows and the last count goes immediately.
    d.panel->Hide();
    EXPECT_EQ(d.Count(kTask), 0);
    EXPECT_FALSE(d.game->Paused);
}

TEST(ShowHide, HideOnAHiddenDialogClosesOneCountAtOnce) {
    Dialog d;
    d.panel->Show();
    d.panel->Show();
    d.panel->Hide();  // closing: the dialog counts as hidden from now on
    EXPECT_EQ(d.panel->State, "Hidden");
    // Takes the count from 2 to 1 while the first Hide is still waiting; that one takes the last
    // count when its wait ends.
    d.panel->Hide();
    EXPECT_EQ(d.Count(kTask), 1);
    EXPECT_TRUE(d.ChildrenActive());
    d.RunFor(0.75);
    EXPECT_EQ(d.Count(kTask), 0);
}

TEST(ShowHide, ShowDuringClosingOnlyAddsACount) {
    Dialog d;
    d.panel->Show();
    d.panel->Hide();
    // Falls inside the closing wait of 0.7 seconds, so the next Show meets a dialog that is still
    // closing.
    d.RunFor(0.3);
    d.panel->Show();
    EXPECT_EQ(d.panel->State, "Hidden");
    EXPECT_EQ(d.Count(kTask), 2);
    d.RunFor(0.5);
    // The closing ran to its end and took its own count with it; the new Show's count stays.
    EXPECT_FALSE(d.ChildrenActive());
    EXPECT_EQ(d.Count(kTask), 1);
    d.panel->Show();
    EXPECT_EQ(d.panel->State, "Shown");
    EXPECT_TRUE(d.ChildrenActive());
}

TEST(ShowHide, QualityOneSetsEndValuesAtOnceButStillWaitsBeforeClosing) {
    Dialog d(1);
    d.panel->Show();
    EXPECT_TRUE(d.ChildrenActive());
    EXPECT_FLOAT_EQ(d.Height(), 20);
    EXPECT_FLOAT_EQ(d.fade->alpha, 1);
    EXPECT_FLOAT_EQ(d.fade2->alpha, 1);
    d.panel->Hide();
    EXPECT_FLOAT_EQ(d.Height(), -300);
    EXPECT_FLOAT_EQ(d.fade->alpha, 0);
    EXPECT_FLOAT_EQ(d.fade2->alpha, 0);
    d.RunFor(0.65);  // Speed + 0.2 is 0.7
    EXPECT_TRUE(d.ChildrenActive());
    EXPECT_EQ(d.Count(kTask), 1);
    d.RunFor(0.1);
    EXPECT_FALSE(d.ChildrenActive());
    EXPECT_EQ(d.Count(kTask), 0);
}

TEST(ShowHide, HigherQualityFadesAndSlides) {
    Dialog d(2);
    // Moved away from the hidden height to show that the slide starts from YPositionFrom and not
    // from where the container happens to be.
    d.container->GetTransform().SetLocalPosition({5, 100, 7});
    d.panel->Show();
    EXPECT_FLOAT_EQ(d.Height(), -300);  // starts from the hidden height
    // Half of Speed. An even slide from -300 to 20 would be at -140 now, the bound used below.
    d.RunFor(0.25);
    EXPECT_GT(d.fade->alpha, 0.1f);
    EXPECT_LT(d.fade->alpha, 0.9f);
    EXPECT_FLOAT_EQ(d.fade2->alpha, d.fade->alpha);
    // Ease-out: more than half of the way after half of the time.
    EXPECT_GT(d.Height(), -140);
    EXPECT_LT(d.Height(), 20);
    d.RunFor(0.3);
    EXPECT_FLOAT_EQ(d.Height(), 20);
    EXPECT_FLOAT_EQ(d.fade->alpha, 1);
    EXPECT_FLOAT_EQ(d.container->GetTransform().LocalPosition().x, 5);
    EXPECT_FLOAT_EQ(d.container->GetTransform().LocalPosition().z, 7);

    d.panel->Hide();
    // The slide and the fade take 0.5 seconds and are done, but the children stay active until
    // 0.7.
    d.RunFor(0.55);
    EXPECT_FLOAT_EQ(d.Height(), -300);
    EXPECT_FLOAT_EQ(d.fade->alpha, 0);
    EXPECT_TRUE(d.ChildrenActive());
    d.RunFor(0.2);
    EXPECT_FALSE(d.ChildrenActive());
}

TEST(ShowHide, ShowWithoutMoveOrFadeSetsEndValuesEvenAtHighQuality) {
    Dialog d(3);
    d.panel->Show(false, false);
    EXPECT_FLOAT_EQ(d.Height(), 20);
    EXPECT_FLOAT_EQ(d.fade->alpha, 1);
    // The first argument is for moving and the second for fading: the height jumps to -300 while
    // the alpha still starts from 1.
    d.panel->Hide(false, true);
    EXPECT_FLOAT_EQ(d.Height(), -300);
    EXPECT_FLOAT_EQ(d.fade->alpha, 1);  // fading out
    d.RunFor(0.7);
    EXPECT_FLOAT_EQ(d.fade->alpha, 0);
}

TEST(ShowHide, SecondPanelFadesOnlyAlongWithTheFirst) {
    Dialog d(1, false);
    EXPECT_EQ(d.panel->PanelAI, nullptr);
    EXPECT_EQ(d.panel->PanelAI2, nullptr);
    // Neither end value of a fade, so any write to the second panel would be noticed.
    d.fade2->alpha = 0.5f;
    d.panel->Show();
    EXPECT_FLOAT_EQ(d.fade2->alpha, 0.5f);
}

TEST(ShowHide, ToggleAlternates) {
    Dialog d;
    d.panel->Toggle();
    EXPECT_EQ(d.panel->State, "Shown");
    d.panel->Toggle();
    EXPECT_EQ(d.panel->State, "Hidden");
    d.RunFor(1);
    EXPECT_EQ(d.Count(kTask), 0);
    EXPECT_FALSE(d.ChildrenActive());
}

TEST(UIRoot, FindsTheMatchButtonsThatPausesDisable) {
    HandBuiltScene s;
    GameObject& root = s.scene.Create("UI Root (2D)");
    // The two buttons sit at different depths under the root, and both must be found.
    Button& endTurn = s.Path(root, "Camera/Anchor/ButtonEndTurn").AddComponent<Button>();
    Button& menu = s.Path(root, "Camera/ButtonMenu").AddComponent<Button>();
    UIRootAI& ui = root.AddComponent<UIRootAI>();
    s.Start();
    EXPECT_EQ(ui.ButtonEndTurn, &endTurn);
    EXPECT_EQ(ui.ButtonMenu, &menu);
    EXPECT_EQ(ui.Game, s.game);
    s.game->AddPauseTask("X");
    EXPECT_FALSE(endTurn.IsEnabled());
    EXPECT_FALSE(menu.IsEnabled());
    s.game->RemovePauseTask("X");
    EXPECT_TRUE(endTurn.IsEnabled());
    EXPECT_TRUE(menu.IsEnabled());
}

}  // namespace
}  // namespace pelumo::test
