// velmora-sim: the game with no window. Plays scenes and levels headless at full
// speed and prints JSON on stdout; logs go to stderr.
#include <cstdio>
#include <string>
#include <vector>

#include "sim/SimCommand.h"

#ifndef VELMORA_VERSION
// Used only when the build doesn't define a version.
#define VELMORA_VERSION "dev"
#endif

namespace velmora::sim {

namespace {
std::vector<SimCommand>& Registry() {
    // A function-local static is built on first use. Commands register from static initialisers in
    // other source files, whose order is unspecified, so a plain global might not exist yet.
    static std::vector<SimCommand> r;
    return r;
}
}  // namespace

bool RegisterCommand(SimCommand command) {
    Registry().push_back(std::move(command));
    // The result carries no news; it gives the registration macro a value to initialise its static
    // with.
    return true;
}
const std::vector<SimCommand>& Commands() { return Registry(); }

int UsageError(const std::string& message) {
    std::fprintf(stderr, "velmora-sim: %s\n", message.c_str());
    return 2;
}

}  // namespace velmora::sim

static void PrintUsage(FILE* out) {
    std::fprintf(out, "usage: velmora-sim --version\n");
    for (const auto& c : velmora::sim::Commands()) std::fprintf(out, "       %s\n", c.usage.c_str());
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        // A missing command is an error, so the usage goes to stderr with status 2; asked for with
        // --help it goes to stdout with 0.
        PrintUsage(stderr);
        return 2;
    }
    if (args[0] == "--version") {
        std::printf("velmora-sim %s\n", VELMORA_VERSION);
        return 0;
    }
    if (args[0] == "--help" || args[0] == "-h") {
        PrintUsage(stdout);
        return 0;
    }
    for (const auto& c : velmora::sim::Commands()) {
        // The command gets the words after its own name, and its result becomes the exit status.
        if (c.name == args[0]) return c.run(std::vector<std::string>(args.begin() + 1, args.end()));
    }
    return velmora::sim::UsageError("unknown command '" + args[0] + "' (try --help)");
}
