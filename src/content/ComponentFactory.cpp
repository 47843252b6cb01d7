// The layout's component types: widgets, visuals and the game's classes.
#include "content/ComponentFactory.h"

#include <algorithm>
#include <map>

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
#include "online/DialogGamesListAI.h"
#include "online/GameHubAI.h"
#include "online/GameHubEvents.h"
#include "online/GameListItemAI.h"
#include "opponent/RulesAI.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Visuals.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "tips/DialogTipAI.h"
#include "tips/TipsAI.h"
#include "ui/ChangeTexture.h"
#include "ui/DialogDebugAI.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogInGameOptionsAI.h"
#include "ui/DialogRulesAI.h"
#include "ui/DialogScoreAI.h"
#include "ui/DialogTitleAI.h"
#include "ui/InfoAI.h"
#include "ui/MatchHud.h"
#include "ui/MessageAI.h"
#include "ui/OpenGDPR.h"
#include "ui/OpenURL.h"
#include "ui/PlayerOptionsAI.h"
#include "ui/ScreenAnchor.h"
#include "ui/ScreenCover.h"
#include "ui/ShowHideAI.h"
#include "ui/StretchUIPanel.h"
#include "ui/TallPlace.h"
#include "ui/TurnIndicatorAI.h"
#include "ui/UIRootAI.h"

