// The marker every remote-config data record derives from, so a record asset can hand its
// data out without its type.
#pragma once

namespace framework {

class IConfigurable {
  public:
    virtual ~IConfigurable() = default;

  protected:
    IConfigurable() = default;
    IConfigurable(const IConfigurable&) = default;
    IConfigurable& operator=(const IConfigurable&) = default;
};

}  // namespace framework
