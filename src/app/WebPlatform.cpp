#include "app/WebPlatform.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
#include "game/ui/UiInspector.h"
#include "render/GlRenderer.h"

namespace velmora::app {
namespace {

// The data folder is copied to and from IndexedDB by web/platform.js; the assets and fonts
// are preloaded into the page's memory.
constexpr const char* DATA_DIR = "/data";
constexpr const char* ASSETS_DIR = "/assets";

AppOptions g_options;
App* g_app = nullptr;  // lives as long as the page

void SyncData() {
    EM_ASM(Module.velmora.sync(););
}

void Frame() {
    if (g_app->Step()) return;
    emscripten_cancel_main_loop();
    g_app->Shutdown();
    SyncData();
}

}  // namespace

int RunInBrowser(AppOptions options) {
    if (options.dataDir.empty()) options.dataDir = DATA_DIR;
    if (options.assetsDir.empty()) options.assetsDir = ASSETS_DIR;
    g_options = std::move(options);
    // The page fills the browser's window: a phone held upright gives a portrait game.
    g_options.width = EM_ASM_INT(return window.innerWidth;);
    g_options.height = EM_ASM_INT(return window.innerHeight;);
    EM_ASM({ Module.velmora.mount(UTF8ToString($0)); }, g_options.dataDir.c_str());
    return 0;
}

bool PageUrlOpener::Open(const std::string& url) {
    // The new tab gets no handle back to the game's page. (With "noopener" window.open
    // always returns null, so a blocked tab could not be told from an opened one.)
    bool opened = EM_ASM_INT({
                      var tab = window.open(UTF8ToString($0), '_blank');
                      if (!tab) return 0;
                      tab.opener = null;
                      return 1;
                  }, url.c_str()) != 0;
    if (!opened) Log::Warning("Links - the browser did not open " + url);
    return opened;
}

}  // namespace velmora::app

using velmora::app::g_app;
using velmora::app::SyncData;

extern "C" {

// The data folder is read back from IndexedDB: the game can start.
EMSCRIPTEN_KEEPALIVE void velmora_data_ready() {
    using namespace velmora::app;
    auto app = std::make_unique<App>(g_options);
    if (int status = app->Start(); status != 0) {
        EM_ASM({ Module.velmora.failed($0); }, status);
        return;
    }
    if (velmora::PrefsStore* store = app->store()) store->SetSavedHook(SyncData);
    SyncData();  // the first run's defaults, saved while starting
    g_app = app.release();
    emscripten_set_main_loop(Frame, 0, false);
}

// The page was hidden (another tab, the phone's home screen) or closed (1), or shown again (0).
EMSCRIPTEN_KEEPALIVE void velmora_page_hidden(int hidden) {
    if (g_app) g_app->SetBackground(hidden != 0);
    if (hidden) SyncData();
}

// What the page (and the browser test) can read of the game, as JSON: the scene, the
// buttons a press would reach, the match, the store and the frame's timings.
EMSCRIPTEN_KEEPALIVE const char* velmora_status() {
    static std::string text;
    nlohmann::ordered_json out;
    out["started"] = g_app != nullptr;
    velmora::Engine* engine = g_app ? g_app->engine() : nullptr;
    out["frame"] = g_app ? g_app->frame() : 0;
    out["firstRun"] = g_app && g_app->firstRun();
    out["scene"] = engine ? engine->sceneName() : "";
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    if (engine) {
        velmora::UiInspector inspector(*engine);
        std::vector<velmora::GameObject*> clickables = inspector.Clickables();
        for (velmora::GameObject* o : clickables) buttons.push_back(inspector.ShortName(*o, clickables));
    }
    out["buttons"] = buttons;
    int score = -1, ballsLeft = -1;
    if (velmora::GameEngineScript* g = velmora::GameEngineScript::instance()) {
        score = g->player().score;
        ballsLeft = g->player().ballsLeft;
    }
    out["score"] = score;
    out["ballsLeft"] = ballsLeft;
    const char* kick = "none";
    if (engine) {
        if (auto* s = engine->scene().FindObjectOfType<velmora::ShootoutController>())
            kick = s->GetTouchState() == velmora::TouchState::DetectSwipes ? "swipe" : "wait";
    }
    out["kick"] = kick;
    velmora::PrefsStore* store = g_app ? g_app->store() : nullptr;
    out["storePersistent"] = store && store->persistent();
    out["storeKeys"] = store ? store->size() : 0;
    const velmora::app::FrameMeter meter = g_app ? g_app->meter() : velmora::app::FrameMeter{};
    out["fps"] = meter.fps;
    out["updateMs"] = meter.updateMs;
    out["renderMs"] = meter.renderMs;
    velmora::GlRenderer* renderer = g_app ? g_app->renderer() : nullptr;
    out["drawCalls"] = renderer ? renderer->stats().drawCalls : 0;
    out["triangles"] = renderer ? renderer->stats().triangles : 0;
    text = out.dump();
    return text.c_str();
}

// Where a press would reach the shown, clickable object of that name (or path ending), as
// JSON {"x", "y"} in the drawable's pixels from the bottom-left; "null" when none is shown.
EMSCRIPTEN_KEEPALIVE const char* velmora_find(const char* name) {
    static std::string text;
    velmora::Engine* engine = g_app ? g_app->engine() : nullptr;
    velmora::GameObject* target = engine ? velmora::UiInspector(*engine).FindClickable(name) : nullptr;
    if (!target) return "null";
    velmora::Vec2 at = velmora::UiInspector::Centre(*target);
    text = nlohmann::json{{"x", at.x}, {"y", at.y}}.dump();
    return text.c_str();
}

}  // extern "C"