namespace pelumo {

namespace {
using Builder = std::function<void(GameObject&, LayoutReader&, std::vector<DeferredStep>&)>;

void ReadWidget(Widget& w, LayoutReader& r) {
    Vec2 size = r.Size("size", {w.width, w.height});
    w.width = size.x;
    w.height = size.y;
    w.depth = r.Whole("depth", w.depth, -1000, 1000);
    w.color = r.Colour("color", w.color);
    w.blocksPointer = r.Flag("blocks", w.blocksPointer);
}

TextAlign ReadAlign(LayoutReader& r) {
    std::string a = r.Text("align", "center");
    return a == "left" ? TextAlign::Left : a == "right" ? TextAlign::Right : TextAlign::Center;
}

// Finds an object at a path below `object`, as a step run once the tree exists.
DeferredStep FindLater(GameObject& object, std::string path, std::string where,
                       GameObject** target) {
    return [&object, path, where, target](std::string& error) {
        if (path.empty())
            return true;
        *target = object.Find(path);
        if (*target)
            return true;
        error = where + ": no object '" + path + "' below '" + object.Name() + "'";
        return false;
    };
}

template <class T>
Builder Plain() {
    return [](GameObject& o, LayoutReader&, std::vector<DeferredStep>&) { o.AddComponent<T>(); };
}

// The component types by their names in the layouts. A component that looks up other parts of
// the scene lists them in SceneParts.cpp, which the loader checks once the layouts are built.
const std::map<std::string, Builder>& Builders() {
    static const std::map<std::string, Builder> kBuilders = {
        {"Label",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& l = o.AddComponent<Label>();
             ReadWidget(l, r);
             l.text = r.Text("text");
             l.key = r.Text("key");
             l.fontSize = r.Whole("fontSize", l.fontSize, 1, 200);
             l.align = ReadAlign(r);
             l.alignTop = r.Text("valign", "middle") == "top";
             l.bold = r.Flag("bold", false);
             l.outline = r.Colour("outline", l.outline);
             l.backing = r.Colour("backing", l.backing);
         }},
        {"Sprite",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& s = o.AddComponent<Sprite>();
             ReadWidget(s, r);
             s.spriteName = r.Text("sprite");
         }},
        {"Photo",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& p = o.AddComponent<Photo>();
             ReadWidget(p, r);
             p.textureName = r.Text("texture");
         }},
        {"Button",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& b = o.AddComponent<Button>();
             ReadWidget(b, r);
             std::string keys = r.Text("shortcuts");
             for (size_t from = 0; from < keys.size();) {
                 size_t comma = std::min(keys.find(',', from), keys.size());
                 if (comma > from)
                     b.shortcuts.push_back(keys.substr(from, comma - from));
                 from = comma + 1;
             }
             b.hintKey = r.Text("hint");
         }},
        {"Panel",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& p = o.AddComponent<Panel>();
             ReadWidget(p, r);
             p.alpha = r.Number("alpha", 1, 0, 1);
             p.clip = r.Flag("clip", false);
             p.clipSize = r.Size("clipSize", {p.width, p.height});
         }},
        {"ScrollView",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& s = o.AddComponent<ScrollView>();
             ReadWidget(s, r);
         }},
        {"TableLayout",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& t = o.AddComponent<TableLayout>();
             t.rowHeight = r.Number("rowHeight", t.rowHeight, 1, 1000);
         }},
        {"Quad3D",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& q = o.AddComponent<Quad3D>();
             q.picture = r.Text("picture");
             Vec2 size = r.Size("size", {1, 1});
             q.width = size.x;
             q.length = size.y;
             q.color = r.Colour("color", q.color);
             q.doubleSided = r.Flag("doubleSided", false);
             q.layer = r.Whole("layer", 0, -1000, 1000);
         }},
        {"Label3D",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& l = o.AddComponent<Label3D>();
             l.text = r.Text("text");
             l.size = r.Number("size", l.size, 0.001f, 100);
             l.color = r.Colour("color", l.color);
         }},
        {"BoxCollider",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& b = o.AddComponent<BoxCollider>();
             b.center = r.Vector("center", b.center);
             b.size = r.Vector("size", b.size);
         }},
        {"Camera",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& c = o.AddComponent<Camera>();
             // A field of view of 0 or 180 degrees makes no picture.
             c.fieldOfView = r.Number("fieldOfView", c.fieldOfView, 1, 179);
             c.lensShift = r.Offset("lensShift", c.lensShift);
         }},
        {"ScreenFader",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& f = o.AddComponent<ScreenFader>();
             f.color = r.Colour("color", f.color);
             f.color.a = r.Number("alpha", 0, 0, 1);
         }},
        {"ShowHideAI",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>& later) {
             auto& s = o.AddComponent<ShowHideAI>();
             s.Speed = r.Number("Speed", s.Speed, 0, 10);
             s.YPositionFrom = r.Number("YPositionFrom", 0);
             s.YPositionTo = r.Number("YPositionTo", 0);
             std::string where = r.Where() + ": ShowHideAI of " + o.Name();
             later.push_back(FindLater(o, r.Text("PanelToFade"), where, &s.PanelToFade));
             later.push_back(FindLater(o, r.Text("PanelToFade2"), where, &s.PanelToFade2));
             later.push_back(FindLater(o, r.Text("ContainerToMove"), where, &s.ContainerToMove));
         }},
        {"Rotator",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& rot = o.AddComponent<Rotator>();
             // Degrees a second, kept to whole numbers that an int32_t holds easily.
             Vec3 speed = r.Vector("speed", {0, 0, 0});
             for (float v : {speed.x, speed.y, speed.z}) {
                 if (v < -3600 || v > 3600)
                     r.Fail("speed", "out of range (-3600 to 3600 on each axis)");
             }
             rot.xSpeed = static_cast<int32_t>(speed.x);
             rot.ySpeed = static_cast<int32_t>(speed.y);
             rot.zSpeed = static_cast<int32_t>(speed.z);
         }},
        {"StretchUIPanel",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>& later) {
             auto& s = o.AddComponent<StretchUIPanel>();
             later.push_back(FindLater(o, r.Text("StretchPanel"),
                                       r.Where() + ": StretchUIPanel of " + o.Name(),
                                       &s.StretchPanel));
         }},
        {"OpenURL",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& u = o.AddComponent<OpenURL>();
             u.FrenchPage = r.Text("FrenchPage");
             u.GermanPage = r.Text("GermanPage");
             u.ShopPage = r.Text("ShopPage");
         }},
        {"DialogTitleAI", Plain<DialogTitleAI>()},
        {"DialogInGameOptionsAI", Plain<DialogInGameOptionsAI>()},
        {"PlayerOptionsAI", Plain<PlayerOptionsAI>()},
        {"DialogRulesAI", Plain<DialogRulesAI>()},
        {"DialogDebugAI", Plain<DialogDebugAI>()},
        {"InfoAI", Plain<InfoAI>()},
        {"OpenGDPR", Plain<OpenGDPR>()},
        {"ChangeTexture", Plain<ChangeTexture>()},
        {"TipsAI",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& t = o.AddComponent<TipsAI>();
             t.FlashColor1 = r.Colour("FlashColor1", t.FlashColor1);
             t.FlashColor2 = r.Colour("FlashColor2", t.FlashColor2);
         }},
        {"DialogTipAI",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>& later) {
             auto& d = o.AddComponent<DialogTipAI>();
             later.push_back(FindLater(o, r.Text("Message"),
                                       r.Where() + ": DialogTipAI of " + o.Name(), &d.Message));
         }},
        {"DialogAchievementAI",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>& later) {
             auto& d = o.AddComponent<DialogAchievementAI>();
             std::string where = r.Where() + ": DialogAchievementAI of " + o.Name();
             later.push_back(FindLater(o, r.Text("Title"), where, &d.Title));
             later.push_back(FindLater(o, r.Text("Message"), where, &d.Message));
             later.push_back(FindLater(o, r.Text("Icon"), where, &d.Icon));
         }},
        {"AchievementsAI", Plain<AchievementsAI>()},
        {"DialogAchievementListAI", Plain<DialogAchievementListAI>()},
        {"GameAI", Plain<GameAI>()},
        {"MessageAI", Plain<MessageAI>()},
        {"DialogScoreAI", Plain<DialogScoreAI>()},
        {"DialogEndGameAI", Plain<DialogEndGameAI>()},
        {"DialogCampaignAI", Plain<DialogCampaignAI>()},
        {"UIRootAI", Plain<UIRootAI>()},
        {"ButtonEndTurnAI", Plain<ButtonEndTurnAI>()},
        {"ButtonDebugMoveAI", Plain<ButtonDebugMoveAI>()},
        {"DeckAI", Plain<DeckAI>()},
        {"OpenCardsAI", Plain<OpenCardsAI>()},
        {"DiscardedAI", Plain<DiscardedAI>()},
        {"TableLabels", Plain<TableLabels>()},
        {"TableCamera", Plain<TableCamera>()},
        {"IslandNames", Plain<IslandNames>()},
        {"TurnIndicatorAI", Plain<TurnIndicatorAI>()},
        {"ScreenAnchor",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& anchor = o.AddComponent<ScreenAnchor>();
             anchor.edge = r.Text("edge", "center");
             anchor.tallEdge = r.Text("tallEdge");
         }},
        {"ScreenFit", Plain<ScreenFit>()},
        {"ScreenCover", Plain<ScreenCover>()},
        {"TallPlace",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& t = o.AddComponent<TallPlace>();
             if (r.Has("pos"))
                 t.position = r.Vector("pos", {});
             if (r.Has("size"))
                 t.size = r.Size("size", {});
             t.sprite = r.Text("sprite");
         }},
        {"MatchHud", Plain<MatchHud>()},
        {"CardView",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& v = o.AddComponent<CardView>();
             v.handCardHeight = r.Number("handCardHeight", v.handCardHeight, 0.01f, 1);
             v.tableCardHeight = r.Number("tableCardHeight", v.tableCardHeight, 0.01f, 1);
             v.opponentCardHeight = r.Number("opponentCardHeight", v.opponentCardHeight, 0.01f, 1);
             v.handOverlap = r.Number("handOverlap", v.handOverlap, 0, 1);
             v.glideTime = r.Number("glideTime", v.glideTime, 0, 10);
         }},
        {"IslandsControllerAI", Plain<IslandsControllerAI>()},
        {"BridgesControllerAI", Plain<BridgesControllerAI>()},
        {"RulesAI", Plain<RulesAI>()},
        {"ResultsAI", Plain<ResultsAI>()},
        {"ResultAI", Plain<ResultAI>()},
        {"EffectsAI", Plain<EffectsAI>()},
        {"GameHubAI",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>&) {
             auto& hub = o.AddComponent<GameHubAI>();
             hub.IssueAddress = r.Text("issueAddress");
         }},
        {"GameHubEvents", Plain<GameHubEvents>()},
        {"DialogGamesListAI", Plain<DialogGamesListAI>()},
        {"GameListItemAI", Plain<GameListItemAI>()},
        {"ButtonAddGame",
         [](GameObject& o, LayoutReader& r, std::vector<DeferredStep>& later) {
             auto& add = o.AddComponent<ButtonAddGame>();
             std::string where = r.Where() + ": ButtonAddGame of " + o.Name();
             later.push_back(FindLater(o, r.Text("ScrollView"), where, &add.ScrollView));
             later.push_back(FindLater(o, r.Text("GamesList"), where, &add.GamesList));
             later.push_back(FindLater(o, r.Text("EntryTemplate"), where, &add.EntryTemplate));
         }},
        {"GameStateManagerAI", Plain<GameStateManagerAI>()},
        {"RandomPosition", Plain<RandomPosition>()},
        {"OutlineHighlighter", Plain<OutlineHighlighter>()},
    };
    return kBuilders;
}
}  // namespace

bool AttachComponent(GameObject& object, const LayoutComponent& component,
                     const std::string& fileName, std::vector<DeferredStep>& deferred,
                     std::string& error) {
    std::string where = fileName + ":" + std::to_string(component.line);
    auto it = Builders().find(component.type);
    if (it == Builders().end()) {
        error = where + ": unknown component '" + component.type + "'";
        return false;
    }
    LayoutReader reader(component.props, where);
    it->second(object, reader, deferred);
    if (!reader.Error().empty()) {
        error = reader.Error();
        return false;
    }
    return true;
}

}  // namespace pelumo
