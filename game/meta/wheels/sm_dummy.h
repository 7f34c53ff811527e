// One symbol on a slot-machine reel: an atlas picture tinted in the symbol's own colour.
#pragma once

#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/template.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"

namespace game {

class SMDummy : public platform::Component {
  public:
    platform::Ref<platform::Image> image;

    // A symbol made from the template under the reel, at the given place among the reel's
    // children (the end when none), showing the sprite.
    static SMDummy* Create(const platform::Template& symbolTemplate, const std::string& sprite,
                           platform::Transform* reel, std::optional<int> siblingIndex = {});
    // Shows the atlas sprite with its aspect kept.
    void Setup(const std::string& sprite);
    const std::string& Sprite() const { return sprite_; }

  private:
    std::string sprite_;
};

}  // namespace game
