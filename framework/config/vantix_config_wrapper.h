// A remote-config record asset over the data record T: it starts with the asset's values
// and takes the remote configuration's section named ConfigName() each time the
// configuration is set. A missing or unreadable section keeps the current data; a present
// one replaces the whole record, the keys it lacks taking T's coded defaults.
//
// A concrete record is a subclass naming its rule and section:
//   class GameConfigs final : public VantixConfigWrapper<GameConfigsData> {
//   public:
//       using VantixConfigWrapper::VantixConfigWrapper;
//       std::string_view RuleName() const override { return "Game Configs"; }
//       std::string_view ConfigName() const override { return "GameConfigsData"; }
//   };
// and T declares its JSON keys with a field table (json_record.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

#include "framework/config/app_config_status.h"
#include "framework/config/i_config_container.h"
#include "framework/config/i_configurable.h"
#include "framework/config/i_kesto_disposable.h"
#include "framework/config/i_kesto_initializable.h"
#include "framework/config/i_vantix_config_container.h"
#include "framework/config/json_record.h"
#include "framework/config/vantix_config.h"
#include "framework/contracts/i_app_configuration_provider.h"
#include "platform/core/log.h"
#include "platform/di/deps.h"
#include "platform/reactive/reactive_property.h"

namespace framework {

template <class T>
class VantixConfigWrapper : public VantixConfig,
                            public IKestoInitializable,
                            public IKestoDisposable,
                            public IConfigContainer,
                            public IVantixConfigContainer<T> {
  public:
    static_assert(std::is_base_of_v<IConfigurable, T>,
                  "a config record derives from IConfigurable");
    // The container injects the configuration when one is bound.
    using Dependencies = platform::Deps<platform::Optional<IAppConfigurationProvider>>;

    explicit VantixConfigWrapper(std::shared_ptr<IAppConfigurationProvider> appConfiguration = {},
                                 T assetData = T{})
        : data(std::move(assetData)), appConfiguration_(std::move(appConfiguration)) {}
    ~VantixConfigWrapper() override { Unsubscribe(); }
    VantixConfigWrapper(const VantixConfigWrapper&) = delete;
    VantixConfigWrapper& operator=(const VantixConfigWrapper&) = delete;

    // The injection point of the configuration (the container calls it once).
    void SetAppConfiguration(std::shared_ptr<IAppConfigurationProvider> appConfiguration) {
        Unsubscribe();
        appConfiguration_ = std::move(appConfiguration);
        if (isInit_ && appConfiguration_)
            Subscribe();
    }
    const std::shared_ptr<IAppConfigurationProvider>& AppConfiguration() const {
        return appConfiguration_;
    }

    const IConfigurable& ConfigData() const override { return data; }
    void SetConfigData(const IConfigurable& value) override {
        data = dynamic_cast<const T&>(value);
    }

    // Loads at once when the configuration is already fetched, then follows every later
    // notice. A second call before Dispose does nothing.
    void Init() override {
        if (isInit_)
            return;
        isInit_ = true;
        if (!appConfiguration_) {
            platform::Log::Warningf(
                "{}: no app configuration to read \"{}\" from; keeping its values", RuleName(),
                ConfigName());
            return;
        }
        if (appConfiguration_->CurrentAppConfigStatus() == AppConfigStatus::Fetched)
            LoadConfigData(appConfiguration_->template GetConfig<T>(ConfigName()));
        Subscribe();
    }

    void BeforeDispose() override {}

    // Stops following the configuration; data keeps whatever was loaded last.
    void Dispose() override {
        Unsubscribe();
        isInit_ = false;
        appConfigLoaded_.SetValue(false);
    }

    const IConfigurable& Configurable() const override { return data; }
    const T& Data() const override { return data; }
    void SetData(T value) override { data = std::move(value); }

    // A deep copy of fromData when it is a T; otherwise logs an error and keeps data.
    void CopyFrom(const IConfigurable* fromData) {
        const T* typed = dynamic_cast<const T*>(fromData);
        if (!typed) {
            platform::Log::Error("Could not copy from null data");
            return;
        }
        data = JsonRecord::Copy(*typed);
    }

    // True after each load attempt, false again after Dispose.
    bool AppConfigLoaded() const { return appConfigLoaded_.Value(); }
    const platform::IReadOnlyReactiveProperty<bool>& AppConfigLoadedProperty() const {
        return appConfigLoaded_;
    }
    bool IsInit() const { return isInit_; }

    // The current record. Readers read it at each use, so a replacement shows at once.
    T data;

  protected:
    // Called after a section has replaced the record, with the record it replaced; a
    // record that checks its values keeps what it needs of the one before.
    virtual void OnDataLoaded(const T& previous) { (void)previous; }

  private:
    void Subscribe() {
        subscription_ = appConfiguration_->OnConfigSet().Connect([this] { OnAppConfigLoaded(); });
    }
    void Unsubscribe() { subscription_.Disconnect(); }
    void OnAppConfigLoaded() {
        LoadConfigData(appConfiguration_->template GetConfig<T>(ConfigName()));
    }
    void LoadConfigData(std::optional<T> record) {
        if (record) {
            T previous = std::move(data);
            data = std::move(*record);
            OnDataLoaded(previous);
            platform::Log::Info("GameParameterData from Vantix: " + JsonRecord::ToText(data));
        } else {
            platform::Log::Warning("Vantix data doesn't contain GameParameterData.");
        }
        appConfigLoaded_.SetValue(true);
    }

    std::shared_ptr<IAppConfigurationProvider> appConfiguration_;
    platform::Connection subscription_;
    platform::ReactiveProperty<bool> appConfigLoaded_{false};
    bool isInit_ = false;
};

}  // namespace framework
