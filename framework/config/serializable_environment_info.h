// The backend environment the game talks to and its credentials there. The client secret
// is a secret: the shipped asset leaves it empty and the running game takes it from a
// setting outside the repository (see KestoFrameworkSecrets).
#pragma once

#include <string>

#include "framework/config/i_read_only_environment_info.h"
#include "framework/config/json_record.h"

namespace framework {

class SerializableEnvironmentInfo {
  public:
    SerializableEnvironmentInfo() = default;
    SerializableEnvironmentInfo(std::string environment, std::string appId,
                                std::string clientSecret)
        : environment_(std::move(environment)),
          appId_(std::move(appId)),
          clientSecret_(std::move(clientSecret)) {}
    // The service secret of the description stays behind.
    explicit SerializableEnvironmentInfo(const IReadOnlyEnvironmentInfo& info)
        : environment_(info.Environment()),
          appId_(info.AppId()),
          clientSecret_(info.ClientSecret()) {}

    // "dev" names the development environment.
    const std::string& Environment() const { return environment_; }
    const std::string& AppId() const { return appId_; }
    const std::string& ClientSecret() const { return clientSecret_; }

    static const JsonFields<SerializableEnvironmentInfo>& Fields() {
        using E = SerializableEnvironmentInfo;
        static const JsonFields<E> fields{
            {"environment", &E::environment_},
            {"appId", &E::appId_},
            {"clientSecret", &E::clientSecret_},
        };
        return fields;
    }

  private:
    friend class KestoFrameworkSecrets;
    std::string environment_;
    std::string appId_;
    std::string clientSecret_;
};

}  // namespace framework
