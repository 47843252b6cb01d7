// Opening the privacy notice's link.
#include "ui/OpenGDPR.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Widgets.h"

namespace pelumo {

void OpenGDPR::Awake() {
    Text = Object().GetComponent<Label>();
}

void OpenGDPR::OnClick() {
    Engine& engine = GetEngine();
    std::string link = engine.Text().Has(LinkKey) ? engine.Text().Get(LinkKey) : "";
    // Only web addresses leave the game; anything else in the table is a mistake, not a link.
    if (link.rfind("https://", 0) != 0) {
        Log::Warn("the privacy notice links to \"" + link + "\", which is no web address");
        return;
    }
    engine.GetDevice().OpenUrl(link);
}

}  // namespace pelumo
