// The base of every level handler playing levels of kind T: LevelHandlerCore with the
// level seen as a T.
//
//   class SceneLevelHandler final : public LevelHandlerBase<SceneLevel> {
//     protected:
//       void Init() override; void LevelStarted() override; void LevelCompleted(bool) override;
//   };
#pragma once

#include <type_traits>

#include "game/gameplay/levels/level_handler_core.h"

namespace game {

template <class T>
class LevelHandlerBase : public LevelHandlerCore, public ILevelHandler<T> {
    static_assert(std::is_base_of_v<LevelBase, T>, "a level handler plays a LevelBase kind");

  public:
    T* Level() const override { return typedLevel; }

  protected:
    LevelBase* AcceptLevel(LevelBase* candidate) override {
        typedLevel = dynamic_cast<T*>(candidate);
        return typedLevel;
    }

  private:
    T* typedLevel = nullptr;
};

}  // namespace game
