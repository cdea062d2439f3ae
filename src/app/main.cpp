// velmora: the game in a window. SDL2 for the window, input and sound, OpenGL 3.3 core
// for the pictures. Also takes screenshots of scripted runs and times frames.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "dev"
#endif

int main(int argc, char** argv) {
    using namespace velmora::app;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<AppOptions> o = ParseAppOptions(args, error);
    if (!o) {
        std::fprintf(stderr, "velmora: %s\n%s", error.c_str(), USAGE);
        return 2;
    }
    if (o->help) {
        std::printf("%s", USAGE);
        return 0;
    }
    if (o->version) {
        std::printf("velmora %s\n", VELMORA_VERSION);
        return 0;
    }
    App app(*o);
    if (int status = app.Start(); status != 0) return status;
    while (app.Step()) {
    }
    app.Shutdown();
    return app.result();
}
