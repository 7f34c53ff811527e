// A level-progression analytics event: its progression names and type, and the named
// parameters added by the caller.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/contracts/event_parameters.h"

namespace framework {

class ProgressionEvent {
  public:
    virtual ~ProgressionEvent() = default;

    std::string Progression01;
    std::string Progression02;
    std::string ProgressionType;

    // A null value is ignored; an existing parameter of that name stays unless
    // overrideExisting is set.
    void AddParam(std::string_view key, nlohmann::json value, bool overrideExisting = false) {
        if (value.is_null())
            return;
        auto [it, added] = params_.try_emplace(std::string(key), value);
        if (!added && overrideExisting)
            it->second = std::move(value);
    }
    const EventParameters& Params() const { return params_; }

  private:
    EventParameters params_;
};

}  // namespace framework
