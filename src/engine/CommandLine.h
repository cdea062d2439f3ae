// CommandLine: the programs' one flag parser: --name value, --switch, positionals.
// Unknown flags are an error, so a typo never silently runs something else.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class CommandLine {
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

}  // namespace velmora
