// The layout's component types: widgets, visuals and the game's classes, each read once.
#include "content/ComponentFactory.h"

#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>

#include "achievements/AchievementsAI.h"
#include "achievements/DialogAchievementAI.h"
#include "achievements/DialogAchievementListAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandNames.h"
#include "board/IslandsControllerAI.h"
#include "board/RandomPosition.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "board/Rotator.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardView.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "cards/TableCamera.h"
#include "cards/TableLabels.h"
#include "content/LayoutValues.h"
#include "match/ButtonDebugMoveAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "online/ButtonAddGame.h"
#include "online/DeviceMatchAI.h"
#include "online/DialogGamesListAI.h"
#include "online/DialogLeaderboardAI.h"
#include "online/DialogOnlineSignInAI.h"
#include "online/GameHubAI.h"
#include "online/GameHubEvents.h"
#include "online/GameListItemAI.h"
#include "online/OnlineNoticeAI.h"
#include "opponent/MasterAI.h"
#include "opponent/RulesAI.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "tips/DialogTipAI.h"
#include "tips/TipsAI.h"
#include "ui/ArrangedPlace.h"
#include "ui/BoardAtAGlance.h"
#include "ui/ChangeTexture.h"
#include "ui/DialogDebugAI.h"
#include "ui/DialogDeviceMatchAI.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogHandOverAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogQuestionAI.h"
#include "ui/DialogRulesAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/DialogTwoPlayersAI.h"
#include "ui/InfoAI.h"
#include "ui/MatchHud.h"
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"
#include "ui/NameField.h"
#include "ui/OpenGDPR.h"
#include "ui/OpenURL.h"
#include "ui/PlayerOptionsAI.h"
#include "ui/ScreenAnchor.h"
#include "ui/ScreenCover.h"
#include "ui/ShowHideAI.h"
#include "ui/StretchUIPanel.h"
#include "ui/TurnIndicatorAI.h"
#include "ui/UIRootAI.h"

namespace pelumo {

namespace {
// Reads a component line's settings into an attacher that copies them.
using Reader = ComponentAttacher (*)(LayoutReader&);

// Sets `field` to a value that the line gave; leaves it as the component has it otherwise.
template <class V>
void SetIfThere(V& field, const std::optional<V>& value) {
    // An absent key and a faulty one both arrive as an empty optional, so the component's own
    // value stays. A faulty one never gets as far as an object, because PlanComponent fails on it
    // first.
    if (value)
        field = *value;
}

// The settings that every widget shares.
struct WidgetSettings {
    // These are optionals because each widget type may start with its own values, which exist only
    // after AddComponent. An empty one therefore means "keep what the widget has", not zero.
    std::optional<Vec2> size;
    std::optional<int> depth;
    std::optional<Color> color;
    std::optional<bool> blocks;

