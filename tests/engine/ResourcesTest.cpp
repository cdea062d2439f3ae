// Textures by path (PNG files under assets/ and pictures made in code) and audio clips by
// name: what the renderer and the mixer get, and what a bad file or path gives instead.
#include <gtest/gtest.h>

#include <unistd.h>  // Required for: getpid
#include <filesystem>
#include <fstream>
#include <string>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>  // Required for: writing the PNG fixtures

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SilentAudioBackend.h"
#include "engine/Texture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A fresh assets folder per test, with a helper that writes PNGs into it.
class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the test name does
        // the same for tests within one process.
        dir = fs::temp_directory_path() / ("velmora-tex-" + std::to_string(getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, so no old picture can
        // be found by a test.
        fs::remove_all(dir);
        fs::create_directories(dir / "textures");
        resources.SetAssetsDir(dir);
    }
    // GoogleTest also calls this after a failed assertion in the test body, so the folder does not
    // stay behind.
    void TearDown() override { fs::remove_all(dir); }

    // Rows given top row first, as an image file stores them and a person draws them.
    void WritePng(const std::string& rel, int w, int h, const std::vector<uint32_t>& rgbaTopFirst) {
        // Each pixel is written as 0xRRGGBBAA and split from the high byte down, so 0xFFFFFF80
        // becomes FF FF FF 80 whatever the byte order of the machine.
        std::vector<uint8_t> bytes;
        for (uint32_t px : rgbaTopFirst)
            for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(px >> shift));
        // The last argument is the length of a row in bytes, four per pixel. A failed write ends
        // this helper but not the calling test, which goes on and fails at its own checks.
        ASSERT_TRUE(stbi_write_png((dir / rel).c_str(), w, h, 4, bytes.data(), w * 4));
    }

    fs::path dir;
    Resources resources;
};

TEST_F(TextureFiles, PngLoadsBottomRowFirstAndOnce) {
    // 2 x 2: red, green on top; blue, white half-transparent below.
    WritePng("textures/flag.png", 2, 2, {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFFFF80});
    Texture* t = resources.LoadTexture("textures/flag.png");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->width, 2);
    ASSERT_EQ(t->height, 2);
    // Blue is the third pixel in the file, the start of its second row. Finding it at (0, 0) shows
    // that the rows were flipped on loading.
    EXPECT_EQ(t->GetPixel(0, 0), Color::Blue()) << "(0, 0) is the bottom-left pixel";
    EXPECT_EQ(t->GetPixel(1, 1), Color::Green());
    EXPECT_EQ(t->GetPixel(0, 1), Color::Red());
    EXPECT_EQ(t->GetPixel(1, 0), Color::FromBytes(255, 255, 255, 128));
    EXPECT_EQ(t->GetPixel(2, 0), Color::Clear()) << "outside the picture reads clear";

    EXPECT_EQ(resources.LoadTexture("textures/flag.png"), t) << "loaded once and kept";
    EXPECT_EQ(resources.LoadTexture("textures/flag")->width, 2) << "the extension may be left out";
}

TEST_F(TextureFiles, ReloadReadsTheFileAgainIntoTheSameTexture) {
    WritePng("textures/board.png", 1, 1, {0xFF0000FF});
    Texture* t = resources.LoadTexture("textures/board.png");
    uint64_t before = t->version;
    // The new file has another height as well as other colours, so one look at the height tells
    // which version a texture holds.
    WritePng("textures/board.png", 1, 2, {0x00FF00FF, 0x0000FFFF});
    EXPECT_EQ(resources.LoadTexture("textures/board.png")->height, 1) << "a plain load keeps the cached copy";

    EXPECT_EQ(resources.ReloadTexture("textures/board.png"), t) << "renderers keep their pointer";
    EXPECT_EQ(t->height, 2);
    // Blue is the lower of the two rows written, so a reload flips the rows just as a first load
    // does.
    EXPECT_EQ(t->GetPixel(0, 0), Color::Blue());
    EXPECT_GT(t->version, before) << "a renderer sees the version change and uploads again";
}

