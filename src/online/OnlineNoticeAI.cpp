// Showing online news for a while.
#include "online/OnlineNoticeAI.h"

#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace pelumo {

void OnlineNoticeAI::Awake() {
    if (GameObject* line = Object().FindChild("Line"))
        Line = line->GetComponent<Label>();
}

void OnlineNoticeAI::Update(float dt) {
    // A lasting notice stays up whatever left_ holds, and without one a left_ of 0 means that
    // nothing is counting down.
    if (lasting_ || left_ <= 0)
        return;
    left_ -= dt;
    if (left_ <= 0)
        Clear();
}

void OnlineNoticeAI::Tell(const std::string& text, double seconds) {
    if (!Line)
        return;
    Line->text = text;
    Line->Object().SetActive(true);
    // Told for 3 seconds, the line goes down in the frame that brings left_ to 0 or below; told
    // for 0, it waits for Clear or the next Tell.
    lasting_ = seconds <= 0;
    left_ = seconds;
}

void OnlineNoticeAI::Clear() {
    lasting_ = false;
    left_ = 0;
    if (Line)
        Line->Object().SetActive(false);
}

std::string OnlineNoticeAI::Shown() const {
    return Line && Line->Object().ActiveSelf() ? Line->text : "";
}

}  // namespace pelumo
