// The scene made from content: layout files first, then the board, then the button bindings.
#include "content/SceneBuilder.h"

#include <functional>

#include "achievements/DialogAchievementListAI.h"
#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "content/BoardBuilder.h"
#include "content/ComponentFactory.h"
#include "content/LayoutValues.h"
#include "content/SceneLayout.h"
#include "content/SceneParts.h"
#include "match/ButtonDebugMoveAI.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "online/ButtonAddGame.h"
#include "online/DeviceMatchAI.h"
#include "online/DialogGamesListAI.h"
#include "online/DialogLeaderboardAI.h"
#include "online/DialogOnlineSignInAI.h"
#include "online/GameHubAI.h"
#include "platform/Csv.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Version.h"
#include "platform/Widgets.h"
#include "state/GameStateManagerAI.h"
#include "tips/DialogTipAI.h"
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
#include "ui/MatchLogAI.h"
#include "ui/OpenGDPR.h"
#include "ui/OpenURL.h"
#include "ui/PlayerOptionsAI.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

namespace {
// Reads an object line and everything below it, counting the lines in `plan`.
bool PlanObject(const LayoutNode& node, const std::string& fileName, PlannedObject& planned,
                ScenePlan& plan, std::string& error) {
    // Counted before anything can fail and again for each child, so after a whole walk
    // `objectLines` equals the objects that Instantiate will make. A line with two components and
    // one bare child adds 2 to `objectLines` and 2 to `componentLines`.
    ++plan.objectLines;
    plan.componentLines += node.components.size();
    planned.name = node.name;
    planned.where = fileName + ":" + std::to_string(node.line);
    // The reader keeps a fault instead of stopping at it, so all the settings are read first and
    // Error() is asked once afterwards. Any setting added here has to be read before that check.
    LayoutReader r(node.props, planned.where);
    planned.tag = r.Text("tag", "Untagged");
    planned.position = r.Vector("pos", {});
    planned.angles = r.Vector("rot", {});
    planned.scale = r.Vector("scale", {1, 1, 1});
    planned.active = r.Flag("active", true);
    if (!r.Error().empty()) {
        error = r.Error();
        return false;
    }
    // Sized once, then filled in place, so component i of the plan belongs to component line i of
    // the layout. A fault leaves the rest at their defaults, and the false result stops PlanScene,
    // so a half-read plan must not be built.
    planned.components.resize(node.components.size());
    for (size_t i = 0; i < node.components.size(); ++i) {
        if (!PlanComponent(node.components[i], fileName, planned.components[i], error))
            return false;
    }
    // Each call resizes the vectors of its own object, so the reference to `planned.children[i]`
    // stays good while the recursion fills that child. Counts and the first error come back
    // through the shared `plan` and `error`.
    planned.children.resize(node.children.size());
    for (size_t i = 0; i < node.children.size(); ++i) {
        if (!PlanObject(node.children[i], fileName, planned.children[i], plan, error))
            return false;
    }
    return true;
}

// Makes an object of a layout with its components and children below `parent`.
GameObject& Instantiate(Scene& scene, const PlannedObject& planned, GameObject* parent,
                        std::vector<DeferredStep>& deferred, LayoutOrigins& origins) {
    // The parent is made before its children because they are created below it. `parent` is null
    // for the root of a layout, and is the list's object when the games list copies an entry.
    GameObject& o = scene.Create(planned.name, parent);
    origins.Made(o, planned.where);
    o.SetTag(planned.tag);
    o.GetTransform().SetLocalPosition(planned.position);
    o.GetTransform().SetLocalEulerAngles(planned.angles);
    o.GetTransform().SetLocalScale(planned.scale);
    // The active state is set before the components and children are attached, so an object
    // planned as inactive is already inactive when they arrive.
    o.SetActive(planned.active);
    for (const PlannedComponent& component : planned.components) {
        // A component may add steps to `deferred` that cannot run yet, because what they need may
        // stand on a later line or in a later file. Nothing runs them here: whoever calls
        // Instantiate has to, once all its objects are made.
        Component& attached = AttachComponent(o, component, deferred);
        origins.Attach(o, attached, component.type, component.where);
    }
    // Children are made depth first in the order of their lines, each with its whole subtree
    // before the next sibling.
    for (const PlannedObject& child : planned.children)
        Instantiate(scene, child, &o, deferred, origins);
    return o;
}

// The path does double duty: it is kept in `layout` for the "file:line" texts of the plan, and
// ParseLayout puts it in front of its own problems, so an error names the file either way.
bool ParseLayoutFile(const std::string& path, SceneContent::Layout& layout, std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    layout.path = path;
    return ParseLayout(text, path, layout.roots, error);
}

// `deferred` and `origins` are added to, not reset, so the records of several layouts gather in
// one list. The steps wait for the caller, which lets a line of the first file refer to an object
// of the second.
void InstantiateLayout(Scene& scene, const ScenePlan::Layout& layout,
                       std::vector<DeferredStep>& deferred, LayoutOrigins& origins) {
    origins.files.push_back(layout.path);
    for (const PlannedObject& root : layout.roots)
        Instantiate(scene, root, nullptr, deferred, origins);
}

// Binds a button at `path` to `action`, when the layouts have that button.
void Bind(Scene& scene, const char* path, std::function<void()> action) {
    // A missing button is no error: the action is dropped and the build goes on. The actions
    // passed in capture plain pointers to components, so those components have to live as long as
    // the button can be pressed.
    if (auto* b = scene.FindComponent<Button>(path))
        b->SetAction(std::move(action));
}

// The closing control of a dialog that opens and closes through its panel.
void BindClose(Scene& scene, const char* dialog, const char* path) {
    // Looked up while binding, not at the press, so the action keeps hold of the panel that stood
    // at this path when the scene was built.
    auto* panel = scene.FindComponent<ShowHideAI>(dialog);
    Bind(scene, path, [panel] { panel->Hide(); });
}

// Binds the option controls of one group of player options.
void BindPlayerOptions(PlayerOptionsAI& options) {
    // Each row pairs the name of a control with the method it runs. The names are looked up below
    // the options' own object, not in the whole scene, so two groups with the same control names
    // each change their own component. A new option needs a row here and a control of that name in
    // the layout.
    const std::pair<const char*, void (PlayerOptionsAI::*)()> kControls[] = {
        {"OptionMusic", &PlayerOptionsAI::ToggleMusic},
        {"OptionSound", &PlayerOptionsAI::ToggleSoundEffects},
        {"OptionTips", &PlayerOptionsAI::ToggleTips},
        {"OptionResetTips", &PlayerOptionsAI::ResetTips},
        {"OptionFullScreen", &PlayerOptionsAI::ToggleFullScreen},
        {"OptionLanguage", &PlayerOptionsAI::NextLanguage},
        {"OptionSpeed", &PlayerOptionsAI::NextGameSpeed},
        {"OptionOpponents", &PlayerOptionsAI::NextOpponents},
        {"OptionOnline", &PlayerOptionsAI::OpenOnline},
        {"OptionTextSize", &PlayerOptionsAI::NextTextSize},
    };
    for (const auto& [name, press] : kControls) {
        GameObject* control = options.Object().FindChild(name);
        // A group may lack some of the controls, or have one without a Button; such a row is
        // skipped. `options` refers to the component itself and not to a local of the caller, so
        // capturing it by reference outlasts this function, while `press` is copied.
        if (auto* b = control ? control->GetComponent<Button>() : nullptr)
            b->SetAction([&options, press] { (options.*press)(); });
    }
}

// The title menu, the in-game options, the player's options, the rules and the about page.
void BindMenuButtons(Scene& scene, const LayoutOrigins& made) {
    // Each dialog is looked up once and its buttons are bound inside the check, so a layout
    // without that dialog leaves them without an action instead of with a null pointer.
    if (auto* title = scene.FindComponent<DialogTitleAI>("DialogTitle")) {
        Bind(scene, "DialogTitle/Container/Panel/ButtonSinglePlayer",
             [title] { title->StartSinglePlayer(); });
        Bind(scene, "DialogTitle/Container/Panel/ButtonTwoPlayers", [title] {
            title->CollectAndReset();
            title->ShowTwoPlayerChoice();
        });
        Bind(scene, "DialogTitle/Container/Panel/ButtonQuit", [title] { title->Quit(); });
        // Found by its type among the components recorded while the layouts were made, not by a
        // path, so the layout may put it on any object. Without it the score button stays unbound
        // and the other title buttons still work.
        if (auto* game = made.FirstMadeAs<GameAI>("GameAI"))
            Bind(scene, "DialogTitle/Container/Panel/ButtonScore",
                 [game] { game->ShowLeaderboard(); });
    }
    // The button that opens the rules stands in the title's panel but acts on this dialog, so it
    // is bound here. The closing button is bound further down with the other BindClose calls.
    if (auto* rules = scene.FindComponent<DialogRulesAI>("DialogTutorial")) {
        Bind(scene, "DialogTitle/Container/Panel/ButtonRules", [rules] { rules->Show(); });
        Bind(scene, "DialogTutorial/Container/Panel/ButtonNext", [rules] { rules->NextPage(); });
        Bind(scene, "DialogTutorial/Container/Panel/ButtonPrevious",
             [rules] { rules->PreviousPage(); });
    }
    for (const char* dialog : {"DialogGameOptions", "DialogAbout"}) {
        auto* panel = scene.FindComponent<ShowHideAI>(dialog);
        // "DialogAbout" gives ".../ButtonAbout" and "DialogGameOptions" gives ".../ButtonOptions".
        // The comparison goes through std::string because `dialog` is a plain character pointer,
        // and == between two of those would compare addresses, not letters.
        std::string path = std::string("DialogTitle/Container/Panel/Button") +
                           (dialog == std::string("DialogAbout") ? "About" : "Options");
        if (panel)
            Bind(scene, path.c_str(), [panel] { panel->Show(); });
    }
    if (auto* log = scene.FindComponent<MatchLogAI>("DialogMatchLog")) {
        Bind(scene, "MatchLogLine", [log] { log->Show(); });
        // A negative count moves up and a positive one down, six rows at a press; the games list
        // below uses the same signs with one row at a press.
        Bind(scene, "DialogMatchLog/Container/Panel/ButtonUp", [log] { log->ScrollRows(-6); });
        Bind(scene, "DialogMatchLog/Container/Panel/ButtonDown", [log] { log->ScrollRows(6); });
        BindClose(scene, "DialogMatchLog", "DialogMatchLog/Container/Panel/ButtonClose");
    }
    if (auto* question = scene.FindComponent<DialogQuestionAI>("DialogQuestion")) {
        Bind(scene, "DialogQuestion/Container/Panel/ButtonPositive",
             [question] { question->Answer(true); });
        Bind(scene, "DialogQuestion/Container/Panel/ButtonNegative",
             [question] { question->Answer(false); });
    }
    if (auto* choice = scene.FindComponent<DialogTwoPlayersAI>("DialogTwoPlayers")) {
        Bind(scene, "DialogTwoPlayers/Container/Panel/ButtonOnThisDevice",
             [choice] { choice->ChooseOnThisDevice(); });
        Bind(scene, "DialogTwoPlayers/Container/Panel/ButtonOnline",
             [choice] { choice->ChooseOnline(); });
        Bind(scene, "DialogTwoPlayers/Container/Panel/ButtonBack", [choice] { choice->Hide(); });
    }
    if (auto* setUp = scene.FindComponent<DialogDeviceMatchAI>("DialogDeviceMatch")) {
        Bind(scene, "DialogDeviceMatch/Container/Panel/ButtonPlay", [setUp] { setUp->Play(); });
        Bind(scene, "DialogDeviceMatch/Container/Panel/ButtonBack", [setUp] { setUp->Hide(); });
    }
    if (auto* match = scene.FindComponent<DeviceMatchAI>("GameHub")) {
        Bind(scene, "DialogHandOver/Container/Panel/ButtonStart", [match] { match->StartTurn(); });
        // The match stays stored at its last hand-over; the menus resume it.
        auto* options = scene.FindComponent<DialogInGameOptionsAI>("DialogInGameOptions");
        // The check for `options` is inside the action, so the button is bound even when the
        // in-game options are absent, and a press then does nothing.
        Bind(scene, "DialogHandOver/Container/Panel/ButtonMenu", [options] {
            if (options)
                options->BackToMenu();
        });
    }
    if (auto* list = scene.FindComponent<DialogGamesListAI>("DialogGamesList")) {
        Bind(scene, "DialogGamesList/Container/Panel/ButtonMenu",
             [list] { list->HideDialogGamesListAI(); });
        Bind(scene, "DialogGamesList/Container/Panel/ButtonNewGame", [list] { list->NewGame(); });
        Bind(scene, "DialogGamesList/Container/Panel/ButtonScrollUp",
             [list] { list->ScrollRows(-1); });
        Bind(scene, "DialogGamesList/Container/Panel/ButtonScrollDown",
             [list] { list->ScrollRows(1); });
        Bind(scene, "DialogGamesList/Container/Panel/ButtonQuickMatch",
             [list] { list->QuickMatch(); });
        Bind(scene, "DialogGamesList/Container/Panel/ButtonJoin", [list] { list->JoinByCode(); });
    }
    if (auto* signIn = scene.FindComponent<DialogOnlineSignInAI>("DialogOnlineSignIn")) {
        Bind(scene, "DialogOnlineSignIn/Container/Panel/ButtonSignIn",
             [signIn] { signIn->SignIn(); });
        Bind(scene, "DialogOnlineSignIn/Container/Panel/ButtonBack", [signIn] { signIn->Hide(); });
    }
    if (auto* board = scene.FindComponent<DialogLeaderboardAI>("DialogLeaderboard")) {
        Bind(scene, "DialogLeaderboard/Container/Panel/ButtonUp", [board] { board->Page(-1); });
        Bind(scene, "DialogLeaderboard/Container/Panel/ButtonDown", [board] { board->Page(1); });
        Bind(scene, "DialogLeaderboard/Container/Panel/ButtonBack", [board] { board->Hide(); });
    }
    BindClose(scene, "DialogTutorial", "DialogTutorial/Container/Panel/ButtonClose");
    BindClose(scene, "DialogGameOptions", "DialogGameOptions/Container/Panel/ButtonClose");
    BindClose(scene, "DialogAbout", "DialogAbout/Container/Panel/ButtonClose");
    // Continue is simply the closing control of this panel, so it goes through BindClose; going
    // back and giving up need the options component itself.
    if (auto* options = scene.FindComponent<DialogInGameOptionsAI>("DialogInGameOptions")) {
        BindClose(scene, "DialogInGameOptions",
                  "DialogInGameOptions/Container/Panel/ButtonContinue");
        Bind(scene, "DialogInGameOptions/Container/Panel/ButtonBackToMenu",
             [options] { options->Back(); });
        Bind(scene, "DialogInGameOptions/Container/Panel/ButtonGiveUp",
             [options] { options->GiveUp(); });
    }
    // The component that opens the page sits on the button's own object, so one path serves both
    // for finding it and for binding.
    if (auto* shop = scene.FindComponent<OpenURL>("DialogAbout/Container/Panel/ButtonShop"))
        Bind(scene, "DialogAbout/Container/Panel/ButtonShop", [shop] { shop->Open(); });
    // Here the component sits on the button's caption while the Button is on the object above it,
    // so the two paths differ. Moving the component in the layout means changing the first path.
    if (auto* privacy =
            scene.FindComponent<OpenGDPR>("DialogAbout/Container/Panel/ButtonPrivacy/Caption"))
        Bind(scene, "DialogAbout/Container/Panel/ButtonPrivacy", [privacy] { privacy->OnClick(); });
    if (auto* step = made.FirstMadeAs<ButtonDebugMoveAI>("ButtonDebugMoveAI"))
        Bind(scene, "DialogDebugInfo/ButtonStep", [step] { step->MakeMove(); });
    for (PlayerOptionsAI* options : made.MadeAs<PlayerOptionsAI>("PlayerOptionsAI"))
        BindPlayerOptions(*options);
}

// Finds the layout line that made an object: the chain of names from its root down.
const PlannedObject* LineOf(const std::vector<PlannedObject>& roots, const GameObject& object) {
    // The walk goes from the object up to its root, and inserting at the front turns the order
    // round: for c below b below a, the chain is a, b, c.
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->Parent())
        chain.insert(chain.begin(), o);
    const std::vector<PlannedObject>* level = &roots;
    const PlannedObject* found = nullptr;
    for (const GameObject* o : chain) {
        found = nullptr;
        // Among siblings of the same name the first line wins, so a later twin cannot be told
        // apart. An object that this function has to find needs a name that is unique among its
        // siblings, and so does each of its parents.
        for (const PlannedObject& line : *level) {
            if (line.name == o->Name()) {
                found = &line;
                break;
            }
        }
        // One name without a line is enough to give up: the object was not made from these roots,
        // and the caller tries the next layout.
        if (!found)
            return nullptr;
        // `level` and `found` point into the plan and copy nothing, so the result is valid only as
        // long as `roots` lives and is not changed.
        level = &found->children;
    }
    return found;
}

