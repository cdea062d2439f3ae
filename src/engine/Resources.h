// Resources: what the game loads by path. Templates are C++ factories registered under
// a resource path ("GoalieContainer", "Pins/Pin"); text files come from assets/.
// A failed load logs and returns an empty result; it never throws.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"
#include "engine/Texture.h"

namespace velmora {

class GameObject;
class Scene;

// A template builds one object hierarchy in a scene and returns its root.
using TemplateFactory = std::function<GameObject*(Scene&)>;

class TemplateRegistry {
public:
    static bool Register(const std::string& path, TemplateFactory factory);
    static const TemplateFactory* Find(std::string_view path);
    static std::vector<std::string> Paths();
};

#define VELMORA_TEMPLATE(path, factory)                                       \
    static const bool VELMORA_TEMPLATE_CONCAT(velmoraTemplate_, __LINE__) = \
        ::velmora::TemplateRegistry::Register(path, factory)
#define VELMORA_TEMPLATE_CONCAT_INNER(a, b) a##b
#define VELMORA_TEMPLATE_CONCAT(a, b) VELMORA_TEMPLATE_CONCAT_INNER(a, b)

class Resources {
public:
    explicit Resources(std::filesystem::path assetsDir = {});

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    void SetAssetsDir(std::filesystem::path dir) { assetsDir_ = std::move(dir); }
    // assets/<path>, rejecting paths that would leave the assets folder.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::optional<std::string> LoadText(std::string_view path) const;
    bool HasTemplate(std::string_view path) const { return TemplateRegistry::Find(path) != nullptr; }

    // A texture by path: a registered generator, else a PNG (or any picture stb_image
    // reads) under assets/, with ".png" tried when the path has no extension. Loaded
    // once and kept for the engine's life. Never null: a picture that can't be read is
    // logged once and comes back empty, and the game draws on without it.
    Texture* LoadTexture(std::string_view path);
    // Reads a texture again into the same object (a file rewritten on disk, a generator
    // with new input); its version goes up so renderers pick up the change.
    Texture* ReloadTexture(std::string_view path);

    // The folder the running program lives in (for the default assets folder).
    static std::filesystem::path ExecutableDir();

private:
    Texture BuildTexture(std::string_view path) const;

    std::filesystem::path assetsDir_;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> textures_;
};

}  // namespace velmora
