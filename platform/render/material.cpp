/*
 * Stores shader parameters as short lists of id and value, and computes the tint and grey-out of a
 * vertex colour. Names become ids through PropertyToID, and the setters keep one entry per id, so
 * the getters can stop at the first match. A parameter that was not set is answered with a default
 * at read time and is not stored. Clone gives a caller its own lists to change.
 */
#include "platform/render/material.h"

#include <string>
#include <unordered_map>

namespace platform {

// Numbers names from 1 in the order they are first asked for. An id therefore holds only within
// one run and must not be saved.
int Material::PropertyToID(std::string_view name) {
    // Local to the function so that it exists when the constants below, which are initialised
    // before main, call in.
    static std::unordered_map<std::string, int> ids;
    auto it = ids.find(std::string(name));
    if (it != ids.end())
        return it->second;
    int id = static_cast<int>(ids.size()) + 1;
    ids.emplace(std::string(name), id);
    return id;
}

// Set during static initialisation, so a static initialiser in another source file may still read
// 0 here. Real ids start at 1, so 0 matches no parameter.
const int Material::kColor = Material::PropertyToID("_Color");
const int Material::kGreyscaleBlend = Material::PropertyToID("_GreyscaleBlend");
const int Material::kShineLocation = Material::PropertyToID("_ShineLocation");
const int Material::kShineWidth = Material::PropertyToID("_ShineWidth");
const int Material::kShineColor = Material::PropertyToID("_ShineColor");
const int Material::kFaceColor = Material::PropertyToID("_FaceColor");
const int Material::kOutlineColor = Material::PropertyToID("_OutlineColor");
const int Material::kOutlineWidth = Material::PropertyToID("_OutlineWidth");
const int Material::kUnderlayColor = Material::PropertyToID("_UnderlayColor");
const int Material::kUnderlayOffsetX = Material::PropertyToID("_UnderlayOffsetX");
const int Material::kUnderlayOffsetY = Material::PropertyToID("_UnderlayOffsetY");

Material::Material(std::string name, ShaderKind shader) : name_(std::move(name)), shader_(shader) {}

void Material::SetFloat(int id, float value) {
    for (auto& p : floats_)
        if (p.id == id) {
            p.value = value;
            return;
        }
    floats_.push_back({id, value});
}

// A stored value wins even when it is 0. The defaults depend on the current shader kind: an unset
// _UnderlayOffsetX reads 0.04 on a Text material and 0 on a Sprite one, and SetShader changes the
// answer.
float Material::GetFloat(int id) const {
    for (const auto& p : floats_)
        if (p.id == id)
            return p.value;
    if (shader_ == ShaderKind::Shine && id == kShineWidth)
        return 0.15f;
    if (shader_ == ShaderKind::Text && id == kUnderlayOffsetX)
        return 0.04f;
    if (shader_ == ShaderKind::Text && id == kUnderlayOffsetY)
        return -0.04f;
    return 0;
}

void Material::SetColor(int id, Color value) {
    for (auto& p : colors_)
        if (p.id == id) {
            p.value = value;
            return;
        }
    colors_.push_back({id, value});
}

// Unlike the float defaults, these do not depend on the shader kind. The clear underlay means no
// shadow until a colour is set.
Color Material::GetColor(int id) const {
    for (const auto& p : colors_)
        if (p.id == id)
            return p.value;
    if (id == kShineColor)
        return {1, 1, 1, 0.6f};
    if (id == kOutlineColor)
        return Color::Black();
    if (id == kUnderlayColor)
        return Color::Clear();
    return Color::White();
}

// True only for values set explicitly; a parameter that merely has a default gives false.
bool Material::HasProperty(int id) const {
    for (const auto& p : floats_)
        if (p.id == id)
            return true;
    for (const auto& p : colors_)
        if (p.id == id)
            return true;
    return false;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // Added on each call, so a clone of a clone carries the suffix twice.
    copy->name_ = name_ + " (Instance)";
    return copy;
}

// Tints first, then blends towards the brightness of the tinted colour; alpha takes the tint but
// not the grey. With a white tint and a blend of 0.5, pure red has brightness 0.299 and becomes
// about (0.65, 0.15, 0.15).
Color Material::Apply(Color c) const {
    Color tint = color();
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    float grey = GetFloat(kGreyscaleBlend);
    if (grey > 0) {
        grey = grey > 1 ? 1 : grey;
        // The weights add up to 1, so a colour that is already grey keeps its value.
        float lum = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        c = {c.r + (lum - c.r) * grey, c.g + (lum - c.g) * grey, c.b + (lum - c.b) * grey, c.a};
    }
    return c;
}

// One instance for the whole process: a setter called through this pointer changes everything
// drawn with it.
const std::shared_ptr<Material>& Material::DefaultSprite() {
    static const auto m = std::make_shared<Material>("Sprites-Default", ShaderKind::Sprite);
    return m;
}
const std::shared_ptr<Material>& Material::DefaultShine() {
    static const auto m = std::make_shared<Material>("Sprites-Shine", ShaderKind::Shine);
    return m;
}
const std::shared_ptr<Material>& Material::DefaultText() {
    static const auto m = std::make_shared<Material>("Text-Default", ShaderKind::Text);
    return m;
}

}  // namespace platform
