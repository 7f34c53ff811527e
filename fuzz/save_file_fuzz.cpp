// Feeds arbitrary bytes to the save file reader, first as text, then as the "Save.dat" of
// a data folder read by the save store. What the reader accepts must write back and read
// again to the same text; a file it refuses must never cost the store its values.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/foundation/save/save_serializer.h"
#include "game/foundation/save/save_service.h"
#include "platform/core/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::QuietLog();
    std::string_view text = fuzzing::AsText(data, size);

    std::string error;
    std::optional<game::SaveData> read = game::SaveSerializer::Deserialize(text, error);
    if (read) {
        std::string written = game::SaveSerializer::Serialize(*read);
        std::optional<game::SaveData> again = game::SaveSerializer::Deserialize(written, error);
        fuzzing::Require(again.has_value());
        fuzzing::Require(again->Count() == read->Count());
        fuzzing::Require(game::SaveSerializer::Serialize(*again) == written);
    }

    // The same bytes as the file of a data folder, through the store's own reading.
    std::string folder = fuzzing::FreshFolder("save_file");
    fuzzing::WriteFile(folder + "/Save.dat", text);
    platform::WorldConfig config;
    config.dataPath = folder;
    platform::World world(std::move(config));
    game::SaveService::Reset();
    (void)game::SaveService::Get<int>("fuzz");
    game::SaveService::Set<int>("fuzz", 7);
    if (game::SaveService::Write()) {
        game::SaveService::Reset();
        fuzzing::Require(game::SaveService::Get<int>("fuzz") == 7);
    }
    game::SaveService::Reset();
    return 0;
}