// Lets the games list copy its entry template: the template's layout lines are made again
// below the list for every entry.
void GiveEntryCopies(Scene& scene, const ScenePlan& plan, const LayoutOrigins& made) {
    // BuildScene calls this after the deferred steps have run, so an `EntryTemplate` that one of
    // them links is already set. An adder without a template gets no `CopyEntry`.
    for (ButtonAddGame* adder : made.MadeAs<ButtonAddGame>("ButtonAddGame")) {
        if (!adder->EntryTemplate)
            continue;
        for (const std::shared_ptr<const ScenePlan::Layout>& layout : plan.layouts) {
            const PlannedObject* entry = LineOf(layout->roots, *adder->EntryTemplate);
            if (!entry)
                continue;
            // `entry` points into the layout, so the action also captures the shared pointer by
            // value. That keeps the lines alive after the plan is gone, as happens when BuildScene
            // makes the plan as a local. Capturing `entry` alone would leave it dangling. The
            // scene is held by reference and has to outlive the adder.
            adder->CopyEntry = [&scene, layout, entry](GameObject& parent) {
                // Every copy gets its own list of steps and its own records, because those of the
                // scene's build no longer exist when an entry is added later. The records are
                // dropped when the copy is done.
                std::vector<DeferredStep> deferred;
                LayoutOrigins origins;
                std::string error;
                GameObject& copy = Instantiate(scene, *entry, &parent, deferred, origins);
                bool linked = true;
                // The steps run only after the entry and everything below it exist. After the
                // first failure the && keeps the remaining steps from running, so `error` still
                // holds the problem of the step that failed; the caller then gets null instead of
                // a copy.
                for (auto& step : deferred)
                    linked = linked && step(error);
                if (!linked) {
                    Log::Warn("the games list's entry could not be made: " + error);
                    return static_cast<GameObject*>(nullptr);
                }
                return &copy;
            };
            // The first layout that has the template's chain of names supplies the entry; later
            // layouts are not searched for this adder.
            break;
        }
    }
}

