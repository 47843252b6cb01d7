// The debug overlay's rating of one bridge.
#include "ui/InfoAI.h"

#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Widgets.h"

namespace pelumo {

void InfoAI::Awake() {
    Text = Object().GetComponent<Label>();
    Badge = Object().FindChild("Badge");
}

void InfoAI::Show(float Relevancy) {
    if (!Text)
        return;
    if (Badge)
        Badge->SetActive(Relevancy != 0);
    if (Relevancy == 0) {
        Text->text.clear();
        return;
    }
    // Up to two decimals, without trailing zeros: 2.5, 12, -0.75.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(Relevancy));
    std::string text = buffer;
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    Text->text = text;
}

}  // namespace pelumo
