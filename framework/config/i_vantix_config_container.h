// Typed access to the data record of a remote-config record asset.
#pragma once

namespace framework {

template <class T>
class IVantixConfigContainer {
  public:
    virtual ~IVantixConfigContainer() = default;
    virtual const T& Data() const = 0;
    virtual void SetData(T data) = 0;
};

}  // namespace framework
