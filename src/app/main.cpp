// velmora: the game in a window. SDL2 for the window, input and sound, OpenGL 3.3 core
// for the pictures. Also takes screenshots of scripted runs and times frames.
#include <GL/glew.h>
#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/MatchHooks.h"
#include "app/Screenshot.h"
#include "app/SdlAudioBackend.h"
#include "app/Window.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "game/progression/GameInitializer.h"
#include "engine/Random.h"
#include "game/common/Level.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/MyLocalization.h"
#include "game/progression/GConfig.h"
#include "game/progression/LevelManager.h"
#include "game/scenes/Stadium.h"
#include "render/GlRenderer.h"
#include "render/ProceduralTextures.h"


#ifndef VELMORA_VERSION
#define VELMORA_VERSION "dev"
#endif

namespace velmora::app {
namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Running averages for the overlay, over about half a second.
struct FrameMeter {
    double updateMs = 0.0, renderMs = 0.0, fps = 0.0;
    double accUpdate = 0.0, accRender = 0.0, accWall = 0.0;
    int frames = 0;
    void Add(double update, double render, double wall) {
        accUpdate += update;
        accRender += render;
        accWall += wall;
        if (++frames >= 30) {
            updateMs = accUpdate / frames;
            renderMs = accRender / frames;
            fps = accWall > 0.0 ? frames * 1000.0 / accWall : 0.0;
            accUpdate = accRender = accWall = 0.0;
            frames = 0;
        }
    }
};

std::string TouchLine(const Input& in) {
    static const char* const phases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    char buf[96];
    if (in.touchCount() == 0) return "touch: none";
    const Touch& t = in.GetTouch(0);
    std::snprintf(buf, sizeof buf, "touch: %s at %.0f, %.0f", phases[static_cast<int>(t.phase)], t.position.x,
                  t.position.y);
    return buf;
}

int LevelWorldNumber(const std::string& sceneName) {
    const std::string prefix = "LevelWorld";
    if (sceneName.rfind(prefix, 0) != 0) return 0;
    try {
        return std::stoi(sceneName.substr(prefix.size()));
    } catch (...) {
        return 0;
    }
}

int Run(const AppOptions& o) {
    // A bad script is refused before any window opens.
    std::unique_ptr<ScriptFeeder> feeder;
    if (!o.script.empty()) {
        std::string err;
        feeder = LoadScript(o.script, err);
        if (!feeder) {
            std::fprintf(stderr, "velmora: %s\n", err.c_str());
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "velmora: SDL failed to start: %s\n", SDL_GetError());
        return 1;
    }
    const bool screenshot = !o.screenshot.empty();
    const bool bench = o.benchFrames > 0;
    // Fixed frame times make screenshots repeatable; benchmarks want frames as fast as they come.
    const bool fixedStep = screenshot;
    int result = 0;
    {
        Window window;
        if (!window.Open("Velmora", o.width, o.height, !screenshot && !bench)) {
            SDL_Quit();
            return 1;
        }
        GlRenderer renderer;
        if (!renderer.ok()) {
            std::fprintf(stderr, "velmora: the renderer could not start (see the log above)\n");
            SDL_Quit();
            return 1;
        }

        EngineOptions eo;
        if (!o.dataDir.empty()) eo.dataDir = o.dataDir;
        if (!o.assetsDir.empty()) eo.assetsDir = o.assetsDir;
        // The player's data, saved in the data folder; it outlives the engine so that
        // whatever the game writes while it shuts down is kept too.
        std::unique_ptr<PrefsStore> store;
        std::optional<ScopedPrefs> prefs;
        auto enginePtr = std::make_unique<Engine>(eo);
        Engine& engine = *enginePtr;
        TolvaneLogger::OpenLogFile(engine.dataDir());
        {
            // A store that can't be used is logged once by Open: this run plays in memory.
            PrefsStore::OpenResult opened = PrefsStore::OpenInDataDir(engine.dataDir());
            store = std::move(opened.store);
            prefs.emplace(*store);
        }
        // The start-up scene's first step (the menus come later): first-run defaults and the
        // starting wallet, applied once per install.
        GameInitializer::ApplyFirstRun();
        // Shirts are drawn in code from their names, unless assets/ holds a picture for one.
        for (const ShirtConfig& shirt : GConfig::Get().shirts)
            RegisterShirtTexture("shirts/" + shirt.texture, &engine.resources());
        for (const char* keeper : {"goalie_weak.png", "goalie_medium.png", "goalie_top.png"})
            RegisterShirtTexture(std::string("goalieshirts/") + keeper, &engine.resources());
        if (o.seedGiven) Random::Seed(static_cast<uint64_t>(o.seed));
        engine.SetRenderBackend(&renderer);
        // Screenshots and benchmarks run silent: they are often on machines with no sound.
        std::unique_ptr<SdlAudioBackend> audio;
        if (!screenshot && !bench) {
            audio = std::make_unique<SdlAudioBackend>();
            if (audio->ok()) engine.SetAudioBackend(audio.get());
        }
        if (!o.language.empty()) MyLocalization::instance().SetLanguage(o.language);

        // Every level scene stands in its stadium.
        Subscription dress = engine.OnSceneLoaded.Subscribe([&](const std::string& name) {
            if (int w = LevelWorldNumber(name); w > 0) BuildStadium(engine.scene(), w - 1);
        });

        // The menus come later; until then the game opens level 1-1.
        Level level = o.level.empty() ? Level(0, 0) : Level::TryParse(o.level).value_or(Level(0, 0));
        if (level.world >= Level::WORLDS_COUNT) {
            std::fprintf(stderr, "velmora: no world %d\n", level.world + 1);
            SDL_Quit();
            return 2;
        }
        if (!LevelManager::Ensure(engine.scene()).GetLevelConfig(level)) {
            std::fprintf(stderr, "velmora: no level %s in the level files\n", level.ToString().c_str());
            SDL_Quit();
            return 2;
        }
        ChooseLevel(level);
        const std::string sceneName = "LevelWorld" + std::to_string(level.world + 1);
        if (!SceneRegistry::Find(sceneName)) {
            Log::Warning("velmora: this build has no scene '" + sceneName + "'; showing the empty stadium");
            BuildStadium(engine.scene(), level.world);
        } else {
            engine.LoadSceneNow(sceneName);
        }

        bool overlay = screenshot || bench;
        FrameMeter meter;
        std::vector<std::string> lines;
        double benchUpdate = 0.0, benchRender = 0.0;
        auto benchStart = Clock::now();
        auto last = Clock::now();
        bool started = false;
        for (int frame = 1;; ++frame) {
            window.PumpEvents(engine.input());
            if (window.closeRequested()) break;
            if (window.overlayToggled()) overlay = !overlay;
            bool focused = true;
            if (window.focusChanged(focused)) engine.SetApplicationFocus(focused);
            bool paused = false;
            if (window.pausedChanged(paused)) engine.SetApplicationPaused(paused);
            if (feeder) feeder->BeforeFrame(engine);

            lines.clear();
            if (overlay) {
                char buf[128];
                std::snprintf(buf, sizeof buf, "%.0f fps  update %.2f ms  render %.2f ms", meter.fps, meter.updateMs,
                              meter.renderMs);
                lines.emplace_back(buf);
                AppendMatchLines(engine, lines);
                lines.push_back(TouchLine(engine.input()));
            }
            renderer.SetOverlayLines(lines);
            renderer.SetViewport(window.width(), window.height());

            auto now = Clock::now();
            double wall = Ms(now - last);
            last = now;
            float dt = fixedStep || frame == 1 ? Engine::HEADLESS_FRAME_TIME : static_cast<float>(wall / 1000.0);
            auto t0 = Clock::now();
            engine.Frame(dt);
            double frameMs = Ms(Clock::now() - t0);
            double renderMs = renderer.stats().cpuMilliseconds;
            double updateMs = std::max(frameMs - renderMs, 0.0);
            meter.Add(updateMs, renderMs, wall);
            // The start dialog's play control, until the in-match screens have one.
            if (!started) started = StartMatch(engine) || frame > 1;

            if (screenshot && frame >= o.frames) {
                bool ok = WritePng(o.screenshot, window.width(), window.height(), renderer.ReadPixels());
                if (ok) std::printf("{\"screenshot\": \"%s\", \"frames\": %d}\n", o.screenshot.c_str(), frame);
                result = ok ? 0 : 1;
                break;
            }
            window.Swap();
            if (bench) {
                benchUpdate += updateMs;
                benchRender += renderMs;
                if (frame >= o.benchFrames) {
                    glFinish();
                    double total = Ms(Clock::now() - benchStart);
                    std::printf(
                        "{\"frames\": %d, \"width\": %d, \"height\": %d, \"fps\": %.1f, \"updateMs\": %.3f, "
                        "\"renderMs\": %.3f, \"frameMs\": %.3f}\n",
                        frame, window.width(), window.height(), frame * 1000.0 / total, benchUpdate / frame,
                        benchRender / frame, total / frame);
                    break;
                }
            }
            if (engine.quitRequested()) break;
        }
        // Closing the window is the app going away: components save what they hold.
        engine.SetApplicationFocus(false);
        engine.SetApplicationPaused(true);
        engine.SetRenderBackend(nullptr);
        engine.SetAudioBackend(nullptr);
        audio.reset();
        dress = Subscription();
        enginePtr.reset();
        if (store && store->pendingChanges() > 0) store->Save();
    }
    SDL_Quit();
    return result;
}

}  // namespace
}  // namespace velmora::app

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
    return Run(*o);
}
