// The sim's subcommands read their flags with the programs' shared parser.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/CommandLine.h"

namespace velmora::sim {

using SimArgs = CommandLine;

// A fresh data folder for one run, removed afterwards.
struct FreshDataDir {
    std::filesystem::path path;
    FreshDataDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "velmora-sim-XXXXXX").string();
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
