// Labels that follow the language, world names and flags.
#include "LocalizationFixture.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Texture.h"
#include "game/common/TolvanePrefs.h"
#include "game/localization/FlagPictures.h"
#include "game/localization/FlagsLoader.h"
#include "game/localization/LanguageController.h"
#include "game/localization/RichTextLocalizer.h"
#include "game/localization/TextKeys.h"
#include "game/localization/TextLocalizer.h"

namespace velmora {
namespace {

// Labels are driven end to end here: string tables are written for two languages, a
// LanguageController is put in the scene, and each test adds label objects, runs a frame so they
// pick up their text, then switches language or destroys them and reads the result. The German
// table deliberately has no World.A, which gives the tests a key that exists in one language only.
class Labels : public testing::LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        // The language choice and both tables are in place before the LanguageController is
        // created, so it finds them whenever it loads.
        TolvanePrefs::SetString("lang", "en");
        // The doubled backslash puts a backslash and the letter n into the table, not a line
        // break; the Tip tests depend on that difference.
        WriteStrings("en",
                     "\"Title\" = \"Free kick\";\n"
                     "\"Tip\" = \"Swipe\\nto kick\";\n"
                     "\"World.A\" = \"Lisbon\";\n");
        WriteStrings("de",
                     "\"Title\" = \"Freistoß\";\n"
                     "\"Tip\" = \"Wischen\\nzum Schießen\";\n");
        engine().scene().CreateObject("Language")->AddComponent<LanguageController>();
    }

    // The key is set after the component is added, which works because the localizer leaves the
    // text alone until the first frame. The scene owns the label, so the returned pointer is good
    // only while its object lives.
    template <class Localizer>
    Text* MakeLabel(const std::string& key, const std::string& initial = "placeholder") {
        GameObject* object = engine().scene().CreateObject("Label");
        Text* text = object->AddComponent<Text>();
        text->text = initial;
        object->AddComponent<Localizer>()->key = key;
        return text;
    }
};

TEST_F(Labels, FollowTheLanguageFromTheirFirstFrame) {
    Text* plain = MakeLabel<TextLocalizer>("Title");
    Text* rich = MakeLabel<RichTextLocalizer>("Tip");
    Text* plainTip = MakeLabel<TextLocalizer>("Tip");
    EXPECT_EQ(plain->text, "placeholder");  // nothing before the first frame
    engine().Frame(0.01f);
    EXPECT_EQ(plain->text, "Free kick");
    EXPECT_EQ(rich->text, "Swipe\nto kick");
    // The plain localizer shows the backslash and n as written, while the rich one turns them into
    // a line break and so yields two lines.
    EXPECT_EQ(plainTip->text, "Swipe\\nto kick");
    EXPECT_EQ(rich->Lines().size(), 2u);

    LanguageController::SetLanguage("de");
    // No frame runs after the switch: labels are updated within SetLanguage itself.
    EXPECT_EQ(plain->text, "Freistoß");
    EXPECT_EQ(rich->text, "Wischen\nzum Schießen");
}

TEST_F(Labels, KeepTheirTextWhenTheKeyHasNone) {
    Text* label = MakeLabel<TextLocalizer>("World.A");
    engine().Frame(0.01f);
    ASSERT_EQ(label->text, "Lisbon");
    LogCapture logs;
    LanguageController::SetLanguage("de");  // German has no World.A
    EXPECT_EQ(label->text, "Lisbon");
    EXPECT_TRUE(logs.Contains("String not localized World.A"));
}

TEST_F(Labels, StopListeningWhenDestroyed) {
    Text* label = MakeLabel<RichTextLocalizer>("Title");
    engine().Frame(0.01f);
    // Counted after a frame, once the label has subscribed, and compared as a difference so that
    // other listeners don't matter.
    size_t before = LanguageController::OnChangeLanguage.HandlerCount();
    engine().scene().Destroy(&label->gameObject());
    engine().Frame(0.01f);
    EXPECT_EQ(LanguageController::OnChangeLanguage.HandlerCount(), before - 1);
    LanguageController::SetLanguage("de");  // must not touch the destroyed label
}

TEST_F(Labels, WorldNamesByWorldNumber) {
    auto* keys = engine().scene().CreateObject("Keys")->AddComponent<TextKeys>();
    // Index 0 has a key and a string, index 1 a key without a string, and 2 and -1 lie outside the
    // list. All three failures return an empty name, but only the last two log the missing-key
    // message, hence the count of 2.
    keys->worldNames = {"World.A", "World.Missing"};
    EXPECT_EQ(TextKeys::instance()->GetWorldName(0), "Lisbon");
    LogCapture logs;
    EXPECT_EQ(keys->GetWorldName(1), "");
    EXPECT_EQ(keys->GetWorldName(2), "");
    EXPECT_EQ(keys->GetWorldName(-1), "");
    EXPECT_TRUE(logs.Contains("String not localized World.Missing"));
    EXPECT_EQ(logs.Count("no name key for world"), 2u);
}