// Writes the game's version into every label that the layouts made for it.
void ShowVersion(const LayoutOrigins& made) {
    for (Label* label : made.MadeAs<Label>("Label")) {
        // The label beside it says "Version" already: the number shows without its "V".
        if (label->Object().Name() == "VersionNumber") {
            // Works on a copy and takes off one leading capital V, so "V1.2" shows as "1.2". A
            // text without it is shown unchanged, and the test for empty keeps front() from being
            // called on an empty string.
            std::string version = PelumoVersionText();
            if (!version.empty() && version.front() == 'V')
                version.erase(0, 1);
            label->text = version;
        }
    }
}

// Adds the debug overlay's line for every bridge of the board.
void AddDebugLines(Scene& scene) {
    // The overlay and the bridges are both optional here: if either is missing, no lines are added
    // and the build still succeeds.
    GameObject* overlay = scene.Find("DialogDebugInfo");
    GameObject* bridges = scene.Find("Bridges");
    if (!overlay || !bridges)
        return;
    for (GameObject* bridge : bridges->Children()) {
        // The line's name is "Info" followed by the bridge's name, which ties the two together, so
        // a bridge has to have its final name by now.
        GameObject& line = scene.Create("Info" + bridge->Name(), overlay);
        // A round badge under the number keeps it readable over islands and their names.
        GameObject& badge = scene.Create("Badge", &line);
        auto& disc = badge.AddComponent<Sprite>();
        disc.spriteName = "board/deck_count";
        disc.width = disc.height = 36;
        disc.depth = 14;
        auto& label = line.AddComponent<Label>();
        label.width = 60;
        label.height = 26;
        label.fontSize = 16;
        label.bold = true;
        // One above the 14 of the disc, so the number is drawn over its badge. Changing one depth
        // means keeping this order with the other.
        label.depth = 15;
        label.color = {0.23f, 0.14f, 0.06f, 1};
        line.AddComponent<InfoAI>();
    }
}

