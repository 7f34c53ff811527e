/*
 * Carries out the parts of objects and components that need the world. Changes are stored first
 * and then reported to the world, which therefore sees the new state when it is called.
 */
#include "platform/core/game_object.h"

#include "platform/core/world.h"

namespace platform {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value)
        return;
    // Read before the switch flips, so the world can compare old and new effective state. Under an
    // inactive parent it is false both times.
    bool was = activeInHierarchy();
    activeSelf_ = value;
    World::Current().OnActiveChanged(this, was);
}

Scene GameObject::scene() const {
    auto* d = World::Current().Scenes().Data(sceneHandle_);
    // An unknown handle yields a default Scene.
    return d ? d->info : Scene{};
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner must be set before the world is told of the component.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    World::Current().OnComponentAdded(raw);
}

// --- Component ---

Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value)
        return;
    enabled_ = value;
    World::Current().OnEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && IsAlive() && gameObject_->activeInHierarchy();
}

}  // namespace platform
