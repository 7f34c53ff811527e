// A UI text: size (or auto-sized up to a maximum), style, colour and alpha, alignment
// in its rectangle, character and line spacing, word wrapping, an outline, rich-text
// tags and inline sprites from a sprite sheet. Laid out through the shared layout cache;
// a label that does not change costs a comparison a frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/render/text_layout.h"
#include "platform/ui/graphic.h"
#include "platform/ui/i_layout_element.h"

namespace platform {

struct TextSpriteSheet;

class Text : public Graphic, public ILayoutElement {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }

    // The em height in design units.
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { fontSize_ = s > 0 ? s : 0; }
    // Picks the largest size from the minimum to the maximum at which the text fits its
    // rectangle (the minimum when nothing fits).
    bool enableAutoSizing() const { return autoSize_; }
    void SetEnableAutoSizing(bool v) { autoSize_ = v; }
    float fontSizeMin() const { return fontSizeMin_; }
    void SetFontSizeMin(float s) { fontSizeMin_ = s > 0 ? s : 1; }
    float fontSizeMax() const { return fontSizeMax_; }
    void SetFontSizeMax(float s) { fontSizeMax_ = s > 0 ? s : 1; }
    // The size the text is laid out at (after auto-sizing).
    float fontSizeUsed();

    FontStyle fontStyle() const { return style_; }
    void SetFontStyle(FontStyle s) { style_ = s; }
    HorizontalAlignment horizontalAlignment() const { return horizontal_; }
    VerticalAlignment verticalAlignment() const { return vertical_; }
    void SetAlignment(HorizontalAlignment h, VerticalAlignment v) {
        horizontal_ = h;
        vertical_ = v;
    }
    // Extra advance per character and extra line gap, in hundredths of an em.
    float characterSpacing() const { return characterSpacing_; }
    void SetCharacterSpacing(float s) { characterSpacing_ = s; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    bool wordWrapping() const { return wrap_; }
    void SetWordWrapping(bool v) { wrap_ = v; }
    bool richText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }

    // Outline thickness as a fraction of the size (0: none), and its colour (kept in
    // this text's own material).
    float outlineWidth() const { return outlineWidth_; }
    void SetOutlineWidth(float w) { outlineWidth_ = w < 0 ? 0 : w; }
    Color outlineColor() const;
    void SetOutlineColor(Color c);

    // The sheet <sprite=N> indexes; without one, TextSpriteSheet::Default().
    const std::shared_ptr<TextSpriteSheet>& spriteSheet() const { return sheet_; }
    void SetSpriteSheet(std::shared_ptr<TextSpriteSheet> sheet) { sheet_ = std::move(sheet); }

    // The size of the text on one line per "\n", at the used size.
    Vector2 GetPreferredValues();
    // The text did not fit its rectangle at the used size.
    bool isTextOverflowing();
    // The current layout (text units: the rectangle's top-left is the origin, y up).
    std::shared_ptr<const TextLayoutResult> Layout();

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float preferredWidth() const override { return preferred_.x; }
    float preferredHeight() const override { return preferred_.y; }

    void Draw(RenderList& list, const Affine2D& localToScreen, float alpha) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    std::shared_ptr<Material> DefaultMaterial() const override;

  private:
    struct Key {
        std::string text;
        float fontSize, fontSizeMin, fontSizeMax;
        bool autoSize;
        FontStyle style;
        Color base;
        Vector2 box;
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float characterSpacing, lineSpacing, outlineWidth;
        bool wrap, richText;
        float rasterScale;
        const TextSpriteSheet* sheet;
        bool operator==(const Key&) const = default;
    };
    Key MakeKey(float rasterScale) const;
    bool KeyIsCurrent(float rasterScale) const;
    std::vector<TextRun> Runs(const Key& k, float size) const;
    TextLayoutSettings Settings(const Key& k, float size, bool boxed) const;
    std::shared_ptr<const TextLayoutResult> LayoutAt(const Key& k, float size, bool boxed) const;
    void Refresh(float rasterScale);
    float CurrentRasterScale() const;
    bool HasColourTags() const;

    std::string text_;
    float fontSize_ = 36;
    bool autoSize_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    FontStyle style_ = FontStyle::Normal;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    float characterSpacing_ = 0;
    float lineSpacing_ = 0;
    bool wrap_ = true;
    bool richText_ = true;
    float outlineWidth_ = 0;
    std::shared_ptr<TextSpriteSheet> sheet_;

    bool haveKey_ = false;
    Key key_{};
    float usedSize_ = 0;
    std::shared_ptr<const TextLayoutResult> layout_;
    std::shared_ptr<const TextLayoutResult> unboxed_;  // on one line per "\n"

    Vector2 preferred_;
    float lastRasterScale_ = 0;
    mutable bool warnedSprite_ = false;
};

}  // namespace platform