// Binds the undo control of the table and the saved-state panel's controls.
void BindSavedStateButtons(Scene& scene, const LayoutOrigins& made) {
    // Both the undo button on the table and the panel's controls work through this component, so
    // without it none of them is bound.
    auto* manager = made.FirstMadeAs<GameStateManagerAI>("GameStateManagerAI");
    if (!manager)
        return;
    if (auto* b = scene.FindComponent<Button>("ButtonUndo")) {
        // Whether an undo is possible is asked at each press, not while binding, since the answer
        // changes during a match. A press with nothing to undo does nothing.
        b->SetAction([manager] {
            if (manager->CanUndo())
                manager->PerformUndo();
        });
    }
    // The path starts with the name of the manager's own object, so renaming that object in the
    // layout needs no change here; only the part from Container down is fixed.
    const std::string panel = manager->Object().Name() + "/Container/Panel/";
    auto bind = [&](const std::string& name, std::function<void()> action) {
        if (auto* b = scene.FindComponent<Button>((panel + name).c_str()))
            b->SetAction(std::move(action));
    };
    for (const char* slot : {"AutoSave", "UndoSlot", "IssueSlot", "MatchState"}) {
        // The action needs the slot's name later, so it captures its own string. "AutoSave", for
        // example, binds the button "SlotAutoSave" to OnSelectionChange("AutoSave").
        std::string item = slot;
        bind(std::string("Slot") + slot, [manager, item] { manager->OnSelectionChange(item); });
    }
    bind("ButtonSave", [manager] { manager->Save(); });
    bind("ButtonLoad", [manager] { manager->LoadFromPanel(); });
    bind("ButtonUndoState", [manager] { manager->PerformUndo(); });
    bind("ButtonReportIssue", [manager] { manager->ReportIssue(); });
    bind("ButtonDebugMode", [manager] { manager->ToggleDebugMode(); });
    bind("ButtonCloseState", [manager] { manager->Close(); });
}

