// An object template that builds a panel of a known type, as the panel registry keeps
// them for Create<T>.
#pragma once

#include <typeindex>
#include <typeinfo>

#include "platform/core/template.h"

namespace game {

struct PanelTemplate {
    platform::Template objectTemplate;
    std::type_index panelType = typeid(void);

    template <class T>
    static PanelTemplate Of(platform::Template objectTemplate) {
        return {std::move(objectTemplate), typeid(T)};
    }
};

}  // namespace game
