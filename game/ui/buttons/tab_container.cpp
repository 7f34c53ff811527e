/*
 * Ties one tab to a pager in both directions: a click on the button sends the pager to the tab's
 * page, and a watch on the current page switches the canvas's sorting override. Awake makes both
 * connections and OnDestroy drops them.
 */
#include "game/ui/buttons/tab_container.h"

#include "game/ui/buttons/default_button.h"
#include "platform/reactive/value_observers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/horizontal_pager.h"

namespace game {

void TabContainer::Awake() {
    pageWatch = platform::ValueObservers::EveryValueChanged<int>(
        this, [this] { return CurrentPage(); },
        [this](const int& page) { SetSorting(page == index); });
    if (DefaultButton* b = tabButton.Get())
        clickToken = b->OnPointerClickEvent().Connect([this] { GoToPage(); });
}

void TabContainer::OnDestroy() {
    pageWatch.Disconnect();
    clickToken.Disconnect();
}

int TabContainer::CurrentPage() const {
    platform::HorizontalPager* pager = scrollSnap.Get();
    // Without a pager, -1 matches no index from 0 up, so the override stays off.
    return pager ? pager->currentPage() : -1;
}

void TabContainer::GoToPage() {
    if (platform::HorizontalPager* pager = scrollSnap.Get())
        pager->GoToPage(index);
}

void TabContainer::DisableSorting() {
    SetSorting(false);
}

void TabContainer::EnableSorting() {
    SetSorting(index == CurrentPage());
}

void TabContainer::SetSorting(bool on) {
    if (platform::Canvas* c = canvas.Get())
        c->SetOverrideSorting(on);
}

}  // namespace game
