// A new player in the real menus: an engine over the shipped assets (with a strings
// folder of our own, so a test can add a language), an empty save, a clock that stands
// still unless moved, no locale variables, and helpers that press what the player sees.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PrefsStore.h"
#include "engine/Resources.h"
#include "game/common/SceneFlow.h"
#include "game/localization/MyLocalization.h"
#include "game/progression/GameData.h"
#include "game/progression/GameInitializer.h"
#include "game/progression/ResourceManager.h"
#include "game/progression/StatsCollector.h"
#include "game/services/ExternalLinks.h"
#include "game/services/IUrlOpener.h"
#include "game/ui/RunObjects.h"
#include "game/ui/UiInspector.h"
#include "game/uikit/DialogStack.h"

namespace velmora::testing {

class MenuFixture : public ::testing::Test {
protected:
    static constexpr const char* LOCALE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    MenuFixture() : clock_(SystemTime(std::chrono::seconds(1772366400))), scopedClock_(clock_) {}

    void SetUp() override {
        for (const char* name : LOCALE_VARIABLES) {
            if (const char* v = std::getenv(name)) savedEnv_[name] = v;
            unsetenv(name);
        }
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("velmora-menu-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::path shipped = Resources::ExecutableDir() / "assets";
        fs::create_directories(root_ / "assets" / "strings");
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "strings") fs::create_directory_symlink(fs::canonical(entry.path()), root_ / "assets" / entry.path().filename());
        fs::copy_file(shipped / "strings" / "en.strings", root_ / "assets" / "strings" / "en.strings");
        MyLocalization::instance().Reset();
        ResourceManager::instance() = ResourceManager();
        StatsCollector::instance().Reset();
        scopedPrefs_.emplace(store);
        ExternalLinks::SetOpener(&links);
        SceneFlow::lastWorldPage = 0;
    }

    void TearDown() override {
        engine_.reset();
        ExternalLinks::SetOpener(nullptr);
        scopedPrefs_.reset();
        MyLocalization::instance().Reset();
        for (const char* name : LOCALE_VARIABLES) unsetenv(name);
        for (auto& [name, value] : savedEnv_) setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(root_);
    }

    void WriteStrings(const std::string& code, const std::string& text) {
        std::ofstream(root_ / "assets" / "strings" / (code + ".strings"), std::ios::binary) << text;
    }

    // Starts the game as the window does: first-run defaults, the run's components, the
    // start-up scene, and the frames until the menu is up. The player has had the coached
    // first match already (a new one would start in it, not in the menu).
    void StartGame() {
        engine_ = std::make_unique<Engine>(EngineOptions{root_ / "assets", root_ / "data"});
        GameInitializer::ApplyFirstRun();
        GameData::SetTutorialComplete(true);
        RunObjects::Ensure(engine_->scene());
        ASSERT_TRUE(engine_->LoadSceneNow(SceneFlow::STARTUP));
        Seconds(0.2f);
        ASSERT_EQ(engine_->sceneName(), SceneFlow::MAIN_MENU);
    }

    Engine& engine() { return *engine_; }
    UiInspector inspector() { return UiInspector(*engine_); }
    void Seconds(float s) { engine_->RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Presses what the player sees under that name; fails the test when nothing such is
    // shown and clickable.
    void Click(const std::string& name) {
        GameObject* target = inspector().WaitForClickable(name, 2.0f);
        ASSERT_NE(target, nullptr) << "nothing shown and clickable called " << name;
        Vec2 at = UiInspector::Centre(*target);
        engine_->input().FeedTouchDown(0, at);
        engine_->RunFrames(1);
        engine_->input().FeedTouchUp(0, at);
        engine_->RunFrames(1);
    }
    bool Clickable(const std::string& name) { return inspector().FindClickable(name) != nullptr; }
    void Back() {
        engine_->input().FeedKey(KeyCode::Escape, true);
        engine_->RunFrames(1);
        engine_->input().FeedKey(KeyCode::Escape, false);
        engine_->RunFrames(1);
    }
    std::vector<std::string> Dialogs() {
        std::vector<std::string> out;
        if (DialogStack* s = DialogStack::instance())
            for (Component* w : s->Windows()) out.push_back(w->gameObject().name);
        return out;
    }
    bool Shows(const std::string& text) {
        for (const std::string& t : inspector().ShownTexts())
            if (t == text) return true;
        return false;
    }
    template <class T>
    T* Find() {
        return engine_->scene().FindObjectOfType<T>(true);
    }

    ManualClock clock_;
    ScopedClock scopedClock_;
    PrefsStore store;  // memory only
    RecordingUrlOpener links;
    std::filesystem::path root_;
    std::unique_ptr<Engine> engine_;
    std::optional<ScopedPrefs> scopedPrefs_;
    std::map<std::string, std::string> savedEnv_;
};

}  // namespace velmora::testing
