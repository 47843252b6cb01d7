// The demonstration table, laid out like the game's board with a few of its pieces.
#include "sdl/DemoTable.h"

#include <array>
#include <string>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"

namespace pelumo {

namespace {

// Spins an object about the vertical axis, like a lit bridge highlight.
class Spin : public Component {
  public:
    // Scaled by dt so that the speed does not depend on the frame rate: a frame of 0.1 turns it by
    // 3.
    void Update(float dt) override { Object().GetTransform().Turn({0, 30 * dt, 0}); }
};

// Replays an effect every few seconds.
class EffectLoop : public Component {
  public:
    // Not owned. While it is null nothing plays, but the timer runs on, so an effect set late may
    // start at the next update.
    ParticleEffect* effect = nullptr;
    void Update(float dt) override {
        timer_ += dt;
        if (timer_ > 2.5f && effect) {
            // Starts from zero and drops the overshoot, so the gap depends on the frame length:
            // with frames of 1 the effect plays at 3, 6 and 9.
            timer_ = 0;
            effect->Play();
        }
    }

  private:
    float timer_ = 0;
};

// The callers use layer 0 for the sea and the bridge, 1 for islands, 2 for the highlight and 3 for
// cards.
Quad3D& AddQuad(GameObject& o, const std::string& picture, float width, float length,
                int layer = 0) {
    auto& quad = o.AddComponent<Quad3D>();
    quad.picture = picture;
    quad.width = width;
    quad.length = length;
    quad.layer = layer;
    return quad;
}

}  // namespace

// Fills the engine's scene and returns the first card of the hand, "00PELU", which belongs to the
// scene.
GameObject& BuildDemoTable(Engine& engine) {
    Scene& scene = engine.GetScene();
    GameObject& cameraObject = scene.Create("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0, 9.5f, -7.2f});
    // Looking down by 52 degrees from 9.5 up meets the table 9.5 / tan 52 = 7.4 ahead, at z = 0.2,
    // close to its middle.
    cameraObject.GetTransform().SetLocalEulerAngles({52, 0, 0});
    cameraObject.AddComponent<Camera>().fieldOfView = 50;

    GameObject& table = scene.Create("Table");
    AddQuad(table, "board/sea", 13, 10);

    // One name serves as the object's name, the end of its picture's path and the text of its
    // label.
    struct Island {
        const char* name;
        float x, z;
    };
    constexpr std::array<Island, 6> kIslands{{{"PELU", -3.3f, 2.7f},
                                              {"DUDA", -1.0f, 3.1f},
                                              {"RONI", -1.5f, 0.9f},
                                              {"SEBA", 0.7f, 0.5f},
                                              {"MAKO", 3.2f, 0.3f},
                                              {"JOJO", 1.4f, 2.6f}}};
    GameObject& islands = scene.Create("Islands");
    for (const Island& i : kIslands) {
        GameObject& o = scene.Create(i.name, &islands);
        o.SetTag("Island");
        // Flat things lie at slightly different heights: the sea at 0, the bridge at 0.01, islands
        // at 0.02, the highlight at 0.03 and the islands' names at 0.05.
        o.GetTransform().SetLocalPosition({i.x, 0.02f, i.z});
        AddQuad(o, std::string("islands/") + i.name, 1.8f, 1.8f, 1);
        auto& name = scene.Create("Name", &o).AddComponent<Label3D>();
        name.text = i.name;
        name.size = 0.28f;
        name.color = {1, 1, 0.9f, 1};
        // The island's picture reaches 0.9 from its centre, so -1.0 puts the name just past the
        // edge nearer the camera.
        name.Object().GetTransform().SetLocalPosition({0, 0.03f, -1.0f});
    }
    GameObject& bridge = scene.Create("PELUDUDA");
    // Halfway between PELU and DUDA: (-3.3 - 1.0) / 2 = -2.15 and (2.7 + 3.1) / 2 = 2.9. The turn
    // of 10 below follows the line between them, which rises 0.4 over 2.3, or 9.9 degrees. Moving
    // either island means working out both again.
    bridge.GetTransform().SetLocalPosition({-2.15f, 0.01f, 2.9f});
    bridge.GetTransform().SetLocalEulerAngles({0, -10, 0});
    AddQuad(bridge, "board/bridge", 1.6f, 0.3f);
    GameObject& highlight = scene.Create("HIGHLIGHTyellow", &bridge);
    highlight.GetTransform().SetLocalPosition({0, 0.02f, 0});
    AddQuad(highlight, "board/highlight_yellow", 0.7f, 0.7f, 2);
    highlight.AddComponent<Spin>();

    // The hand of the player: each card's back faces its local up, and its face is a child
    // turned over about z, so the face shows when the card lies at 180 about z.
    // The hand of the player: five cards along the near edge, one of them outlined.
    constexpr std::array<const char*, 5> kHand{"PELU", "SEBA", "MAKO", "ZOKI", "NUFA"};
    GameObject* first = nullptr;
    // Cards 1.0 wide stand 1.2 apart, so x runs from -2.4 to 2.4 and the hand is centred with gaps
    // of 0.2.
    for (size_t k = 0; k < kHand.size(); ++k) {
        GameObject& card = scene.Create(std::string("0") + std::to_string(k) + kHand[k]);
        card.SetTag("Card");
        // Face up (180 about z), fanned a little about y as a hand is.
        card.GetTransform().SetLocalPosition({-2.4f + 1.2f * static_cast<float>(k), 0.3f, -4.2f});
        card.GetTransform().SetLocalEulerAngles({0, 2.0f * static_cast<float>(k), 180});
        AddQuad(card, "cards/back", 1.0f, 1.4f, 3);
        GameObject& face = scene.Create("Face", &card);
        face.GetTransform().SetLocalEulerAngles({0, 0, 180});
        AddQuad(face, std::string("cardface/") + kHand[k], 1.0f, 1.4f, 3);
        auto& box = card.AddComponent<BoxCollider>();
        // Matches the width and length of the card's pictures, with a little thickness.
        box.size = {1.0f, 0.05f, 1.4f};
        if (k == 1)
            card.AddComponent<OutlineHighlighter>().FlashingOn({1, 1, 0, 1}, {1, 0.5f, 0, 1}, 2);
        if (!first)
            first = &card;
    }
    // The draw pile, face down.
    for (int k = 0; k < 6; ++k) {
        // Each card lies 0.02 above the last, from 0.02 to 0.12. With no turn about z, unlike the
        // hand, the backs stay up, so these cards need no face.
        GameObject& card = scene.Create("Deck" + std::to_string(k));
        card.GetTransform().SetLocalPosition({5.0f, 0.02f + 0.02f * static_cast<float>(k), -1.5f});
        card.GetTransform().SetLocalEulerAngles({0, 180, 0});
        AddQuad(card, "cards/back", 1.0f, 1.4f, 3);
    }

    GameObject& splash = scene.Create("Splash");
    // The same x and z as SEBA's island, a little above it.
    splash.GetTransform().SetLocalPosition({0.7f, 0.2f, 0.5f});
    auto& effect = splash.AddComponent<ParticleEffect>();
    effect.kind = "splash";
    // The timer sits on an object of its own and keeps a plain pointer, so the splash has to stay
    // in the scene as long as it does.
    scene.Create("EffectTimer").AddComponent<EffectLoop>().effect = &effect;

    GameObject& ui = scene.Create("UI Root (2D)");
    GameObject& banner = scene.Create("DialogMessage", &ui);
    banner.GetTransform().SetLocalPosition({0, 250, 0});
    auto& panel = banner.AddComponent<Panel>();
    panel.alpha = 0.9f;
    auto& back = scene.Create("Back", &banner).AddComponent<Sprite>();
    back.spriteName = "ui/banner";
    back.width = 520;
    back.height = 78;
    auto& message = scene.Create("LabelMessage", &banner).AddComponent<Label>();
    // Only NEW ROUND takes the tag's colour; the dash returns the rest to the label's own.
    message.text = "> READY FOR [ffdd55]NEW ROUND[-] <";
    message.fontSize = 28;
    message.bold = true;
    message.width = 500;
    message.height = 60;
    message.depth = 1;
    message.outline = {0.1f, 0.05f, 0, 1};

    GameObject& end = scene.Create("ButtonEndTurn", &ui);
    end.GetTransform().SetLocalPosition({460, -270, 0});
    auto& button = end.AddComponent<Button>();
    // The area that takes presses is set here and the picture is a child with its own size, so
    // both have to be kept at 180 by 60.
    button.width = 180;
    button.height = 60;
    auto& face = scene.Create("Sprite", &end).AddComponent<Sprite>();
    face.spriteName = "ui/button";
    face.width = 180;
    face.height = 60;
    auto& text = scene.Create("Label", &end).AddComponent<Label>();
    text.text = "End turn";
    text.fontSize = 22;
    text.bold = true;
    text.depth = 1;

    scene.Create("Fader").AddComponent<ScreenFader>();
    // Never null, as the hand's list is a fixed five cards.
    return *first;
}

}  // namespace pelumo
