/*
 * Keeps what renderers share: a place in the render service, a sorting layer and a material that
 * can turn private. A renderer registers on construction when a world is current, and leaves on
 * destruction through service_ if that is set.
 */
#include "platform/render/renderer.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/render_service.h"
#include "platform/render/sorting_layer.h"

namespace platform {

Renderer::Renderer() : Renderer(Material::DefaultSprite()) {}

Renderer::Renderer(std::shared_ptr<Material> defaultMaterial)
    : sortingLayerValue_(SortingLayer::GetLayerValueFromName("Default")),
      sharedMaterial_(std::move(defaultMaterial)) {
    if (World* w = World::TryCurrent())
        w->Service<RenderService>().Register(this);
}

Renderer::~Renderer() {
    if (service_)
        service_->Unregister(this);
}

void Renderer::SetSortingLayerName(std::string name) {
    if (!SortingLayer::IsValid(name))
        Log::Warningf("Unknown sorting layer '{}' on '{}', drawn as Default", name,
                      gameObject() ? gameObject()->name() : std::string("?"));
    // The value is looked up before the name is moved away; an unknown name is still stored as
    // given.
    sortingLayerValue_ = SortingLayer::GetLayerValueFromName(name);
    sortingLayerName_ = std::move(name);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    sharedMaterial_ = m ? std::move(m) : Material::DefaultSprite();
    ownsMaterial_ = false;
}

Material* Renderer::material() {
    // The clone replaces the shared pointer, so sharedMaterial() returns the copy too, until
    // SetSharedMaterial drops it.
    if (!ownsMaterial_) {
        sharedMaterial_ = sharedMaterial_->Clone();
        ownsMaterial_ = true;
    }
    return sharedMaterial_.get();
}

}  // namespace platform
