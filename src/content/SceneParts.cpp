// The parts each component looks up, and the check of a built scene against them.
#include "content/SceneParts.h"

#include <map>
#include <type_traits>

#include "achievements/AchievementsAI.h"
#include "board/BridgesControllerAI.h"
#include "board/IslandsControllerAI.h"
#include "board/ResultAI.h"
#include "board/ResultsAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/CardView.h"
#include "cards/DeckAI.h"
#include "cards/DiscardedAI.h"
#include "cards/OpenCardsAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/EffectsAI.h"
#include "match/GameAI.h"
#include "online/ButtonAddGame.h"
#include "online/DeviceMatchAI.h"
#include "online/DialogGamesListAI.h"
#include "online/DialogLeaderboardAI.h"
#include "online/DialogOnlineSignInAI.h"
#include "online/GameHubAI.h"
#include "online/OnlineNoticeAI.h"
#include "opponent/MasterAI.h"
#include "opponent/RulesAI.h"
#include "platform/Camera.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "state/SavedGroups.h"
#include "tips/DialogTipAI.h"
#include "tips/TipsAI.h"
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
#include "ui/MatchLogAI.h"
#include "ui/MessageAI.h"
#include "ui/NameField.h"
#include "ui/ShowHideAI.h"
#include "ui/UIRootAI.h"

