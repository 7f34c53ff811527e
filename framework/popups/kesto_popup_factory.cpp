/*
 * Makes a popup from a template and answers each failure with null, so callers have to test the
 * result. The container is held weakly and locked for the length of each Create call.
 */
#include "framework/popups/kesto_popup_factory.h"

#include <string_view>

#include "framework/logging/kesto_log.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/di/container.h"

namespace framework {
namespace {

constexpr std::string_view TAG = "KestoPopupFactory";

}  // namespace

// weak_from_this gives an empty pointer unless a shared_ptr owns the container, and Create then
// makes nothing.
KestoPopupFactory::KestoPopupFactory(platform::Container& container)
    : container_(container.weak_from_this()) {}

KestoPopup* KestoPopupFactory::Create(const platform::Template& popupTemplate) {
    std::shared_ptr<platform::Container> container = container_.lock();
    if (!container || container->IsDisposed()) {
        KestoLog::LogE(TAG, "The container is gone; no popup can be made");
        return nullptr;
    }
    if (!popupTemplate) {
        KestoLog::LogE(TAG, "The popup template is empty");
        return nullptr;
    }
    platform::GameObject* go = container->InstantiateTemplate(popupTemplate);
    if (!go)
        return nullptr;
    KestoPopup* popup = go->GetComponentInChildren<KestoPopup>(true);
    if (!popup) {
        KestoLog::LogE(TAG,
                       fmt::format("The template '{}' has no popup on it", popupTemplate.name));
        // Without a popup the caller gets only null, so the object is destroyed here rather than
        // left in the world.
        platform::World::Current().DestroyImmediate(go);
    }
    return popup;
}

}  // namespace framework
