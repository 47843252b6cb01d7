// Fitting a scrolling panel to the playing area "Beach".
#include "ui/StretchUIPanel.h"

#include "platform/Engine.h"
#include "platform/Widgets.h"

namespace pelumo {

void StretchUIPanel::Start() {
    Fit();
}

Routine StretchUIPanel::Fit() {
    if (!StretchPanel)
        co_return;
    _dragPanel = StretchPanel->GetComponent<ScrollView>();
    if (_dragPanel)
        _dragPanel->scrollEnabled = false;
    // The playing area has its final size only after the first frames.
    co_await Wait(1);
    GameObject* beach = GetScene().Find("Beach");
    _panel = StretchPanel->GetComponent<Panel>();
    if (beach && _panel) {
        Vec3 area = beach->GetTransform().LocalScale();
        _panel->clipSize.x = area.x;
        _panel->clipSize.y = area.y;
    }
    if (_dragPanel)
        _dragPanel->scrollEnabled = true;
}

}  // namespace pelumo
