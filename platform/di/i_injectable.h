// A scene component that receives its dependencies from a container: the scene or object
// context calls Inject before the component's Awake, and so do containers that
// instantiate templates. There is no reflection: the component resolves what it needs.
//
//   class ScoreBoard : public Component, public IInjectable {
//       void Inject(Container& c) override { signals_ = c.Resolve<SignalBus>(); }
//   };
#pragma once

namespace platform {

class Container;

class IInjectable {
  public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

}  // namespace platform
