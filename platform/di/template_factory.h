// Builds a fresh instance of a template through its container, so that every component
// of the new object is injected before it awakes, and hands back its T component.
#pragma once

#include <memory>
#include <utility>

#include "platform/async/task_exceptions.h"
#include "platform/core/game_object.h"
#include "platform/core/template.h"

namespace platform {

class Container;

template <class T>
class TemplateFactory {
  public:
    TemplateFactory(std::weak_ptr<Container> container, Template tmpl)
        : container_(std::move(container)), template_(std::move(tmpl)) {}

    // The new object's T (on its root or below); null, with the object destroyed, when
    // the template makes no T.
    T* Create(Transform* parent = nullptr);
    const Template& GetTemplate() const { return template_; }

  private:
    std::weak_ptr<Container> container_;
    Template template_;
};

}  // namespace platform
