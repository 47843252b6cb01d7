// The scene made from content: layout files first, then the board, then the button bindings.
#include "content/SceneBuilder.h"

#include "campaign/DialogCampaignAI.h"
#include "cards/PlayerAI.h"
#include "content/BoardBuilder.h"
#include "content/ComponentFactory.h"
#include "content/LayoutValues.h"
#include "content/SceneLayout.h"
#include "match/ButtonEndTurnAI.h"
#include "match/GameAI.h"
#include "platform/Csv.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"
#include "ui/DialogEndGameAI.h"
#include "ui/DialogScoreAI.h"

namespace pelumo {

namespace {
bool Instantiate(Scene& scene, const LayoutNode& node, GameObject* parent,
                 const std::string& fileName, std::vector<DeferredStep>& deferred,
                 std::string& error) {
    GameObject& o = scene.Create(node.name, parent);
    LayoutReader r(node.props, fileName + ":" + std::to_string(node.line));
    o.SetTag(r.Text("tag", "Untagged"));
    o.GetTransform().SetLocalPosition(r.Vector("pos", {}));
    o.GetTransform().SetLocalEulerAngles(r.Vector("rot", {}));
    o.GetTransform().SetLocalScale(r.Vector("scale", {1, 1, 1}));
    o.SetActive(r.Flag("active", true));
    if (!r.Error().empty()) {
        error = r.Error();
        return false;
    }
    for (const auto& component : node.components) {
        if (!AttachComponent(o, component, fileName, deferred, error))
            return false;
    }
    for (const auto& child : node.children) {
        if (!Instantiate(scene, child, &o, fileName, deferred, error))
            return false;
    }
    return true;
}

bool LoadLayout(Scene& scene, const std::string& path, std::vector<DeferredStep>& deferred,
                std::string& error) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = path + ": cannot be read";
        return false;
    }
    std::vector<LayoutNode> roots;
    if (!ParseLayout(text, path, roots, error))
        return false;
    for (const auto& root : roots) {
        if (!Instantiate(scene, root, nullptr, path, deferred, error))
            return false;
    }
    return true;
}

template <class T>
T* Find(Scene& scene, const char* path) {
    std::string_view p(path);
    size_t slash = p.find('/');
    GameObject* root = scene.Find(std::string(p.substr(0, slash)));
    GameObject* o =
        root && slash != std::string_view::npos ? root->Find(p.substr(slash + 1)) : root;
    return o ? o->GetComponent<T>() : nullptr;
}

// Binds every button of the layouts to the operation it runs.
void BindButtons(Scene& scene) {
    auto* game = scene.FindObjectOfType<GameAI>();
    if (auto* b = Find<Button>(scene, "ButtonEndTurn")) {
        auto* endTurn = b->Object().GetComponent<ButtonEndTurnAI>();
        b->SetAction([endTurn] { endTurn->EndTurn(); });
    }
    if (auto* b = Find<Button>(scene, "ButtonMenu")) {
        b->SetAction([game] {
            game->ReturnToMenus();
            game->PlaySound("Theme");
        });
    }
    if (auto* b = Find<Button>(scene, "DialogScore/Container/Panel/ButtonNext")) {
        auto* score = Find<DialogScoreAI>(scene, "DialogScore");
        b->SetAction([score] { score->NextRound(); });
    }
    if (auto* b = Find<Button>(scene, "DialogEndGame/Container/Panel/ButtonNext")) {
        auto* end = Find<DialogEndGameAI>(scene, "DialogEndGame");
        b->SetAction([end] { end->Next(); });
    }
    auto* campaign = Find<DialogCampaignAI>(scene, "DialogCampaign");
    if (auto* b = Find<Button>(scene, "DialogCampaign/Container/Panel/PlayCampaign")) {
        b->SetAction([campaign] { campaign->Play(); });
    }
    if (auto* b = Find<Button>(scene, "DialogCampaign/Container/Panel/BackCampaign")) {
        b->SetAction([campaign] { campaign->Back(); });
    }
    if (GameObject* characters = scene.Find("Characters")) {
        for (GameObject* character : characters->Children()) {
            GameObject* button = character->FindChild("Button");
            if (auto* b = button ? button->GetComponent<Button>() : nullptr) {
                b->SetAction([campaign, button] { campaign->Select(button); });
            }
        }
    }
    if (game) {
        game->PlayerTemplate = [](Scene& s) {
            GameObject& player = s.Create("Player");
            player.AddComponent<PlayerAI>();
            return &player;
        };
    }
}
}  // namespace

bool BuildScene(Engine& engine, const std::string& contentDir, std::string& error) {
    Scene& scene = engine.GetScene();
    if (!engine.Text().LoadCsvFile(contentDir + "/localization.csv")) {
        Log::Warn("the localisation table " + contentDir +
                  "/localization.csv could not be read whole; missing texts show their keys");
    }
    BoardData board;
    if (!LoadBoardData(contentDir, board, error))
        return false;
    std::vector<DeferredStep> deferred;
    for (const char* layout : {"table.layout", "interface.layout"}) {
        if (!LoadLayout(scene, contentDir + "/scene/" + layout, deferred, error))
            return false;
    }
    if (!BuildBoard(scene, board, error))
        return false;
    for (auto& step : deferred) {
        if (!step(error))
            return false;
    }
    BindButtons(scene);
    return true;
}

}  // namespace pelumo
