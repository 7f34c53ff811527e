// Base of the cells of a recycling list. A cell is made from a template once and then
// reused for whichever data index scrolls into view; while it waits to be reused its
// object is inactive (so its components see OnDisable).
#pragma once

#include <string>

#include "platform/core/component.h"

namespace platform {

class RecyclingCell : public Component {
  public:
    // The template it was made from; cells are reused only for the same template.
    const std::string& cellIdentifier() const { return cellIdentifier_; }
    void SetCellIdentifier(std::string id) { cellIdentifier_ = std::move(id); }
    int dataIndex() const { return dataIndex_; }
    // Which visible slot it fills (its place among the shown cells, counted from 0).
    int cellIndex() const { return cellIndex_; }
    bool active() const { return active_; }

    // Asked to show its data again without a reload.
    virtual void RefreshCellView() {}

  private:
    friend class RecyclingList;
    std::string cellIdentifier_;
    int dataIndex_ = -1;
    int cellIndex_ = -1;
    bool active_ = false;
};

}  // namespace platform
