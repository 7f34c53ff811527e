// A material: the kind of shader it is drawn with and its named float and colour
// parameters. Renderers and UI graphics share materials; asking a renderer for its
// material makes a private copy, so changing it leaves the others alone.
//
// Parameters the shader kinds understand:
//   every kind   "_Color"           tint, multiplied into the vertex colour
//                "_GreyscaleBlend"  0 keeps colours, 1 turns them fully grey
//   Shine        "_ShineLocation"   0..1 position of the bright band across the shape
//                "_ShineWidth"      half width of the band as a fraction (default 0.15)
//                "_ShineColor"      colour added in the band (default white, alpha 0.6)
//   Text         "_FaceColor"       multiplied into the glyph colour
//                "_OutlineColor"    colour of the outline glyphs
//                "_OutlineWidth"    outline thickness as a fraction of the font size
//                "_UnderlayColor"   drop shadow colour (alpha 0: none)
//                "_UnderlayOffsetX" "_UnderlayOffsetY"  shadow offset, fraction of size
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

enum class ShaderKind { Sprite, Shine, Text };

class Material {
  public:
    explicit Material(std::string name = "Sprites-Default", ShaderKind shader = ShaderKind::Sprite);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    // A stable number for a parameter name (the same name gives the same number).
    static int PropertyToID(std::string_view name);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    ShaderKind shader() const { return shader_; }
    void SetShader(ShaderKind kind) { shader_ = kind; }

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(PropertyToID(name), value); }
    // The value set, else the kind's default, else 0.
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }
    void SetColor(int id, Color value);
    void SetColor(std::string_view name, Color value) { SetColor(PropertyToID(name), value); }
    Color GetColor(int id) const;  // the value set, else the kind's default, else white
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    Color color() const { return GetColor(kColor); }
    void SetColor(Color c) { SetColor(kColor, c); }

    // A private copy ("<name> (Instance)") with the same kind and parameters.
    std::shared_ptr<Material> Clone() const;

    // The vertex colour after this material's tint and grey-out.
    Color Apply(Color vertexColor) const;

    // The shared defaults; never change them, clone them.
    static const std::shared_ptr<Material>& DefaultSprite();
    static const std::shared_ptr<Material>& DefaultShine();
    static const std::shared_ptr<Material>& DefaultText();

    static const int kColor;
    static const int kGreyscaleBlend;
    static const int kShineLocation;
    static const int kShineWidth;
    static const int kShineColor;
    static const int kFaceColor;
    static const int kOutlineColor;
    static const int kOutlineWidth;
    static const int kUnderlayColor;
    static const int kUnderlayOffsetX;
    static const int kUnderlayOffsetY;

  private:
    struct FloatParam {
        int id;
        float value;
    };
    struct ColorParam {
        int id;
        Color value;
    };
    std::string name_;
    ShaderKind shader_;
    std::vector<FloatParam> floats_;
    std::vector<ColorParam> colors_;
};

}  // namespace platform
