// The meta scene, stacked over the game scene. Its screens come with the meta economy;
// for now it only tells the scene service that it is up.
#pragma once

namespace game {

struct MetaSceneView {
    static void Build();
};

}  // namespace game
