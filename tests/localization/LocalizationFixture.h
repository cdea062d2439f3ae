// A running engine over a scratch assets folder whose strings files each test writes,
// with the language state of a fresh run, an empty save and no locale variables set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/PrefsStore.h"
#include "game/localization/MyLocalization.h"

namespace velmora::testing {

// Gives each test its own assets folder, engine, save and language state, and puts the process
// back afterwards. SetUp clears the locale variables before it creates the engine, then resets the
// shared MyLocalization instance and installs the in-memory store. A derived SetUp must call this
// one first, because engine() and WriteStrings need what it creates.
class LocalizationFixture : public ::testing::Test {
protected:
    static constexpr const char* LOCALE_VARIABLES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* name : LOCALE_VARIABLES) {
            // The value is copied into a string before unsetenv, which may invalidate the pointer.
            if (const char* v = std::getenv(name)) savedEnv_[name] = v;
            unsetenv(name);
        }
        // Process id plus test name keeps test processes running side by side out of each other's
        // folders.
        root_ = std::filesystem::temp_directory_path() /
                ("velmora-loc-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "assets" / "strings");
        engine_ = std::make_unique<Engine>(EngineOptions{root_ / "assets", root_ / "data"});
        MyLocalization::instance().Reset();
        scopedPrefs_.emplace(store);
    }

    void TearDown() override {
        // The engine goes first, so anything it does while closing still finds the test's prefs.
        engine_.reset();
        scopedPrefs_.reset();
        MyLocalization::instance().Reset();
        for (const char* name : LOCALE_VARIABLES) unsetenv(name);
        for (auto& [name, value] : savedEnv_) setenv(name.c_str(), value.c_str(), 1);
        std::filesystem::remove_all(root_);
    }

    void WriteStrings(const std::string& code, const std::string& text) {
        // Binary mode writes line ends exactly as given, and the temporary stream closes the file
        // before the call returns.
        std::ofstream(root_ / "assets" / "strings" / (code + ".strings"), std::ios::binary) << text;
    }

    Engine& engine() { return *engine_; }

    std::filesystem::path root_;
    std::unique_ptr<Engine> engine_;
    PrefsStore store;  // memory only
    std::optional<ScopedPrefs> scopedPrefs_;
    std::map<std::string, std::string> savedEnv_;
};

}  // namespace velmora::testing
