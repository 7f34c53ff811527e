// A stage inside a level, paired with its handler by miniGameID.
#pragma once

#include <string>
#include <utility>

namespace game {

class MiniGameBase {
  public:
    virtual ~MiniGameBase() = default;

    const std::string& MiniGameID() const { return miniGameID; }
    bool IsActiveOnInit() const { return isActiveOnInit; }
    bool IsActiveOnComplete() const { return isActiveOnComplete; }
    const std::string& HeaderText() const { return headerText; }
    void SetID(std::string newID) { miniGameID = std::move(newID); }

    std::string miniGameID;
    bool isActiveOnInit = false;      // the handler's object stays active after set-up
    bool isActiveOnComplete = false;  // and after its stage has ended
    std::string headerText;           // shown when the stage starts; empty for none
};

}  // namespace game
