/*
 * Keeps a material's colours, floats and textures in three separate name/value lists, read through
 * FindIn and written through SetIn. The lists are searched in order, and a missing name yields the
 * getter's default.
 */
#include "engine/Material.h"

namespace velmora {
namespace {

// The pointer leads into the list, so it holds only until the list next changes.
template <class V>
const V* FindIn(const std::vector<std::pair<std::string, V>>& list, std::string_view name) {
    for (const auto& [k, v] : list)
        if (k == name) return &v;
    return nullptr;
}

template <class V>
void SetIn(std::vector<std::pair<std::string, V>>& list, std::string_view name, V value) {
    // Overwriting in place keeps each name unique in its list and preserves the order of first
    // setting.
    for (auto& [k, v] : list)
        if (k == name) {
            v = std::move(value);
            return;
        }
    list.emplace_back(std::string(name), std::move(value));
}

}  // namespace

Material::Material(Color c, std::string texture) {
    SetColor(c);
    // With no texture "_MainTex" stays unset, so HasProperty reports false for it.
    if (!texture.empty()) SetMainTexture(std::move(texture));
}

bool Material::HasProperty(std::string_view name) const {
    return FindIn(colors_, name) || FindIn(floats_, name) || FindIn(textures_, name);
}

Color Material::GetColor(std::string_view name) const {
    const Color* v = FindIn(colors_, name);
    return v ? *v : Color::White();
}
void Material::SetColor(std::string_view name, Color value) { SetIn(colors_, name, value); }

float Material::GetFloat(std::string_view name) const {
    const float* v = FindIn(floats_, name);
    return v ? *v : 0.0f;
}
void Material::SetFloat(std::string_view name, float value) { SetIn(floats_, name, value); }

std::string Material::GetTexture(std::string_view name) const {
    const std::string* v = FindIn(textures_, name);
    return v ? *v : std::string();
}
// The view points into the stored string, so use it before the textures change.
std::string_view Material::TextureView(std::string_view name) const {
    const std::string* v = FindIn(textures_, name);
    return v ? std::string_view(*v) : std::string_view();
}
void Material::SetTexture(std::string_view name, std::string path) { SetIn(textures_, name, std::move(path)); }

}  // namespace velmora
