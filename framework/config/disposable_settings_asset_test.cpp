/*
 * Checks that Dispose marks only its own instance; the second, untouched asset would reveal a flag
 * shared between instances.
 */
#include "framework/config/disposable_settings_asset.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(DisposableSettingsAssetTest, DisposeDestroysTheInstanceItIsCalledOn) {
    DisposableSettingsAsset disposed;
    DisposableSettingsAsset other;
    disposed.Dispose();
    EXPECT_TRUE(disposed.IsDestroyed());
    EXPECT_FALSE(other.IsDestroyed());
}

}  // namespace
}  // namespace framework
