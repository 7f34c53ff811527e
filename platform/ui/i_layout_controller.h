// A component that sets rectangles during the layout pass: groups set their children,
// self controllers (the content-size fitter) set their own. Parents go before children,
// widths before heights; self controllers before the groups on the same object.
#pragma once

namespace platform {

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutSelfController : public ILayoutController {};

}  // namespace platform
