// Something that holds a remote-config data record, seen without the record's type.
#pragma once

#include "framework/config/i_configurable.h"

namespace framework {

class IConfigContainer {
  public:
    virtual ~IConfigContainer() = default;
    virtual const IConfigurable& Configurable() const = 0;
};

}  // namespace framework
