// velmora: the game in a window. SDL2 for the window, input and sound, OpenGL 3.3 core
// for the pictures (OpenGL ES 3.0 in a browser's page). Also takes screenshots of
// scripted runs and times frames.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPlatform.h"
#endif

#ifndef VELMORA_VERSION
// Used when the build defines no version; the version option prints it.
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
#ifdef __EMSCRIPTEN__
    // The page owns the loop: the browser calls one frame at a time.
    return RunInBrowser(*o);
#else
    App app(*o);
    if (int status = app.Start(); status != 0) return status;
    while (app.Step()) {
    }
    app.Shutdown();
    return app.result();
#endif
}
