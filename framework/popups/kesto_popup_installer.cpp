#include "framework/popups/kesto_popup_installer.h"

#include "framework/popups/kesto_popup.h"
#include "framework/popups/kesto_popup_factory.h"
#include "framework/popups/kesto_popup_on_close_signal.h"
#include "platform/di/container.h"

namespace framework {

void KestoPopupInstaller::InstallBindings(platform::Container& container) {
    // Declaring needs the bus; the framework installs its bus after this installer and
    // declares the signal itself at the end.
    if (container.HasBinding<platform::SignalBus>())
        container.DeclareSignal<KestoPopupOnCloseSignal>();
    container.Bind<KestoPopup::Factory>().To<KestoPopupFactory>().AsSingle();
}

}  // namespace framework
