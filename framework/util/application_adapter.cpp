#include "framework/util/application_adapter.h"

#include "platform/core/application.h"

namespace framework {

void ApplicationAdapter::Quit() {
    platform::Application::Quit();
}
void ApplicationAdapter::Quit(int exitCode) {
    platform::Application::Quit(exitCode);
}
void ApplicationAdapter::OpenURL(const std::string& url) {
    platform::Application::OpenURL(url);
}

std::uint64_t ApplicationAdapter::AddLogMessageReceived(LogMessageHandler handler) {
    return platform::Log::AddHook([handler = std::move(handler)](const platform::LogEntry& entry) {
        handler(entry.message, {}, entry.level);
    });
}

void ApplicationAdapter::RemoveLogMessageReceived(std::uint64_t subscription) {
    platform::Log::RemoveHook(subscription);
}

}  // namespace framework
