// FreshDataDir: a new player's data folder for one run of a sim command, removed
// afterwards (the commands that take --data-dir use the given one instead).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace velmora::sim {

struct FreshDataDir {
    std::filesystem::path path;
    FreshDataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-play-XXXXXX").string();
        if (char* made = mkdtemp(tmpl.data())) path = made;
    }
    ~FreshDataDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    FreshDataDir(const FreshDataDir&) = delete;
    FreshDataDir& operator=(const FreshDataDir&) = delete;
};

}  // namespace velmora::sim
