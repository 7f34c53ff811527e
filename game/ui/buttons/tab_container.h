// One tab of a paged view: its canvas is drawn above the other tabs while the pager shows
// its page, and a click on its button pages there.
#pragma once

#include "platform/core/component.h"
#include "platform/core/connection.h"
#include "platform/core/object.h"

namespace platform {
class Canvas;
class HorizontalPager;
}  // namespace platform

namespace game {

class DefaultButton;

class TabContainer : public platform::Component {
  public:
    platform::Ref<platform::Canvas> canvas;
    int index = 0;  // the page this tab stands for
    platform::Ref<DefaultButton> tabButton;
    platform::Ref<platform::HorizontalPager> scrollSnap;

    void GoToPage();
    // While the pager moves (the skin shop's paging) the tabs keep their own order.
    void DisableSorting();
    void EnableSorting();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int CurrentPage() const;
    void SetSorting(bool on);

    platform::Connection pageWatch;
    platform::Connection clickToken;
};

}  // namespace game
