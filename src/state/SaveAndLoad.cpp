// Writing the saved-state text group by group, and reading it back: every record is matched to
// its object before anything is restored, and a text that cannot be restored whole leaves the
// game as it was.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "cards/CardAI.h"
#include "cards/DeckAI.h"
#include "match/GameAI.h"
#include "match/SceneMatchState.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "state/GameStateManagerAI.h"
#include "state/RecordError.h"
#include "state/RestoredStateCheck.h"
#include "state/SavedGameText.h"
#include "state/SavedGroups.h"
#include "state/SavedObject.h"
#include "state/SavedStateText.h"

namespace pelumo {

// What a text restores: the move log and, in the order of the text, each record with its object.
struct LoadPlan {
    struct Target {
        const PropertyRecord* record;
        GameObject* object;
        SavedObject* saved;
    };
    SavedStateParts parts;
    std::vector<Target> targets;
};

namespace {

// Matches every record to its object. Throws RecordError for a record that names no saved
// object and carries no unique card name, and for a saved object that no record restores.
LoadPlan PlanLoad(Scene& scene, SavedStateParts parts,
                  const std::function<void(const std::string&)>& log) {
    LoadPlan plan;
    plan.parts = std::move(parts);
    std::unordered_map<std::string_view, LoadPlan::Target> byName;
    std::vector<LoadPlan::Target> cards;
    std::vector<GameObject*> expected;
    for (const SavedGroup& group : SavedGroups()) {
        for (GameObject* object : scene.FindAllWithTag(group.tag)) {
            SavedObject* saved = group.part(*object);
            if (!saved)
                continue;
            expected.push_back(object);
            // The first object of a name is the one meant, as the scene finds it.
            byName.try_emplace(object->Name(), LoadPlan::Target{nullptr, object, saved});
            if (object->GetComponent<CardAI>())
                cards.push_back({nullptr, object, saved});
        }
    }
    std::unordered_set<const GameObject*> restored;
    for (const PropertyRecord& record : plan.parts.records) {
        const std::string& name = record.Text("Name");
        auto found = byName.find(name);
        if (found != byName.end() && !found->second.object->GetComponent<CardAI>()) {
            plan.targets.push_back({&record, found->second.object, found->second.saved});
            restored.insert(found->second.object);
            continue;
        }
        // A shuffle renames the cards: a card is found by the name no shuffle changes.
        const std::string* unique = record.Find("UniqueCardName");
        if (!unique)
            throw RecordError("there is no object " + name.substr(0, 40) + " in the game");
        const LoadPlan::Target* card = nullptr;
        for (const LoadPlan::Target& candidate : cards) {
            if (candidate.object->GetComponent<CardAI>()->UniqueCardName == *unique) {
                card = &candidate;
                break;
            }
        }
        if (!card) {
            log("Load game - error finding object with name " + *unique);
            continue;
        }
        plan.targets.push_back({&record, card->object, card->saved});
        restored.insert(card->object);
    }
    for (const GameObject* object : expected) {
        if (!restored.count(object))
            throw RecordError("the text holds no record of " + object->Name());
    }
    return plan;
}

// The draw pile's record in the text, or none.
const PropertyRecord* DeckRecord(const LoadPlan& plan) {
    for (const LoadPlan::Target& target : plan.targets) {
        if (target.object->GetComponent<DeckAI>())
            return target.record;
    }
    return nullptr;
}

}  // namespace

bool GameStateManagerAI::Save(const std::string& TagName, const std::string& TypeName) {
    const SavedGroup* group = SavedGroupOfType(TypeName);
    if (!group) {
        Report("Save - could not save the game succesfully: there is no saved class " + TypeName);
        return false;
    }
    // Each class's objects are found by the group's own tag: another tag holds none of them.
    if (group->tag != TagName)
        return true;
    if (!TakeGame(taken_, MatchSource::Table))
        return false;
    size_t written = SaveGame.size();
    const bool whole = WriteSavedGame(
        table_, *Game->Board, taken_, SaveGame, written,
        [this](const std::string& line) { Report(line); }, TypeName);
    SaveGame.resize(written);
    return whole;
}

bool GameStateManagerAI::TakeGame(SavedGame& game, MatchSource source) {
    if (!Game || !Game->Board) {
        Report("Save - could not save the game succesfully: the table has no board of the rules");
        return false;
    }
    std::string error;
    if (!table_.Follow(*Game, error)) {
        Report("Save - could not save the game succesfully: " + error);
        return false;
    }
    table_.ReadLooks(*Game, game.looks);
    const rules::BoardLayout& layout = *Game->Board;
    const rules::MatchState& state = Game->State;
    if (source == MatchSource::Rules && state.bridges.size() == layout.BridgeCount() &&
        state.cardOrder.size() == layout.CardCount()) {
        game.match = state;
        return true;
    }
    std::vector<std::string> problems;
    if (!ReadMatchState(*Game, layout, game.match, problems)) {
        Report("Save - could not save the game succesfully: " + problems.front());
        return false;
    }
    return true;
}

std::string GameStateManagerAI::WriteGame(SavedTable& table, const SavedGame& game, bool& whole) {
    std::string text;
    // The records are written into room made as the text grows, and the text cut once.
    text.reserve(SaveGame.size() + SaveGame.size() / 8);
    size_t written = 0;
    whole = WriteSavedGame(table, *Game->Board, game, text, written,
                           [this](const std::string& line) { Report(line); });
    text.resize(written);
    return text;
}

std::string GameStateManagerAI::WriteState(bool& whole) {
    whole = TakeGame(taken_, MatchSource::Table);
    return whole ? WriteGame(table_, taken_, whole) : std::string();
}

std::string GameStateManagerAI::UndoText(const UndoPoint& point) {
    std::string error;
    if (!Game || !Game->Board || !table_.Follow(*Game, error)) {
        Report("Undo - the snapshot cannot be written: " +
               (error.empty() ? std::string("the table has no board of the rules") : error));
        return "";
    }
    bool whole = true;
    std::string text = WriteGame(table_, point.game, whole);
    if (!whole)
        return "";
    return point.moveLog ? *point.moveLog + "$" + text : text;
}

std::string GameStateManagerAI::WriteStateAfresh(bool& whole) {
    whole = TakeGame(taken_, MatchSource::Table);
    if (!whole)
        return "";
    SavedTable fresh;
    std::string error;
    if (!fresh.Follow(*Game, error)) {
        whole = false;
        return "";
    }
    return WriteGame(fresh, taken_, whole);
}

bool GameStateManagerAI::Save() {
    return Store(MatchSource::Table);
}

bool GameStateManagerAI::Store(MatchSource source) {
    bool whole = TakeGame(taken_, source);
    if (whole)
        SaveGame = WriteGame(table_, taken_, whole);
    if (!whole) {
        // A text with a group cut short would not load: the slot keeps its last whole text.
        Report("Save - could not save the game succesfully: the text is not stored under " +
               CurrentSlot);
        return false;
    }
    GetEngine().GetSettings().SetString(CurrentSlot, SaveGame);
    return true;
}

bool GameStateManagerAI::Load() {
    LastLoadWhole = false;
    Settings& settings = GetEngine().GetSettings();
    if (IssueSlot.empty() && settings.Has(CurrentSlot)) {
        SaveGame = settings.GetString(CurrentSlot);
    } else if (!IssueSlot.empty()) {
        SaveGame = IssueSlot;
    } else {
        if (Game)
            Game->Log("Load - could not find saved game for : " + CurrentSlot);
        return false;
    }
    LastLoadWhole = Restore(SaveGame);
    return LastLoadWhole;
}

bool GameStateManagerAI::Restore(const std::string& text) {
    auto log = [this](const std::string& line) { Report(line); };
    LoadPlan plan;
    try {
        // Every record ends with ";", the last one too: a text that does not was cut short, and
        // its last record may read as if whole with a value cut in two. (Spaces and line
        // breaks after the end, as a text pasted from a mail brings, are no part of it.)
        std::string_view whole = text;
        while (!whole.empty() && std::isspace(static_cast<unsigned char>(whole.back())))
            whole.remove_suffix(1);
        if (!whole.empty() && whole.back() != ';')
            throw RecordError("the text is cut short: it does not end with ';'");
        plan = PlanLoad(GetScene(), ReadSavedState(whole), log);
    } catch (const RecordError& error) {
        Report(std::string("Loading of game did not complete succesfully: ") + error.what());
        return false;
    }
    // Restoring calls the objects' own operations; should one of them find a value it cannot
    // take, everything goes back to how it stood.
    bool whole = true;
    const std::string before = WriteState(whole);
    const std::string movesBefore = Game ? Game->ReplaySteps : "";
    std::string fault = "a record could not be restored whole";
    if (Apply(plan)) {
        // Counts that disagree with what they count would mislead the rules and the computer.
        const std::string disagreement = DisagreementAfterRestore(GetScene(), DeckRecord(plan));
        if (disagreement.empty()) {
            AfterRestore();
            return true;
        }
        fault = "the text disagrees with itself (" + disagreement + ")";
    }
    Report("Loading of game did not complete succesfully: " + fault +
           "; the game is back as it was");
    if (Game)
        Game->ReplaySteps = movesBefore;
    try {
        if (!whole || !Apply(PlanLoad(GetScene(), ReadSavedState(before), log)))
            Log::Warn("the game could not be put back whole after a failed load");
    } catch (const RecordError& error) {
        Log::Warn(std::string("the game could not be put back after a failed load: ") +
                  error.what());
    }
    return false;
}

bool GameStateManagerAI::Apply(const LoadPlan& plan) {
    table_.Forget();
    if (plan.parts.moveLog && Game)
        Game->ReplaySteps = *plan.parts.moveLog;
    bool whole = true;
    for (const LoadPlan::Target& target : plan.targets) {
        if (!target.saved->Deserialize(*target.record)) {
            Log::Warn("Load - the record of " + target.object->Name() +
                      " could not be restored whole");
            whole = false;
            break;
        }
    }
    return whole;
}

void GameStateManagerAI::Report(const std::string& message) const {
    if (Game)
        Game->Log(message);
    Log::Warn(message);
}

}  // namespace pelumo
