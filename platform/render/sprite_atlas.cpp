// The shape atlas at start: the picture and layout the generator wrote at build time,
// loaded as they are; the shapes are drawn here only when those files cannot be read.
#include "platform/render/sprite_atlas.h"

#include <cstring>

#include "platform/core/log.h"
#include "platform/render/atlas_file.h"

namespace platform {

const SpriteAtlas& SpriteAtlas::Shared() {
    static const SpriteAtlas atlas;
    return atlas;
}

const Sprite* SpriteAtlas::Get(std::string_view name) {
    const Sprite* s = Shared().Find(name);
    if (!s)
        Log::Errorf("No sprite named '{}' in the shape atlas", name);
    return s;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const auto& s : sprites_)
        if (s->name() == name)
            return s.get();
    return nullptr;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> out;
    for (const auto& s : sprites_)
        out.push_back(s->name());
    return out;
}

SpriteAtlas::SpriteAtlas() {
    std::string error;
    std::optional<AtlasDrawing> loaded = AtlasFile::Read(AtlasFile::Directory(), error);
    if (!loaded) {
        Log::Warningf("The built shape atlas could not be loaded ({}); drawing the shapes instead",
                      error);
        loaded = AtlasDrawing::Draw();
    }
    Take(*loaded);
}

SpriteAtlas::SpriteAtlas(const AtlasDrawing& drawing) {
    Take(drawing);
}

void SpriteAtlas::Take(const AtlasDrawing& drawing) {
    texture_ = std::make_unique<Texture2D>("ShapeAtlas", drawing.width, drawing.height);
    std::vector<Color32>& pixels = texture_->MutablePixels();
    if (pixels.size() == drawing.pixels.size())
        std::memcpy(pixels.data(), drawing.pixels.data(), pixels.size() * sizeof(Color32));
    for (const AtlasSpriteLayout& layout : drawing.sprites) {
        auto sprite = std::make_unique<Sprite>(layout.name, texture_.get(), layout.rect,
                                               kPixelsPerUnit, layout.pivot, layout.border);
        sprite->SetPhysicsShapes({layout.outline});
        sprites_.push_back(std::move(sprite));
    }
    texture_->MarkChanged();
}

}  // namespace platform
