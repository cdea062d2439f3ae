/*
 * Runs the frame loop and swaps scenes. Frame advances the clocks, polls input, runs as many fixed
 * steps as the accumulated scaled time allows, then updates, resumes routines, renders and
 * processes destroys. A scene asked for through LoadScene waits in pendingScene_ until the end of
 * that frame, while LoadSceneNow goes straight to SwitchScene. Both find their builder by name in
 * a registry shared by the whole process.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SilentAudioBackend.h"

namespace velmora {
namespace {

Engine* g_current = nullptr;

std::filesystem::path DefaultDataDir() {
    // A variable set to an empty string counts as unset; otherwise the path would become relative
    // to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "velmora";
    return std::filesystem::current_path() / "velmora-data";
}

// The map lives inside a function so that it exists by the time the first static initialiser
// registers a scene, whichever source file that runs in.
std::map<std::string, SceneRegistry::Builder>& Builders() {
    static std::map<std::string, SceneRegistry::Builder> b;
    return b;
}

}  // namespace

bool SceneRegistry::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
    return true;
}

const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Builders()) out.push_back(k);
    return out;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)),
      dataDir_(options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir),
      resources_(options_.assetsDir),
      routines_(time_),
      scene_(std::make_unique<Scene>(*this, "")),
      silentAudio_(std::make_unique<SilentAudioBackend>()),
      audio_(silentAudio_.get()) {
    // Engines can nest: a newer one becomes Current() and gives the place back to the one before
    // it when it is destroyed.
    previous_ = g_current;
    g_current = this;
}

Engine::~Engine() {
    // Objects go first (their OnDestroy may still use the engine), then the routines.
    scene_.reset();
    routines_.StopAll();
    // Declared after scene_, this member would be destroyed before it if left to the default
    // order, so the scene is reset by hand above.
    fixedSystem_.reset();
    if (g_current == this) g_current = previous_;
}

Engine* Engine::Current() { return g_current; }

void Engine::SetAudioBackend(IAudioBackend* backend) { audio_ = backend ? backend : silentAudio_.get(); }

// Only records the request, so a second call in the same frame replaces the first. An empty name
// means nothing is pending.
void Engine::LoadScene(std::string name, std::any setup) {
    pendingScene_ = std::move(name);
    pendingSetup_ = std::move(setup);
}

bool Engine::LoadSceneNow(const std::string& name, std::any setup) {
    if (!SceneRegistry::Find(name)) {
        Log::Error("LoadScene: no scene named '" + name + "' is registered");
        return false;
    }
    SwitchScene(name, std::move(setup));
    return true;
}

void Engine::SwitchScene(const std::string& name, std::any setup) {
    // Names given to LoadScene are first checked here; an unknown one is logged and the current
    // scene stays.
    const SceneRegistry::Builder* builder = SceneRegistry::Find(name);
    if (!builder) {
        Log::Error("LoadScene: no scene named '" + name + "' is registered");
        return;
    }
    auto next = std::make_unique<Scene>(*this, name);
    next->SetSetup(std::move(setup));
    // Persistent objects must move out before the old scene is destroyed, or they would go with
    // it.
    scene_->TransferPersistentTo(*next);
    // The old scene's objects are destroyed (OnDisable, OnDestroy) before the new one is built.
    std::unique_ptr<Scene> old = std::move(scene_);
    // From here scene() returns the new, still empty scene, even to OnDestroy handlers of the old
    // one.
    scene_ = std::move(next);
    old.reset();
    {
        // The inner block closes the build scope before OnSceneLoaded tells its listeners.
        Scene::BuildScope scope(*scene_);
        (*builder)(*scene_);
    }
    OnSceneLoaded.Invoke(name);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The mark goes on the root, so keeping a child keeps its whole tree.
    GameObject& root = object->transform().root()->gameObject();
    root.persistent_ = true;
}

void Engine::Frame(float realDeltaSeconds) {
    Time& t = time_;
    float real = std::max(realDeltaSeconds, 0.0f);
    t.frameUnscaledDeltaTime = real;
    // A long hitch is capped before scaling, so game time falls behind real time instead of
    // jumping. The unscaled delta stays uncapped.
    t.frameDeltaTime = std::min(real, Time::MAXIMUM_DELTA_TIME) * t.timeScale;
    t.realTime += real;
    t.scaledTime += t.frameDeltaTime;
    ++t.frames;

    // 2. Input.
    input_.Poll();

    // 3. Fixed steps on the scaled clock.
    scene_->RunPendingStarts();
    // Fingers reach the interface before any game code sees them, so a press on a
    // button is known to be one when Update asks.
    eventSystem_.Process(input_);
    t.fixedAccumulator += t.frameDeltaTime;
    int steps = 0;
    const int maxSteps = static_cast<int>(Time::MAXIMUM_DELTA_TIME / t.fixedDeltaTime) + 1;
    // The small tolerance keeps rounding error in the accumulator from putting off a step that is
    // due.
    while (t.fixedAccumulator + 1e-9 >= t.fixedDeltaTime && steps < maxSteps) {
        t.fixedAccumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        scene_->FixedUpdate();
        if (fixedSystem_) {
            fixedSystem_->Step(t.fixedDeltaTime);
            fixedSystem_->DeliverEvents();
        }
        t.inFixedStep = false;
        ++steps;
    }
    // At the step limit the remaining time is dropped, so a slow frame leaves no backlog for the
    // next ones.
    if (steps == maxSteps) t.fixedAccumulator = 0.0;

    // 4. Update.
    scene_->RunPendingStarts();
    scene_->Update();
    // 5. Routines.
    routines_.Resume(RoutineScheduler::Phase::Update);
    // 6. LateUpdate.
    scene_->LateUpdate();
    // 7. Render.
    if (renderer_) renderer_->Render(*this);
    // 8. End of frame.
    routines_.Resume(RoutineScheduler::Phase::EndOfFrame);
    scene_->ProcessDestroys();
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        std::any setup = std::move(pendingSetup_);
        // The request is cleared before the switch, so a LoadScene call made while the new scene
        // is being built survives and runs at the end of the next frame.
        pendingScene_.clear();
        pendingSetup_.reset();
        SwitchScene(name, std::move(setup));
    }
}

void Engine::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count && !quitRequested_; ++i) Frame(frameSeconds);
}

bool Engine::RunUntil(const std::function<bool()>& pred, float maxSeconds, float frameSeconds) {
    // With maxSeconds 0.5 and frameSeconds 0.25 this gives 2 + 1 = 3 frames; the condition is
    // tested before each and once more after the last.
    int frames = static_cast<int>(maxSeconds / frameSeconds) + 1;
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        Frame(frameSeconds);
    }
    return pred();
}

void Engine::SetApplicationPaused(bool paused) { scene_->BroadcastApplicationPause(paused); }
void Engine::SetApplicationFocus(bool focused) { scene_->BroadcastApplicationFocus(focused); }

}  // namespace velmora
