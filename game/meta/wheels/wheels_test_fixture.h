// Test support for the wheel and its popup: a skin catalogue the wheel can read and
// unlock from, and a design-size canvas holding a built wheel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/meta/wheels/i_wheel_skins.h"
#include "game/meta/wheels/picker_wheel.h"
#include "game/meta/wheels/picker_wheel_view.h"
#include "platform/core/component.h"
#include "platform/ui/ui_test_fixture.h"

namespace game::testing {

class FakeWheelSkins : public platform::Component, public IWheelSkins {
  public:
    std::vector<WheelSkin> catalogue;
    std::vector<std::string> unlocked;  // in the order asked

    std::vector<WheelSkin> WheelSkins() const override { return catalogue; }
    bool UnlockWheelSkin(std::string_view id) override {
        for (WheelSkin& skin : catalogue)
            if (skin.id == id) {
                skin.isUnlocked = true;
                unlocked.emplace_back(id);
                return true;
            }
        return false;
    }
    void DrawWheelSkin(std::string_view, platform::Transform*) override {}
};

inline WheelSkin GemSkin(std::string id) {
    return {std::move(id), false, false, true};
}

class WheelTest : public platform::testing::UiTest {
  protected:
    void SetUp() override {
        SetScreen(1080, 1920);
        world().BeginConstruction();
        canvas = MakeCanvas("Canvas", 0.5f);
        skins = platform::GameObject::Create("Skins")->AddComponent<FakeWheelSkins>();
        world().EndConstruction();
    }
    // A fresh wheel (a wheel takes one list in its life).
    PickerWheel* NewWheel() {
        world().BeginConstruction();
        PickerWheel* wheel = PickerWheelView::Build(canvas->transform(), {0, 0}, {"fox", "owl"});
        wheel->skins = InterfaceRef<IWheelSkins>(skins);
        world().EndConstruction();
        return wheel;
    }

    platform::Canvas* canvas = nullptr;
    FakeWheelSkins* skins = nullptr;
};

}  // namespace game::testing
