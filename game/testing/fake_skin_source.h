// Test support: a skin source service for the run's tests, which cannot build the skin
// service: it holds a look and announces a new one as a selection.
#pragma once

#include "game/foundation/player/i_skin_source.h"
#include "game/foundation/services/base_service.h"

namespace game::testing {

class FakeSkinSource final : public BaseService<FakeSkinSource>, public ISkinSource {
  public:
    SkinLook look;

    const SkinLook& SelectedSkinLook() const override { return look; }
    platform::Sink<const SkinLook&> OnUnlockableSelected() override { return selected.GetSink(); }
    void Select(const SkinLook& next) {
        look = next;
        selected.Emit(look);
    }
    bool HasListeners() const { return selected.HasConnections(); }

  private:
    platform::Signal<const SkinLook&> selected;
};

// Two looks that differ in every layer: a blue disc with a white star, and a green disc
// with a red ring.
inline SkinLook StarLook() {
    SkinLook l;
    l.layers = {SkinLayer{"circle", {40, 110, 240}},
                SkinLayer{"star", {255, 255, 255}, {0.7f, 0.7f}}};
    return l;
}
inline SkinLook RingLook() {
    SkinLook l;
    l.layers = {SkinLayer{"circle", {60, 200, 90}}, SkinLayer{"ring", {230, 40, 60}, {0.9f, 0.9f}}};
    return l;
}

}  // namespace game::testing
