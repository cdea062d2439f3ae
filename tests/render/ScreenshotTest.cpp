// Runs the windowed game on level 1-1 (under a virtual X server), takes a screenshot
// before and one after a scripted kick, and checks what a player would see: the
// pitch's green, the goal's white frame, and the ball gone from its spot.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Texture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string Quote(const std::string& s) { return "'" + s + "'"; }

struct Picture {
    int width = 0, height = 0;
    const Texture* texture = nullptr;
    // (x, y) from the top-left, as the picture reads.
    Color At(int x, int y) const { return texture->GetPixel(x, height - 1 - y); }
};

bool IsGrass(Color c) { return c.g > 0.3f && c.g > c.r * 1.25f && c.g > c.b * 1.25f; }
bool IsWhite(Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
// The ball's white hexagons, dark pentagons and grey seams.
bool IsBallPixel(Color c) {
    const bool neutral = std::abs(c.r - c.g) < 0.08f && std::abs(c.g - c.b) < 0.08f;
    return IsWhite(c) || (neutral && (c.r < 0.3f || c.r > 0.4f));
}

struct Blob {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1, count = 0;
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
    float fill() const { return static_cast<float>(count) / static_cast<float>(width() * height()); }
};

// Connected patches of white (or of what `inside` accepts), with their bounding boxes.
std::vector<Blob> WhiteBlobs(const Picture& p, int fromY, int toY, bool (*inside)(Color) = IsWhite) {
    std::vector<int> seen(static_cast<size_t>(p.width) * p.height, 0);
    std::vector<Blob> blobs;
    std::vector<std::pair<int, int>> stack;
    for (int y = fromY; y < toY; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (seen[y * p.width + x] || !inside(p.At(x, y))) continue;
            Blob b;
            stack.assign(1, {x, y});
            seen[y * p.width + x] = 1;
            while (!stack.empty()) {
                auto [cx, cy] = stack.back();
                stack.pop_back();
                ++b.count;
                b.minX = std::min(b.minX, cx), b.maxX = std::max(b.maxX, cx);
                b.minY = std::min(b.minY, cy), b.maxY = std::max(b.maxY, cy);
                const int nx[4] = {cx + 1, cx - 1, cx, cx}, ny[4] = {cy, cy, cy + 1, cy - 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < fromY || nx[k] >= p.width || ny[k] >= toY) continue;
                    int i = ny[k] * p.width + nx[k];
                    if (seen[i] || !inside(p.At(nx[k], ny[k]))) continue;
                    seen[i] = 1;
                    stack.push_back({nx[k], ny[k]});
                }
            }
            blobs.push_back(b);
        }
    return blobs;
}

// The ball: a small round patch of white. A disc fills about pi/4 of its box, which
// tells it from square patches (the kicker's shorts, a shirt's checks).
const Blob* FindBall(const std::vector<Blob>& blobs) {
    const Blob* best = nullptr;
    for (const Blob& b : blobs) {
        float aspect = static_cast<float>(b.width()) / static_cast<float>(b.height());
        if (b.width() < 8 || b.width() > 60 || aspect < 0.75f || aspect > 1.33f) continue;
        if (std::abs(b.fill() - 0.785f) > 0.1f) continue;
        if (!best || b.count > best->count) best = &b;
    }
    return best;
}

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("velmora-render-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "data");
        resources_.SetAssetsDir(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir_, ec);
    }

    // Runs velmora for `frames` frames and loads the last one.
    Picture Shoot(const std::string& name, int frames, const std::string& script = {}) {
        std::string cmd = Quote(std::string(VELMORA_BIN_DIR) + "/velmora") + " --level " + level_ + " --seed 7 --size 540x960" +
                          " --data-dir " + Quote((dir_ / "data").string()) + " --screenshot " +
                          Quote((dir_ / (name + ".png")).string()) + " --frames " + std::to_string(frames);
        if (!script.empty()) cmd += " --script " + Quote(script);
        cmd += " > " + Quote((dir_ / (name + ".log")).string()) + " 2>&1";
        int rc = std::system(cmd.c_str());
        EXPECT_EQ(rc, 0) << cmd << " (see " << (dir_ / (name + ".log")).string() << ")";
        Picture p;
        p.texture = resources_.LoadTexture(name + ".png");
        p.width = p.texture->width;
        p.height = p.texture->height;
        return p;
    }

    std::string WriteScript(const std::string& json) {
        fs::path p = dir_ / "kick.json";
        std::ofstream(p) << json;
        return p.string();
    }

    fs::path dir_;
    std::string level_ = "1-1";
    Resources resources_;
};

