// Finding and reading the dialogs that wait for an answer.
#include "autoplay/DialogWatch.h"

#include "match/GameAI.h"
#include "platform/Scene.h"
#include "platform/Widgets.h"
#include "ui/ShowHideAI.h"

namespace pelumo {

// Looks up a dialog's panel, button and pause task by name, then judges from live state whether it
// is open and waiting. A missing object or panel leaves null pointers, which read as not shown.
// The pointers are not owned, so a WatchedDialog must not outlive the scene's objects.
bool WatchedDialog::Shown() const {
    return panel && panel->State == "Shown";
}

bool WatchedDialog::WaitsForAnswer(const GameAI& game) const {
    if (!Shown() || !next || !next->IsEnabled())
        return false;
    // Both tests are needed: a second task makes the size 2, and a single task may belong to
    // something else.
    return game.Tasks.size() == 1 && game.Tasks.count(task) == 1;
}

WatchedDialog WatchDialog(Scene& scene, const char* name) {
    WatchedDialog dialog;
    if (GameObject* o = scene.Find(name)) {
        dialog.panel = o->GetComponent<ShowHideAI>();
        if (dialog.panel)
            dialog.task = dialog.panel->TaskName();
        if (GameObject* b = o->Find("Container/Panel/ButtonNext")) {
            dialog.next = b->GetComponent<Button>();
        }
    }
    return dialog;
}

}  // namespace pelumo