// Binds every button of the layouts to the operation it runs.
void BindButtons(Scene& scene, const LayoutOrigins& made) {
    auto* game = made.FirstMadeAs<GameAI>("GameAI");
    // The component that ends the turn is expected on the same object as the button, so it is
    // taken from there and not looked up by a path of its own.
    if (auto* b = scene.FindComponent<Button>("ButtonEndTurn")) {
        auto* endTurn = b->Object().GetComponent<ButtonEndTurnAI>();
        b->SetAction([endTurn] { endTurn->EndTurn(); });
    }
    if (auto* b = scene.FindComponent<Button>("ButtonMenu")) {
        auto* options = made.FirstMadeAs<DialogInGameOptionsAI>("DialogInGameOptionsAI");
        b->SetAction([options] { options->Show(); });
    }
    if (auto* b = scene.FindComponent<Button>("DialogScore/Container/Panel/ButtonNext")) {
        auto* score = scene.FindComponent<DialogScoreAI>("DialogScore");
        b->SetAction([score] { score->NextRound(); });
    }
    // The rematch button is bound inside this check as well, so it gets its action only in a
    // layout that also has the Next button.
    if (auto* b = scene.FindComponent<Button>("DialogEndGame/Container/Panel/ButtonNext")) {
        auto* end = scene.FindComponent<DialogEndGameAI>("DialogEndGame");
        b->SetAction([end] { end->Next(); });
        Bind(scene, "DialogEndGame/Container/Panel/ButtonRematch", [end] { end->Rematch(); });
    }
    if (auto* b = scene.FindComponent<Button>("DialogTip/Container/Panel/ButtonCloseTip")) {
        auto* tip = scene.FindComponent<DialogTipAI>("DialogTip");
        b->SetAction([tip] { tip->HideTipDialog(); });
    }
    // One list is opened from two places, the campaign and the title, so the buttons of those
    // dialogs are bound here, where the list is known to exist.
    if (auto* list = scene.FindComponent<DialogAchievementListAI>("DialogAchievementList")) {
        Bind(scene, "DialogAchievementList/Container/Panel/BackAchievements",
             [list] { list->Hide(); });
        Bind(scene, "DialogAchievementList/Container/Panel/ButtonPrevious",
             [list] { list->PreviousPage(); });
        Bind(scene, "DialogAchievementList/Container/Panel/ButtonNext",
             [list] { list->NextPage(); });
        Bind(scene, "DialogCampaign/Container/Panel/AchievementsCampaign",
             [list] { list->Show(); });
        Bind(scene, "DialogTitle/Container/Panel/ButtonAchievements", [list] { list->Show(); });
        if (auto* controller = made.FirstMadeAs<GameAI>("GameAI"))
            Bind(scene, "DialogAchievementList/Container/Panel/ButtonServiceAchievements",
                 [controller] { controller->ShowAchievements(); });
    }
    auto* campaign = scene.FindComponent<DialogCampaignAI>("DialogCampaign");
    if (auto* b = scene.FindComponent<Button>("DialogCampaign/Container/Panel/PlayCampaign")) {
        b->SetAction([campaign] { campaign->Play(); });
    }
    if (auto* b = scene.FindComponent<Button>("DialogCampaign/Container/Panel/BackCampaign")) {
        b->SetAction([campaign] { campaign->Back(); });
    }
    // The slots are gathered in a list of their own, so the master can be added to it without
    // becoming a child of "Characters".
    std::vector<GameObject*> slots;
    if (GameObject* characters = scene.Find("Characters"))
        slots = characters->Children();
    // The master's medallion takes a touch as a character's slot does.
    if (GameObject* master = scene.Find("MasterSlot"))
        slots.push_back(master);
    for (GameObject* character : slots) {
        // All slots share one handler, and the touched button object is passed along so that the
        // campaign can tell which slot it was. A slot without a child named "Button", or whose
        // child has no Button component, takes no touch.
        GameObject* button = character->FindChild("Button");
        if (auto* b = button ? button->GetComponent<Button>() : nullptr) {
            b->SetAction([campaign, button] { campaign->CharacterTouched(button); });
        }
    }
    BindMenuButtons(scene, made);
    BindSavedStateButtons(scene, made);
    if (game) {
        // The player is put together in code, not from a layout line. Nothing is captured: the
        // scene comes in as an argument, and each call makes a new tagged object with its own
        // PlayerAI.
        game->PlayerTemplate = [](Scene& s) {
            GameObject& player = s.Create("Player");
            player.SetTag("Player");
            player.AddComponent<PlayerAI>();
            return &player;
        };
    }
}
}  // namespace

