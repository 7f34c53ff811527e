// The pictures a text can show inline with <sprite=N>: N indexes the list.
// The default sheet holds, in order: circle, ring, gem, key, ticket, star, shield, lock,
// gift, chest, wheel (so a page indicator can use 0 for the current page and 1 for the
// others).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Sprite;

struct TextSpriteSheet {
    std::string name;
    std::vector<const Sprite*> sprites;

    // The sprite at an index, or null when out of range.
    const Sprite* At(int index) const {
        return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : nullptr;
    }
    // A sheet of shape-atlas sprites by name; an unknown name logs an error and keeps
    // its place as null (its tag then shows nothing).
    static std::shared_ptr<TextSpriteSheet> FromAtlas(std::string name,
                                                      const std::vector<std::string>& names);
    static const std::shared_ptr<TextSpriteSheet>& Default();
};

}  // namespace platform
