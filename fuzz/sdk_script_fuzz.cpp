// Feeds arbitrary bytes to the SDK script reader. A refused script keeps the one before;
// every number of seconds a stand-in reads is finite and not negative.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/core/world.h"
#include "sdk/sdk_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    platform::World world;
    fuzzing::Require(sdk::SdkScript::LoadText(R"({"vantix": {"initDelaySeconds": 0.5}})"));
    const bool taken = sdk::SdkScript::LoadText(fuzzing::AsText(data, size), "the fuzz input");
    const double delay = sdk::SdkScript::Seconds("vantix", "initDelaySeconds");
    fuzzing::Require(std::isfinite(delay) && delay >= 0);
    if (!taken)
        fuzzing::Require(delay == 0.5);
    fuzzing::Require(sdk::SdkScript::Section("vantix").is_object());
    sdk::SdkScript::Reset();
    return 0;
}
