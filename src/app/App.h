// App: the windowed game's life in three steps. Start() opens SDL, the window, the
// renderer, the player's store and the first scene; Step() runs one frame; the
// destructor (or Shutdown()) lets the game save and closes everything in reverse order.
// A desktop loop calls Step() until it says stop; a browser calls it from its frame
// callback, since a page must hand control back to the browser after every frame.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/Event.h"

namespace velmora {
class Engine;
class GlRenderer;
class PrefsStore;
class ScopedPrefs;
class SdlAudioBackend;
}  // namespace velmora

namespace velmora::app {

class ScriptFeeder;
class Window;

// Running averages for the overlay, over about half a second.
struct FrameMeter {
    double updateMs = 0.0, renderMs = 0.0, fps = 0.0;
    double accUpdate = 0.0, accRender = 0.0, accWall = 0.0;
    int frames = 0;
    void Add(double update, double render, double wall);
};

class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // 0 when the first scene is up; otherwise the exit status (1: no window or renderer,
    // 2: a bad script or level), with the reason printed.
    int Start();
    // One frame: events, the game's update and the picture. False when the program should
    // end (window closed, screenshot or benchmark done, the game asked to quit).
    bool Step();
    // Lets the game save what it holds and closes the engine, the window and SDL. Runs
    // once; the destructor calls it too.
    void Shutdown();
    // The exit status once Step() has returned false.
    int result() const { return result_; }

    Engine* engine() { return engine_.get(); }
    // The player's store once started; null before.
    PrefsStore* store() { return store_.get(); }
    int frame() const { return frame_; }
    // Frame rate and the milliseconds of the game's update and of the drawing, averaged.
    const FrameMeter& meter() const { return meter_; }
    GlRenderer* renderer() { return renderer_.get(); }
    // Whether this start was the install's first (the first-run wallet was handed out).
    bool firstRun() const { return firstRun_; }
    // The program goes to the background (a hidden page, a phone's home button) or comes
    // back: the game pauses or resumes, and what it holds is saved on the way out.
    void SetBackground(bool background);

    // Sets up audio now if the backend was held back until the player's first touch
    // (browsers start sound only from a user gesture). No-op when sound already runs.
    void StartAudio();

private:
    using Clock = std::chrono::steady_clock;

    // SDL_Quit on every way out, once everything that uses SDL is gone: declared first,
    // so it is destroyed last.
    struct SdlSession {
        bool active = false;
        ~SdlSession();
    };

    int OpenScene();
    void FinishBench();

    AppOptions o_;
    SdlSession sdl_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<ScriptFeeder> feeder_;
    // The player's data, saved in the data folder; it outlives the engine so that
    // whatever the game writes while it shuts down is kept too.
    std::unique_ptr<PrefsStore> store_;
    std::unique_ptr<ScopedPrefs> prefs_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SdlAudioBackend> audio_;
    Subscription dress_;

    bool screenshot_ = false;
    bool bench_ = false;
    bool overlay_ = false;
    bool started_ = false;
    int levelLoadedAt_ = 0;  // the frame the current level scene was loaded in
    bool shutDown_ = false;
    bool audioWanted_ = false;
    bool firstRun_ = false;
    int frame_ = 0;
    int result_ = 0;
    FrameMeter meter_;
    std::vector<std::string> lines_;
    double benchUpdate_ = 0.0, benchRender_ = 0.0;
    Clock::time_point benchStart_{}, last_{}, startedAt_{};
    double firstFrameMs_ = 0.0;  // from Start() to the first frame on the screen
};

}  // namespace velmora::app
