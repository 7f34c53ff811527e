/*
 * Fills the stored name from platform::Application::cultureName() during construction.
 */
#include "framework/util/culture_info_adapter.h"

#include "platform/core/application.h"

namespace framework {

CultureInfoAdapter::CultureInfoAdapter() : cultureInfo_(platform::Application::cultureName()) {}

}  // namespace framework
