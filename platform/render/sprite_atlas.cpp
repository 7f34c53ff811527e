// The shape atlas at start: the picture and layout the generator wrote at build time,
// loaded as they are; the shapes are drawn here only when those files cannot be read.
#include "platform/render/sprite_atlas.h"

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
    const std::string folder = AtlasFile::Directory();
    std::optional<AtlasDrawing> layout = AtlasFile::ReadLayout(folder, error);
    if (!layout) {
        Log::Warningf("The built shape atlas could not be loaded ({}); drawing the shapes instead",
                      error);
        Take(AtlasDrawing::Draw());
        return;
    }
    // The picture is decoded when it is first needed (the first frame drawn, a screenshot):
    // decoding it is most of what the atlas costs, and a headless run may never draw.
    const int width = layout->width, height = layout->height;
    texture_ = Texture2D::Deferred("ShapeAtlas", width, height, [folder, width, height] {
        AtlasDrawing picture;
        picture.width = width;
        picture.height = height;
        std::string readError;
        if (AtlasFile::ReadPicture(folder, picture, readError))
            return std::move(picture.pixels);
        Log::Errorf(
            "The built shape atlas picture could not be loaded ({}); drawing the "
            "shapes instead",
            readError);
        AtlasDrawing drawn = AtlasDrawing::Draw();
        return drawn.width == width && drawn.height == height ? std::move(drawn.pixels)
                                                              : std::vector<Color32>{};
    });
    AddSprites(*layout);
}

SpriteAtlas::SpriteAtlas(AtlasDrawing drawing) {
    Take(std::move(drawing));
}

void SpriteAtlas::Take(AtlasDrawing&& drawing) {
    texture_ = std::make_unique<Texture2D>("ShapeAtlas", drawing.width, drawing.height,
                                           std::move(drawing.pixels));
    AddSprites(drawing);
}

void SpriteAtlas::AddSprites(const AtlasDrawing& drawing) {
    for (const AtlasSpriteLayout& layout : drawing.sprites) {
        auto sprite = std::make_unique<Sprite>(layout.name, texture_.get(), layout.rect,
                                               kPixelsPerUnit, layout.pivot, layout.border);
        sprite->SetPhysicsShapes({layout.outline});
        sprites_.push_back(std::move(sprite));
    }
}

}  // namespace platform
