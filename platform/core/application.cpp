/*
 * Static accessors over the ApplicationState of the current World, so the values read and written
 * follow whichever world is current. Most calls read or set one field; Quit and
 * SetInternetReachable only record a state for others to act on. Opening a URL and activating a
 * deep link also reach outside the state, by starting a process or raising a signal.
 */
#include "platform/core/application.h"

#include <spawn.h>

#include <cstdlib>

#include "platform/core/log.h"
#include "platform/core/world.h"

extern "C" char** environ;

namespace platform {
namespace {
ApplicationState& A() {
    // Looked up on each call and not cached, so a reference obtained earlier belongs to the world
    // that was current then.
    return World::Current().App();
}
}  // namespace

ApplicationState& Application::State() {
    return A();
}
RuntimePlatform Application::platform() {
    return A().platform;
}
void Application::SetPlatformForTests(RuntimePlatform p) {
    A().platform = p;
}
bool Application::isMobilePlatform() {
    // Counts each platform except Other as mobile, so a value added to the enum would be mobile
    // too.
    return A().platform != RuntimePlatform::Other;
}
const std::string& Application::version() {
    return A().version;
}
const std::string& Application::buildId() {
    return A().buildId;
}
const std::string& Application::productName() {
    return A().productName;
}
const std::string& Application::identifier() {
    return A().identifier;
}
const std::string& Application::persistentDataPath() {
    return A().persistentDataPath;
}
int Application::targetFrameRate() {
    return A().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    A().targetFrameRate = fps;
}
bool Application::isFocused() {
    return A().isFocused;
}
bool Application::isPaused() {
    return A().isPaused;
}
bool Application::isPlaying() {
    return A().isPlaying;
}
Sink<> Application::OnQuitting() {
    return A().OnQuitting();
}

void Application::Quit(int exitCode) {
    // Only leaves a request; nothing stops here and OnQuitting is not raised. A second call
    // replaces the exit code.
    A().quitRequested = true;
    A().exitCode = exitCode;
}
bool Application::quitRequested() {
    return A().quitRequested;
}

void Application::OpenURL(const std::string& url) {
    // Recorded and logged before any check, so lastOpenedUrl holds the link even without a display
    // or when no browser is started.
    A().lastOpenedUrl = url;
    Log::Info("Application.OpenURL: " + url);
    if (A().hasDisplay && std::getenv("KESTO_NO_BROWSER") == nullptr) {
        // Only web links go to the desktop, passed as one argument with no shell between.
        if (url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0) {
            // The argument array needs writable characters, hence the copy, and a null entry to
            // mark its end.
            std::string arg = url;
            char* argv[] = {const_cast<char*>("xdg-open"), arg.data(), nullptr};
            pid_t pid = 0;
            // posix_spawnp returns the error number itself, with 0 for success, and does not wait
            // for the browser to finish.
            if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0)
                Log::Warning("Application.OpenURL: no desktop browser could be started");
        }
    }
}
const std::string& Application::lastOpenedUrl() {
    return A().lastOpenedUrl;
}
const std::string& Application::absoluteURL() {
    return A().absoluteURL;
}
void Application::ActivateDeepLink(const std::string& url) {
    // Stored before the signal is raised, so a handler that reads absoluteURL already sees the new
    // link.
    A().absoluteURL = url;
    A().deepLinkActivated_.Emit(url);
}
Sink<std::string> Application::OnDeepLinkActivated() {
    return A().OnDeepLinkActivated();
}

std::string Application::clipboard() {
    return A().clipboard;
}
void Application::SetClipboard(const std::string& text) {
    A().clipboard = text;
}
const std::string& Application::cultureName() {
    return A().cultureName;
}
NetworkReachability Application::internetReachability() {
    return A().reachability;
}
void Application::SetInternetReachable(bool reachable) {
    // Reachable is recorded as local area; this setter never yields ReachableViaCarrier.
    A().reachability =
        reachable ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
}
int Application::screenWidth() {
    return A().screenWidth;
}
int Application::screenHeight() {
    return A().screenHeight;
}
float Application::screenDpi() {
    return A().dpi;
}
int Application::sleepTimeout() {
    return A().sleepTimeout;
}
void Application::SetSleepTimeout(int value) {
    A().sleepTimeout = value;
}

std::string Application::ResolveDataPath(const std::string& explicitDir) {
    if (!explicitDir.empty())
        return explicitDir;
    // A variable that is set but empty counts as unset and falls through to the next choice. This
    // folder is used as given, while XDG_DATA_HOME=/data gives /data/kesto.
    if (const char* env = std::getenv("KESTO_DATA_DIR"); env && *env)
        return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::string(xdg) + "/kesto";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/kesto";
    // Last resort, relative to the process's working directory.
    return "./kesto-data";
}

}  // namespace platform