bool LoadSceneContent(const std::string& contentDir, SceneContent& content, std::string& error) {
    std::string fault;
    // A false result means two different things. With a text in `fault` the table is damaged and
    // the load stops with that text; with an empty one the game can still run, so only a warning
    // is logged and the load goes on.
    if (!content.text.LoadCsvFile(contentDir + "/localization.csv", &fault)) {
        if (!fault.empty()) {
            error = fault;
            return false;
        }
        Log::Warn("the localisation table " + contentDir +
                  "/localization.csv could not be read whole; missing texts show their keys");
    }
    if (!LoadBoardData(contentDir, content.board, error))
        return false;
    if (!LoadServiceIds(contentDir, GameHubAI::kAchievementCount, content.services, error))
        return false;
    // Cleared so that loading into a content used before does not add the same layouts twice. The
    // order of the two names below is kept all the way: the table's objects are planned and made
    // before those of the interface.
    content.layouts.clear();
    for (const char* layout : {"table.layout", "interface.layout"}) {
        content.layouts.emplace_back();
        if (!ParseLayoutFile(contentDir + "/scene/" + layout, content.layouts.back(), error))
            return false;
    }
    return true;
}

bool PlanScene(const SceneContent& content, ScenePlan& plan, std::string& error) {
    plan.text = content.text;
    plan.board = content.board;
    plan.services = content.services;
    // The counts are reset together with the layouts because PlanObject only adds to them; a plan
    // filled a second time would otherwise reserve room for the old lines too.
    plan.layouts.clear();
    plan.objectLines = plan.componentLines = 0;
    for (const SceneContent::Layout& layout : content.layouts) {
        // Filled while it can still be changed, then stored as a pointer to const, so once it is
        // in the plan the scenes that share it can only read it.
        auto planned = std::make_shared<ScenePlan::Layout>();
        planned->path = layout.path;
        planned->roots.resize(layout.roots.size());
        for (size_t i = 0; i < layout.roots.size(); ++i) {
            if (!PlanObject(layout.roots[i], layout.path, planned->roots[i], plan, error))
                return false;
        }
        plan.layouts.push_back(std::move(planned));
    }
    return true;
}

