#include "app/WebPlatform.h"

#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ShootoutController.h"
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

// What the page (and the browser test) can read of the game, as JSON.
EMSCRIPTEN_KEEPALIVE const char* velmora_status() {
    static std::string text;
    int score = -1, ballsLeft = -1;
    const char* kick = "none";
    if (velmora::GameEngineScript* g = velmora::GameEngineScript::instance()) {
        score = g->player().score;
        ballsLeft = g->player().ballsLeft;
    }
    velmora::Engine* engine = g_app ? g_app->engine() : nullptr;
    if (engine) {
        if (auto* s = engine->scene().FindObjectOfType<velmora::ShootoutController>())
            kick = s->GetTouchState() == velmora::TouchState::DetectSwipes ? "swipe" : "wait";
    }
    velmora::PrefsStore* store = g_app ? g_app->store() : nullptr;
    velmora::app::FrameMeter meter = g_app ? g_app->meter() : velmora::app::FrameMeter{};
    int drawCalls = 0, triangles = 0;
    if (velmora::GlRenderer* r = g_app ? g_app->renderer() : nullptr) {
        drawCalls = r->stats().drawCalls;
        triangles = r->stats().triangles;
    }
    char buf[448];
    std::snprintf(buf, sizeof buf,
                  "{\"started\": %s, \"frame\": %d, \"firstRun\": %s, \"storeKeys\": %zu, \"storePersistent\": %s, "
                  "\"score\": %d, \"ballsLeft\": %d, \"kick\": \"%s\", \"fps\": %.1f, \"updateMs\": %.2f, "
                  "\"renderMs\": %.2f, \"drawCalls\": %d, \"triangles\": %d}",
                  g_app ? "true" : "false", g_app ? g_app->frame() : 0, g_app && g_app->firstRun() ? "true" : "false",
                  store ? store->size() : 0, store && store->persistent() ? "true" : "false", score, ballsLeft, kick,
                  meter.fps, meter.updateMs, meter.renderMs, drawCalls, triangles);
    text = buf;
    return text.c_str();
}

}  // extern "C"
