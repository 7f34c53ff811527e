// A remote-config record asset seen without its data type: its label, the name of its
// section in the remote configuration and its data record.
#pragma once

#include <string_view>

#include "framework/config/disposable_settings_asset.h"
#include "framework/config/i_configurable.h"

namespace framework {

class VantixConfig : public DisposableSettingsAsset {
  public:
    // A descriptive label; nothing at run time reads it.
    virtual std::string_view RuleName() const = 0;
    // The top-level key of the record's section in the remote configuration.
    virtual std::string_view ConfigName() const = 0;
    virtual const IConfigurable& ConfigData() const = 0;
    // Throws std::bad_cast when value is not the record's data type.
    virtual void SetConfigData(const IConfigurable& value) = 0;
};

}  // namespace framework
