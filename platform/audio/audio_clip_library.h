// The game's sounds by name. There are no sound files: each sound and music track is
// synthesised (tones, sweeps and noise) in code, once per process on first use, and
// shared by every library. Clips added by name take precedence.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

class AudioClipLibrary {
  public:
    static constexpr int kSampleRate = 22050;

    AudioClipLibrary();

    // Empty when there is no clip of that name.
    AudioClipPtr Get(std::string_view name) const;
    bool Has(std::string_view name) const { return Get(name) != nullptr; }
    // Adds or replaces a clip under its own name.
    void Add(AudioClipPtr clip);
    // The built-in names in the game's order, then the added ones.
    std::vector<std::string> Names() const;

  private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace platform
