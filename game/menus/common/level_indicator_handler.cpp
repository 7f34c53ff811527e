/*
 * Builds the best-score text once in Start, then shows or clears it as the mode changes. Without a
 * data service the text reads "Best: 0"; without a bus the line keeps its starting mode.
 */
#include "game/menus/common/level_indicator_handler.h"

#include <fmt/format.h>

#include "game/foundation/player/data_service.h"
#include "game/foundation/services/kesto.h"
#include "game/gameplay/mode_switch/endless_toggle_handler.h"
#include "game/gameplay/mode_switch/endless_toggle_signal.h"
#include "platform/di/container.h"

namespace game {

void LevelIndicatorHandler::Inject(platform::Container& container) {
    bus = container.TryResolve<platform::SignalBus>();
}

void LevelIndicatorHandler::Start() {
    if (!text)
        text = GetComponent<platform::Text>();
    platform::Ref<DataService> data = Kesto::GetService<DataService>();
    bestText = fmt::format("Best: {}", data ? data->BestScore() : 0);
    // Needs bestText, so it runs after the text is built.
    Show(EndlessToggleHandler::IsEndless());
    if (bus) {
        // The callback holds a Ref instead of a bare this, so a signal arriving after the
        // handler's destruction does nothing.
        platform::Ref<LevelIndicatorHandler> self(this);
        subscription =
            bus->Subscribe<EndlessToggleSignal>([self](const EndlessToggleSignal& signal) {
                if (LevelIndicatorHandler* handler = self.Get())
                    handler->Show(signal.IsEndless);
            });
    }
}

void LevelIndicatorHandler::Show(bool isEndless) {
    if (platform::Text* line = text.Get())
        line->SetText(isEndless ? bestText : std::string());
}

}  // namespace game