    // Runs straight after AddComponent and before the settings of the particular type are copied.
    // Panel relies on that order, because its clip size can fall back on the width and height set
    // here.
    void ApplyTo(Widget& w) const {
        // Width and height come from one setting, "w,h", so they are replaced together or not at
        // all.
        if (size) {
            w.width = size->x;
            w.height = size->y;
        }
        SetIfThere(w.depth, depth);
        SetIfThere(w.color, color);
        SetIfThere(w.blocksPointer, blocks);
    }
};

// Reads the shared keys for Label, Sprite, Photo, Button, Panel and ScrollView. A fault does not
// stop the reading: it is recorded in `r`, and PlanComponent looks at it once the whole line is
// read.
WidgetSettings ReadWidget(LayoutReader& r) {
    WidgetSettings w;
    w.size = r.SizeIfThere("size");
    // A depth outside the range is a fault that fails the line; it is not clamped to the nearest
    // limit.
    w.depth = r.WholeIfThere("depth", -1000, 1000);
    w.color = r.ColourIfThere("color");
    w.blocks = r.FlagIfThere("blocks");
    return w;
}

// Any text other than "left" or "right" gives the centre, without recording a fault.
TextAlign ReadAlign(LayoutReader& r) {
    std::string a = r.Text("align", "center");
    return a == "left" ? TextAlign::Left : a == "right" ? TextAlign::Right : TextAlign::Center;
}

// Splits a comma-separated list and skips empty pieces. For "a,,b", the first round takes "a" and
// goes on at 2; there the comma is at 2 as well, so nothing is added; the third round starts at 3,
// finds no further comma and takes "b". Spaces are kept as part of a piece, and an empty text
// gives an empty list.
std::vector<std::string> ReadShortcuts(const std::string& keys) {
    std::vector<std::string> shortcuts;
    for (size_t from = 0; from < keys.size();) {
        // After the last comma `find` returns npos, which `min` turns into the length of the text.
        // Without that, `comma + 1` below would wrap round to 0 and the loop would start again
        // from the front without end.
        size_t comma = std::min(keys.find(',', from), keys.size());
        if (comma > from)
            shortcuts.push_back(keys.substr(from, comma - from));
        // For the last piece this is one past the length of the text, which ends the loop.
        from = comma + 1;
    }
    return shortcuts;
}

// The reader for types that take nothing from their line: the settings are not looked at, so none
// of them can cause a fault here, and the attacher only adds the component with its own values.
template <class T>
ComponentAttacher Plain(LayoutReader&) {
    return [](GameObject& o, LaterLinks&) -> Component& { return o.AddComponent<T>(); };
}

// Reads another place of an object (TallPlace, LargePlace): its position, widget size and
// picture, each optional, and for a large place the screens it is for.
template <class T>
ComponentAttacher PlaceAttacher(LayoutReader& r, const std::string& screen) {
    // Unlike most settings, position and size are handed on as optionals instead of being unpacked
    // with SetIfThere, so the component itself can tell whether its place gives one.
    std::optional<Vec3> position = r.VectorIfThere("pos");
    std::optional<Vec2> size = r.SizeIfThere("size");
    std::string sprite = r.Text("sprite");
    // Everything is captured by value, here and in the attachers below, because the attacher is
    // stored in a PlannedComponent and runs after the reader and these local values are gone.
    return [=](GameObject& o, LaterLinks&) -> Component& {
        auto& t = o.AddComponent<T>();
        t.position = position;
        t.size = size;
        t.sprite = sprite;
        // Decided at compile time: for TallPlace the assignment is not compiled, so that type
        // needs no such member, and the empty text that its table entry passes goes unused.
        if constexpr (std::is_same_v<T, LargePlace>)
            t.screen = screen;
        return t;
    };
}

// The component types by their names in the layouts. A component that looks up other parts of
// the scene lists them in SceneParts.cpp, which the loader checks once the layouts are built.
const std::map<std::string, Reader, std::less<>>& Readers() {
    // Built on the first call and kept until the program ends, so the iterators and readers that
    // PlanComponent takes from it stay valid. Names must be unique: the map keeps only one entry
    // for a name and would drop a second without a word.
    static const std::map<std::string, Reader, std::less<>> kReaders = {
        {"Label",
         [](LayoutReader& r) -> ComponentAttacher {
             // The order of the readings in an entry decides which fault is reported when a line
             // has several, since the reader keeps only the first. The widget's shared settings
             // therefore come before the label's own.
             WidgetSettings widget = ReadWidget(r);
             std::string text = r.Text("text"), key = r.Text("key");
             std::optional<int> fontSize = r.WholeIfThere("fontSize", 1, 200);
             TextAlign align = ReadAlign(r);
             // Only the exact text "top" moves the text up; anything else counts as the middle and
             // records no fault.
             bool alignTop = r.Text("valign", "middle") == "top";
             // Read with a fallback instead of as an optional, so it is written to the label on
             // every attach: a line without "bold" sets false, whatever the label started with.
             bool bold = r.Flag("bold", false);
             std::optional<Color> outline = r.ColourIfThere("outline");
             std::optional<Color> backing = r.ColourIfThere("backing");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& l = o.AddComponent<Label>();
                 widget.ApplyTo(l);
                 l.text = text;
                 l.key = key;
                 SetIfThere(l.fontSize, fontSize);
                 l.align = align;
                 l.alignTop = alignTop;
                 l.bold = bold;
                 SetIfThere(l.outline, outline);
                 SetIfThere(l.backing, backing);
                 return l;
             };
         }},
        {"Sprite",
         [](LayoutReader& r) -> ComponentAttacher {
             WidgetSettings widget = ReadWidget(r);
             std::string sprite = r.Text("sprite");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& s = o.AddComponent<Sprite>();
                 widget.ApplyTo(s);
                 s.spriteName = sprite;
                 return s;
             };
         }},
        {"Photo",
         [](LayoutReader& r) -> ComponentAttacher {
             WidgetSettings widget = ReadWidget(r);
             std::string texture = r.Text("texture");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& p = o.AddComponent<Photo>();
                 widget.ApplyTo(p);
                 p.textureName = texture;
                 return p;
             };
         }},
        {"Button",
         [](LayoutReader& r) -> ComponentAttacher {
             WidgetSettings widget = ReadWidget(r);
             // Split while the line is read, so that attaching the button copies a finished list
             // and does not parse the text again.
             std::vector<std::string> shortcuts = ReadShortcuts(r.Text("shortcuts"));
             std::string hint = r.Text("hint");
             std::string whyOff = r.Text("whyOff");
             bool cautious = r.Flag("cautious", false);
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& b = o.AddComponent<Button>();
                 widget.ApplyTo(b);
                 // Appended instead of assigned, so that shortcuts which the button may already
                 // hold after AddComponent are kept.
                 b.shortcuts.insert(b.shortcuts.end(), shortcuts.begin(), shortcuts.end());
                 b.hintKey = hint;
                 b.whyOffKey = whyOff;
                 b.cautious = cautious;
                 return b;
             };
         }},
        {"Panel",
         [](LayoutReader& r) -> ComponentAttacher {
             WidgetSettings widget = ReadWidget(r);
             float alpha = r.Number("alpha", 1, 0, 1);
             bool clip = r.Flag("clip", false);
             // Left open here because its fallback is the panel's size, which is not known until
             // the panel exists and its widget settings are applied.
             std::optional<Vec2> clipSize = r.SizeIfThere("clipSize");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& p = o.AddComponent<Panel>();
                 widget.ApplyTo(p);
                 p.alpha = alpha;
                 p.clip = clip;
                 // Must follow ApplyTo. With a size of "300,200" and no clipSize, the clip size
                 // becomes 300 by 200; with neither setting, it becomes the width and height that
                 // the panel starts with.
                 p.clipSize = clipSize.value_or(Vec2{p.width, p.height});
                 return p;
             };
         }},
        {"ScrollView",
         [](LayoutReader& r) -> ComponentAttacher {
             WidgetSettings widget = ReadWidget(r);
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& s = o.AddComponent<ScrollView>();
                 widget.ApplyTo(s);
                 return s;
             };
         }},
        {"TableLayout",
         [](LayoutReader& r) -> ComponentAttacher {
             std::optional<float> rowHeight = r.NumberIfThere("rowHeight", 1, 1000);
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& t = o.AddComponent<TableLayout>();
                 SetIfThere(t.rowHeight, rowHeight);
                 return t;
             };
         }},
        {"Quad3D",
         [](LayoutReader& r) -> ComponentAttacher {
             std::string picture = r.Text("picture");
             // The fallback is a fixed 1 by 1, not the component's own size, and it is written on
             // every attach.
             Vec2 size = r.Size("size", {1, 1});
             std::optional<Color> color = r.ColourIfThere("color");
             bool doubleSided = r.Flag("doubleSided", false);
             int layer = r.Whole("layer", 0, -1000, 1000);
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& q = o.AddComponent<Quad3D>();
                 q.picture = picture;
                 q.width = size.x;
                 // The second number of the "w,h" setting is the quad's length.
                 q.length = size.y;
                 SetIfThere(q.color, color);
                 q.doubleSided = doubleSided;
                 q.layer = layer;
                 return q;
             };
         }},
        {"Label3D",
         [](LayoutReader& r) -> ComponentAttacher {
             std::string text = r.Text("text");
             // The lower limit shuts out zero and negative sizes; a line that gives one fails
             // instead of making letters without extent.
             std::optional<float> size = r.NumberIfThere("size", 0.001f, 100);
             std::optional<Color> color = r.ColourIfThere("color");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& l = o.AddComponent<Label3D>();
                 l.text = text;
                 SetIfThere(l.size, size);
                 SetIfThere(l.color, color);
                 return l;
             };
         }},
        {"BoxCollider",
         [](LayoutReader& r) -> ComponentAttacher {
             std::optional<Vec3> center = r.VectorIfThere("center");
             // Read as "x,y,z", since a box needs three extents, where the "size" of a widget or a
             // quad has only two.
             std::optional<Vec3> size = r.VectorIfThere("size");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& b = o.AddComponent<BoxCollider>();
                 SetIfThere(b.center, center);
                 SetIfThere(b.size, size);
                 return b;
             };
         }},
        {"Camera",
         [](LayoutReader& r) -> ComponentAttacher {
             // A field of view of 0 or 180 degrees makes no picture.
             std::optional<float> fieldOfView = r.NumberIfThere("fieldOfView", 1, 179);
             // Read as an offset and not as a size, because a size may not go below 0 while the
             // lens may shift either way.
             std::optional<Vec2> lensShift = r.OffsetIfThere("lensShift");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& c = o.AddComponent<Camera>();
                 SetIfThere(c.fieldOfView, fieldOfView);
                 SetIfThere(c.lensShift, lensShift);
                 return c;
             };
         }},
        {"ScreenFader",
         [](LayoutReader& r) -> ComponentAttacher {
             std::optional<Color> color = r.ColourIfThere("color");
             // The fader's opacity has its own setting, which is 0 when the line does not give it.
             float alpha = r.Number("alpha", 0, 0, 1);
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& f = o.AddComponent<ScreenFader>();
                 SetIfThere(f.color, color);
                 // Must come after the colour is set, because it replaces the colour's own alpha.
                 // A colour of "000000ff" without an "alpha" setting therefore gives black at
                 // alpha 0, not a solid black.
                 f.color.a = alpha;
                 return f;
             };
         }},
        {"ShowHideAI",
         [](LayoutReader& r) -> ComponentAttacher {
             std::optional<float> speed = r.NumberIfThere("Speed", 0, 10);
             // Both positions may be any finite number, negative ones included, and each is 0 when
             // not given.
             float from = r.Number("YPositionFrom", 0);
             float to = r.Number("YPositionTo", 0);
             // These three are paths of objects below this one, not texts. They are only noted
             // here and looked up once the tree exists.
             std::string panel = r.Text("PanelToFade"), panel2 = r.Text("PanelToFade2");
             std::string container = r.Text("ContainerToMove");
             return [=](GameObject& o, LaterLinks& later) -> Component& {
                 auto& s = o.AddComponent<ShowHideAI>();
                 SetIfThere(s.Speed, speed);
                 s.YPositionFrom = from;
                 s.YPositionTo = to;
                 // Hands over the address of the member, which is filled when the deferred steps
                 // run. Until then the component must stay where it is in memory, and its code
                 // must not count on the pointer.
                 later.Find(panel, &s.PanelToFade);
                 later.Find(panel2, &s.PanelToFade2);
                 later.Find(container, &s.ContainerToMove);
                 return s;
             };
         }},
        {"Rotator",
         [](LayoutReader& r) -> ComponentAttacher {
             // Degrees a second, kept to whole numbers that an int32_t holds easily.
             Vec3 speed = r.Vector("speed", {0, 0, 0});
             // The vector reading takes no limits, so each axis is checked here; the limits
             // themselves are allowed. One bad axis fails the whole setting, and the fault names
             // "speed" without saying which axis it was.
             for (float v : {speed.x, speed.y, speed.z}) {
                 if (v < -3600 || v > 3600)
                     r.Fail("speed", "out of range (-3600 to 3600 on each axis)");
             }
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& rot = o.AddComponent<Rotator>();
                 // The cast drops the fraction towards zero: 45.9 becomes 45, and a slow -0.5
                 // becomes 0, which is no turning at all on that axis.
                 rot.xSpeed = static_cast<int32_t>(speed.x);
                 rot.ySpeed = static_cast<int32_t>(speed.y);
                 rot.zSpeed = static_cast<int32_t>(speed.z);
                 return rot;
             };
         }},
        {"StretchUIPanel",
         [](LayoutReader& r) -> ComponentAttacher {
             std::string panel = r.Text("StretchPanel");
             return [=](GameObject& o, LaterLinks& later) -> Component& {
                 auto& s = o.AddComponent<StretchUIPanel>();
                 later.Find(panel, &s.StretchPanel);
                 return s;
             };
         }},
        {"OpenURL",
         [](LayoutReader& r) -> ComponentAttacher {
             std::string french = r.Text("FrenchPage"), german = r.Text("GermanPage");
             std::string shop = r.Text("ShopPage");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& u = o.AddComponent<OpenURL>();
                 u.FrenchPage = french;
                 u.GermanPage = german;
                 u.ShopPage = shop;
                 return u;
             };
         }},
        {"DialogTitleAI", Plain<DialogTitleAI>},
        {"DialogTwoPlayersAI", Plain<DialogTwoPlayersAI>},
        {"DialogOnlineSignInAI", Plain<DialogOnlineSignInAI>},
        {"DialogLeaderboardAI", Plain<DialogLeaderboardAI>},
        {"OnlineNoticeAI", Plain<OnlineNoticeAI>},
        {"DialogQuestionAI", Plain<DialogQuestionAI>},
        {"DialogDeviceMatchAI", Plain<DialogDeviceMatchAI>},
        {"DialogHandOverAI", Plain<DialogHandOverAI>},
        {"NameField",
         [](LayoutReader& r) -> ComponentAttacher {
             // An absent "kind" and an empty one both read as "" and so cannot be told apart;
             // either way the field keeps the kind that it starts with.
             std::string kind = r.Text("kind");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& f = o.AddComponent<NameField>();
                 if (!kind.empty())
                     f.Kind = kind;
                 return f;
             };
         }},
        {"MatchLogAI", Plain<MatchLogAI>},
        {"DialogInGameOptionsAI", Plain<DialogInGameOptionsAI>},
        {"PlayerOptionsAI", Plain<PlayerOptionsAI>},
        {"DialogRulesAI", Plain<DialogRulesAI>},
        {"DialogDebugAI", Plain<DialogDebugAI>},
        {"InfoAI", Plain<InfoAI>},
        {"OpenGDPR", Plain<OpenGDPR>},
        {"ChangeTexture", Plain<ChangeTexture>},
        {"TipsAI",
         [](LayoutReader& r) -> ComponentAttacher {
             std::optional<Color> flash1 = r.ColourIfThere("FlashColor1");
             std::optional<Color> flash2 = r.ColourIfThere("FlashColor2");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& t = o.AddComponent<TipsAI>();
                 SetIfThere(t.FlashColor1, flash1);
                 SetIfThere(t.FlashColor2, flash2);
                 return t;
             };
         }},
        {"DialogTipAI",
         [](LayoutReader& r) -> ComponentAttacher {
             // The path of an object below the dialog, not the words that it shows.
             std::string message = r.Text("Message");
             return [=](GameObject& o, LaterLinks& later) -> Component& {
                 auto& d = o.AddComponent<DialogTipAI>();
                 later.Find(message, &d.Message);
                 return d;
             };
         }},
        {"DialogAchievementAI",
         [](LayoutReader& r) -> ComponentAttacher {
             // All three are paths of objects below the dialog. An empty one adds no lookup and
             // leaves its member as it was.
             std::string title = r.Text("Title"), message = r.Text("Message");
             std::string icon = r.Text("Icon");
             return [=](GameObject& o, LaterLinks& later) -> Component& {
                 auto& d = o.AddComponent<DialogAchievementAI>();
                 later.Find(title, &d.Title);
                 later.Find(message, &d.Message);
                 later.Find(icon, &d.Icon);
                 return d;
             };
         }},
        {"AchievementsAI", Plain<AchievementsAI>},
        {"DialogAchievementListAI", Plain<DialogAchievementListAI>},
        {"GameAI", Plain<GameAI>},
        {"MessageAI", Plain<MessageAI>},
        {"DialogScoreAI", Plain<DialogScoreAI>},
        {"DialogEndGameAI", Plain<DialogEndGameAI>},
        {"DialogCampaignAI", Plain<DialogCampaignAI>},
        {"UIRootAI", Plain<UIRootAI>},
        {"ButtonEndTurnAI", Plain<ButtonEndTurnAI>},
        {"ButtonDebugMoveAI", Plain<ButtonDebugMoveAI>},
        {"DeckAI", Plain<DeckAI>},
        {"OpenCardsAI", Plain<OpenCardsAI>},
        {"DiscardedAI", Plain<DiscardedAI>},
        {"TableLabels", Plain<TableLabels>},
        {"BoardAtAGlance", Plain<BoardAtAGlance>},
        {"TableCamera", Plain<TableCamera>},
        {"IslandNames", Plain<IslandNames>},
        {"TurnIndicatorAI", Plain<TurnIndicatorAI>},
        {"ScreenAnchor",
         [](LayoutReader& r) -> ComponentAttacher {
             // Without "edge" the anchor is set to "center", while "tallEdge" is left empty. Both
             // are copied as they stand, with no check of the words at this point.
             std::string edge = r.Text("edge", "center"), tallEdge = r.Text("tallEdge");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& anchor = o.AddComponent<ScreenAnchor>();
                 anchor.edge = edge;
                 anchor.tallEdge = tallEdge;
                 return anchor;
             };
         }},
        {"ScreenFit", Plain<ScreenFit>},
        {"ScreenCover", Plain<ScreenCover>},
        {"TallPlace", [](LayoutReader& r) { return PlaceAttacher<TallPlace>(r, ""); }},
        {"LargePlace",
         [](LayoutReader& r) {
             // The fallback is one of the three allowed words, so a line without this setting
             // passes the check below.
             std::string screen = r.Text("screen", "any");
             // Fail only records the fault and does not leave the reader, which still has to
             // return an attacher. PlanComponent then turns the line down.
             if (screen != "any" && screen != "wide" && screen != "tall")
                 r.Fail("screen", "is any, wide or tall");
             return PlaceAttacher<LargePlace>(r, screen);
         }},
        {"MatchHud", Plain<MatchHud>},
        {"CardView",
         [](LayoutReader& r) -> ComponentAttacher {
             // The card heights must lie between 0.01 and 1, so none can be zero, whereas the
             // overlap and the glide time may be. Each setting that the line leaves out keeps the
             // view's own value.
             std::optional<float> hand = r.NumberIfThere("handCardHeight", 0.01f, 1);
             std::optional<float> table = r.NumberIfThere("tableCardHeight", 0.01f, 1);
             std::optional<float> opponent = r.NumberIfThere("opponentCardHeight", 0.01f, 1);
             std::optional<float> overlap = r.NumberIfThere("handOverlap", 0, 1);
             std::optional<float> glide = r.NumberIfThere("glideTime", 0, 10);
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& v = o.AddComponent<CardView>();
                 SetIfThere(v.handCardHeight, hand);
                 SetIfThere(v.tableCardHeight, table);
                 SetIfThere(v.opponentCardHeight, opponent);
                 SetIfThere(v.handOverlap, overlap);
                 SetIfThere(v.glideTime, glide);
                 return v;
             };
         }},
        {"IslandsControllerAI", Plain<IslandsControllerAI>},
        {"BridgesControllerAI", Plain<BridgesControllerAI>},
        {"RulesAI", Plain<RulesAI>},
        {"MasterAI", Plain<MasterAI>},
        {"ResultsAI", Plain<ResultsAI>},
        {"ResultAI", Plain<ResultAI>},
        {"EffectsAI", Plain<EffectsAI>},
        {"GameHubAI",
         [](LayoutReader& r) -> ComponentAttacher {
             // Copied on every attach, so a line without this setting gives the hub an empty
             // address, whatever it held before.
             std::string address = r.Text("issueAddress");
             return [=](GameObject& o, LaterLinks&) -> Component& {
                 auto& hub = o.AddComponent<GameHubAI>();
                 hub.IssueAddress = address;
                 return hub;
             };
         }},
        {"GameHubEvents", Plain<GameHubEvents>},
        {"DeviceMatchAI", Plain<DeviceMatchAI>},
        {"DialogGamesListAI", Plain<DialogGamesListAI>},
        {"GameListItemAI", Plain<GameListItemAI>},
        {"ButtonAddGame",
         [](LayoutReader& r) -> ComponentAttacher {
             // Paths of three objects below the button's own object, each looked up by a separate
             // deferred step, so that an error names the very path that was not found.
             std::string view = r.Text("ScrollView"), list = r.Text("GamesList");
             std::string entry = r.Text("EntryTemplate");
             return [=](GameObject& o, LaterLinks& later) -> Component& {
                 auto& add = o.AddComponent<ButtonAddGame>();
                 later.Find(view, &add.ScrollView);
                 later.Find(list, &add.GamesList);
                 later.Find(entry, &add.EntryTemplate);
                 return add;
             };
         }},
        {"GameStateManagerAI", Plain<GameStateManagerAI>},
        {"RandomPosition", Plain<RandomPosition>},
        {"OutlineHighlighter", Plain<OutlineHighlighter>},
    };
    return kReaders;
}
}  // namespace

