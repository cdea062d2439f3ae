// Engine: one running game. Holds the current scene, the frame clock, input,
// resources and the routine scheduler, and runs the frame loop in the documented order.
// Both programs and the tests drive it: the app with real frame times, velmora-sim and
// tests with a fixed 1/60 s.
#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace velmora {

class IAudioBackend;
class SilentAudioBackend;

// Something stepped with the fixed clock after every FixedUpdate (the physics world).
class IFixedStepSystem {
public:
    virtual ~IFixedStepSystem() = default;
    virtual void Step(float dt) = 0;
    // Hands the contacts and trigger entries found in the step to the components.
    virtual void DeliverEvents() = 0;
};

// Draws the current scene (the app's OpenGL renderer); headless runs have none.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(Engine& engine) = 0;
};

struct EngineOptions {
    std::filesystem::path assetsDir;  // empty: "assets" beside the running binary
    std::filesystem::path dataDir;    // empty: $XDG_DATA_HOME/velmora or ~/.local/share/velmora
};

class Engine {
public:
    static constexpr float HEADLESS_FRAME_TIME = 1.0f / 60.0f;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently created and still alive (for code with no object at hand).
    static Engine* Current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    // Routes fingers to the interface; see EventSystem.h.
    EventSystem& eventSystem() { return eventSystem_; }
    Resources& resources() { return resources_; }
    RoutineScheduler& routines() { return routines_; }
    Scene& scene() { return *scene_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& assetsDir() const { return resources_.assetsDir(); }

    // Scenes. LoadScene replaces the current scene at the end of this frame; persistent
    // objects move across. LoadSceneNow does it at once (start-up, tools, tests). `setup`
    // is handed to the new scene before its builder runs (Scene::setup<T>()).
    void LoadScene(std::string name, std::any setup = {});
    bool LoadSceneNow(const std::string& name, std::any setup = {});
    const std::string& sceneName() const { return scene_->name(); }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }
    void DontDestroyOnLoad(GameObject* object);
    Event<const std::string&> OnSceneLoaded;

    // One frame of `realDeltaSeconds` wall time.
    void Frame(float realDeltaSeconds);
    void RunFrames(int count, float frameSeconds = HEADLESS_FRAME_TIME);
    // Runs headless frames until pred() is true or maxSeconds of game time... of frames pass.
    bool RunUntil(const std::function<bool()>& pred, float maxSeconds, float frameSeconds = HEADLESS_FRAME_TIME);

    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    void SetFixedStepSystem(std::unique_ptr<IFixedStepSystem> system) { fixedSystem_ = std::move(system); }
    IFixedStepSystem* fixedStepSystem() { return fixedSystem_.get(); }
    void SetRenderBackend(IRenderBackend* backend) { renderer_ = backend; }
    IRenderBackend* renderBackend() { return renderer_; }

    // Where audio sources send their sound: the engine's silent backend unless a program
    // (or a test) installs another; the caller keeps it alive. Null restores the silent one.
    IAudioBackend& audio() { return *audio_; }
    void SetAudioBackend(IAudioBackend* backend);
    SilentAudioBackend& silentAudio() { return *silentAudio_; }

    // The frame rate a program should aim for (the start-up scene sets 60).
    int targetFrameRate = 60;

private:
    void SwitchScene(const std::string& name, std::any setup);

    EngineOptions options_;
    std::filesystem::path dataDir_;
    Time time_;
    Input input_;
    EventSystem eventSystem_;  // before the scene: canvases unregister while it is torn down
    Resources resources_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<IFixedStepSystem> fixedSystem_;
    IRenderBackend* renderer_ = nullptr;
    std::unique_ptr<SilentAudioBackend> silentAudio_;
    IAudioBackend* audio_ = nullptr;
    std::string pendingScene_;
    std::any pendingSetup_;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// Named scene builders, registered from static initialisers:
//   VELMORA_SCENE("MainMenu", BuildMainMenu);
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    static bool Register(const std::string& name, Builder builder);
    static const Builder* Find(const std::string& name);
    static std::vector<std::string> Names();
};

#define VELMORA_CONCAT_INNER(a, b) a##b
#define VELMORA_CONCAT(a, b) VELMORA_CONCAT_INNER(a, b)
#define VELMORA_SCENE(name, builder) \
    static const bool VELMORA_CONCAT(velmoraScene_, __LINE__) = ::velmora::SceneRegistry::Register(name, builder)

}  // namespace velmora
