// An object template: a builder function that makes a fresh object tree each time it
// is instantiated.
#pragma once

#include <functional>
#include <string>

namespace platform {

class GameObject;

struct Template {
    std::string name;
    std::function<GameObject*()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
