/*
 * Turns the command line into an AppOptions, or into one error text and no options at all.
 * CommandLine first sorts flags, switches and positionals. ReadFlags then checks each value by
 * itself, and ParseAppOptions ends with the rules that tie flags to one another. The checks stop
 * at the first failure, so the user is told of one problem at a time.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <regex>

#include "engine/CommandLine.h"
#include "game/common/Level.h"

namespace velmora::app {

const char* const USAGE =
    "usage: velmora [--data-dir D] [--assets D] [--level W-L] [--seed S] [--lang xx] [--size WxH]\n"
    "       velmora --screenshot FILE.png --frames N [--script SCRIPT.json] [--no-overlay] [--level W-L] ...\n"
    "       velmora --bench-frames N [--script SCRIPT.json] [--level W-L] ...\n"
    "  F3 shows the debug overlay, F11 switches full screen, Escape is the back key.\n";

namespace {

// The whole text must be a number that fits: "12" passes, while "12x", "+5" and an empty text
// fail. The end pointer has to be compared as well, since from_chars is content to stop at the
// first character it can't use.
bool ToInt(const std::string& text, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

bool ReadSize(const std::string& v, AppOptions& o, std::string& error) {
    std::smatch m;
    if (!std::regex_match(v, m, std::regex("([0-9]{2,5})x([0-9]{2,5})"))) {
        error = "--size takes WIDTHxHEIGHT in pixels, such as 540x960";
        return false;
    }
    // The pattern lets through two to five digits, so neither conversion can fail and their
    // results are not looked at. The range still needs its own test: 99999x10 matches the pattern.
    long long w = 0, h = 0;
    ToInt(m[1].str(), w);
    ToInt(m[2].str(), h);
    if (w < 64 || h < 64 || w > 8192 || h > 8192) {
        error = "--size must be between 64x64 and 8192x8192";
        return false;
    }
    o.width = static_cast<int>(w);
    o.height = static_cast<int>(h);
    return true;
}

// An absent flag is a success that leaves `out` alone. Because 0 is refused here, a count of 0 in
// the options can only mean that the flag was not given, and ParseAppOptions relies on that.
bool ReadFrames(const CommandLine& cl, const std::string& flag, int& out, std::string& error) {
    auto v = cl.Get(flag);
    if (!v) return true;
    long long n = 0;
    if (!ToInt(*v, n) || n < 1 || n > 1000000) {
        error = flag + " takes a number of frames from 1, not '" + *v + "'";
        return false;
    }
    out = static_cast<int>(n);
    return true;
}

bool ReadFlags(const CommandLine& cl, AppOptions& o, std::string& error) {
    o.dataDir = cl.Get("--data-dir").value_or("");
    o.assetsDir = cl.Get("--assets").value_or("");
    o.screenshot = cl.Get("--screenshot").value_or("");
    o.script = cl.Get("--script").value_or("");
    if (auto v = cl.Get("--level")) {
        // Both numbers must also fit an int: 1-99999999999 is no level, not 1-1.
        if (!std::regex_match(*v, std::regex("[1-9][0-9]*-[1-9][0-9]*")) || !Level::TryParse(*v)) {
            error = "--level must look like 1-1 (world-level, from 1)";
            return false;
        }
        o.level = *v;
    }
    if (!cl.GetInt("--seed", o.seed, error)) return false;
    // Tells an explicit --seed 0 from the default 0; without the flag App draws a random seed.
    o.seedGiven = cl.Has("--seed");
    if (auto v = cl.Get("--lang")) {
        if (!std::regex_match(*v, std::regex("[a-z]{2}"))) {
            error = "--lang takes a two-letter language code such as en or pt, not '" + *v + "'";
            return false;
        }
        o.language = *v;
    }
    if (auto v = cl.Get("--size"); v && !ReadSize(*v, o, error)) return false;
    // The && keeps the first message: a bad --frames ends the reading before --bench-frames could
    // replace the error.
    return ReadFrames(cl, "--frames", o.frames, error) &&
           ReadFrames(cl, "--bench-frames", o.benchFrames, error);
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    CommandLine cl;
    // "-h" is the one short spelling; the parser takes it for a positional.
    std::vector<std::string> rest;
    for (const std::string& a : args) {
        if (a == "-h") {
            o.help = true;
        } else {
            rest.push_back(a);
        }
    }
    if (!cl.Parse(rest,
                  {"--data-dir", "--assets", "--level", "--seed", "--lang", "--size", "--screenshot",
                   "--frames", "--script", "--bench-frames"},
                  {"--help", "--version", "--no-overlay"}, error))
        return std::nullopt;
    if (!cl.positionals().empty()) {
        error = "unexpected argument '" + cl.positionals().front() + "'";
        return std::nullopt;
    }
    o.help = o.help || cl.Has("--help");
    o.version = cl.Has("--version");
    o.noOverlay = cl.Has("--no-overlay");
    if (!ReadFlags(cl, o, error)) return std::nullopt;
    // These pairings need every flag read first, so the order of flags on the command line doesn't
    // matter.
    if (!o.screenshot.empty() && o.frames == 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    if (o.screenshot.empty() && o.frames != 0) {
        error = "--frames goes with --screenshot FILE.png";
        return std::nullopt;
    }
    if (o.screenshot.empty() && o.benchFrames == 0 && !o.script.empty()) {
        error = "--script goes with --screenshot FILE.png or --bench-frames N";
        return std::nullopt;
    }
    if (!o.screenshot.empty() && o.benchFrames != 0) {
        error = "--screenshot and --bench-frames can't be used together";
        return std::nullopt;
    }
    return o;
}

}  // namespace velmora::app
