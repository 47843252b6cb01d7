// The table on screens of other shapes: on a tall screen the board uses the whole width above
// the row of piles and open cards, the hand stands above the buttons, and nothing is off the
// screen; on the game's wide screen the board keeps the view the layout gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "campaign/DialogCampaignAI.h"
#include "cards/CardView.h"
#include "cards/PlayerAI.h"
#include "content/BoardPlaces.h"
#include "frontend/headless/HeadlessGame.h"
#include "match/GameAI.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Widgets.h"
#include "ui/DialogTitleAI.h"
#include "ui/PlayerSettings.h"
#include "ui/ScreenAnchor.h"

namespace pelumo {
namespace {

// The shipped game on a screen of `width` by `height`, a match under way.
struct ShapedGame {
    ShapedGame(int width, int height, TextSize text = TextSize::Normal) : game(1) {
        game.Device().width = width;
        game.Device().height = height;
        std::string error;
        ok = game.Build(error);
        EXPECT_TRUE(ok) << error;
        if (!ok)
            return;
        if (text == TextSize::Large)
            game.GetSettings().SetString(kTextSizeKey, kTextSizeLarge);
        game.Start();
        game.Game().DialogTitle->StartSinglePlayer();
        game.RunFor(0.5);
        game.Game().DialogCampaign->Play();
        game.RunFor(12);
        for (int i = 0; i < 120; ++i)
            game.Step(1.0 / 60);
        view = game.GetEngine().GetScene().FindObjectOfType<CardView>();
    }
    bool Inside(const ScreenBox& box, float slack = 0) {
        const float w = game.GetEngine().ScreenWidth(), h = game.GetEngine().ScreenHeight();
        return box.left >= -slack && box.top >= -slack && box.right <= w + slack &&
               box.bottom <= h + slack;
    }
    HeadlessGame game;
    bool ok = false;
    CardView* view = nullptr;
};

TEST(ScreenShape, OnATallScreenTheBoardUsesTheWidthAboveTheCards) {
    ShapedGame tall(640, 1138);
    ASSERT_TRUE(tall.ok);
    ASSERT_NE(tall.view, nullptr);
    ASSERT_TRUE(tall.view->Tall());
    Engine& engine = tall.game.GetEngine();
    Camera& camera = *engine.MainCamera();
    ScreenBox room = tall.view->BoardRoom();
    float left = 1e9f, right = -1e9f;
    for (GameObject* island : engine.GetScene().FindAllWithTag("Island")) {
        Vec3 s = camera.WorldToScreen(island->GetTransform().Position());
        EXPECT_GE(s.x, room.left) << island->Name();
        EXPECT_LE(s.x, room.right) << island->Name();
        EXPECT_GE(s.y, room.top) << island->Name();
        EXPECT_LE(s.y, room.bottom) << island->Name();
        left = std::min(left, s.x), right = std::max(right, s.x);
    }
    // The islands' centres spread over most of the width.
    EXPECT_GT(right - left, engine.ScreenWidth() * 0.6f);

    // Piles and open cards in one row below the board, the hand below them, all on screen.
    const ScreenBox places[] = {tall.view->DeckBox(), tall.view->DiscardBox(),
                                tall.view->OpenCardBox(0), tall.view->OpenCardBox(2)};
    ScreenBox hand = tall.view->PlayerHandBox(5);
    for (const ScreenBox& box : places) {
        EXPECT_TRUE(tall.Inside(box));
        EXPECT_GT(box.top, room.bottom);
        EXPECT_LT(box.bottom, hand.top);
    }
    EXPECT_TRUE(tall.Inside(hand));
    // The buttons keep to the corners below the hand.
    for (const char* name : {"ButtonEndTurn", "ButtonMenu"}) {
        auto* button = engine.GetScene().Find(name)->GetComponent<Button>();
        Vec2 c = button->ScreenCenter(engine.ScreenWidth(), engine.ScreenHeight());
        EXPECT_GT(c.y - button->ScreenSize().y / 2, hand.bottom - 10) << name;
        EXPECT_LT(c.y + button->ScreenSize().y / 2, engine.ScreenHeight()) << name;
        EXPECT_GT(c.x - button->ScreenSize().x / 2, 0) << name;
        EXPECT_LT(c.x + button->ScreenSize().x / 2, engine.ScreenWidth()) << name;
    }
}

TEST(ScreenShape, OnTheWideScreenTheCameraKeepsTheLayoutsView) {
    ShapedGame wide(1136, 640);
    ASSERT_TRUE(wide.ok);
    Camera& camera = *wide.game.GetEngine().MainCamera();
    EXPECT_FLOAT_EQ(camera.fieldOfView, 32);
    EXPECT_FLOAT_EQ(camera.lensShift.x, -0.1f);
    EXPECT_FLOAT_EQ(camera.lensShift.y, 0.13f);
    EXPECT_FALSE(wide.view->Tall());
}

TEST(ScreenShape, AnchoredObjectsKeepTheirCornerAndLargeDialogsShrinkToFit) {
    ShapedGame tall(640, 1138);
    ASSERT_TRUE(tall.ok);
    Scene& scene = tall.game.GetEngine().GetScene();
    // The player's portrait keeps its distance from the top right corner: 33 pixels in, 32 down.
    auto* portrait = scene.Find("PTextureWhite")->GetComponent<Photo>();
    Vec2 c = portrait->ScreenCenter(640, 1138);
    EXPECT_NEAR(c.x, 640 - 33, 0.5f);
    EXPECT_NEAR(c.y, 32, 0.5f);
    // The games list, 880 wide, is shown smaller to fit; the round's score, 640 wide, fits as it
    // is.
    EXPECT_LT(scene.Find("DialogGamesList")->GetTransform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(scene.Find("DialogScore")->GetTransform().LocalScale().x, 1);
    ScreenFit fit;
    EXPECT_FLOAT_EQ(fit.ScaleFor(1090, 610, 640, 1138), (640 - 24) / 1090.0f);
    EXPECT_FLOAT_EQ(fit.ScaleFor(1136, 640, 1136, 640), 1);
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Returns where a widget shows on the screen.
ScreenBox BoxOf(const Widget& widget, const Engine& engine) {
    Vec2 c = widget.ScreenCenter(engine.ScreenWidth(), engine.ScreenHeight());
    Vec2 size = widget.ScreenSize();
    return {c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2};
}

class TipNote : public ::testing::TestWithParam<std::pair<int, int>> {};

// The tip note talks about the hand, the board and the piles, so it lies on none of them, nor on
// the places' names or the match buttons, and wholly on the screen.
TEST_P(TipNote, LiesOnNoCardsNoLabelsNoButtonsAndOnATallScreenNotOnTheBoard) {
    ShapedGame shaped(GetParam().first, GetParam().second);
    ASSERT_TRUE(shaped.ok);
    Engine& engine = shaped.game.GetEngine();
    Scene& scene = engine.GetScene();
    auto* note = scene.Find("DialogTip")->Find("Container/Panel")->GetComponent<Sprite>();
    ASSERT_NE(note, nullptr);
    ScreenBox box = BoxOf(*note, engine);
    EXPECT_TRUE(shaped.Inside(box));
    CardView& view = *shaped.view;
    std::vector<std::pair<std::string, ScreenBox>> keepClear = {
        {"the hand", view.PlayerHandBox(5)},
        {"the opponent's hand", view.OpponentHandBox(5)},
        {"the draw pile", view.DeckBox()},
        {"the discard pile", view.DiscardBox()}};
    for (int slot = 0; slot < 3; ++slot)
        keepClear.emplace_back("open card " + std::to_string(slot), view.OpenCardBox(slot));
    for (const char* name : {"PlaceYourHand", "PlaceOpenCards", "PlaceDrawPile", "PlaceDiscardPile",
                             "OpponentHandName", "ButtonEndTurn", "ButtonMenu", "ButtonUndo"}) {
        GameObject* place = scene.Find(name);
        ASSERT_NE(place, nullptr) << name;
        for (const auto& c : place->Components()) {
            if (auto* w = dynamic_cast<const Widget*>(c.get()); w && w->width > 0)
                keepClear.emplace_back(name, BoxOf(*w, engine));
        }
    }
    if (view.Tall())
        keepClear.emplace_back("the board", view.BoardRoom());
    for (const auto& [what, place] : keepClear)
        EXPECT_FALSE(Overlap(box, place)) << "the tip note lies on " << what;
}

INSTANTIATE_TEST_SUITE_P(Screens, TipNote,
                         ::testing::Values(std::pair{1136, 640}, std::pair{640, 1138},
                                           std::pair{640, 1386}),
                         [](const auto& screen) {
                             return std::to_string(screen.param.first) + "x" +
                                    std::to_string(screen.param.second);
                         });

struct TableCase {
    const char* name;
    int width, height;
    TextSize text;
};

void PrintTo(const TableCase& c, std::ostream* out) {
    *out << c.name;
}

class TableNames : public ::testing::TestWithParam<TableCase> {};

// The names of the card places, the match buttons and the line of online news stand wholly on
// the screen, however wide their letters make them (the open cards' name by the right edge on
// the wide screen).
TEST_P(TableNames, StandWhollyOnTheScreen) {
    ShapedGame shaped(GetParam().width, GetParam().height, GetParam().text);
    ASSERT_TRUE(shaped.ok);
    Engine& engine = shaped.game.GetEngine();
    ASSERT_EQ(engine.GetTextSize(), GetParam().text);
    for (const char* name : {"PlaceYourHand", "PlaceOpenCards", "PlaceDrawPile", "PlaceDiscardPile",
                             "OpponentHandName", "ButtonEndTurn", "ButtonMenu"}) {
        GameObject* place = engine.GetScene().Find(name);
        ASSERT_NE(place, nullptr) << name;
        for (const auto& c : place->Components()) {
            if (auto* w = dynamic_cast<const Widget*>(c.get()); w && w->width > 0) {
                EXPECT_TRUE(shaped.Inside(BoxOf(*w, engine))) << name << " leaves the screen";
            }
        }
    }
    // So does the line of online news along the foot of the screen.
    GameObject* notice = engine.GetScene().Find("OnlineNotice");
    ASSERT_NE(notice, nullptr);
    auto* line = notice->Find("Line")->GetComponent<Label>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(shaped.Inside(BoxOf(*line, engine))) << "the online news leave the screen";
}

INSTANTIATE_TEST_SUITE_P(Screens, TableNames,
                         ::testing::Values(TableCase{"Wide", 1136, 640, TextSize::Normal},
                                           TableCase{"WideLarge", 1136, 640, TextSize::Large},
                                           TableCase{"Tall", 640, 1138, TextSize::Normal},
                                           TableCase{"TallLarge", 640, 1138, TextSize::Large}),
                         [](const auto& c) { return std::string(c.param.name); });

class IslandNamesAndHand : public ::testing::TestWithParam<TableCase> {};

// A card rising out of the hand, selected and under the mouse pointer, covers no island's name:
// the nearest island's name moves up onto its shore instead.
TEST_P(IslandNamesAndHand, NoNameLiesWhereARisenCardReaches) {
    ShapedGame shaped(GetParam().width, GetParam().height, GetParam().text);
    ASSERT_TRUE(shaped.ok);
    ASSERT_NE(shaped.view, nullptr);
    Engine& engine = shaped.game.GetEngine();
    Camera& camera = *engine.MainCamera();
    const ScreenBox reach = shaped.view->PlayerHandReach(5);
    for (GameObject* island : engine.GetScene().FindAllWithTag("Island")) {
        const Vec3 at = island->FindChild("NameTag")->GetTransform().Position();
        const Vec3 nearEdge = camera.WorldToScreen(at - Vec3{0, 0, kNamePlateHalfLength});
        const Vec3 left = camera.WorldToScreen(at - Vec3{kNamePlateHalfWidth, 0, 0});
        const Vec3 right = camera.WorldToScreen(at + Vec3{kNamePlateHalfWidth, 0, 0});
        if (right.x <= reach.left || left.x >= reach.right)
            continue;
        EXPECT_LT(nearEdge.y, reach.top) << island->Name() << "'s name lies under a risen card";
        // It still stands before its island's middle.
        EXPECT_LT(at.z, island->GetTransform().Position().z) << island->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, IslandNamesAndHand,
                         ::testing::Values(TableCase{"Wide", 1280, 720, TextSize::Normal},
                                           TableCase{"Small", 800, 600, TextSize::Normal},
                                           TableCase{"Tall", 720, 1280, TextSize::Normal}),
                         [](const auto& c) { return std::string(c.param.name); });

struct TurnCase {
    const char* name;
    int width, height;
    const char* opponent;
    // Whether "... is thinking" stays in the top row beside the round's title.
    bool besideTheTitle;
};

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class TurnIndicator : public ::testing::TestWithParam<TurnCase> {};

// While the opponent thinks, the indicator says so beside the round's title; a name too long to
// leave room there sends it under the title, clear of the name's plate.
TEST_P(TurnIndicator, NeverMeetsTheOpponentsNamePlate) {
    const TurnCase& c = GetParam();
    ShapedGame shaped(c.width, c.height);
    ASSERT_TRUE(shaped.ok);
    Engine& engine = shaped.game.GetEngine();
    GameAI& game = shaped.game.Game();
    PlayerAI* opponent = game.PlayerOfColor(game.Me->Color == kWhite ? kBlack : kWhite);
    ASSERT_NE(opponent, nullptr);
    opponent->ProfileName = c.opponent;
    opponent->ShowName();
    game.CurrentPlayer = opponent;
    shaped.game.Step(1.0 / 60);
    shaped.game.Step(1.0 / 60);
    auto* text = engine.GetScene().FindComponent<Label>("Hud/TurnIndicator/Text");
    auto* name = engine.GetScene().FindComponent<Label>("Player" + opponent->Color + "Name");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(text->text.find("thinking"), std::string::npos) << text->text;
    const ScreenBox indicator = BoxOf(*text, engine), plate = BoxOf(*name, engine);
    EXPECT_EQ(indicator.top < plate.bottom, c.besideTheTitle) << text->text;
    if (!c.besideTheTitle) {
        EXPECT_FALSE(Overlap(indicator, plate)) << text->text << " lies on " << name->text;
    }
    EXPECT_TRUE(shaped.Inside(indicator));
    // Nor does the match log's newest line, which moves down with it.
    GameObject* line = engine.GetScene().Find("MatchLogLine");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->ActiveInHierarchy());
    EXPECT_FALSE(Overlap(indicator, BoxOf(*line->GetComponent<Button>(), engine)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, TurnIndicator,
    ::testing::Values(TurnCase{"ShortName1136x640", 1136, 640, "Pip", true},
                      TurnCase{"LongName1136x640", 1136, 640, "Mira the Seer", false},
                      TurnCase{"LongName800x600", 800, 600, "Zoki the Admiral", false},
                      TurnCase{"LongName1280x720", 1280, 720, "Zoki the Admiral", true}),
    [](const auto& c) { return std::string(c.param.name); });

// The menus that the wide screen shows in wide rows, on a screen of any shape.
class Menus {
  public:
    Menus(int width, int height) : game(1) {
        game.Device().width = width;
        game.Device().height = height;
        std::string error;
        ok = game.Build(error);
        EXPECT_TRUE(ok) << error;
        if (ok) {
            game.Start();
            game.RunFor(1);
        }
    }
    // Shows the game on a screen of another size from the next frame on.
    void Resize(float width, float height) {
        game.GetEngine().SetScreenSize(width, height);
        game.Step(1.0 / 60);
    }
    Scene& GetScene() { return game.GetEngine().GetScene(); }
    // Returns the number of columns and rows the campaign's characters stand in.
    std::pair<size_t, size_t> CharacterGrid() {
        std::set<float> columns, rows;
        for (GameObject* character : GetScene().Find("Characters")->Children()) {
            columns.insert(character->GetTransform().LocalPosition().x);
            rows.insert(character->GetTransform().LocalPosition().y);
        }
        return {columns.size(), rows.size()};
    }
    // Returns the size the title menu's sea shows at.
    Vec2 SeaSize() {
        return GetScene()
            .Find("DialogTitle")
            ->Find("Container/Panel/Sea")
            ->GetComponent<Sprite>()
            ->ScreenSize();
    }
    // Checks that every button of a dialog lies wholly on the screen and on no other button.
    void ExpectButtonsOnScreenApart(const std::string& dialog) {
        const float w = game.GetEngine().ScreenWidth(), h = game.GetEngine().ScreenHeight();
        std::vector<std::pair<std::string, ScreenBox>> boxes;
        for (Button* button : GetScene().FindObjectsOfType<Button>()) {
            if (!button->Object().IsSelfOrDescendantOf(*GetScene().Find(dialog)))
                continue;
            Vec2 c = button->ScreenCenter(w, h), size = button->ScreenSize();
            ScreenBox box{c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2};
            const std::string& name =
                button->Object().Parent()->Name() + "/" + button->Object().Name();
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= w && box.bottom <= h)
                << dialog << ": " << name << " runs off the screen";
            for (const auto& [other, placed] : boxes) {
                EXPECT_FALSE(box.left < placed.right && placed.left < box.right &&
                             box.top < placed.bottom && placed.top < box.bottom)
                    << dialog << ": " << name << " lies on " << other;
            }
            boxes.emplace_back(name, box);
        }
        EXPECT_FALSE(boxes.empty()) << dialog;
    }

    HeadlessGame game;
    bool ok = false;
};

const char* const kArrangedMenus[] = {"DialogTitle", "DialogCampaign", "DialogAchievementList",
                                      "DialogTutorial", "DialogAbout"};

// The title's version is a word and a number side by side, each on its dark plate: the
// number's plate, drawn after the word, reaches no letter of the word (the last one of
// "Versão" was cut), on either screen and at either text size.
TEST(ScreenShape, TheVersionNumbersPlateLeavesTheWordWhole) {
    for (const auto& [width, height] : {std::pair{1136, 640}, std::pair{640, 1138}}) {
        for (TextSize text : {TextSize::Normal, TextSize::Large}) {
            Menus menus(width, height);
            ASSERT_TRUE(menus.ok);
            menus.game.GetEngine().SetTextSize(text);
            menus.game.Step(1.0 / 60);
            Engine& engine = menus.game.GetEngine();
            GameObject* panel = menus.GetScene().Find("DialogTitle")->Find("Container/Panel");
            const Label& word = *panel->FindChild("Version")->GetComponent<Label>();
            const Label& number = *panel->FindChild("VersionNumber")->GetComponent<Label>();
            // The word is written against its box's right edge, the number from its left edge;
            // a plate reaches beyond its text by nearly half a letter's height.
            const float wordEnds = BoxOf(word, engine).right;
            const float plateStarts =
                BoxOf(number, engine).left - 0.45f * static_cast<float>(number.ShownFontSize());
            EXPECT_GE(plateStarts, wordEnds)
                << width << "x" << height << (text == TextSize::Large ? " large" : "");
        }
    }
}

TEST(ScreenShape, OnATallScreenTheMenusStandInColumnsAtFullSize) {
    Menus menus(640, 1138);
    ASSERT_TRUE(menus.ok);
    for (const char* dialog : kArrangedMenus) {
        EXPECT_FLOAT_EQ(menus.GetScene().Find(dialog)->GetTransform().LocalScale().x, 1) << dialog;
        menus.ExpectButtonsOnScreenApart(dialog);
    }
    EXPECT_EQ(menus.CharacterGrid(), std::make_pair(size_t{3}, size_t{4}));
    EXPECT_FLOAT_EQ(menus.SeaSize().x, 640);
    EXPECT_FLOAT_EQ(menus.SeaSize().y, 1138);
    auto* tile = menus.GetScene().Find("Slot1")->GetComponent<Sprite>();
    EXPECT_EQ(tile->spriteName, "ui/achievement_tile_narrow");

    // Turned to the wide screen, everything stands where the layout puts it again.
    menus.Resize(1136, 640);
    for (const char* dialog : kArrangedMenus) {
        EXPECT_FLOAT_EQ(menus.GetScene().Find(dialog)->GetTransform().LocalScale().x, 1) << dialog;
        menus.ExpectButtonsOnScreenApart(dialog);
    }
    EXPECT_EQ(menus.CharacterGrid(), std::make_pair(size_t{6}, size_t{2}));
    EXPECT_FLOAT_EQ(menus.SeaSize().x, 1136);
    EXPECT_FLOAT_EQ(menus.SeaSize().y, 640);
    EXPECT_EQ(tile->spriteName, "ui/achievement_tile");
    EXPECT_FLOAT_EQ(tile->width, 316);
}

TEST(ScreenShape, OnAShortTallScreenTheMenusShrinkAndTheTitlesSeaStillCoversIt) {
    Menus menus(640, 800);
    ASSERT_TRUE(menus.ok);
    EXPECT_LT(menus.GetScene().Find("DialogTitle")->GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(menus.SeaSize().x, 640);
    EXPECT_FLOAT_EQ(menus.SeaSize().y, 800);
    for (const char* dialog : kArrangedMenus)
        menus.ExpectButtonsOnScreenApart(dialog);
}

// Calls `visit` with every widget at and below an object that has a size.
void ForEachSizedWidget(const GameObject& object, const std::function<void(const Widget&)>& visit) {
    for (const auto& c : object.Components()) {
        if (auto* w = dynamic_cast<const Widget*>(c.get()); w && w->width > 0 && w->height > 0)
            visit(*w);
    }
    for (const GameObject* child : object.Children())
        ForEachSizedWidget(*child, visit);
}

// A dialog's parts that must stay inside its panel's wooden frame, and the frame's width.
struct FramedParts {
    const char* dialog;
    const char* parts;
    float frame;
};

TEST(ScreenShape, EveryTextAndPictureOfTheRulesAndTheAchievementsStaysInsideThePanelsFrame) {
    Menus menus(1136, 640);
    ASSERT_TRUE(menus.ok);
    const Engine& engine = menus.game.GetEngine();
    for (const FramedParts& framed : {FramedParts{"DialogTutorial", "Pages", 45},
                                      FramedParts{"DialogAchievementList", "Slots", 52}}) {
        GameObject& panel = *menus.GetScene().Find(framed.dialog)->Find("Container/Panel");
        ScreenBox frame = BoxOf(*panel.GetComponent<Sprite>(), engine);
        frame = {frame.left + framed.frame, frame.top + framed.frame, frame.right - framed.frame,
                 frame.bottom - framed.frame};
        for (const GameObject* part : panel.Find(framed.parts)->Children()) {
            ForEachSizedWidget(*part, [&](const Widget& widget) {
                ScreenBox box = BoxOf(widget, engine);
                EXPECT_TRUE(box.left >= frame.left && box.top >= frame.top &&
                            box.right <= frame.right && box.bottom <= frame.bottom)
                    << framed.dialog << ": " << part->Name() << "/" << widget.Object().Name()
                    << " runs onto the frame: " << box.left << ".." << box.right << " x " << box.top
                    << ".." << box.bottom;
            });
        }
    }
}

}  // namespace
}  // namespace pelumo
