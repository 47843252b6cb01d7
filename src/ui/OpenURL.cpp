// Opening the shop or publisher page of the current language.
#include "ui/OpenURL.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace pelumo {

void OpenURL::Open() {
    Engine& engine = GetEngine();
    const std::string& language = engine.Text().Language();
    const std::string& page = language == "Français"  ? FrenchPage
                              : language == "Deutsch" ? GermanPage
                                                      : ShopPage;
    if (page.empty()) {
        Log::Warn("no web page is configured for the link in " + language);
        return;
    }
    engine.GetDevice().OpenUrl(page);
}

}  // namespace pelumo
