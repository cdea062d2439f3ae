/*
 * Serves two separate sources: templates from a process-wide registry, and text files read from
 * disk. A file path goes through Resolve first, and a refused path or an unreadable file ends in a
 * warning and an empty optional.
 */
#include "engine/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>  // Required for: readlink

#include "engine/Log.h"

namespace velmora {
namespace {
// The map is built on first use, so static initializers in other source files can register
// templates whatever order they run in.
std::map<std::string, TemplateFactory, std::less<>>& Templates() {
    static std::map<std::string, TemplateFactory, std::less<>> t;
    return t;
}
}  // namespace

bool TemplateRegistry::Register(const std::string& path, TemplateFactory factory) {
    // Registering a path again replaces its earlier factory.
    Templates()[path] = std::move(factory);
    return true;
}

const TemplateFactory* TemplateRegistry::Find(std::string_view path) {
    auto& t = Templates();
    auto it = t.find(path);
    return it == t.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateRegistry::Paths() {
    std::vector<std::string> out;
    for (auto& [k, v] : Templates()) out.push_back(k);
    return out;
}

std::filesystem::path Resources::ExecutableDir() {
    char buf[4096];
    // readlink does not terminate the string, so one byte of the buffer is held back for the zero
    // written below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return std::filesystem::current_path();
    buf[n] = 0;
    return std::filesystem::path(buf).parent_path();
}

Resources::Resources(std::filesystem::path assetsDir)
    : assetsDir_(assetsDir.empty() ? ExecutableDir() / "assets" : std::move(assetsDir)) {}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    // Normalizing first folds inner steps: "a/../b" becomes "b" and is accepted, while "a/../../b"
    // becomes "../b" and is refused.
    std::filesystem::path rel = std::filesystem::path(path).lexically_normal();
    if (rel.is_absolute() || rel.empty() || *rel.begin() == "..") {
        Log::Warning("Resources: refusing a path outside the assets folder: " + std::string(path));
        return std::nullopt;
    }
    return assetsDir_ / rel;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    auto full = Resolve(path);
    if (!full) return std::nullopt;
    std::ifstream in(*full, std::ios::binary);
    if (!in) {
        Log::Warning("Resources: can't read " + full->string());
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace velmora