// Level 1-2: its spot lies clear of the pitch's lines (1-1's ball sits on the penalty
// arc, which would join the ball's patch of white).
TEST_F(Screenshots, AKickLeavesTheSpotAndTheStadiumShows) {
    level_ = "1-2";
    // The start dialog's play control is pressed once the dialog is in (about half a second).
    Picture before = Shoot("before", 130, WriteScript(R"({"actions": [{"press": "play"}]})"));
    ASSERT_EQ(before.width, 540);
    ASSERT_EQ(before.height, 960);

    // The pitch's green fills the lower half.
    int grass = 0, lower = 0;
    for (int y = before.height / 2; y < before.height; y += 2)
        for (int x = 0; x < before.width; x += 2, ++lower) grass += IsGrass(before.At(x, y));
    EXPECT_GT(grass, lower * 6 / 10) << "the lower half should be mostly grass";

    // The goal: its white frame (posts, crossbar, and the net hanging from them) is one
    // patch of white, as wide as a good part of the screen and well over a line's height.
    std::vector<Blob> top = WhiteBlobs(before, before.height / 8, before.height * 2 / 3);
    bool goal = false;
    for (const Blob& b : top) goal = goal || (b.height() >= 40 && b.width() >= before.width / 4);
    EXPECT_TRUE(goal) << "no goal in sight";

    // The ball on its spot, in the lower part of the picture.
    std::vector<Blob> low = WhiteBlobs(before, before.height / 2, before.height, IsBallPixel);
    const Blob* ball = FindBall(low);
    ASSERT_NE(ball, nullptr) << "no ball on the spot";

    // A straight, low kick at the goal (it presses play first); by frame 230 the ball is at the goal.
    Picture after = Shoot("after", 230, WriteScript(R"({"actions": [{"swipe": {"dx": 0, "h": 0.2, "c": 0}}]})"));
    int stillWhite = 0, total = 0;
    for (int y = ball->minY; y <= ball->maxY; ++y)
        for (int x = ball->minX; x <= ball->maxX; ++x, ++total) stillWhite += IsBallPixel(after.At(x, y));
    EXPECT_LT(stillWhite, total / 5) << "the ball is still where it was before the kick";
    int grassAfter = 0;
    for (int y = ball->minY; y <= ball->maxY; ++y)
        for (int x = ball->minX; x <= ball->maxX; ++x) grassAfter += IsGrass(after.At(x, y));
    EXPECT_GT(grassAfter, total / 2) << "grass should show where the ball lay";
}

TEST_F(Screenshots, BadFlagsAreRefusedWithAReason) {
    const std::string badScript = WriteScript(R"({"actions": [{"fly": {"to": "moon"}}]})");
    const std::string data = " --data-dir " + Quote((dir_ / "data").string());
    struct Case {
        std::string args;
        const char* says;
        int status = 2;
    } cases[] = {
        {"--size 12", "--size takes WIDTHxHEIGHT"},
        {"--level one", "--level must look like 1-1"},
        // Numbers past int range are no level, not level 1-1.
        {"--level 1-99999999999 --screenshot x.png --frames 1" + data, "--level must look like 1-1"},
        {"--level 99999999999-1 --screenshot x.png --frames 1" + data, "--level must look like 1-1"},
        // These two open the save before they find the level missing: keep it in the test's folder.
        {"--level 4-1 --screenshot x.png --frames 1" + data, "no world 4"},
        {"--level 1-99 --screenshot x.png --frames 1" + data, "no level 1-99"},
        {"--screenshot x.png", "--screenshot needs --frames"},
        {"--frames 5", "goes with --screenshot"},
        {"--script " + Quote(badScript), "goes with --screenshot FILE.png or --bench-frames"},
        {"--wat", "unknown flag --wat"},
        {"--screenshot x.png --frames 1 --script /nonexistent/kick.json", "can't read the script"},
        {"--screenshot x.png --frames 1 --script " + Quote(badScript), "action 0 names an unknown action 'fly'"},
        // A picture that was not written is a failure, not a success.
        {"--level 1-1 --screenshot /dev/full --frames 1" + data, "can't write the screenshot /dev/full", 1},
        {"--level 1-1 --screenshot " + Quote((dir_ / "no-such-folder" / "x.png").string()) + " --frames 1" + data,
         "can't write the screenshot", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        fs::path log = dir_ / "flags.log";
        std::string cmd = Quote(std::string(VELMORA_BIN_DIR) + "/velmora") + " " + c.args + " > " +
                          Quote(log.string()) + " 2>&1";
        int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc)) << rc;
        EXPECT_EQ(WEXITSTATUS(rc), c.status);
        std::ifstream in(log);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        EXPECT_EQ(text.find("{\"screenshot\""), std::string::npos) << "no success reported";
    }
}

