// The windowed game opens on its menus: the main page's green play button, and a press on
// it slides in Lisbon's page with level 1's blue button and level 2's grey, locked one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/PrefsStore.h"
#include "engine/Resources.h"
#include "engine/Texture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class MenuScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("velmora-menushot-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "data");
        // A player past the coached first match: the game opens on the menu.
        auto prefs = PrefsStore::OpenInDataDir(dir_ / "data");
        prefs.store->SetInt("TUT", 1);
        prefs.store->Save();
        resources_.SetAssetsDir(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir_, ec);
    }
    // The colour at (x, y) pixels from the bottom-left of a 540 x 960 shot after `frames`.
    const Texture* Shoot(const std::string& name, int frames, const std::string& actions) {
        fs::path script = dir_ / (name + ".json");
        std::ofstream(script) << "{\"actions\": [" << actions << "]}";
        std::string cmd = "'" + std::string(VELMORA_BIN_DIR) + "/velmora' --no-overlay --size 540x960 --data-dir '" +
                          (dir_ / "data").string() + "' --screenshot '" + (dir_ / (name + ".png")).string() +
                          "' --frames " + std::to_string(frames) + " --script '" + script.string() + "' > '" +
                          (dir_ / (name + ".log")).string() + "' 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        return resources_.LoadTexture(name + ".png");
    }

    fs::path dir_;
    Resources resources_;
};

bool Green(Color c) { return c.g > 0.5f && c.g > c.r * 1.4f && c.g > c.b * 1.4f; }
bool Blue(Color c) { return c.b > 0.6f && c.b > c.r * 1.5f; }
bool Grey(Color c) { return std::abs(c.r - c.g) < 0.12f && std::abs(c.g - c.b) < 0.15f && c.r > 0.35f; }

TEST_F(MenuScreenshot, TheGameOpensOnTheMenuAndPlayShowsTheFirstWorld) {
    const Texture* menu = Shoot("menu", 60, R"({"wait": 0.5})");
    ASSERT_EQ(menu->width, 540);
    EXPECT_TRUE(Green(menu->GetPixel(320, 378))) << "the play button";

    const Texture* world = Shoot("world", 150, R"({"wait": 0.3}, {"tap": [200, 404]}, {"wait": 1.5})");
    EXPECT_TRUE(Blue(world->GetPixel(40, 532))) << "level 1, open";
    EXPECT_TRUE(Grey(world->GetPixel(102, 540))) << "level 2, locked";
    EXPECT_FALSE(Green(world->GetPixel(320, 378))) << "the main page has slid away";
}

}  // namespace
}  // namespace velmora