// Queues the lookup instead of doing it, because a component is attached while objects below its
// own may not have been built yet.
void LaterLinks::Find(const std::string& path, GameObject** target) {
    // No step is queued, so an optional link that the line leaves out cannot fail the build, and
    // `*target` keeps the value it has.
    if (path.empty())
        return;
    // The step outlives this LaterLinks, so it takes copies of the members and of the path instead
    // of `this`. It still refers to the object and the target, and `type` and `where` are only
    // views of the PlannedComponent's strings: all of these must last until the step has run.
    steps_.push_back(
        [&object = object_, type = type_, where = where_, path, target](std::string& error) {
            *target = object.Find(path);
            if (*target)
                return true;
            // Reads, for example, "a.txt:12: ShowHideAI of Box: no object 'Fade' below 'Box'",
            // which leads straight to the layout line and the wrong path.
            error = std::string(where) + ": " + std::string(type) + " of " + object.Name() +
                    ": no object '" + path + "' below '" + object.Name() + "'";
            return false;
        });
}

// Looks up the reader for the type, runs it over the line's settings and keeps the attacher that
// it returns. No object is needed for this, so bad settings come to light before anything is
// attached. After a false return `planned` may be partly filled and must not be attached.
bool PlanComponent(const LayoutComponent& component, const std::string& fileName,
                   PlannedComponent& planned, std::string& error) {
    planned.type = component.type;
    // Set before anything can fail, since the errors below, the reader's faults and later the
    // messages of the deferred links all begin with it.
    planned.where = fileName + ":" + std::to_string(component.line);
    // The name must match exactly, capitals included.
    auto it = Readers().find(component.type);
    if (it == Readers().end()) {
        error = planned.where + ": unknown component '" + component.type + "'";
        return false;
    }
    // The reader keeps a reference to the settings, which is enough because it lives only for this
    // call; the attacher holds copies of the values.
    LayoutReader reader(component.props, planned.where);
    planned.attach = it->second(reader);
    // Checked after the reader has returned, because readers carry on past a fault and return an
    // attacher in any case. That attacher would have left the faulty setting out or used its
    // fallback.
    if (!reader.Error().empty()) {
        error = reader.Error();
        return false;
    }
    return true;
}

// May be called again and again with the same plan: each call adds a new component and copies the
// values into it, leaving the plan unchanged. The caller must run the steps in `deferred` once the
// tree is complete, and keep `component` until then, because the steps view its strings.
Component& AttachComponent(GameObject& object, const PlannedComponent& component,
                           std::vector<DeferredStep>& deferred) {
    // Needed only during this call: the links it is asked for go into the caller's `deferred`,
    // behind the steps already there.
    LaterLinks later(object, component.type, component.where, deferred);
    return component.attach(object, later);
}

}  // namespace pelumo
