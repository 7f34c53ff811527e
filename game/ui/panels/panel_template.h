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
    // Throws a null pointer of the panel type, so IsA<T> can ask the language whether a
    // panel of that type is a T (a handler of T* takes any pointer to a subtype).
    void (*throwPanelPointer)() = nullptr;

    template <class T>
    static PanelTemplate Of(platform::Template objectTemplate) {
        return {std::move(objectTemplate), typeid(T), [] { throw static_cast<T*>(nullptr); }};
    }

    // The template builds a panel that is a T (the type itself or a subtype of it).
    template <class T>
    bool IsA() const {
        if (panelType == typeid(T))
            return true;
        if (!throwPanelPointer)
            return false;
        try {
            throwPanelPointer();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

}  // namespace game
