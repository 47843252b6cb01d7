// The board's objects made from the board records.
#include "content/BoardBuilder.h"

#include <cmath>
#include <numbers>

#include "board/BridgeAI.h"
#include "board/HighlightAI.h"
#include "board/IslandAI.h"
#include "campaign/CharacterAI.h"
#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "content/BoardPlaces.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "ui/ArrangedPlace.h"

namespace pelumo {

namespace {
constexpr float kIslandSize = 2.3f;
// Instances made for each kind of effect, named from 1 to 4 after the kind.
constexpr int kEffectInstances = 4;

// The position is relative to the parent. Parts that must stay hidden until play calls for them
// are made with active false.
GameObject& Child(Scene& scene, GameObject& parent, const std::string& name, Vec3 pos = {},
                  bool active = true) {
    GameObject& o = scene.Create(name, &parent);
    o.GetTransform().SetLocalPosition(pos);
    o.SetActive(active);
    return o;
}

// Pieces of the board use layers 1 to 6, cards 10 and a card's mask 11. The quad is returned so
// that the caller can still tint it.
Quad3D& Picture(GameObject& o, const std::string& picture, float width, float length, int layer) {
    auto& q = o.AddComponent<Quad3D>();
    q.picture = picture;
    q.width = width;
    q.length = length;
    q.layer = layer;
    return q;
}

// One name serves as the object's name, the island's Name and the picture's file name, so renaming
// an island in the table also needs a picture of the new name.
void BuildIsland(Scene& scene, GameObject& islands, const IslandData& data) {
    GameObject& o = Child(scene, islands, data.name, {data.x, 0, data.z});
    // TableCamera collects the islands by this tag to work out how much table must fit on a tall
    // screen.
    o.SetTag("Island");
    auto& island = o.AddComponent<IslandAI>();
    island.Name = data.name;
    Picture(o, "islands/" + data.name, kIslandSize, kIslandSize, 2);
    // Both stones lie on this same spot, a little above the island's picture.
    const Vec3 marker{kIslandMarkerRight, 0.12f, kIslandMarkerBeyond};
    Picture(Child(scene, o, "StoneWhite", marker), "board/stone_white", kIslandMarkerSize,
            kIslandMarkerSize, 6);
    Picture(Child(scene, o, "StoneBlack", marker), "board/stone_black", kIslandMarkerSize,
            kIslandMarkerSize, 6);
    // The name lies towards negative z from the centre, the side on which TableCamera allows the
    // longer reach for names.
    auto& name =
        Child(scene, o, "NameTag", {data.nameShift, 0.1f, -kNameAhead}).AddComponent<Label3D>();
    name.text = data.name;
    name.size = kNameLetters;
}

// A bridge that names an unknown island is passed over without an error; LoadBoardData has already
// refused such a board.
void BuildBridge(Scene& scene, GameObject& bridges, const BridgeData& data,
                 const BoardData& board) {
    const IslandData* a = FindIsland(board, data.island1);
    const IslandData* b = FindIsland(board, data.island2);
    if (!a || !b)
        return;
    float dx = b->x - a->x, dz = b->z - a->z;
    float length = std::sqrt(dx * dx + dz * dz);
    // A positive turn about y carries the x axis towards negative z, hence the minus sign. An
    // island 3 to the right and 4 further along z gives a length of 5 and an angle of about -53
    // degrees.
    float angle = std::atan2(-dz, dx) * 180.0f / std::numbers::pi_v<float>;
    // The object stands halfway between the two islands, so shifts of its children are measured
    // from the middle of the bridge.
    GameObject& o =
        Child(scene, bridges, data.Name(), {(a->x + b->x) / 2, 0.03f, (a->z + b->z) / 2});
    o.GetTransform().SetLocalEulerAngles({0, angle, 0});
    o.SetTag("Bridge");
    auto& bridge = o.AddComponent<BridgeAI>();
    bridge.Island1 = data.island1;
    bridge.Island2 = data.island2;
    Picture(o, "board/bridge", PlankLength(length), 0.5f, 1);
    // The bridge's x runs from its first island to its second.
    for (const char* stick : {"StickWhite", "StickBlack"}) {
        // As a child of the turned bridge, the stick moves along the plank when flagShift changes,
        // whichever way the bridge runs.
        GameObject& s = Child(scene, o, stick, {data.flagShift, 0.1f, 0});
        // Undoes the bridge's turn, so the sticks on all bridges face the same way as the board.
        s.GetTransform().SetLocalEulerAngles({0, -angle, 0});
        // "Stick" has five letters, so index 5 is the W or B that tells the colours apart.
        Picture(s, std::string("board/") + (stick[5] == 'W' ? "stick_white" : "stick_black"),
                kFlagSize, kFlagSize, 5);
    }
    // Named after its bridge: a logged move names the highlight it was played on.
    GameObject& h = Child(scene, o, "Highlight" + data.Name(), {0, 0.15f, 0});
    h.SetTag("Highlight");
    h.AddComponent<HighlightAI>();
    // The collider belongs to the highlight and not to the plank. At one unit square it ends just
    // inside the pictures of 1.1 units.
    auto& box = h.AddComponent<BoxCollider>();
    box.size = {1.0f, 0.3f, 1.0f};
    Picture(Child(scene, h, "HIGHLIGHTyellow"), "board/highlight_yellow", 1.1f, 1.1f, 4);
    Picture(Child(scene, h, "HIGHLIGHTred"), "board/highlight_red", 1.1f, 1.1f, 4);
}

// Every card starts on the same spot, face down and with the status "Deck". The object name is
// also the first ShuffledName, so before a shuffle each card stands for itself.
void BuildCard(Scene& scene, GameObject& deck, const CardData& data) {
    GameObject& o = Child(scene, deck, data.objectName, {-2, 0, -6.15f});
    o.GetTransform().SetLocalEulerAngles({0, 180, 0});
    o.SetTag("Card");
    auto& card = o.AddComponent<CardAI>();
    card.CardName = data.cardName;
    card.UniqueCardName = data.uniqueName;
    card.ShuffledName = data.objectName;
    card.CardStatus = "Deck";
    // The front lies below the card's centre and the back above it. Turning the card by 180 about
    // z, as PlayerAI::LayOutHand does for a visible hand, swaps them.
    GameObject& front = Child(scene, o, "Front", {0, -0.01f, 0});
    front.SetTag("Front");
    // Turned over with the card, and round so that a face-up card lying at 180 about y (as the
    // piles and hands lay them) reads upright.
    front.GetTransform().SetLocalEulerAngles({0, 180, 180});
    Picture(front, "cardface/" + data.cardName, kCardWidth, kCardLength, 10);
    // Front and back have a collider each, and the card object itself has none, so a hit on a card
    // arrives at one of these children.
    front.AddComponent<BoxCollider>().size = {kCardWidth, 0.01f, kCardLength};
    GameObject& back = Child(scene, o, "Back", {0, 0.01f, 0});
    back.SetTag("Back");
    Picture(back, "cards/back", kCardWidth, kCardLength, 10);
    back.AddComponent<BoxCollider>().size = {kCardWidth, 0.01f, kCardLength};
    // The mask lies beyond the front on the same side, so it covers the face once the card is
    // turned up. Its colour is 45 percent opaque, which dims the face but leaves it readable.
    GameObject& mask = Child(scene, o, "Mask", {0, -0.02f, 0}, false);
    mask.GetTransform().SetLocalEulerAngles({0, 180, 180});
    Picture(mask, "", kCardWidth, kCardLength, 11).color = {0.05f, 0.08f, 0.12f, 0.45f};
}

Sprite& AddSprite(GameObject& o, const std::string& name, float w, float h, int depth) {
    auto& s = o.AddComponent<Sprite>();
    s.spriteName = name;
    s.width = w;
    s.height = h;
    s.depth = depth;
    return s;
}

// The slot's picture frames the character's name in a plate 120 of its 160 units wide; the name
// keeps a little inside that plate's border, and a long one shrinks to fit there.
constexpr float kSlotWidth = 146.0f;
// About 104 units, inside a plate of 109.5, which leaves nearly 3 units free at either end.
constexpr float kSlotNameWidth = kSlotWidth * 114.0f / 160.0f;
// For large letters the slot's picture has a plate two lines high, 128 units wide, and the
// portrait above it is a little smaller.
constexpr float kLargeSlotNameWidth = kSlotWidth * 124.0f / 160.0f;
// About 113 units wide, inside a plate of about 117.
constexpr Vec2 kLargeSlotName{kLargeSlotNameWidth, 50};
constexpr float kLargeSlotNameY = -52;

// Gives an object another place and size for large letters.
void PlaceForLargeText(GameObject& o, Vec3 position, Vec2 size) {
    // The object's normal place stays in its transform; this component only holds the other one.
    auto& large = o.AddComponent<LargePlace>();
    large.position = position;
    large.size = size;
}

// The index gives the place on the screen, counted from 0 to 11. A higher one would fall into the
// second row again, on top of an earlier character.
void BuildCharacter(Scene& scene, GameObject& characters, const CharacterData& data, int index) {
    // Columns run from -390 to 390. Index 7 is the second column of the second row, at -234 and
    // -110.
    float x = -390.0f + 156.0f * static_cast<float>(index % 6);
    float y = index < 6 ? 100.0f : -110.0f;
    GameObject& o = Child(scene, characters, data.objectName, {x, y, 0});
    // Two rows of six on the wide screen, four rows of three on a tall one.
    const int column = index % 3, row = index / 3;
    // On a tall screen the same index 7 falls in column 1 and row 2, at 0 and -106.
    o.AddComponent<TallPlace>().position = Vec3{-166.0f + 166.0f * static_cast<float>(column),
                                                318.0f - 212.0f * static_cast<float>(row), 0};
    GameObject& button = Child(scene, o, "Button");
    auto& b = button.AddComponent<Button>();
    b.width = kSlotWidth;
    b.height = 190;
    b.depth = 14;
    // The button's two faces show the character: in colour once beaten, dimmed before.
    for (bool mastered : {true, false}) {
        GameObject& face = Child(scene, button, mastered ? "Mastered" : "Notmastered");
        const std::string slot = mastered ? "ui/character_slot" : "ui/character_slot_locked";
        AddSprite(face, slot, kSlotWidth, 190, 14);
        // For large letters only the picture's name changes, for example to
        // "ui/character_slot_large"; the face keeps its size.
        face.AddComponent<LargePlace>().sprite = slot + "_large";
        GameObject& portraitObject = Child(scene, face, "Portrait", {0, 20, 0});
        Sprite& portrait = AddSprite(portraitObject, "avatars/" + data.avatar, 96, 96, 15);
        PlaceForLargeText(portraitObject, {0, 28, 0}, {84, 84});
        if (!mastered)
            portrait.color = {0.62f, 0.62f, 0.62f, 1};
        GameObject& tag = Child(scene, face, "NameTag", {0, -62, 0});
        PlaceForLargeText(tag, {0, kLargeSlotNameY, 0}, kLargeSlotName);
        auto& name = tag.AddComponent<Label>();
        // This is a text key and not the shown name, so the label can follow the language.
        name.key = data.displayKey;
        name.width = kSlotNameWidth;
        name.height = 26;
        name.fontSize = 15;
        name.bold = true;
        name.depth = 15;
        name.color = {0.23f, 0.14f, 0.06f, 1};
    }
    // The ring is 176 by 220 around a button of 146 by 190, so it shows 15 units on every side.
    AddSprite(Child(scene, o, "Highlight", {0, 0, 0}, false), "ui/highlight_ring", 176, 220, 13);
    for (int star = 1; star <= 3; ++star) {
        GameObject& s = Child(scene, o, "Star" + std::to_string(star),
                              {static_cast<float>(star - 2) * 30.0f, -96, 0});
        // Both pictures start hidden, so a star shows nothing until one of them is switched on.
        AddSprite(Child(scene, s, "On", {}, false), "ui/star_on", 30, 30, 17);
        AddSprite(Child(scene, s, "Off", {}, false), "ui/star_off", 30, 30, 17);
    }
    // A second portrait, larger than the one on the button, and a second name, both one depth
    // above the button's own. They hang beside the button and not under it, so switching its faces
    // leaves them alone.
    GameObject& container = Child(scene, o, "Container");
    GameObject& avatar = Child(scene, container, "CharacterAvatar", {0, 24, 0});
    AddSprite(avatar, "avatars/" + data.avatar, 116, 116, 16);
    PlaceForLargeText(avatar, {0, 32, 0}, {100, 100});
    GameObject& nameObject = Child(scene, container, "CharacterName", {0, -62, 0});
    PlaceForLargeText(nameObject, {0, kLargeSlotNameY, 0}, kLargeSlotName);
    auto& name = nameObject.AddComponent<Label>();
    name.key = data.displayKey;
    name.width = kSlotNameWidth;
    name.height = 26;
    name.fontSize = 15;
    name.bold = true;
    name.depth = 16;
    name.color = {0.23f, 0.14f, 0.06f, 1};
    auto& lock = Child(scene, o, "Lock", {52, 70, 0}, false);
    AddSprite(lock, "ui/lock", 34, 34, 18);
    auto& character = o.AddComponent<CharacterAI>();
    character.OriginalProfileName = data.displayKey;
    character.Profile = data.profile;
    // The classic and the graded play travel together, so either ladder can be played from the
    // same slot.
    character.GradedProfile = data.graded;
}

// The master's medallion beside the campaign's title: the same parts as a character's slot, made
// round and small, with its stars in a row before it. Its name shows on the rating line.
void BuildMaster(Scene& scene, GameObject& o, const CharacterData& data) {
    // Adds the parts straight to the object the scene layout provides, so the medallion's place
    // comes from the layout and not from here.
    constexpr float kSize = 70;
    GameObject& button = Child(scene, o, "Button");
    auto& b = button.AddComponent<Button>();
    b.width = kSize;
    b.height = kSize;
    b.depth = 14;
    for (bool mastered : {true, false}) {
        GameObject& face = Child(scene, button, mastered ? "Mastered" : "Notmastered");
        Sprite& portrait = AddSprite(face, "avatars/" + data.avatar, kSize, kSize, 15);
        if (!mastered)
            portrait.color = {0.55f, 0.55f, 0.55f, 1};
    }
    AddSprite(Child(scene, o, "Highlight", {0, 0, 0}, false), "ui/highlight_ring", 96, 96, 13);
    // The name and the stars stand before the medallion, one above the other.
    constexpr float kPlateX = -118;
    // The plate is a child of the whole medallion, so the name stays the same whether the beaten
    // or the dimmed face shows.
    GameObject& plate = Child(scene, o, "NamePlate", {kPlateX, 12, 0});
    // Large letters take two lines, above the stars as the one line does.
    PlaceForLargeText(plate, {kPlateX - 6, 24, 0}, {170, 50});
    auto& name = plate.AddComponent<Label>();
    name.key = data.displayKey;
    name.width = 150;
    name.height = 24;
    name.fontSize = 16;
    name.bold = true;
    name.depth = 15;
    name.color = {1.0f, 0.96f, 0.86f, 1};
    name.outline = {0.23f, 0.14f, 0.06f, 1};
    for (int star = 1; star <= 3; ++star) {
        // Centred under the name: the three stars stand at -140, -118 and -96.
        GameObject& s = Child(scene, o, "Star" + std::to_string(star),
                              {kPlateX + 22.0f * static_cast<float>(star - 2), -14, 0});
        AddSprite(Child(scene, s, "On", {}, false), "ui/star_on", 20, 20, 17);
        AddSprite(Child(scene, s, "Off", {}, false), "ui/star_off", 20, 20, 17);
    }
    GameObject& container = Child(scene, o, "Container");
    AddSprite(Child(scene, container, "CharacterAvatar"), "avatars/" + data.avatar, kSize + 6,
              kSize + 6, 16);
    auto& lock = Child(scene, o, "Lock", {26, 26, 0}, false);
    AddSprite(lock, "ui/lock", 26, 26, 18);
    // No graded profile is set, since the master's table holds a rating and no play of its own.
    auto& character = o.AddComponent<CharacterAI>();
    character.OriginalProfileName = data.displayKey;
    character.Profile = data.profile;
}

void BuildEffects(Scene& scene, GameObject& effects) {
    for (const char* kind : {"splash", "poof", "thunderbolt", "smoke"}) {
        // A pool already in the layout is used as it stands and gets the new instances added;
        // otherwise an empty one is made.
        GameObject* pool = effects.FindChild(kind);
        if (!pool)
            pool = &Child(scene, effects, kind);
        for (int i = 0; i < kEffectInstances; ++i) {
            GameObject& instance = Child(scene, *pool, kind + std::to_string(i + 1), {}, false);
            auto& effect = instance.AddComponent<ParticleEffect>();
            effect.kind = kind;
        }
    }
}
}  // namespace

// The five containers are tested before anything is made, so a false for one of them leaves the
// scene as it was. The master's slot is looked up later, when the other pieces already stand.
bool BuildBoard(Scene& scene, const BoardData& board, std::string& error) {
    const char* containers[] = {"Islands", "Bridges", "Deck", "Characters", "Effects"};
    for (const char* name : containers) {
        if (!scene.Find(name)) {
            error = std::string("the scene layout has no object '") + name + "'";
            return false;
        }
    }
    for (const auto& island : board.islands)
        BuildIsland(scene, *scene.Find("Islands"), island);
    for (const auto& bridge : board.bridges)
        BuildBridge(scene, *scene.Find("Bridges"), bridge, board);
    GameObject& deckObject = *scene.Find("Deck");
    for (const auto& card : board.cards)
        BuildCard(scene, deckObject, card);
    if (auto* deck = deckObject.GetComponent<DeckAI>()) {
        // The two lists are emptied and filled in the order of the card table. FaceOffsets makes
        // one offset for each card, so the same index means the same card in both.
        deck->CardSet.clear();
        deck->CardOffsets.clear();
        for (const auto& card : board.cards)
            deck->CardSet.push_back(card.objectName);
        for (const auto& offset : board.cardOffsets)
            deck->CardOffsets.push_back({offset.u, offset.v});
    }
    // Follows the order of the records, which CheckCampaignPlaces has matched to the number at the
    // start of each character's name.
    int index = 0;
    for (const auto& character : board.characters) {
        BuildCharacter(scene, *scene.Find("Characters"), character, index++);
    }
    // The slot is required only when the board has a master.
    if (!board.master.empty()) {
        GameObject* slot = scene.Find("MasterSlot");
        if (!slot) {
            error = "the scene layout has no object 'MasterSlot'";
            return false;
        }
        BuildMaster(scene, *slot, board.master.front());
    }
    BuildEffects(scene, *scene.Find("Effects"));
    return true;
}

}  // namespace pelumo