TEST_F(TextureFiles, BadFilesAndPathsGiveAnEmptyTextureAndOneWarning) {
    // The temporary stream is closed at the end of the statement, so the file is complete on disk
    // before anything loads it.
    std::ofstream(dir / "textures/broken.png", std::ios::binary) << "not a picture at all";
    // These eight bytes are the PNG signature with nothing after it: the file looks like a PNG at
    // the start but has no picture to decode.
    std::ofstream(dir / "textures/truncated.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    // The last two paths must be refused for where they point, not reported as missing. The
    // absolute one is a case of its own, because joining a folder and an absolute path with
    // std::filesystem drops the folder.
    struct Case {
        const char* path;
        const char* logged;
    } cases[] = {
        {"textures/missing.png", "file not found"},           {"textures/broken.png", "textures/broken.png"},
        {"textures/truncated.png", "textures/truncated.png"}, {"../outside.png", "outside the assets folder"},
        {"/etc/passwd", "outside the assets folder"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the line counts below belong to one path.
        LogCapture log;
        Texture* t = resources.LoadTexture(c.path);
        ASSERT_NE(t, nullptr) << c.path << ": callers never get null";
        EXPECT_TRUE(t->empty()) << c.path;
        EXPECT_TRUE(log.Contains(c.logged)) << c.path;
        size_t lines = log.lines().size();
        EXPECT_GE(lines, 1u) << c.path;
        resources.LoadTexture(c.path);
        EXPECT_EQ(log.lines().size(), lines)
            << c.path << ": a failed picture is reported once, not every frame";
    }
}

TEST_F(TextureFiles, GeneratorsWinOverFilesAndRunOnce) {
    // Static, so the lambda can count without a capture and the counter is still there if the
    // registry, which is not part of the fixture, calls the generator after this test has ended.
    static int calls = 0;
    // Needed when the tests are repeated within one process, where the static keeps its last
    // value.
    calls = 0;
    TextureRegistry::Register("textures/stripes", [] {
        ++calls;
        Texture t(4, 1, Color::Green());
        t.SetPixel(1, 0, Color::White());
        t.SetPixel(3, 0, Color::White());
        return t;
    });
    // A decoy under the same name, 1 pixel wide and red. A width of 4 below can only come from the
    // generator.
    WritePng("textures/stripes.png", 1, 1, {0xFF0000FF});

    Texture* t = resources.LoadTexture("textures/stripes");
    ASSERT_EQ(t->width, 4);
    EXPECT_EQ(t->GetPixel(0, 0), Color::Green());
    EXPECT_EQ(t->GetPixel(1, 0), Color::White());
    EXPECT_GT(t->version, 0u) << "a generated picture counts as uploaded-once content";
    resources.LoadTexture("textures/stripes");
    EXPECT_EQ(calls, 1);
    resources.ReloadTexture("textures/stripes");
    EXPECT_EQ(calls, 2) << "a reload asks the generator again";
}

TEST(TexturePixels, EditsClampAndStayInside) {
    Texture t(3, 2, Color::Clear());
    ASSERT_EQ(t.pixels.size(), 3u * 2u * 4u);
    t.SetPixel(2, 1, Color(2.0f, -1.0f, 0.5f, 1.0f));
    // 0.5 of 255 is 127.5 and is stored as 128, so components are rounded and not cut off.
    EXPECT_EQ(t.GetPixel(2, 1), Color::FromBytes(255, 0, 128, 255)) << "components clamp to 0..1";
    t.SetPixel(3, 0, Color::White());
    t.SetPixel(-1, 0, Color::White());
    // Pixel (2, 1) starts at byte (1 * 3 + 2) * 4 = 20, so the first 20 bytes are all the other
    // pixels. Without a range check, x = 3 in row 0 would land on byte 12, the first pixel of row
    // 1.
    for (uint8_t b : std::vector<uint8_t>(t.pixels.begin(), t.pixels.begin() + 20)) EXPECT_EQ(b, 0);
    uint64_t v = t.version;
    t.Apply();
    EXPECT_EQ(t.version, v + 1);
    EXPECT_TRUE(Texture(0, 5).empty());
    EXPECT_TRUE(Texture(-3, 5).pixels.empty()) << "a negative size makes an empty picture, not a huge one";
}

// Clip names are global; each test uses its own.
TEST(AudioClips, GeneratedOnFirstUseOnceAndKeptInPlace) {
    static int calls = 0;
    AudioClipRegistry::Register("TestBeep", [] {
        ++calls;
        AudioClip c;
        c.sampleRate = 8000;
        c.samples.assign(4000, 0.25f);
        return c;
    });
    EXPECT_EQ(calls, 0) << "registering builds nothing";
    EXPECT_TRUE(AudioClipRegistry::Has("TestBeep"));
    const AudioClip* c = AudioClipRegistry::Find("TestBeep");
    ASSERT_NE(c, nullptr);
    // The generator sets no name, so the registry fills in the one it was registered under.
    EXPECT_EQ(c->name, "TestBeep");
    // 4000 samples at 8000 per second last half a second.
    EXPECT_FLOAT_EQ(c->length(), 0.5f);
    EXPECT_EQ(AudioClipRegistry::Find("TestBeep"), c);
    EXPECT_FLOAT_EQ(AudioClipRegistry::Length("TestBeep").value(), 0.5f);
    EXPECT_EQ(calls, 1);

    // A replacement must not free samples a mixer may still be reading.
    AudioClip loud;
    loud.name = "TestBeep";
    loud.samples.assign(10, 1.0f);
    const AudioClip& replaced = AudioClipRegistry::Add(std::move(loud));
    // Find gives the new clip from here on, while c still points to the old one. Reading through c
    // below is the point of the test: replaced clips have to stay alive.
    EXPECT_EQ(AudioClipRegistry::Find("TestBeep"), &replaced);
    EXPECT_EQ(c->samples.size(), 4000u) << "the old clip's samples are still there";

    EXPECT_EQ(AudioClipRegistry::Find("TestNobody"), nullptr);
    EXPECT_FALSE(AudioClipRegistry::Has("TestNobody"));
    EXPECT_FALSE(AudioClipRegistry::Length("TestNobody").has_value());
}

TEST(AudioClips, ADeclaredLengthIsAnsweredWithoutBuildingTheClip) {
    static int calls = 0;
    AudioClipRegistry::Register(
        "TestCheer",
        [] {
            ++calls;
            AudioClip c;
            c.sampleRate = 100;
            c.samples.assign(300, 0.1f);
            return c;
        },
        3.0f);
    // Answered from the 3.0 given at registration, which agrees with the 300 samples at 100 per
    // second the generator makes. The counter shows that the generator has not run.
    EXPECT_FLOAT_EQ(AudioClipRegistry::Length("TestCheer").value(), 3.0f);
    EXPECT_EQ(calls, 0) << "a headless run timing its sounds never synthesizes them";
    ASSERT_NE(AudioClipRegistry::Find("TestCheer"), nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(AudioClipRegistry::Length("TestCheer").value(), 3.0f);
}

TEST(AudioClips, BrokenGeneratorPlaysAsSilenceWithOneWarning) {
    static int calls = 0;
    AudioClipRegistry::Register("TestBroken", [] {
        ++calls;
        AudioClip c;
        // A rate of zero leaves the length, samples divided by rate, without a meaning. Such a
        // clip is swapped for an empty one of length 0 and not handed on.
        c.sampleRate = 0;
        c.samples.assign(100, 0.5f);
        return c;
    });
    // Placed before the first Find, because that is when the generator runs and the warning is
    // logged.
    LogCapture log;
    const AudioClip* c = AudioClipRegistry::Find("TestBroken");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->empty());
    EXPECT_FLOAT_EQ(c->length(), 0.0f);
    AudioClipRegistry::Find("TestBroken");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.Count("TestBroken"), 1u);
}

TEST(AudioClips, SourcesTakeTheRegisteredLength) {
    AudioClipRegistry::Register("TestChime", [] {
        AudioClip c;
        c.sampleRate = 1000;
        c.samples.assign(250, 0.1f);
        return c;
    });
    // Declared before the engine, which is given its address, so it is destroyed after the engine.
    SilentAudioBackend backend;
    Engine engine;
    engine.SetAudioBackend(&backend);
    auto* source = engine.scene().CreateObject("Channel")->AddComponent<AudioSource>();
    source->PlayOneShot("TestChime");
    EXPECT_TRUE(source->isPlaying());
    // The clip lasts 250 / 1000 = 0.25 s, so 16 frames are enough as long as a headless frame is
    // at least 1/64 s.
    engine.RunFrames(16);
    EXPECT_FALSE(source->isPlaying()) << "a quarter-second clip is over after a quarter second";
    EXPECT_FLOAT_EQ(backend.ClipLength("TestChime").value(), 0.25f);
    // A name that was never registered still gets a length from the silent backend, its default,
    // where the registry itself would answer with no value.
    EXPECT_FLOAT_EQ(backend.ClipLength("TestUnregistered").value(), SilentAudioBackend::DEFAULT_CLIP_LENGTH);
}

}  // namespace
}  // namespace velmora
