#include "app/App.h"

#include <random>

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "app/MatchHooks.h"
#include "app/Screenshot.h"
#include "app/SdlAudioBackend.h"
#include "app/Window.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "engine/Random.h"
#include "game/common/Level.h"
#include "game/common/LevelRequest.h"
#include "game/common/SceneFlow.h"
#include "game/common/TolvaneLogger.h"
#include "game/localization/LanguageController.h"
#include "game/localization/MyLocalization.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameInitializer.h"
#include "game/progression/LevelManager.h"
#include "game/scenes/Stadium.h"
#include "game/services/DesktopUrlOpener.h"
#ifdef __EMSCRIPTEN__
#include "app/WebPlatform.h"
#endif
#include "game/services/ExternalLinks.h"
#include "game/ui/RunObjects.h"
#include "render/GlRenderer.h"
#include "render/ProceduralTextures.h"

namespace velmora::app {
namespace {

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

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

// Browsers start sound only once the player has touched the page; a desktop starts it at
// once. A page's log is its console: its data folder is copied to the browser's storage at
// every save, and a growing log file would be copied with it.
#ifdef __EMSCRIPTEN__
constexpr bool AUDIO_AFTER_FIRST_TOUCH = true;
constexpr bool LOG_FILE = false;
#else
constexpr bool AUDIO_AFTER_FIRST_TOUCH = false;
constexpr bool LOG_FILE = true;
#endif

}  // namespace

void FrameMeter::Add(double update, double render, double wall) {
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

App::SdlSession::~SdlSession() {
    if (active) SDL_Quit();
}

App::App(AppOptions options) : o_(std::move(options)) {}

App::~App() { Shutdown(); }

int App::Start() {
    startedAt_ = Clock::now();
    // A bad script is refused before any window opens.
    if (!o_.script.empty()) {
        std::string err;
        feeder_ = LoadScript(o_.script, err);
        if (!feeder_) {
            std::fprintf(stderr, "velmora: %s\n", err.c_str());
            return 2;
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "velmora: SDL failed to start: %s\n", SDL_GetError());
        return 1;
    }
    sdl_.active = true;
    screenshot_ = !o_.screenshot.empty();
    bench_ = o_.benchFrames > 0;
    overlay_ = (screenshot_ || bench_) && !o_.noOverlay;

    window_ = std::make_unique<Window>();
    if (!window_->Open("Velmora", o_.width, o_.height, !screenshot_ && !bench_)) return 1;
    renderer_ = std::make_unique<GlRenderer>();
    if (!renderer_->ok()) {
        std::fprintf(stderr, "velmora: the renderer could not start (see the log above)\n");
        return 1;
    }

    EngineOptions eo;
    if (!o_.dataDir.empty()) eo.dataDir = o_.dataDir;
    if (!o_.assetsDir.empty()) eo.assetsDir = o_.assetsDir;
    engine_ = std::make_unique<Engine>(eo);
    Engine& engine = *engine_;
    if (LOG_FILE) TolvaneLogger::OpenLogFile(engine.dataDir());
    // A store that can't be used is logged once by Open: this run plays in memory.
    PrefsStore::OpenResult opened = PrefsStore::OpenInDataDir(engine.dataDir());
    store_ = std::move(opened.store);
    prefs_ = std::make_unique<ScopedPrefs>(*store_);
    // The start-up scene's first step (the menus come later): first-run defaults and the
    // starting wallet, applied once per install.
    firstRun_ = GameInitializer::ApplyFirstRun();
    // Kept at once: a phone may end the program without warning.
    if (store_->pendingChanges() > 0) store_->Save();
    // Shirts are drawn in code from their names, unless assets/ holds a picture for one.
    for (const ShirtConfig& shirt : GConfig::Get().shirts)
        RegisterShirtTexture("shirts/" + shirt.texture, &engine.resources());
    for (const char* keeper : {"goalie_weak.png", "goalie_medium.png", "goalie_top.png"})
        RegisterShirtTexture(std::string("goalieshirts/") + keeper, &engine.resources());
    // Each launch plays different draws (keeper saves, moving targets, ducks) unless a seed
    // is given; the seed is logged so a run someone saw can be played again.
    const uint64_t seed = o_.seedGiven ? static_cast<uint64_t>(o_.seed) : std::random_device{}();
    Random::Seed(seed);
    Log::Info("random seed " + std::to_string(seed) + " (replay with --seed " + std::to_string(seed) + ")");
    engine.SetRenderBackend(renderer_.get());
    // Screenshots and benchmarks run silent: they are often on machines with no sound.
    audioWanted_ = !screenshot_ && !bench_;
    if (!AUDIO_AFTER_FIRST_TOUCH) StartAudio();
    // The texts of the chosen language, else of the player's (picked from the system on the first run).
    MyLocalization::instance().SetLanguage(o_.language.empty() ? LanguageController::GetLanguage() : o_.language);
    RunObjects::languageOverride = o_.language;
    // The menus' links open in the desktop's browser, or in a new tab of the page's.
#ifdef __EMSCRIPTEN__
    static PageUrlOpener opener;
#else
    static DesktopUrlOpener opener;
#endif
    ExternalLinks::SetOpener(&opener);

    // Every level scene stands in its stadium.
    dress_ = engine.OnSceneLoaded.Subscribe([this, &engine](const std::string& name) {
        if (int w = LevelWorldNumber(name); w > 0) {
            BuildStadium(engine.scene(), w - 1);
            started_ = false;
            levelLoadedAt_ = frame_;
        }
    });
    if (int status = OpenScene(); status != 0) return status;

    benchStart_ = last_ = Clock::now();
    return 0;
}

int App::OpenScene() {
    Engine& engine = *engine_;
    // The game opens on its start-up scene; --level goes straight to a level.
    if (o_.level.empty()) {
        // The run's single components wake outside any scene build, so the language
        // is chosen before the first screen asks for a text.
        RunObjects::Ensure(engine.scene());
        if (!engine.LoadSceneNow(SceneFlow::STARTUP)) return 1;
        return 0;
    }
    // The options checked the text: it is a level.
    Level level = Level::TryParse(o_.level).value_or(Level(0, 0));
    if (level.world >= Level::WORLDS_COUNT) {
        std::fprintf(stderr, "velmora: no world %d\n", level.world + 1);
        return 2;
    }
    if (!LevelManager::Ensure(engine.scene()).GetLevelConfig(level)) {
        std::fprintf(stderr, "velmora: no level %s in the level files\n", level.ToString().c_str());
        return 2;
    }
    // As for the menus: the language (and --lang) is settled before the level asks for texts.
    RunObjects::EnsureLanguage(engine.scene());
    const LevelRequest request{level};
    const std::string sceneName = request.SceneName();
    if (!SceneRegistry::Find(sceneName)) {
        Log::Warning("velmora: this build has no scene '" + sceneName + "'; showing the empty stadium");
        BuildStadium(engine.scene(), level.world);
    } else {
        engine.LoadSceneNow(sceneName, request);
    }
    return 0;
}

void App::StartAudio() {
    if (!audioWanted_ || audio_ || !engine_) return;
    audio_ = std::make_unique<SdlAudioBackend>();
    if (audio_->ok()) engine_->SetAudioBackend(audio_.get());
}

bool App::Step() {
    Engine& engine = *engine_;
    Window& window = *window_;
    GlRenderer& renderer = *renderer_;
    ++frame_;
    window.PumpEvents(engine.input());
    if (window.closeRequested()) return false;
    if (AUDIO_AFTER_FIRST_TOUCH && !audio_ && engine.input().touchCount() > 0) StartAudio();
    if (window.overlayToggled()) overlay_ = !overlay_;
    bool focused = true;
    if (window.focusChanged(focused)) engine.SetApplicationFocus(focused);
    bool paused = false;
    if (window.pausedChanged(paused)) engine.SetApplicationPaused(paused);
    if (feeder_) feeder_->BeforeFrame(engine);

    lines_.clear();
    if (overlay_) {
        char buf[128];
        std::snprintf(buf, sizeof buf, "%.0f fps  update %.2f ms  render %.2f ms", meter_.fps, meter_.updateMs,
                      meter_.renderMs);
        lines_.emplace_back(buf);
        AppendMatchLines(engine, lines_);
        lines_.push_back(TouchLine(engine.input()));
    }
    renderer.SetOverlayLines(lines_);
    renderer.SetViewport(window.width(), window.height());

    auto now = Clock::now();
    double wall = Ms(now - last_);
    last_ = now;
    // Fixed frame times make screenshots repeatable, and a scripted benchmark the same
    // scene on every run; otherwise benchmarks take frames as fast as they come.
    const bool fixedStep = screenshot_ || (bench_ && feeder_) || frame_ == 1;
    float dt = fixedStep ? Engine::HEADLESS_FRAME_TIME : static_cast<float>(wall / 1000.0);
    auto t0 = Clock::now();
    engine.Frame(dt);
    double frameMs = Ms(Clock::now() - t0);
    double renderMs = renderer.stats().cpuMilliseconds;
    double updateMs = std::max(frameMs - renderMs, 0.0);
    meter_.Add(updateMs, renderMs, wall);
    // A benchmark times the match itself, so it presses the start dialog's play control at once;
    // a player (or a script's first kick) presses it.
    if (bench_ && !started_) started_ = StartMatch(engine) || frame_ > levelLoadedAt_ + 1;

    if (screenshot_ && frame_ >= o_.frames) {
        bool ok = WritePng(o_.screenshot, window.width(), window.height(), renderer.ReadPixels());
        if (ok) std::printf("{\"screenshot\": \"%s\", \"frames\": %d}\n", o_.screenshot.c_str(), frame_);
        result_ = ok ? 0 : 1;
        return false;
    }
    window.Swap();
    if (frame_ == 1) firstFrameMs_ = Ms(Clock::now() - startedAt_);
    if (bench_) {
        benchUpdate_ += updateMs;
        benchRender_ += renderMs;
        if (frame_ >= o_.benchFrames) {
            FinishBench();
            return false;
        }
    }
    return !engine.quitRequested();
}

void App::FinishBench() {
    glFinish();
    double total = Ms(Clock::now() - benchStart_);
    std::printf(
        "{\"frames\": %d, \"width\": %d, \"height\": %d, \"fps\": %.1f, \"updateMs\": %.3f, "
        "\"renderMs\": %.3f, \"frameMs\": %.3f, \"firstFrameMs\": %.1f}\n",
        frame_, window_->width(), window_->height(), frame_ * 1000.0 / total, benchUpdate_ / frame_,
        benchRender_ / frame_, total / frame_, firstFrameMs_);
}

void App::SetBackground(bool background) {
    if (!engine_ || shutDown_) return;
    engine_->SetApplicationFocus(!background);
    engine_->SetApplicationPaused(background);
    if (background && store_->pendingChanges() > 0) store_->Save();
}

void App::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (engine_) {
        // Closing the window is the app going away: components save what they hold.
        engine_->SetApplicationFocus(false);
        engine_->SetApplicationPaused(true);
        engine_->SetRenderBackend(nullptr);
        engine_->SetAudioBackend(nullptr);
    }
    audio_.reset();
    dress_ = Subscription();
    engine_.reset();
    if (store_ && store_->pendingChanges() > 0) store_->Save();
    prefs_.reset();
    store_.reset();
    feeder_.reset();
    renderer_.reset();
    window_.reset();
    // sdl_ quits SDL when the App goes.
}

}  // namespace velmora::app