// Without --seed every launch draws differently, and the log names the seed so that
// --seed plays the same draws again.
TEST_F(Screenshots, EachLaunchLogsItsSeedAndOnlyAGivenSeedRepeats) {
    auto seedOf = [&](const std::string& args, const std::string& name) {
        fs::path log = dir_ / (name + ".log");
        std::string cmd = Quote(std::string(VELMORA_BIN_DIR) + "/velmora") + " --level 1-11 --size 90x160 --data-dir " +
                          Quote((dir_ / "data").string()) + " --screenshot " +
                          Quote((dir_ / (name + ".png")).string()) + " --frames 1 " + args + " > " +
                          Quote(log.string()) + " 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(log);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string mark = "random seed ";
        size_t at = text.find(mark);
        if (at == std::string::npos) return std::string("none: ") + text;
        return text.substr(at + mark.size(), text.find(' ', at + mark.size()) - at - mark.size());
    };
    const std::string first = seedOf("", "a"), second = seedOf("", "b");
    EXPECT_EQ(first.find("none"), std::string::npos) << first;
    EXPECT_NE(first, second);
    EXPECT_EQ(seedOf("--seed " + first, "c"), first);
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

bool IsGold(Color c) { return c.r > 0.8f && c.g > 0.55f && c.g < 0.9f && c.b < 0.35f; }
bool IsIcyBlue(Color c) { return c.b > 0.7f && c.b > c.r + 0.2f; }


// How many pixels of a box (from the top-left) `is` accepts.
int Count(const Picture& p, int x0, int y0, int x1, int y1, bool (*is)(Color)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += is(p.At(x, y));
    return n;
}

// The boost buttons at the right edge, a card flying in after a click on one, and the
// shop a click on an empty boost opens, all with the mouse.
TEST_F(Screenshots, TheBoostButtonsACardAndTheShopAnswerTheMouse) {
    level_ = "1-6";  // introduces stop wind: the first button
    std::string sim = Quote(std::string(VELMORA_BIN_DIR) + "/velmora-sim") + " prefs set --data-dir " +
                      Quote((dir_ / "data").string()) + " BOOST_KBoostFreeze 0 --type int > /dev/null";
    ASSERT_EQ(std::system(sim.c_str()), 0);
    // Buttons: 84 wide, 24 from the right edge, the first 150 above the bottom, 104 apart.
    const int x = 540 - 24 - 42, windY = 960 - (150 + 42), freezeY = windY - 104;

    // A first tap well clear of everything presses the start dialog's play control.
    const std::string play = R"({"wait": 1.0}, {"tap": [10, 480]}, {"wait": 1.0}, )";
    Picture before = Shoot("boosts", 140, WriteScript(R"({"actions": [)" + play + R"({"wait": 0.1}]})"));
    EXPECT_GT(Count(before, x - 30, windY - 30, x + 30, windY + 30, IsIcyBlue), 400) << "the stop-wind button";
    EXPECT_GT(Count(before, x - 30, freezeY - 30, x + 30, freezeY + 30, IsIcyBlue), 400) << "the freeze button";
    // The first card's icon sits at its left end, under the top-right corner (the card is
    // 236 wide, 24 from the right edge).
    const int cardX0 = 282, cardY0 = 172, cardX1 = 338, cardY1 = 228;
    EXPECT_LT(Count(before, cardX0, cardY0, cardX1, cardY1, IsIcyBlue), 400) << "no card before a boost runs";

    // A click on stop wind: its card lands under the top-right corner.
    Picture card = Shoot("card", 220, WriteScript(R"({"actions": [)" + play + R"({"tap": [474, 192]}, {"wait": 1.2}]})"));
    EXPECT_GT(Count(card, cardX0, cardY0, cardX1, cardY1, IsIcyBlue), 1200) << "the stop-wind card";

    // A click on the freeze with none in stock: the shop, with its three gold packs.
    Picture shop = Shoot("shop", 220, WriteScript(R"({"actions": [)" + play + R"({"tap": [474, 296]}, {"wait": 1.0}]})"));
    EXPECT_GT(Count(shop, 100, 560, 440, 780, IsGold), 20000) << "the buy buttons";
    EXPECT_GT(Count(shop, 200, 280, 340, 420, IsIcyBlue), 2000) << "the freeze's picture";
}

}  // namespace
}  // namespace velmora
