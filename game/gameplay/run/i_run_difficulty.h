// The adaptive speed as the run reads and reports it. The difficulty service takes this
// place once it is registered; until then a stand-in reads the configured settings.
#pragma once

namespace game {

class IRunDifficulty {
  public:
    virtual ~IRunDifficulty() = default;
    virtual float StartSpeed() const = 0;
    virtual float MaxSpeed() const = 0;
    virtual float SpeedIncrease() const = 0;
    virtual void OnSuccess() = 0;
    virtual void OnFail() = 0;

    static IRunDifficulty* Current();
    static void Register(IRunDifficulty* difficulty);
    static void Unregister(IRunDifficulty* difficulty);
};

}  // namespace game
