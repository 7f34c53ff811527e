// The gameplay camera as the run drives it: the switch to the play camera and the shake
// of a fail. The camera feature binds its handler under this interface; with none bound
// the run plays without camera moves.
#pragma once

namespace game {

class ICameraHandler {
  public:
    virtual ~ICameraHandler() = default;
    virtual void ChangeToGamePlayCamera() = 0;
    virtual void ShakeCamera() = 0;
};

}  // namespace game
