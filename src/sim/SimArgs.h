// A small flag parser for the sim's subcommands: --name value, --switch, positionals.
// Unknown flags are an error, so a typo never silently runs something else.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::sim {

class SimArgs {
public:
    // valueFlags take one value; switches take none. Returns false with `error` set.
    bool Parse(const std::vector<std::string>& args, const std::set<std::string>& valueFlags,
               const std::set<std::string>& switches, std::string& error);

    bool Has(const std::string& flag) const { return values_.count(flag) || switches_.count(flag); }
    std::optional<std::string> Get(const std::string& flag) const;
    // Numeric values; false with `error` set if present and not a number.
    bool GetInt(const std::string& flag, long long& out, std::string& error) const;
    bool GetFloat(const std::string& flag, double& out, std::string& error) const;
    const std::vector<std::string>& positionals() const { return positionals_; }

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> switches_;
    std::vector<std::string> positionals_;
};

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
