/*
 * Forwards quit and URL requests to platform::Application and re-emits platform log entries
 * through the adapter's own signal.
 */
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

// logMessageReceived_ is declared before platformLog_, so the signal exists before the connection
// can deliver an entry.
ApplicationAdapter::ApplicationAdapter()
    : platformLog_(platform::Log::OnMessage().Connect([this](const platform::LogEntry& entry) {
          logMessageReceived_.Emit(entry.message, {}, entry.level);
      })) {}

}  // namespace framework
