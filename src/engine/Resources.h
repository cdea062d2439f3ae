// Resources: what the game loads by path. Templates are C++ factories registered under
// a resource path ("GoalieContainer", "Pins/Pin"); text files come from assets/.
// A failed load logs and returns an empty result; it never throws.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineMath.h"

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

    // The folder the running program lives in (for the default assets folder).
    static std::filesystem::path ExecutableDir();

private:
    std::filesystem::path assetsDir_;
};

}  // namespace velmora
