/*
 * Turns a list of names into a sheet by looking each one up in the shape atlas; list order
 * matters, because a name's position becomes its tag index.
 */
#include "platform/ui/text_sprite_sheet.h"

#include "platform/render/sprite_atlas.h"

namespace platform {

std::shared_ptr<TextSpriteSheet> TextSpriteSheet::FromAtlas(std::string name,
                                                            const std::vector<std::string>& names) {
    auto sheet = std::make_shared<TextSpriteSheet>();
    sheet->name = std::move(name);
    for (const auto& n : names)
        sheet->sprites.push_back(SpriteAtlas::Get(n));
    return sheet;
}

const std::shared_ptr<TextSpriteSheet>& TextSpriteSheet::Default() {
    // Built on the first call and shared afterwards, so callers see the same sheet.
    static const std::shared_ptr<TextSpriteSheet> sheet =
        FromAtlas("Default", {"circle", "ring", "gem", "key", "ticket", "star", "shield", "lock",
                              "gift", "chest", "wheel"});
    return sheet;
}

}  // namespace platform
