#include "app/AppOptions.h"

#include <charconv>
#include <regex>

namespace velmora::app {

const char* const USAGE =
    "usage: velmora [--data-dir D] [--assets D] [--level W-L] [--seed S] [--lang xx] [--size WxH]\n"
    "       velmora --screenshot FILE.png --frames N [--script SCRIPT.json] [--no-overlay] [--level W-L] ...\n"
    "       velmora --bench-frames N [--level W-L] ...\n"
    "  F3 shows the debug overlay, F11 switches full screen, Escape is the back key.\n";

namespace {

bool ToInt(const std::string& text, long long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            continue;
        }
        if (a == "--version") {
            o.version = true;
            continue;
        }
        if (a == "--no-overlay") {
            o.noOverlay = true;
            continue;
        }
        static const char* const valued[] = {"--data-dir", "--assets", "--level", "--seed", "--lang", "--size",
                                             "--screenshot", "--frames", "--script", "--bench-frames"};
        bool known = false;
        for (const char* v : valued) known = known || a == v;
        if (!known) {
            error = a.rfind("--", 0) == 0 ? "unknown flag " + a : "unexpected argument '" + a + "'";
            return std::nullopt;
        }
        if (i + 1 >= args.size()) {
            error = "flag " + a + " needs a value";
            return std::nullopt;
        }
        const std::string& v = args[++i];
        long long n = 0;
        if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--assets") {
            o.assetsDir = v;
        } else if (a == "--level") {
            if (!std::regex_match(v, std::regex("[1-9][0-9]*-[1-9][0-9]*"))) {
                error = "--level must look like 1-1 (world-level, from 1)";
                return std::nullopt;
            }
            o.level = v;
        } else if (a == "--seed") {
            if (!ToInt(v, o.seed)) {
                error = "--seed takes a whole number, not '" + v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--lang") {
            if (!std::regex_match(v, std::regex("[a-z]{2}"))) {
                error = "--lang takes a two-letter language code such as en or pt, not '" + v + "'";
                return std::nullopt;
            }
            o.language = v;
        } else if (a == "--size") {
            std::smatch m;
            if (!std::regex_match(v, m, std::regex("([0-9]{2,5})x([0-9]{2,5})"))) {
                error = "--size takes WIDTHxHEIGHT in pixels, such as 540x960";
                return std::nullopt;
            }
            long long w = 0, h = 0;
            ToInt(m[1].str(), w);
            ToInt(m[2].str(), h);
            if (w < 64 || h < 64 || w > 8192 || h > 8192) {
                error = "--size must be between 64x64 and 8192x8192";
                return std::nullopt;
            }
            o.width = static_cast<int>(w);
            o.height = static_cast<int>(h);
        } else if (a == "--screenshot") {
            o.screenshot = v;
        } else if (a == "--frames" || a == "--bench-frames") {
            if (!ToInt(v, n) || n < 1 || n > 1000000) {
                error = a + " takes a number of frames from 1, not '" + v + "'";
                return std::nullopt;
            }
            (a == "--frames" ? o.frames : o.benchFrames) = static_cast<int>(n);
        } else if (a == "--script") {
            o.script = v;
        }
    }
    if (!o.screenshot.empty() && o.frames == 0) {
        error = "--screenshot needs --frames N";
        return std::nullopt;
    }
    if (o.screenshot.empty() && (o.frames != 0 || !o.script.empty())) {
        error = "--frames and --script go with --screenshot FILE.png";
        return std::nullopt;
    }
    if (!o.screenshot.empty() && o.benchFrames != 0) {
        error = "--screenshot and --bench-frames can't be used together";
        return std::nullopt;
    }
    return o;
}

}  // namespace velmora::app
