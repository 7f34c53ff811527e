// Everything a tap can click: targets, and the keys and letters they carry.
#pragma once

namespace platform {
class GameObject;
}

namespace game {

class IClickable {
  public:
    virtual ~IClickable() = default;
    virtual platform::GameObject* ClickableObject() const = 0;
    virtual void OnClickDown() = 0;
    virtual void OnClickUp() = 0;
};

}  // namespace game
