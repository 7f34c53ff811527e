// Test support for the feature buttons: the wallets, a design-size canvas and an unlock
// service whose open features the test chooses.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/foundation/services/base_service.h"
#include "game/foundation/services/i_feature_unlocks.h"
#include "game/meta/economy/economy_test_fixture.h"
#include "game/meta/feature_buttons/feature_buttons_view.h"

namespace game::testing {

// An unlock service that handlers find through its interface. A feature is unlocked when its id is
// in the set, which starts empty, so all are locked until a test adds them; the number passed with
// the id is ignored.
class FakeFeatureUnlocks final : public BaseService<FakeFeatureUnlocks>, public IFeatureUnlocks {
  public:
    // The transparent comparison lets find take a string_view without building a string.
    std::set<std::string, std::less<>> open;
    bool IsFeatureUnlocked(std::string_view featureId, int) override {
        return open.find(featureId) != open.end();
    }
};

class FeatureButtonsTest : public EconomyUiTest {
  protected:
    void SetUp() override {
        EconomyUiTest::SetUp();
        world().BeginConstruction();
        // Must exist before a button is built: a handler that finds no unlock service treats its
        // feature as open.
        unlocks = platform::GameObject::Create("Unlocks")->AddComponent<FakeFeatureUnlocks>();
        world().EndConstruction();
    }

  public:
    template <class H>
    H* Button() {
        world().BeginConstruction();
        H* handler = FeatureButtonsView::Build<H>(
            canvas->transform(), {0, 0}, {"Button", "star", "TEST", {70, 146, 255}, {40, 92, 180}});
        world().EndConstruction();
        // One frame for the watches, so the returned button already reflects the unlocks and
        // wallets.
        Step();
        return handler;
    }

    FakeFeatureUnlocks* unlocks = nullptr;
};

}  // namespace game::testing