bool BuildScene(Engine& engine, const ScenePlan& plan, std::string& error,
                const std::function<void(float)>& progress) {
    // The 4 stands for the calls of `stepDone` outside the layout loop: two before it, one after
    // the board and one at the end. With two layouts there are 6 steps, reported as 1/6, 2/6, 3/6,
    // 4/6, 5/6 and 1. Adding or removing a call means changing this number, or the last report is
    // no longer 1.
    const float steps = static_cast<float>(plan.layouts.size()) + 4;
    float done = 0;
    auto stepDone = [&] {
        if (progress)
            progress(++done / steps);
    };
    Scene& scene = engine.GetScene();
    engine.Text().ShareTextsOf(plan.text);
    stepDone();
    stepDone();
    std::vector<DeferredStep> deferred;
    LayoutOrigins origins;
    // Instantiate records one object for each object line and one component for each component
    // line, so the plan's counts are the exact room needed and the records do not have to grow
    // while the layouts are made.
    origins.objects.reserve(plan.objectLines);
    origins.components.reserve(plan.componentLines);
    for (const std::shared_ptr<const ScenePlan::Layout>& layout : plan.layouts) {
        InstantiateLayout(scene, *layout, deferred, origins);
        stepDone();
    }
    // Every part that the game looks up is there, before anything looks.
    if (!CheckSceneParts(scene, origins, error))
        return false;
    // Comes after the check of the parts, so the board is built into a scene whose expected
    // objects are known to be there, and before the deferred steps, which may then refer to what
    // it makes.
    if (!BuildBoard(scene, plan.board, error))
        return false;
    if (auto* game = scene.FindObjectOfType<GameAI>())
        game->Board = plan.board.layout;
    stepDone();
    // All layouts and the board exist by now, so a step can link to an object of any file whatever
    // the order of the lines. The first step that fails ends the build with its own error and
    // leaves the scene partly filled.
    for (auto& step : deferred) {
        if (!step(error))
            return false;
    }
    ApplyServiceIds(origins.MadeAs<GameHubAI>("GameHubAI"), plan.services);
    GiveEntryCopies(scene, plan, origins);
    AddDebugLines(scene);
    ShowVersion(origins);
    // Binding comes last because it looks components up by path and by type and stores the
    // pointers in the actions; what is missing at this moment stays unbound.
    BindButtons(scene, origins);
    stepDone();
    return true;
}

bool BuildScene(Engine& engine, const SceneContent& content, std::string& error,
                const std::function<void(float)>& progress) {
    // This plan is gone when the function returns; the games list can still copy its entries
    // because each `CopyEntry` shares ownership of its layout. To build several scenes, plan once
    // and call the overload that takes a plan.
    ScenePlan plan;
    if (!PlanScene(content, plan, error))
        return false;
    return BuildScene(engine, plan, error, progress);
}

bool BuildScene(Engine& engine, const std::string& contentDir, std::string& error,
                const std::function<void(float)>& progress) {
    // The files are read and planned anew at each call, and `progress` first hears something after
    // both are done, so its share covers the building and not the reading.
    SceneContent content;
    if (!LoadSceneContent(contentDir, content, error))
        return false;
    return BuildScene(engine, content, error, progress);
}

}  // namespace pelumo
