// A value handle to a scene; name, path and build index stay readable after unload.
#pragma once

#include <string>
#include <vector>

namespace platform {

class GameObject;

struct Scene {
    int handle = 0;  // 0: no scene
    std::string name;
    std::string path;
    int buildIndex = -1;

    bool IsValid() const { return handle != 0; }
    bool isLoaded() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const;
    bool operator==(const Scene& o) const { return handle == o.handle; }
};

enum class LoadSceneMode { Single, Additive };

}  // namespace platform
