// Mesh colours, animator parameters and sprite colours.
#include "game/foundation/extensions/component_extensions.h"

#include <gtest/gtest.h>

#include "game/foundation/extensions/animator_extensions.h"
#include "game/foundation/extensions/mesh_extensions.h"
#include "game/foundation/extensions/sprite_extensions.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/testing/test_world.h"
#include "platform/ui/animator.h"

namespace game {
namespace {

using platform::Color;
using platform::GameObject;

class ComponentExtensionsTest : public platform::testing::WorldTest {};

// Paints one mesh through the three colour overloads in turn, then tries an object that has no
// mesh. The mesh is shared first so that the test can tell painting the holder's copy from
// painting the original.
TEST_F(ComponentExtensionsTest, MeshesArePaintedOnTheirOwnCopy) {
    auto shared = std::make_shared<platform::Mesh>();
    shared->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    auto* go = GameObject::Create("mesh");
    auto* holder = go->AddComponent<platform::MeshFilter>();
    holder->SetSharedMesh(shared);
    EXPECT_EQ(MeshExtensions::GetMeshColor(holder), Color::White());  // no vertex colours

    ComponentExtensions::ChangeMeshColor(holder, Color{1, 0, 0, 1});
    // One colour for each of the three vertices; the ASSERT stops the test here if the count is
    // wrong, before the entries are compared.
    ASSERT_EQ(holder->sharedMesh()->colors.size(), 3u);
    for (const auto& c : holder->sharedMesh()->colors)
        EXPECT_EQ(c, Color(1, 0, 0, 1));
    // The local pointer still refers to the original mesh, whose colour list must have stayed
    // empty while the holder's was filled.
    EXPECT_TRUE(shared->colors.empty()) << "the shared mesh stays as it was";
    EXPECT_EQ(MeshExtensions::GetMeshColor(holder), Color(1, 0, 0, 1));

    // Red 00, green FF, blue 00, alpha 80: green becomes 255 / 255 = 1 and alpha 128 / 255, about
    // 0.502.
    ComponentExtensions::ChangeMeshColor(holder, 0x00FF0080u);
    EXPECT_FLOAT_EQ(MeshExtensions::GetMeshColor(holder).g, 1.0f);
    EXPECT_FLOAT_EQ(MeshExtensions::GetMeshColor(holder).a, 128 / 255.0f);
    ComponentExtensions::ChangeMeshColor(holder, platform::Color32{0, 0, 255, 255});
    EXPECT_EQ(MeshExtensions::GetMeshColor(holder), Color(0, 0, 1, 1));

    // Without a mesh holder nothing happens.
    auto* bare = GameObject::Create("bare");
    // The sprite renderer serves only as a component to call with; its object carries no mesh
    // filter, and the call must not add one.
    auto* sprite = bare->AddComponent<platform::SpriteRenderer>();
    ComponentExtensions::ChangeMeshColor(sprite, Color{1, 0, 0, 1});
    EXPECT_EQ(bare->GetComponent<platform::MeshFilter>(), nullptr);
    EXPECT_EQ(MeshExtensions::GetMeshColor(nullptr), Color::White());
}

// The steps build on each other, each one changing the colour the previous one left, so their
// order matters.
TEST_F(ComponentExtensionsTest, SpriteColoursChangeValueSaturationAndAlpha) {
    auto* go = GameObject::Create("sprite");
    auto* renderer = go->AddComponent<platform::SpriteRenderer>();
    renderer->SetColor({0, 0, 1, 1});
    // Pure blue has value 1; halving the value gives (0, 0, 0.5).
    SpriteExtensions::SetColorV(renderer, 0.5f);
    EXPECT_NEAR(renderer->color().b, 0.5f, 1e-5);
    // Without saturation all channels equal the value, so red rises from 0 to 0.5 and the colour
    // turns grey.
    SpriteExtensions::SetColorS(renderer, 0.0f);
    EXPECT_NEAR(renderer->color().r, 0.5f, 1e-5);
    SpriteExtensions::SetAlpha(renderer, 0.3f);
    EXPECT_FLOAT_EQ(renderer->color().a, 0.3f);
}

// Two parameters of different types are both found, as only the name counts. A name in other case,
// an empty name and a null animator all give false.
TEST_F(ComponentExtensionsTest, AnimatorParametersAreFoundByExactName) {
    auto* animator = GameObject::Create("anim")->AddComponent<platform::Animator>();
    animator->AddParameter("Open", platform::Animator::ParameterType::Trigger);
    animator->AddParameter("IsOn", platform::Animator::ParameterType::Bool);
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "Open"));
    EXPECT_TRUE(AnimatorExtensions::HasParameter(animator, "IsOn"));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, "open"));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(animator, ""));
    EXPECT_FALSE(AnimatorExtensions::HasParameter(nullptr, "Open"));
}

}  // namespace
}  // namespace game
