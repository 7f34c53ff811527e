/*
 * Forwards each read to the InputSystem of the current world, so this class keeps no state of its
 * own and its answers follow a change of world. The mouse button reads test the number first: for
 * button 1 no world is looked up.
 */
#include "platform/input/input.h"

#include "platform/input/input_system.h"

namespace platform {

bool Input::GetKey(KeyCode key) {
    return InputSystem::Current().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Current().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Current().GetKeyUp(key);
}

bool Input::GetMouseButton(int button) {
    return button == 0 && InputSystem::Current().PrimaryDown();
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && InputSystem::Current().PrimaryWentDown();
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && InputSystem::Current().PrimaryWentUp();
}
Vector2 Input::mousePosition() {
    return InputSystem::Current().PrimaryScreenPosition();
}
int Input::touchCount() {
    return InputSystem::Current().FingerCount();
}

}  // namespace platform
