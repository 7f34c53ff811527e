// What the fuzz targets share: a quiet log, a private scratch folder per process for the
// inputs that arrive as files, and a trap that stops the run on a broken promise.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace fuzzing {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Every run prints nothing: the log would cost more than the code under test.
inline void QuietLog() {
    static const bool quiet = [] {
        platform::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

// An empty folder of this process; everything a previous input left in it is removed, so
// files set aside by one input never meet the next.
// The folder lives in memory where the system has such a place: the durable writers sync
// every file, which on a disk would cost far more than the code under test.
inline std::string FreshFolder(std::string_view target) {
    static const std::filesystem::path root =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("kesto_fuzz_" + std::string(target) + "_" + std::to_string(::getpid()));
    static const bool cleanUpAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        });
        return true;
    }();
    (void)cleanUpAtExit;
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    std::filesystem::create_directories(root, ec);
    return root.string();
}

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A promise of the code under test did not hold: libFuzzer reports it as a crash.
inline void Require(bool holds) {
    if (!holds)
        __builtin_trap();
}

}  // namespace fuzzing