namespace pelumo {

namespace {

// Stands for "any object": the part must exist, whatever it carries.
struct AnyObject {};

// The name of a part's component in messages; a new kind of part needs its line here.
template <class T>
constexpr const char* kKind = nullptr;
// An empty string rather than null: Make accepts it, and code that tests the first character of a
// kind reads it as "no component asked for".
template <>
constexpr const char* kKind<AnyObject> = "";
// Look compares these texts with the type names in layout lines when it serves an Only part, so
// each text has to be spelled as the layouts spell the component.
template <>
constexpr const char* kKind<Label> = "Label";
template <>
constexpr const char* kKind<Sprite> = "Sprite";
template <>
constexpr const char* kKind<Photo> = "Photo";
template <>
constexpr const char* kKind<Button> = "Button";
template <>
constexpr const char* kKind<Camera> = "Camera";
template <>
constexpr const char* kKind<ShowHideAI> = "ShowHideAI";
template <>
constexpr const char* kKind<GameAI> = "GameAI";
template <>
constexpr const char* kKind<IslandsControllerAI> = "IslandsControllerAI";
template <>
constexpr const char* kKind<BridgesControllerAI> = "BridgesControllerAI";
template <>
constexpr const char* kKind<EffectsAI> = "EffectsAI";
template <>
constexpr const char* kKind<RulesAI> = "RulesAI";
template <>
constexpr const char* kKind<MasterAI> = "MasterAI";
template <>
constexpr const char* kKind<ResultsAI> = "ResultsAI";
template <>
constexpr const char* kKind<ResultAI> = "ResultAI";
template <>
constexpr const char* kKind<MessageAI> = "MessageAI";
template <>
constexpr const char* kKind<DiscardedAI> = "DiscardedAI";
template <>
constexpr const char* kKind<DeckAI> = "DeckAI";
template <>
constexpr const char* kKind<OpenCardsAI> = "OpenCardsAI";
template <>
constexpr const char* kKind<CardView> = "CardView";
template <>
constexpr const char* kKind<UIRootAI> = "UIRootAI";
template <>
constexpr const char* kKind<ButtonEndTurnAI> = "ButtonEndTurnAI";
template <>
constexpr const char* kKind<DialogScoreAI> = "DialogScoreAI";
template <>
constexpr const char* kKind<DialogEndGameAI> = "DialogEndGameAI";
template <>
constexpr const char* kKind<DialogCampaignAI> = "DialogCampaignAI";
template <>
constexpr const char* kKind<DialogTitleAI> = "DialogTitleAI";
template <>
constexpr const char* kKind<DialogInGameOptionsAI> = "DialogInGameOptionsAI";
template <>
constexpr const char* kKind<DialogRulesAI> = "DialogRulesAI";
template <>
constexpr const char* kKind<DialogDebugAI> = "DialogDebugAI";
template <>
constexpr const char* kKind<DialogTipAI> = "DialogTipAI";
template <>
constexpr const char* kKind<TipsAI> = "TipsAI";
template <>
constexpr const char* kKind<AchievementsAI> = "AchievementsAI";
template <>
constexpr const char* kKind<GameHubAI> = "GameHubAI";
template <>
constexpr const char* kKind<DialogGamesListAI> = "DialogGamesListAI";
template <>
constexpr const char* kKind<DialogTwoPlayersAI> = "DialogTwoPlayersAI";
template <>
constexpr const char* kKind<DialogOnlineSignInAI> = "DialogOnlineSignInAI";
template <>
constexpr const char* kKind<DialogLeaderboardAI> = "DialogLeaderboardAI";
template <>
constexpr const char* kKind<OnlineNoticeAI> = "OnlineNoticeAI";
template <>
constexpr const char* kKind<DialogQuestionAI> = "DialogQuestionAI";
template <>
constexpr const char* kKind<DialogDeviceMatchAI> = "DialogDeviceMatchAI";
template <>
constexpr const char* kKind<DialogHandOverAI> = "DialogHandOverAI";
template <>
constexpr const char* kKind<DeviceMatchAI> = "DeviceMatchAI";
template <>
constexpr const char* kKind<NameField> = "NameField";
template <>
constexpr const char* kKind<MatchLogAI> = "MatchLogAI";
template <>
constexpr const char* kKind<ButtonAddGame> = "ButtonAddGame";
template <>
constexpr const char* kKind<GameStateManagerAI> = "GameStateManagerAI";
template <>
constexpr const char* kKind<TableLayout> = "TableLayout";
template <>
constexpr const char* kKind<ScrollView> = "ScrollView";

// How a part is found.
enum class Lookup {
    Below,       // at a path below the looking object ("" is the object itself)
    Descendant,  // the first object of that name anywhere below the looking object
    // A part of this sort that names no component also puts its name on the list that
    // CheckUniqueNames holds to one object.
    Named,       // the first object of that name in the whole scene
    Only,        // any object of the scene that carries the component
};

// One part that a component (or the game as a whole) looks up.
struct Part {
    Lookup lookup;
    // Steps joined by '/' for Below, a single object name for Descendant and Named, and empty for
    // Only.
    std::string path;
    // Points at a kKind literal, so it needs no owner. It is not null for a part built by Make,
    // which is why the checks read its first character without a test.
    const char* kind;
    // A plain function pointer hides the component's class, so parts of different classes fit in
    // one vector.
    bool (*carries)(const GameObject&);
};

template <class T>
bool Carries(const GameObject& o) {
    // The choice is made at compile time, so GetComponent is never instantiated with AnyObject,
    // which is not a component class.
    if constexpr (std::is_same_v<T, AnyObject>) {
        return true;
    } else {
        return o.GetComponent<T>() != nullptr;
    }
}

template <class T>
Part Make(Lookup lookup, std::string path) {
    // The general kKind is null, so a component without its own line above stops the build here
    // instead of leaving a null text for the messages to read.
    static_assert(kKind<T> != nullptr, "name the part's component in kKind above");
    return {lookup, std::move(path), kKind<T>, &Carries<T>};
}
// Without a template argument the part is an AnyObject: Below(panel + "Rows") asks that the object
// exist, while Below<Label>(panel + "Title") also asks for a Label on it.
template <class T = AnyObject>
Part Below(std::string path) {
    return Make<T>(Lookup::Below, std::move(path));
}
template <class T = AnyObject>
Part Descendant(std::string name) {
    return Make<T>(Lookup::Descendant, std::move(name));
}
template <class T = AnyObject>
Part Named(std::string name) {
    return Make<T>(Lookup::Named, std::move(name));
}
// There is no default class here, because the component is the one thing that identifies the part;
// with AnyObject the first object of the scene would do.
template <class T>
Part Only() {
    return Make<T>(Lookup::Only, "");
}

// The parts each kind of component looks up, by its name in the layouts. Paths are the ones the
// component's code uses.
const std::map<std::string, std::vector<Part>, std::less<>>& PartsByComponent() {
    // Needed while the table below is first built. The entries keep joined copies, such as
    // "Container/Panel/ButtonNext", so nothing in the static table refers to this local string.
    const std::string panel = "Container/Panel/";
    // Built on the first call and shared by later ones. The std::less<> comparison lets
    // CheckSceneParts search with the string_view from a layout line without making a string of
    // it. The order inside an entry matters for messages: the first missing part is the one
    // reported.
    static const std::map<std::string, std::vector<Part>, std::less<>> kParts = {
        {"GameAI",
         {Named("Players"),
          Named<IslandsControllerAI>("Islands"),
          Named("Bridges"),
          Only<BridgesControllerAI>(),
          Named<EffectsAI>("Effects"),
          Named<RulesAI>("Rules"),
          Named<MasterAI>("Rules"),
          Named<ResultsAI>("Results"),
          Named<MessageAI>("DialogMessage"),
          Named<DiscardedAI>("Discarded"),
          Named<DeckAI>("Deck"),
          Named<OpenCardsAI>("OpenCards"),
          Named<UIRootAI>("UI Root (2D)"),
          Named<Label>("HistoryText"),
          Named<DialogScoreAI>("DialogScore"),
          Named<DialogEndGameAI>("DialogEndGame"),
          Named<DialogCampaignAI>("DialogCampaign"),
          Named("Characters"),
          Named<DialogTitleAI>("DialogTitle"),
          Only<DialogInGameOptionsAI>(),
          Named<ShowHideAI>("DialogGameOptions"),
          Named<ShowHideAI>("DialogAbout"),
          Named<ShowHideAI>("DialogTutorial"),
          Named<ShowHideAI>("DialogAchievementList"),
          Named<DialogDebugAI>("DialogDebugInfo"),
          Named<AchievementsAI>("Achievements"),
          Named<GameHubAI>("GameHub"),
          Named<DialogGamesListAI>("DialogGamesList"),
          Only<ButtonEndTurnAI>(),
          Only<TipsAI>(),
          Only<CardView>(),
          Only<GameStateManagerAI>()}},
        {"UIRootAI", {Descendant<Button>("ButtonEndTurn"), Descendant<Button>("ButtonMenu")}},
        {"ButtonEndTurnAI", {Below<Button>("")}},
        {"ResultsAI",
         {Below<ResultAI>("Result1"), Below<ResultAI>("Result2"), Below<ResultAI>("Result3"),
          Named<Label>("PlayerblackPoints"), Named<Label>("PlayerwhitePoints")}},
        {"MessageAI", {Below<ShowHideAI>(""), Descendant<Label>("LabelMessage")}},
        {"DialogScoreAI",
         {Below<ShowHideAI>(""), Below<Sprite>(panel + "SSpriteBlack"),
          Below<Photo>(panel + "STextureBlack"), Below<Photo>(panel + "STextureWhite"),
          Below<Label>(panel + "Title/SubTitle"), Below<Label>(panel + "LabelIslandsBlack"),
          Below<Label>(panel + "LabelIslandsWhite"), Below<Label>(panel + "LabelPointsBlack"),
          Below<Label>(panel + "LabelPointsWhite"), Below<Label>(panel + "LabelProfileName"),
          Below<Button>(panel + "ButtonNext")}},
        {"DialogEndGameAI",
         {Below<ShowHideAI>(""), Below<Sprite>(panel + "ESpriteBlack"),
          Below<Photo>(panel + "ETextureBlack"), Below<Photo>(panel + "ETextureWhite"),
          Below<Button>(panel + "ButtonNext"), Below<Label>(panel + "LabelProfileName"),
          Below<Label>(panel + "LabelTotalPointsBlack"),
          Below<Label>(panel + "LabelTotalPointsWhite")}},
        {"DialogCampaignAI",
         {Below<Button>(panel + "BackCampaign"), Below<Button>(panel + "PlayCampaign"),
          Below<Label>(panel + "Rating"), Named("Characters"), Below(panel + "MasterSlot"),
          Named<ResultsAI>("Results")}},
        {"DialogTitleAI",
         {Below<ShowHideAI>(""), Below<Button>(panel + "ButtonSinglePlayer"),
          Below<Button>(panel + "ButtonTwoPlayers"), Below<Button>(panel + "ButtonRules"),
          Below<Button>(panel + "ButtonScore"), Named<DialogTwoPlayersAI>("DialogTwoPlayers")}},
        {"MatchLogAI",
         {Below<ShowHideAI>(""), Below(panel + "Rows"), Below<Label>(panel + "PageNumber"),
          Below<Button>(panel + "ButtonUp"), Below<Button>(panel + "ButtonDown"),
          Named<Button>("MatchLogLine")}},
        {"DialogQuestionAI",
         {Below<ShowHideAI>(""), Below<Label>(panel + "Title"), Below<Label>(panel + "Details"),
          Below<Label>(panel + "Message"), Below<Sprite>(panel + "Picture"),
          Below<Button>(panel + "ButtonPositive"), Below<Button>(panel + "ButtonNegative")}},
        {"DialogTwoPlayersAI",
         {Below<ShowHideAI>(""), Below<Button>(panel + "ButtonOnThisDevice"),
          Below<Button>(panel + "ButtonOnline"), Below<Button>(panel + "ButtonBack"),
          Named<DeviceMatchAI>("GameHub"), Named<DialogDeviceMatchAI>("DialogDeviceMatch")}},
        {"DialogDeviceMatchAI",
         {Below<ShowHideAI>(""), Below<NameField>(panel + "FirstName"),
          Below<NameField>(panel + "SecondName"), Below<Label>(panel + "BeginsLine"),
          Below<Button>(panel + "ButtonPlay"), Below<Button>(panel + "ButtonBack"),
          Named<DeviceMatchAI>("GameHub")}},
        {"NameField", {Below<Button>(""), Below<Label>("Text")}},
        {"DialogHandOverAI",
         {Below<ShowHideAI>(""), Below<Label>(panel + "Title"), Below<Label>(panel + "Line"),
          Below<Button>(panel + "ButtonStart"), Below<Button>(panel + "ButtonMenu")}},
        {"DeviceMatchAI", {Below<GameHubAI>(""), Named<DialogHandOverAI>("DialogHandOver")}},
        {"DialogRulesAI",
         {Below<ShowHideAI>(""), Below(panel + "Pages"), Below<Label>(panel + "PageNumber"),
          Below<Button>(panel + "ButtonPrevious"), Below<Button>(panel + "ButtonNext")}},
        {"DialogInGameOptionsAI", {Below<ShowHideAI>("")}},
        {"DialogGamesListAI",
         {Below<ShowHideAI>(""), Below<ButtonAddGame>(""), Below<Button>(panel + "ButtonMenu"),
          Below<Button>(panel + "ButtonNewGame"), Below<Label>(panel + "EmptyListLine"),
          Below<TableLayout>(panel + "ScrollView/GamesList"),
          Below<ScrollView>(panel + "ScrollView"), Below(panel + "GameListItem"),
          Below<Button>(panel + "ButtonScrollUp"), Below<Button>(panel + "ButtonScrollDown"),
          Below<Button>(panel + "ButtonQuickMatch"), Below<Button>(panel + "ButtonJoin"),
          Below<NameField>(panel + "CodeField")}},
        {"DialogOnlineSignInAI",
         {Below<ShowHideAI>(""), Below<NameField>(panel + "NameField"),
          Below<NameField>(panel + "ServerField"), Below<Label>(panel + "StatusLine"),
          Below<Button>(panel + "ButtonSignIn"), Below<Button>(panel + "ButtonBack")}},
        {"DialogLeaderboardAI",
         {Below<ShowHideAI>(""), Below<Label>(panel + "Rows/Row1"),
          Below<Label>(panel + "Rows/Row10"), Below<Label>(panel + "OwnPlace"),
          Below<Button>(panel + "ButtonUp"), Below<Button>(panel + "ButtonDown"),
          Below<Button>(panel + "ButtonBack")}},
        {"OnlineNoticeAI", {Below<Label>("Line")}},
        {"DialogTipAI", {Below<ShowHideAI>("")}},
        {"DialogDebugAI", {Named("Bridges")}},
    };
    return kParts;
}

// The parts that the game needs whoever looks them up, with the layout file they belong in.
struct ScenePart {
    // Compared with the end of each path read, so it is given without its directory.
    const char* file;
    Part part;
    // Ends the error message after a comma, so it is worded to follow the component's name.
    const char* need;
};

const std::vector<ScenePart>& PartsOfTheGame() {
    // CheckSceneParts looks these up with a null looker, so an entry has to be Named or Only;
    // Descendant, or Below with a path, would follow the null pointer. It also takes a found
    // object as good without calling `carries`, which suits Only because that lookup already goes
    // by the component.
    static const std::vector<ScenePart> kParts = {
        {"table.layout", Only<GameAI>(), "the match controller"},
        {"table.layout", Only<Camera>(), "the camera that shows the table"},
    };
    return kParts;
}

// Finds the candidate for a part, or null. For Below, Descendant and Named the component is not
// tested here: CheckPart does that, so that it can tell a missing object from one that lacks its
// component. `looker` is used by Below and Descendant alone.
GameObject* Look(const Scene& scene, const LayoutOrigins& origins, const GameObject* looker,
                 const Part& part) {
    switch (part.lookup) {
        case Lookup::Below:
            // An empty path means a component on the looking object itself, as in
            // Below<ShowHideAI>(""). The const_cast serves the return type; the checks in this
            // file only read the object.
            return part.path.empty() ? const_cast<GameObject*>(looker) : looker->Find(part.path);
        case Lookup::Descendant:
            return looker->FindDescendant(part.path);
        case Lookup::Named:
            // The search goes by name alone. If the first "Deck" has no DeckAI, the part counts as
            // wrong even when a later "Deck" has one, because the game would meet the first as
            // well.
            return scene.Find(part.path);
        case Lookup::Only:
            // A part of this kind that a layout line attached is found by its line, without a
            // cast of every component of the scene; the walk finds the others.
            for (const LayoutOrigins::Attached& attached : origins.components) {
                // One side is a string_view, so this compares the characters and not the addresses
                // of the two texts.
                if (attached.type == part.kind)
                    return const_cast<GameObject*>(attached.object);
            }
            // A full pass over the scene, reached when no layout line attached the kind, for
            // instance when code added the component.
            for (size_t i = 0; i < scene.Size(); ++i) {
                if (part.carries(scene.At(i)))
                    return &scene.At(i);
            }
            return nullptr;
    }
    // Each Lookup value returns inside the switch; this gives the function a result for a value
    // outside the enumeration.
    return nullptr;
}

// " carrying Label", or nothing for a part that only has to be there.
std::string Carrying(const Part& part) {
    // The first character is the terminating zero for AnyObject, and the phrase is then left out.
    return *part.kind ? std::string(" carrying ") + part.kind : std::string();
}

// The deepest object on the way to a missing path below `root`, and the rest of the path.
std::pair<const GameObject*, std::string> DeepestOnTheWay(const GameObject& root,
                                                          const std::string& path) {
    // With "Container/Panel/ButtonNext" where Panel lacks the button, `from` moves from 0 to 10 to
    // 16, and the result is Panel with "ButtonNext". If Container is missing too, it is `root`
    // with the whole path.
    const GameObject* found = &root;
    size_t from = 0;
    while (from < path.size()) {
        size_t slash = path.find('/', from);
        // On the last step there is no slash, and npos as the length takes all that is left.
        std::string step = path.substr(from, slash == std::string::npos ? slash : slash - from);
        const GameObject* next = found->FindChild(step);
        // Stopping before `from` moves keeps the missing step at the head of the rest that is
        // returned.
        if (!next)
            break;
        found = next;
        // After the last step `from` equals the path's length, which ends the loop and still is a
        // valid start for substr, giving an empty rest.
        from = slash == std::string::npos ? path.size() : slash + 1;
    }
    return {found, path.substr(from)};
}

std::string Describe(const Part& part) {
    // An Only part has no name to quote, so it is described by its component; a Named one reads
    // like "an object 'Deck' carrying DeckAI".
    if (part.lookup == Lookup::Only)
        return std::string("an object carrying ") + part.kind;
    return "an object '" + part.path + "'" + Carrying(part);
}

// Checks one part that `looker`'s component `who` looks up.
bool CheckPart(const Scene& scene, const LayoutOrigins& origins, const GameObject& looker,
               const std::string& who, std::string_view where, const Part& part,
               std::string& error) {
    // The outcome falls into four cases, each with its own message where it fails: the part is
    // right, the object is there without its component, a step of a path is missing, or a search
    // of the scene or the descendants found nothing.
    GameObject* found = Look(scene, origins, &looker, part);
    if (found && part.carries(*found))
        return true;
    // An AnyObject part cannot get here, since its `carries` accepts whatever was found; `kind` is
    // therefore a real name in the message.
    if (found) {
        // The line to mend is that of the object found, not of the component looking for it. An
        // object no layout made has no line, and the looking component's line stands in.
        std::string at = origins.Of(found);
        error = (at.empty() ? std::string(where) : at) + ": '" + found->Name() + "' carries no " +
                part.kind + ", which " + who + " looks up there";
        return false;
    }
    // Look returned null, and for Below that means a path with at least one step, since an empty
    // path gives the looker itself.
    if (part.lookup == Lookup::Below) {
        // Naming the last object that exists shows where the new line belongs, for example:
        // 'Panel' has no 'ButtonNext' carrying Button, which DialogScoreAI of 'DialogScore' looks
        // up as 'Container/Panel/ButtonNext'.
        auto [deepest, rest] = DeepestOnTheWay(looker, part.path);
        std::string at = origins.Of(deepest);
        error = (at.empty() ? std::string(where) : at) + ": '" + deepest->Name() + "' has no '" +
                rest + "'" + Carrying(part) + ", which " + who + " looks up as '" + part.path + "'";
        return false;
    }
    // Descendant, Named and Only give no place where the part ought to be, so the message points
    // at the component that asks for it.
    error = std::string(where) + ": " + who + " looks up " + Describe(part) +
            ", and the layouts have none";
    return false;
}

}  // namespace

// Keeps the object's address and a view of the text, not copies, so both have to stay in place for
// as long as these origins are used.
void LayoutOrigins::Made(const GameObject& object, std::string_view where) {
    objects.emplace_back(&object, where);
}

// The order of the calls is kept and has effects: Look and FirstMadeAs take the earliest match,
// and the checks report the earliest fault.
void LayoutOrigins::Attach(const GameObject& object, Component& component, std::string_view type,
                           std::string_view where) {
    components.push_back({&object, &component, type, where});
}

// Searches by address from the start, so the first note wins if an object was noted twice. The
// checks in this file call it only once they have found a fault, so a sound scene does not pay for
// the search.
std::string LayoutOrigins::Of(const GameObject* object) const {
    for (const auto& [o, where] : objects) {
        if (o == object)
            return std::string(where);
    }
    return "";
}

namespace {

// Returns the second object of a name, when there is one, or none; `among` says which objects
// count.
const GameObject* SecondOfName(const Scene& scene, const std::string& name,
                               bool (*among)(const GameObject&)) {
    // An object that fails `among` is passed over entirely: it is neither the first nor the
    // second. Returning the later object lets the message point at the duplicate.
    const GameObject* first = nullptr;
    for (size_t i = 0; i < scene.Size(); ++i) {
        const GameObject& object = scene.At(i);
        if (object.Name() != name || !among(object))
            continue;
        if (first)
            return &object;
        first = &object;
    }
    return nullptr;
}

// The filter for holders asked for without a component: a lookup by name cannot tell such objects
// apart, so whatever bears the name counts.
bool AnyObjectAtAll(const GameObject&) {
    return true;
}

// True when at least one saved group finds its part on the object. The group's function takes a
// non-const object, hence the cast.
bool IsSaved(const GameObject& object) {
    for (const SavedGroup& group : SavedGroups()) {
        if (group.part(const_cast<GameObject&>(object)))
            return true;
    }
    return false;
}

// Checks that a holder the game finds by its name alone (the players, the bridges, the
// characters) is the only object of that name, and that no two saved objects share a name: the
// game takes the first of a name, and a saved game finds its objects by name, so a second one
// would go unseen (a doubled "Bridges" holds no bridge, a doubled result is never restored).
bool CheckUniqueNames(const Scene& scene, const LayoutOrigins& origins, std::string& error) {
    // Each name travels with the filter saying which objects count for it. A name may be listed
    // twice, as "Bridges" is through GameAI and DialogDebugAI; that repeats a search but does not
    // change the result.
    std::vector<std::pair<std::string, bool (*)(const GameObject&)>> names;
    for (const auto& [type, parts] : PartsByComponent()) {
        for (const Part& part : parts) {
            // Names asked for with a component are left to CheckPart, which tests that component
            // on the first object of the name. The table yields "Players", "Bridges" and
            // "Characters" here, whether or not their components are in the scene.
            if (part.lookup == Lookup::Named && !*part.kind)
                names.emplace_back(part.path, &AnyObjectAtAll);
        }
    }
    for (const LayoutOrigins::Attached& attached : origins.components) {
        // IsSaved accepts an object of any group, so two saved objects of different kinds clash as
        // well, while an unsaved object may share the name.
        if (SavedGroupOfType(attached.type))
            names.emplace_back(attached.object->Name(), &IsSaved);
    }
    for (const auto& [name, among] : names) {
        // A name that no object bears passes here; absence is CheckPart's concern.
        if (const GameObject* second = SecondOfName(scene, name, among)) {
            const std::string at = origins.Of(second);
            error = (at.empty() ? std::string("the scene") : at) + ": a second object '" + name +
                    "'; the game and its saved games find it by its name";
            return false;
        }
    }
    return true;
}

// Checks that every saved object a layout made carries the tag its group is saved and loaded by:
// without it the object is left out of every save, and a resumed match misses it.
bool CheckSavedTags(const LayoutOrigins& origins, std::string& error) {
    // Works from the type names in the layout lines, so components that code attached are not
    // looked at.
    for (const LayoutOrigins::Attached& attached : origins.components) {
        const SavedGroup* group = SavedGroupOfType(attached.type);
        // The null test has to come first, as a type outside the saved groups has no tag to
        // compare. An object has one tag, so it cannot carry components of two groups whose tags
        // differ and still pass.
        if (!group || attached.object->Tag() == group->tag)
            continue;
        // The tag is a setting of the object's line, so that line is preferred to the component's.
        const std::string at = origins.Of(attached.object);
        error = (at.empty() ? std::string(attached.where) : at) + ": '" + attached.object->Name() +
                "' carries " + std::string(attached.type) + " but is tagged '" +
                attached.object->Tag() + "'; saved games find it by tag=" + std::string(group->tag);
        return false;
    }
    return true;
}

}  // namespace

// Call it once the scene is built and `origins` is filled, because a part not yet made counts as
// missing. It stops at the first fault, and `error` is written only when it returns false.
bool CheckSceneParts(const Scene& scene, const LayoutOrigins& origins, std::string& error) {
    if (!CheckSavedTags(origins, error) || !CheckUniqueNames(scene, origins, error))
        return false;
    // The entries of PartsByComponent are tried only for components that are attached, so without
    // this step a scene lacking GameAI would skip GameAI's whole list and could pass.
    for (const ScenePart& needed : PartsOfTheGame()) {
        if (Look(scene, origins, nullptr, needed.part))
            continue;
        std::string file;
        for (const std::string& path : origins.files) {
            // The length test keeps the subtraction from wrapping below zero for a path shorter
            // than the file name. A path such as "scenes/table.layout" then matches by its last 12
            // characters.
            if (path.size() >= std::string(needed.file).size() &&
                path.compare(path.size() - std::string(needed.file).size(), std::string::npos,
                             needed.file) == 0)
                file = path;
        }
        // A missing object has no line, so the message names the file alone: the path as it was
        // read, or the bare name if no such file was among those read.
        error = (file.empty() ? std::string(needed.file) : file) + ": no object carries " +
                needed.part.kind + ", " + needed.need;
        return false;
    }
    const auto& byComponent = PartsByComponent();
    for (const LayoutOrigins::Attached& attached : origins.components) {
        auto parts = byComponent.find(attached.type);
        // A component with no entry looks up nothing that has to exist, so it passes.
        if (parts == byComponent.end())
            continue;
        const std::string who =
            std::string(attached.type) + " of '" + attached.object->Name() + "'";
        // Runs for each attached component and not once per type, so two NameField lines each need
        // a Button and a "Text" label of their own.
        for (const Part& part : parts->second) {
            if (!CheckPart(scene, origins, *attached.object, who, attached.where, part, error))
                return false;
        }
    }
    return true;
}

}  // namespace pelumo
