// The running application: identity, data folder, life-cycle events, frame rate, quit,
// URLs, clipboard, culture, reachability, screen facts and the screen's sleep time-out.
#pragma once

#include <string>

#include "platform/core/signal.h"

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, Other };
enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// Values of the screen's sleep time-out other than a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

struct ApplicationState {
    RuntimePlatform platform = RuntimePlatform::Other;
    std::string version = "1.0.0";
    std::string buildId = "dev";
    std::string productName = "Kesto";
    std::string identifier = "com.kesto.game";
    std::string persistentDataPath;
    int targetFrameRate = -1;
    bool isPlaying = true;  // the engine runs the application (false once it stops)
    bool isFocused = true;
    bool isPaused = false;
    bool quitRequested = false;
    int exitCode = 0;
    std::string clipboard;
    std::string cultureName = "en-US";
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float dpi = 420;
    int processorCount = 0;  // 0: the machine's own count (SystemInfo)
    int sleepTimeout = SleepTimeout::SystemSetting;
    bool hasDisplay = false;  // a real window; URLs then open in the system browser
    std::string lastOpenedUrl;
    std::string absoluteURL;  // the deep link the application was opened with, else the last one

    Sink<std::string> OnDeepLinkActivated() { return deepLinkActivated_.GetSink(); }
    Sink<> OnQuitting() { return quitting_.GetSink(); }

  private:
    friend class Application;
    friend class World;
    Signal<std::string> deepLinkActivated_;
    Signal<> quitting_;
};

class Application {
  public:
    static RuntimePlatform platform();
    static void SetPlatformForTests(RuntimePlatform p);
    static bool isMobilePlatform();
    static const std::string& version();
    static const std::string& buildId();
    static const std::string& productName();
    static const std::string& identifier();
    static const std::string& persistentDataPath();
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isFocused();
    static bool isPaused();
    static bool isPlaying();
    static void Quit(int exitCode = 0);
    static bool quitRequested();
    // Raised once the components have had their quit hook, when the application quits.
    static Sink<> OnQuitting();
    static void OpenURL(const std::string& url);
    static const std::string& lastOpenedUrl();
    // The deep link the application was opened with (empty without one), later the last
    // link activated while it runs.
    static const std::string& absoluteURL();
    // A deep link handed to the running application: it becomes absoluteURL and
    // OnDeepLinkActivated is raised with it.
    static void ActivateDeepLink(const std::string& url);
    static Sink<std::string> OnDeepLinkActivated();
    static std::string clipboard();
    static void SetClipboard(const std::string& text);
    static const std::string& cultureName();
    static NetworkReachability internetReachability();
    static void SetInternetReachable(bool reachable);
    static int screenWidth();
    static int screenHeight();
    static float screenDpi();
    // Seconds without input before the screen dims, or a SleepTimeout value. A window
    // never lets the desktop's screen saver start, whatever is set.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);

    static ApplicationState& State();

    // The persistent data folder chosen at start: an explicit folder, else
    // KESTO_DATA_DIR, else $XDG_DATA_HOME/kesto, else ~/.local/share/kesto.
    static std::string ResolveDataPath(const std::string& explicitDir);
};

}  // namespace platform
