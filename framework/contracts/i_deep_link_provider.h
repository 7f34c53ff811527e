// The deep-link receiver as game code sees it: the last good link, parsed, and one
// replaceable listener told of every new one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/startup/deep_link_data.h"

namespace framework {

class IDeepLinkProvider {
  public:
    using Listener = std::function<void(const DeepLinkData&)>;

    virtual ~IDeepLinkProvider() = default;
    virtual bool IsReady() const = 0;
    // The normalised form of the last good link; "[none]" after a launch without one.
    virtual const std::string& ActiveDeepLinkURL() const = 0;
    // Null before the first good link.
    virtual std::shared_ptr<const DeepLinkData> ActiveDeepLinkData() const = 0;
    virtual const Listener& DeepLinkAction() const = 0;
    virtual void SetDeepLinkAction(Listener listener) = 0;
};

}  // namespace framework
