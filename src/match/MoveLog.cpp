// The move log: the steps of the current turn, written as the player acts.
#include "match/GameAI.h"
#include "platform/GameObject.h"

namespace pelumo {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        at += to.size();
    }
}
}  // namespace

void GameAI::AddReplayStep(const std::string& Action, const GameObject* Obj) {
    if (Replaying)
        return;
    if (!ReplaySteps.empty())
        ReplaySteps += ",";
    ReplaySteps += Action;
    if (Obj)
        ReplaySteps += Obj->Name();
    ReplaceAll(ReplaySteps, ",,", ",");
    NewGame = false;
}

void GameAI::RemoveReplayStep(const std::string& CardName) {
    const std::string step = "C" + CardName;
    if (ReplaySteps.find(step) == std::string::npos)
        return;
    ReplaceAll(ReplaySteps, step, "");
    ReplaceAll(ReplaySteps, ",,", ",");
    if (ReplaySteps.size() >= 2 && ReplaySteps.front() == ',')
        ReplaySteps.erase(0, 1);
}

}  // namespace pelumo
