/*
 * Turns a template into a live hint under a canvas. The header's Create picks the template by
 * type; Instantiate then settles the parent, builds the object and checks that it carries a hint.
 */
#include "game/ui/tutorial/tutorial_service.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace game {

void TutorialService::Initialize() {
    BaseService<TutorialService>::Initialize();
    canvas = GetComponent<platform::Canvas>();
}

platform::Canvas* TutorialService::Canvas() {
    // A reference whose object has been destroyed tests false, so a lost canvas is looked up again
    // here.
    if (!canvas)
        canvas = GetComponent<platform::Canvas>();
    return canvas.Get();
}

BaseHandTutorial* TutorialService::Instantiate(platform::Canvas* onCanvas,
                                               const platform::Template* objectTemplate) {
    if (!onCanvas)
        onCanvas = Canvas();
    if (!onCanvas)
        if (platform::Ref<PanelService> panels = Kesto::GetService<PanelService>())
            onCanvas = panels->Canvas();
    // Create passes null when its list has no usable template of the type.
    if (!objectTemplate || !*objectTemplate) {
        platform::Log::Error(
            "Hand tutorial prefab can not be found on handTutorialPrefabs List. Please add "
            "prefab to list on TutorialService!");
        return nullptr;
    }
    // With no canvas found, the object is made without a parent.
    platform::Transform* parent = onCanvas ? onCanvas->transform() : nullptr;
    platform::GameObject* go = platform::Instantiate(*objectTemplate, parent, false);
    if (!go)
        return nullptr;
    auto* hint = go->GetComponent<BaseHandTutorial>();
    if (!hint) {
        platform::Log::Error("The template " + objectTemplate->name +
                             " made no tutorial hint; its object is removed.");
        // Without a hint component nothing would fade the object out and destroy it later.
        platform::Destroy(go);
        return nullptr;
    }
    go->transform()->SetAsLastSibling();
    return hint;
}

}  // namespace game
