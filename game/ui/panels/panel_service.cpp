/*
 * Keeps the list of registered panels in registration order and builds new ones from templates.
 * Entries are weak in effect: a destroyed panel's entry reads as empty, so each walk over the list
 * tolerates empty entries, and Add and Remove sweep them out.
 */
#include "game/ui/panels/panel_service.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/transform.h"

namespace game {

void PanelService::Initialize() {
    BaseService<PanelService>::Initialize();
    canvas = GetComponent<platform::Canvas>();
}

// Looks the canvas up again whenever the reference is empty, so it also works before Initialize
// has run.
platform::Canvas* PanelService::Canvas() {
    if (!canvas)
        canvas = GetComponent<platform::Canvas>();
    return canvas.Get();
}

void PanelService::Add(IPanel* panel) {
    if (!panel)
        return;
    std::erase_if(panels, [](const PanelRef& p) { return !p; });
    if (std::find(panels.begin(), panels.end(), panel) != panels.end())
        return;
    panels.emplace_back(panel);
}

// A null argument matches no live panel and only sweeps out the empty entries.
void PanelService::Remove(IPanel* panel) {
    std::erase_if(panels, [panel](const PanelRef& p) { return !p || p == panel; });
}

bool PanelService::IsAnyVisible() const {
    return std::any_of(panels.begin(), panels.end(),
                       [](const PanelRef& p) { return p && p->IsVisible(); });
}

IPanel* PanelService::Instantiate(platform::Canvas* onCanvas,
                                  const platform::Template& objectTemplate) {
    // Without a canvas the new object gets no parent.
    platform::Transform* parent = onCanvas ? onCanvas->transform() : nullptr;
    platform::GameObject* go = platform::Instantiate(objectTemplate, parent, false);
    if (!go)
        return nullptr;
    IPanel* panel = go->GetComponent<IPanel>();
    if (!panel) {
        platform::Log::Error("The template " + objectTemplate.name +
                             " made no panel; its object is removed.");
        platform::Destroy(go);
        return nullptr;
    }
    go->transform()->SetAsLastSibling();
    return panel;
}

// Walks backwards so the newest match wins. The dynamic_cast crosses from IPanel to an interface
// unrelated to it, and gives null for an empty entry.
InterfaceRef<ILoadingScreen> PanelService::LoadingScreen() {
    for (auto it = panels.rbegin(); it != panels.rend(); ++it)
        if (auto* screen = dynamic_cast<ILoadingScreen*>(it->Get()))
            return InterfaceRef<ILoadingScreen>(screen);
    return {};
}

}  // namespace game
