#include "framework/util/extensions.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace framework {
namespace {

// Copies source into target with its bottom-left corner at (x, yFromBottom), counted
// from the target's bottom row; the textures themselves store row 0 at the top.
void WriteBlock(platform::Texture2D& target, const platform::Texture2D& source, int x,
                int yFromBottom) {
    int top = target.height() - yFromBottom - source.height();
    for (int row = 0; row < source.height(); ++row)
        for (int column = 0; column < source.width(); ++column)
            target.SetPixel(x + column, top + row, source.GetPixel(column, row));
}

}  // namespace

float Extensions::HeightForCanvas(const platform::Canvas& canvas, float height) {
    int screenHeight = platform::Application::screenHeight();
    const platform::RectTransform* rect = canvas.rectTransform();
    if (!rect || screenHeight <= 0)
        return height;
    return rect->rect().height / static_cast<float>(screenHeight) * height;
}

bool Extensions::CombineTextures(platform::Texture2D& combined, const platform::Texture2D& first,
                                 const platform::Texture2D& second) {
    int firstX = first.width() < second.width() ? (second.width() - first.width()) / 2 : 0;
    int secondX = second.width() < first.width() ? (first.width() - second.width()) / 2 : 0;
    // The first block sits right above the second, so neither overwrites the other.
    int firstY = second.height();
    if (combined.width() < firstX + first.width() || combined.width() < secondX + second.width() ||
        combined.height() < firstY + first.height()) {
        platform::Log::Errorf("CombineTextures: {}x{} cannot hold {}x{} above {}x{}",
                              combined.width(), combined.height(), first.width(), first.height(),
                              second.width(), second.height());
        return false;
    }
    WriteBlock(combined, first, firstX, firstY);
    WriteBlock(combined, second, secondX, 0);
    return true;
}

void Extensions::CopyToClipboard(const std::string& text) {
    platform::Application::SetClipboard(text);
}

}  // namespace framework
