// The pointer and the back key through real SDL events: presses reach the engine at the right
// logical place whatever the window size, and buttons take the presses that land on them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SdlTestTable.h"
#include "platform/Camera.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "support/CaseNames.h"

namespace pelumo {
namespace {

// Keeps the input that the scene saw in each frame.
class InputRecorder : public Component {
  public:
    // Each entry is a copy of the input, so a test can still read a past frame after the engine
    // has moved on. `back()` is the latest frame.
    std::vector<InputState> frames;
    void Update(float) override { frames.push_back(GetEngine().Input()); }
};

// A camera over the table, a card lying on it and a button in the corner.
struct SmallTable {
    // These pointers refer to objects that the engine's scene made and are not deleted here, so
    // they must not be used once that engine is gone.
    GameObject* card = nullptr;
    Button* button = nullptr;
    InputRecorder* recorder = nullptr;
    int presses = 0;

    explicit SmallTable(Engine& engine) {
        Scene& scene = engine.GetScene();
        GameObject& cam = scene.Create("Main Camera");
        cam.GetTransform().SetLocalPosition({0, 8, -6});
        cam.GetTransform().SetLocalEulerAngles({50, 0, 0});
        cam.AddComponent<Camera>();
        card = &scene.Create("01PELU");
        card->GetTransform().SetLocalPosition({1.5f, 0.1f, 0.5f});
        card->GetTransform().SetLocalEulerAngles({0, 20, 0});
        auto& quad = card->AddComponent<Quad3D>();
        quad.picture = "cards/back";
        quad.width = 1.2f;
        quad.length = 1.68f;
        // The same 1.2 by 1.68 as the picture above, with a slight thickness, so a ray meets the
        // collider where the card is drawn.
        card->AddComponent<BoxCollider>().size = {1.2f, 0.05f, 1.68f};
        GameObject& ui = scene.Create("UI Root (2D)");
        GameObject& end = scene.Create("ButtonEndTurn", &ui);
        end.GetTransform().SetLocalPosition({-450, -250, 0});
        button = &end.AddComponent<Button>();
        button->width = 160;
        button->height = 60;
        // The action holds `this`, so the table must stay where it was built: a press on a copy's
        // button would still count in the first object.
        button->SetAction([this] { ++presses; });
        auto& face = scene.Create("Sprite", &end).AddComponent<Sprite>();
        face.spriteName = "ui/button";
        face.width = 160;
        face.height = 60;
        recorder = &scene.Create("Recorder").AddComponent<InputRecorder>();
        engine.Start();
    }
};

// Returns the window point that shows logical point `p` for a window of that size.
SDL_Point WindowPoint(const Vec2& p, int width, int height) {
    // The smaller ratio lets the whole 1136x640 picture fit, and the other direction gets bars. In
    // a 1600x640 window the ratios are 1.41 and 1, so the scale is 1, `barX` is (1600 - 1136) / 2
    // = 232, and logical point (100, 100) is at window point (332, 100).
    float scale = std::min(width / 1136.0f, height / 640.0f);
    float barX = (static_cast<float>(width) - 1136 * scale) / 2;
    float barY = (static_cast<float>(height) - 640 * scale) / 2;
    return {static_cast<int>(std::lround(barX + p.x * scale)),
            static_cast<int>(std::lround(barY + p.y * scale))};
}

struct WindowSize {
    int width, height;
};

// The fixture holds nothing, because each test needs its window size before it can build its own
// table.
class PointerTest : public ::testing::TestWithParam<WindowSize> {};

TEST_P(PointerTest, PressOnTheProjectedCardReachesTheSceneAtItsLogicalPlace) {
    auto [width, height] = GetParam();
    SdlTestTable t(width, height);
    // Stops the test here if setup failed, before `t.engine` is dereferenced.
    ASSERT_TRUE(t.Ok());
    SmallTable table(*t.engine);
    t.Step();

    Camera* camera = t.engine->MainCamera();
    ASSERT_NE(camera, nullptr);
    // The press is aimed through the camera's own projection, so the ray cast back from the
    // recorded pointer should return to the card.
    Vec3 projected = camera->WorldToScreen(table.card->GetTransform().Position());
    SDL_Point at = WindowPoint({projected.x, projected.y}, width, height);
    PushMousePress(t.window->Window(), at.x, at.y);
    t.Step();

    // This reference points into the vector, and the next step adds a frame that may move its
    // storage. It is therefore not used after that step, where `back()` is called again.
    const InputState& seen = table.recorder->frames.back();
    EXPECT_TRUE(seen.pointerDown);
    EXPECT_FALSE(seen.pointerTaken);
    // SDL reports whole logical pixels; a window pixel may span more than one of them.
    float tolerance = std::max(1.0f, 1 / std::min(width / 1136.0f, height / 640.0f)) + 0.5f;
    EXPECT_NEAR(seen.pointer.x, projected.x, tolerance);
    EXPECT_NEAR(seen.pointer.y, projected.y, tolerance);
    // Casts from the pointer that the scene saw, not from `projected`, so an error in the window
    // conversion would make the ray miss. The card is about 10.3 units from the camera, well
    // within the reach of 100.
    RaycastHit hit = Raycast(t.engine->GetScene(), camera->ScreenPointToRay(seen.pointer), 100);
    EXPECT_EQ(hit.object, table.card);
    EXPECT_EQ(table.presses, 0);

    t.Step();
    EXPECT_FALSE(table.recorder->frames.back().pointerDown) << "a press lasts one frame";
}

TEST_P(PointerTest, PressOnTheButtonPressesItAndKeepsItFromTheTable) {
    auto [width, height] = GetParam();
    SdlTestTable t(width, height);
    ASSERT_TRUE(t.Ok());
    SmallTable table(*t.engine);
    t.Step();

    // The centre is asked for in the logical size, which is what `WindowPoint` expects, and not in
    // the window's size.
    Vec2 center = table.button->ScreenCenter(1136, 640);
    SDL_Point at = WindowPoint(center, width, height);
    PushMousePress(t.window->Window(), at.x, at.y);
    t.Step();
    EXPECT_EQ(table.presses, 1);
    EXPECT_GE(table.button->LastPressTime(), 0);
    // The recorder copies the input during its own `Update`, so this also requires the button to
    // have claimed the press before the scene's components run.
    EXPECT_TRUE(table.recorder->frames.back().pointerTaken);

    // A disabled button still keeps the press from the table but runs nothing.
    table.button->SetEnabled(false);
    PushMousePress(t.window->Window(), at.x, at.y);
    t.Step();
    EXPECT_EQ(table.presses, 1);
    EXPECT_TRUE(table.recorder->frames.back().pointerTaken);
}

// The sizes cover scale 1, scale 1.5 without bars, bars of about 96 pixels above and below at
// 900x700, and bars at the sides at 1600x640.
INSTANTIATE_TEST_SUITE_P(WindowSizes, PointerTest,
                         ::testing::Values(WindowSize{1136, 640}, WindowSize{1704, 960},
                                           WindowSize{900, 700}, WindowSize{1600, 640}),
                         [](const auto& test) {
                             return test::CaseName(std::to_string(test.param.width) + "x" +
                                                   std::to_string(test.param.height));
                         });

TEST(BackKeyTest, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    SmallTable table(*t.engine);
    struct Case {
        SDL_Scancode key;
        bool back;
    };
    // Space comes last, so the case also fails if `backDown` stays set from the frames before it.
    for (Case c : {Case{SDL_SCANCODE_ESCAPE, true}, Case{SDL_SCANCODE_AC_BACK, true},
                   Case{SDL_SCANCODE_SPACE, false}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(t.window->Window());
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = c.key;
        SDL_PushEvent(&e);
        t.Step();
        EXPECT_EQ(table.recorder->frames.back().backDown, c.back) << SDL_GetScancodeName(c.key);
    }
}

TEST(KeyNamesTest, PlainKeysReachTheGameByName) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    SmallTable table(*t.engine);
    struct Case {
        SDL_Scancode key;
        Uint16 mod;
        const char* name;
    };
    // An empty name means that no key may be reported. Both Enter keys share one name, a keypad
    // digit reads like the plain one, Shift changes Tab's name, and Control with 3 gives nothing.
    for (Case c :
         {Case{SDL_SCANCODE_SPACE, KMOD_NONE, "Space"},
          Case{SDL_SCANCODE_RETURN, KMOD_NONE, "Return"},
          Case{SDL_SCANCODE_KP_ENTER, KMOD_NONE, "Return"}, Case{SDL_SCANCODE_3, KMOD_NONE, "3"},
          Case{SDL_SCANCODE_KP_5, KMOD_NONE, "5"}, Case{SDL_SCANCODE_UP, KMOD_NONE, "Up"},
          Case{SDL_SCANCODE_LEFT, KMOD_NONE, "Left"}, Case{SDL_SCANCODE_TAB, KMOD_NONE, "Tab"},
          Case{SDL_SCANCODE_TAB, KMOD_LSHIFT, "ShiftTab"}, Case{SDL_SCANCODE_3, KMOD_LCTRL, ""},
          Case{SDL_SCANCODE_A, KMOD_NONE, ""}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(t.window->Window());
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = c.key;
        e.key.keysym.mod = c.mod;
        SDL_PushEvent(&e);
        // Read as the window names them, before the keyboard focus takes the keys it uses.
        t.window->PumpEvents(t.engine->Input());
        // A copy, so that the frame run next cannot change what is compared.
        const std::vector<std::string> keys = t.engine->Input().keysDown;
        // Completes the frame before the next case. The comparison wants exactly one name, so one
        // left over from an earlier key would fail it.
        t.engine->Frame(0);
        if (std::string(c.name).empty()) {
            EXPECT_TRUE(keys.empty()) << SDL_GetScancodeName(c.key);
        } else {
            EXPECT_EQ(keys, std::vector<std::string>{c.name}) << SDL_GetScancodeName(c.key);
        }
    }
}

TEST(PointerMotionTest, MotionMovesThePointerButNotTheFrameOfAPress) {
    SdlTestTable t;
    ASSERT_TRUE(t.Ok());
    SmallTable table(*t.engine);
    // Press and motion are both queued before a single step, so one frame has to handle them
    // together. The press position must win there, or a quick move would shift the press to
    // another place.
    PushMousePress(t.window->Window(), 300, 200);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = SDL_GetWindowID(t.window->Window());
    move.motion.x = 500;
    move.motion.y = 400;
    SDL_PushEvent(&move);
    t.Step();
    EXPECT_TRUE(table.recorder->frames.back().pointerDown);
    EXPECT_NEAR(table.recorder->frames.back().pointer.x, 300, 1);
    // SDL copied the event when it was first pushed, so the same one can be sent again. Alone in
    // its frame, it moves the pointer to 500 without a press.
    SDL_PushEvent(&move);
    t.Step();
    EXPECT_FALSE(table.recorder->frames.back().pointerDown);
    EXPECT_NEAR(table.recorder->frames.back().pointer.x, 500, 1);
}

}  // namespace
}  // namespace pelumo
