/*
 * Sorts the program's arguments into flag values, switches and positionals, then turns stored text
 * into numbers on request. Parse has to run first, since the getters read only what it stored. A
 * flag that was not given is no error to the numeric getters: they return true and leave `out`
 * alone, so callers can preload it with a default.
 */
#include "engine/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace velmora {

bool CommandLine::Parse(const std::vector<std::string>& args, const std::set<std::string>& valueFlags,
                        const std::set<std::string>& switches, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.rfind("--", 0) == 0) {
            if (valueFlags.count(a)) {
                if (i + 1 >= args.size()) {
                    error = "flag " + a + " needs a value";
                    return false;
                }
                // Takes the next argument as it stands, even one starting with "--", so negative
                // numbers work. A repeated flag keeps its last value.
                values_[a] = args[++i];
            } else if (switches.count(a)) {
                switches_.insert(a);
            } else {
                error = "unknown flag " + a;
                return false;
            }
        } else {
            positionals_.push_back(a);
        }
    }
    return true;
}

std::optional<std::string> CommandLine::Get(const std::string& flag) const {
    auto it = values_.find(flag);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool CommandLine::GetInt(const std::string& flag, long long& out, std::string& error) const {
    auto v = Get(flag);
    if (!v) return true;
    auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // Parsing must reach the end of the text: "12x" stops at the x and is refused.
    if (ec != std::errc() || p != v->data() + v->size()) {
        error = flag + " takes a whole number, not '" + *v + "'";
        return false;
    }
    return true;
}

bool CommandLine::GetFloat(const std::string& flag, double& out, std::string& error) const {
    auto v = Get(flag);
    if (!v) return true;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    // Empty text needs its own test, because there `end` already equals the end of the string.
    if (v->empty() || end != v->c_str() + v->size()) {
        error = flag + " takes a number, not '" + *v + "'";
        return false;
    }
    out = d;
    return true;
}

}  // namespace velmora