TEST(Flags, FoundByCodeInAnyCase) {
    Engine engine;
    FlagsLoader* loader;
    {
        Scene::BuildScope build(engine.scene());
        loader = engine.scene().CreateObject("Flags")->AddComponent<FlagsLoader>();
        // The list is filled before the build scope closes, and lookups start only afterwards.
        // With no scope and no list, as in the next test, the loader serves the game's own flags.
        loader->flagSprites = {"flags/DE.png", "flags/PT.png", "flags/DEF.png"};
    }
    ASSERT_EQ(FlagsLoader::instance(), loader);
    EXPECT_EQ(loader->GetSprite("de"), "flags/DE.png");
    EXPECT_EQ(loader->GetSprite("PT"), "flags/PT.png");
    EXPECT_EQ(loader->GetSprite(FlagsLoader::DEFAULT_FLAG), "flags/DEF.png");
    LogCapture logs;
    // An unknown code gives no sprite rather than the default flag, so a caller wanting that one
    // must ask for it.
    EXPECT_EQ(loader->GetSprite("xx"), std::nullopt);
    EXPECT_TRUE(logs.Contains("Flag not found xx"));
}

TEST(Flags, TheGamesOwnFlagsByDefault) {
    Engine engine;
    FlagsLoader* loader = engine.scene().CreateObject("Flags")->AddComponent<FlagsLoader>();
    for (const std::string& code : FlagPictures::Codes()) {
        SCOPED_TRACE(code);
        EXPECT_TRUE(code == FlagsLoader::DEFAULT_FLAG || (code.size() == 2 && std::isupper(code[0]) && std::isupper(code[1])));
        std::string lower = code;
        for (char& c : lower) c = static_cast<char>(std::tolower(c));
        // The lookup ignores case, but the sprite name keeps the code's own capitals, and the
        // registry is searched by that exact name.
        ASSERT_EQ(loader->GetSprite(lower), "flags/" + code);
        // What an image given that sprite will draw.
        const TextureRegistry::Generator* draw = TextureRegistry::Find("flags/" + code);
        ASSERT_NE(draw, nullptr);
        Texture t = (*draw)();
        EXPECT_EQ(t.width, FlagPictures::WIDTH);
        EXPECT_EQ(t.height, FlagPictures::HEIGHT);
    }
    // Drawing an unknown code gives an empty texture, not a default picture.
    EXPECT_TRUE(FlagPictures::Draw("XX").empty());
}

// Flags that read wrong when turned over or mirrored: the picture's bottom row comes first.
TEST(Flags, DrawnTheRightWayUp) {
    struct Case {
        const char* code;
        float u, v;  // 0..1 from the top-left corner
        Color expected;
    } cases[] = {
        {"DE", 0.5f, 0.05f, Color::FromBytes(0, 0, 0)},
        {"DE", 0.5f, 0.95f, Color::FromBytes(255, 206, 0)},
        {"FR", 0.05f, 0.5f, Color::FromBytes(0, 35, 149)},
        {"FR", 0.95f, 0.5f, Color::FromBytes(237, 41, 57)},
        {"PL", 0.5f, 0.1f, Color::FromBytes(255, 255, 255)},
        {"UY", 0.9f, 0.05f, Color::FromBytes(255, 255, 255)},
        {"UY", 0.9f, 0.17f, Color::FromBytes(0, 56, 168)},
        {"UY", 0.185f, 0.28f, Color::FromBytes(252, 209, 22)},  // the sun, in the canton at the hoist
        {"US", 0.05f, 0.95f, Color::FromBytes(178, 34, 52)},  // stripes under the canton
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " at " + std::to_string(c.u) + "," + std::to_string(c.v));
        Texture t = FlagPictures::Draw(c.code);
        int x = static_cast<int>(c.u * static_cast<float>(t.width));
        // v runs down from the top while rows count up from the bottom. With a height of 64, v
        // 0.05 gives 63 - 3 = 60, near the top, and v 0.95 gives 63 - 60 = 3. Both u and v must
        // stay below 1 to remain inside the picture.
        int y = t.height - 1 - static_cast<int>(c.v * static_cast<float>(t.height));
        Color got = t.GetPixel(x, y);
        // The tolerance is about five steps of a 0 to 255 channel, enough for rounding but far
        // less than the gap between neighbouring stripes.
        EXPECT_NEAR(got.r, c.expected.r, 0.02f);
        EXPECT_NEAR(got.g, c.expected.g, 0.02f);
        EXPECT_NEAR(got.b, c.expected.b, 0.02f);
    }
}

}  // namespace
}  // namespace velmora
