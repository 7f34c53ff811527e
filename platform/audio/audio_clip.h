// A sound as mono float samples at a sample rate. Clips are shared and never change
// once made.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
  public:
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples,
                                             int frequency);

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return 1; }
    std::size_t samples() const { return data_.size(); }
    float length() const {
        return frequency_ > 0 ? static_cast<float>(data_.size()) / static_cast<float>(frequency_)
                              : 0;
    }
    const std::vector<float>& data() const { return data_; }

  private:
    AudioClip() = default;
    std::string name_;
    int frequency_ = 0;
    std::vector<float> data_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace platform
