/*
 * Turns a RenderList into SDL calls and reads the result back as pixels. Submit draws the list,
 * keeps a copy if the subclass says the frame vanishes on showing, then calls Present; ReadPixels
 * redraws that copy first. Draw converts the vertices into reusable arrays with y turned over,
 * then handles the commands in order, fetching textures through a cache keyed by texture id. Init
 * must come first: without a renderer Draw returns at once and ReadPixels reports an error.
 */
#include "platform/render/sdl_render_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"
#include "platform/render/texture.h"

namespace platform {

SdlRenderBackend::~SdlRenderBackend() {
    DestroyRenderer();
}

void SdlRenderBackend::Init(SDL_Renderer* renderer, int width, int height) {
    renderer_ = renderer;
    SDL_RendererInfo info;
    // Only the software renderer needs AvoidRectShortcut; if the query fails, info is not read and
    // the flag is false.
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    width_ = width;
    height_ = height;
}

void SdlRenderBackend::DestroyRenderer() {
    // Textures go before the renderer, because SDL frees a renderer's remaining textures with it
    // and the pointers here would dangle. Clearing the map and nulling renderer_ lets this run
    // twice, as it does when a subclass destructor calls it before the base one.
    for (auto& [id, up] : textures_)
        if (up.texture)
            SDL_DestroyTexture(up.texture);
    textures_.clear();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

SDL_Texture* SdlRenderBackend::TextureFor(const Texture2D* t) {
    if (!t)
        return nullptr;
    // Adds an empty entry for a new id; a failed creation erases it again, so the next draw
    // retries.
    Uploaded& up = textures_[t->id()];
    // Linear scaling needs both the backend's switch and the texture's own filter.
    bool smooth = smooth_ && t->filter() == TextureFilter::Bilinear;
    if (up.texture && up.version == t->version() && up.smooth == smooth)
        return up.texture;
    if (!up.texture) {
        up.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       t->width(), t->height());
        if (!up.texture) {
            Log::Errorf("Cannot upload the texture '{}': {}", t->name(), SDL_GetError());
            textures_.erase(t->id());
            return nullptr;
        }
        up.version = 0;
    }
    // A change of smoothing alone skips the upload and only sets the scale mode below.
    if (up.version != t->version()) {
        SDL_UpdateTexture(up.texture, nullptr, t->pixels().data(), t->width() * 4);
        up.version = t->version();
    }
    SDL_SetTextureScaleMode(up.texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    up.smooth = smooth;
    return up.texture;
}

void SdlRenderBackend::Submit(const RenderList& list) {
    Draw(list);
    if (RedrawBeforeRead())
        last_ = list;
    Present();
}

// SDL's software renderer draws a pair of triangles that forms an upright rectangle as
// a plain scaled copy, ignoring a texture turned by 90 or 270 degrees inside it. Such
// triangles are moved by a hundredth of a pixel, which keeps them off that shortcut.
void SdlRenderBackend::AvoidRectShortcut(const std::vector<Vertex>& verts, const std::uint32_t* idx,
                                         std::uint32_t count) {
    if (!software_)
        return;
    // An edge counts if it is vertical on screen but runs along u, or horizontal on screen but
    // runs along v: from (10, 0) to (10, 50) with uv (0, 0) to (1, 0), say.
    for (std::uint32_t t = 0; t + 2 < count; t += 3) {
        for (int e = 0; e < 3; ++e) {
            const Vertex& a = verts[idx[t + e]];
            const Vertex& b = verts[idx[t + (e + 1) % 3]];
            bool upright = a.position.x == b.position.x || a.position.y == b.position.y;
            bool screenVertical = a.position.x == b.position.x;
            bool texVertical = a.uv.x == b.uv.x;
            bool texHorizontal = a.uv.y == b.uv.y;
            if (upright && a.position != b.position &&
                ((screenVertical && texHorizontal && !texVertical) ||
                 (!screenVertical && texVertical && !texHorizontal))) {
                // Only the scratch positions move, so this must run after xy_ is filled and before
                // the batch is sent; the list's own vertices stay as they were.
                xy_[2 * idx[t]] += 0.01f;
                break;
            }
        }
    }
}

void SdlRenderBackend::Draw(const RenderList& list) {
    if (!renderer_)
        return;
    const auto& verts = list.vertices();
    const auto& idx = list.indices();
    const float h = static_cast<float>(height_);
    // Screen space has y up; SDL's has y down.
    xy_.resize(verts.size() * 2);
    uv_.resize(verts.size() * 2);
    colors_.resize(verts.size() * 4);
    for (std::size_t i = 0; i < verts.size(); ++i) {
        xy_[2 * i] = verts[i].position.x;
        // At height 960 a vertex at y = 960 lands on 0, the top of SDL's target.
        xy_[2 * i + 1] = h - verts[i].position.y;
        uv_[2 * i] = verts[i].uv.x;
        uv_[2 * i + 1] = verts[i].uv.y;
        std::memcpy(&colors_[4 * i], &verts[i].color, 4);
    }
    auto toSdlRect = [&](const PixelRect& r) {
        // SDL places a rectangle by its top edge: at height 960, y 100 and height 200 give 960 -
        // 300 = 660.
        return SDL_Rect{r.x, height_ - (r.y + r.height), r.width, r.height};
    };

    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const DrawCommand& cmd : list.commands()) {
        if (cmd.kind == DrawCommand::Kind::Clear) {
            // A clip left by an earlier command would cut the fill below.
            SDL_RenderSetClipRect(renderer_, nullptr);
            SDL_SetRenderDrawColor(renderer_, cmd.clearColor.r, cmd.clearColor.g, cmd.clearColor.b,
                                   cmd.clearColor.a);
            if (cmd.clip) {
                SDL_Rect r = toSdlRect(*cmd.clip);
                // With blending off the clear colour replaces the pixels, alpha included, as
                // SDL_RenderClear does.
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer_, &r);
            } else {
                SDL_RenderClear(renderer_);
            }
            continue;
        }
        if (cmd.indexCount == 0)
            continue;
        if (cmd.clip) {
            SDL_Rect r = toSdlRect(*cmd.clip);
            SDL_RenderSetClipRect(renderer_, &r);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_BlendMode blend =
            cmd.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_Texture* tex = TextureFor(cmd.texture);
        // SDL takes the blend mode from the texture if there is one, and from the renderer's draw
        // state otherwise.
        if (tex)
            SDL_SetTextureBlendMode(tex, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        // A batch's vertices are one contiguous range; pass only that range.
        std::uint32_t lo = UINT32_MAX, hi = 0;
        // Indices 40 41 42 42 43 40 give lo 40 and hi 43: four vertices are passed from number 40
        // on, and the indices become 0 1 2 2 3 0.
        for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; ++i) {
            lo = std::min(lo, idx[i]);
            hi = std::max(hi, idx[i]);
        }
        indices_.resize(cmd.indexCount);
        for (std::uint32_t i = 0; i < cmd.indexCount; ++i)
            indices_[i] = static_cast<int>(idx[cmd.firstIndex + i] - lo);
        if (tex)
            AvoidRectShortcut(verts, &idx[cmd.firstIndex], cmd.indexCount);
        int count = static_cast<int>(hi - lo + 1);
        // A batch whose texture is null or could not be made is drawn in its vertex colours,
        // without uv.
        SDL_RenderGeometryRaw(renderer_, tex, &xy_[2 * lo], 2 * sizeof(float),
                              reinterpret_cast<const SDL_Color*>(&colors_[4 * lo]), 4,
                              tex ? &uv_[2 * lo] : nullptr, 2 * sizeof(float), count,
                              indices_.data(), static_cast<int>(cmd.indexCount), sizeof(int));
    }
    // The renderer keeps its clip between calls, so it is lifted again at the end.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

std::optional<PixelImage> SdlRenderBackend::ReadPixels(std::string* error) {
    if (!renderer_) {
        if (error)
            *error = "no renderer";
        return std::nullopt;
    }
    // Once presented, the back buffer's content is undefined, so the last list is drawn again
    // without being shown.
    if (RedrawBeforeRead())
        Draw(last_);
    std::vector<Color32> px(static_cast<std::size_t>(width_) * height_);
    // The rows of px have no padding, hence a pitch of width x 4 bytes.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), width_ * 4) !=
        0) {
        if (error)
            *error = SDL_GetError();
        return std::nullopt;
    }
    return PixelImage(width_, height_, std::move(px));
}

bool SdlRenderBackend::SaveScreenshot(const std::string& path) {
    std::string error;
    auto img = ReadPixels(&error);
    return SaveScreenshotPng(img, std::move(error), path);
}

}  // namespace platform
