// Every screen of the menus and the match in every language, measured with the font the window draws
// with: each text shown comes from the current language's strings (no raw key, no
// English left behind, no "\n" printed as two characters), and each fits its label —
// shrunk or wrapped, never running past its edges. A language switched in the settings
// re-texts the screens already built, open or not.
#include "ui/MenuFixture.h"

#include <regex>
#include <set>
#include <sstream>

#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/TextMetrics.h"
#include "game/common/BoostType.h"
#include "game/common/Level.h"
#include "game/common/LevelRequest.h"
#include "game/localization/LanguageController.h"
#include "game/match/GameEngineScript.h"
#include "game/match/ScriptedMatch.h"
#include "game/match/ShootoutController.h"
#include "game/common/TolvanePrefs.h"
#include "game/progression/GameData.h"
#include "game/progression/LevelManager.h"
#include "game/progression/MessageStore.h"
#include "game/progression/StatsCollector.h"
#include "game/ui/MainMenuScript.h"
#include "game/ui/WorldSelectionScript.h"
#include "game/uikit/TextWrap.h"
#include "game/uikit/UiKit.h"
#include "render/TextCache.h"

namespace velmora::testing {
namespace {

// A screen and the presses from the main page that bring it up ("world N": the arrows
// to that page of the level selection, which opens on the page last seen; "back": the
// back key).
struct Screen {
    const char* name;
    std::vector<std::string> clicks;
};

const std::vector<Screen> SCREENS = {
    {"main page", {}},
    {"settings", {"Settings"}},
    {"language dialog", {"Settings", "SettingsDialog/Language"}},
    {"name dialog", {"Settings", "SettingsDialog/Name"}},
    {"credits", {"Settings", "SettingsDialog/Credits"}},
    {"coin shop", {"CoinShop"}},
    {"energy shop", {"EnergyShop"}},
    {"boost shop", {"Boost_KBoostPowerShot"}},
    {"wardrobe: basic shirts", {"Customize", "TabShirtsPage", "GroupBasic"}},
    {"wardrobe: national shirts", {"Customize", "TabShirtsPage", "GroupNational"}},
    {"wardrobe: legends", {"Customize", "TabShirtsPage", "GroupLegends"}},
    {"wardrobe: hats", {"Customize", "TabHatsPage"}},
    {"wardrobe: items", {"Customize", "TabItemsPage"}},
    {"wardrobe: an item picked", {"Customize", "TabItemsPage", "ComboBelt"}},
    {"world 1", {"Play", "world 0"}},
    {"world 2", {"Play", "world 1"}},
    {"world 3", {"Play", "world 2"}},
    {"what comes next", {"Play", "world 3"}},
    {"level pop-up", {"Play", "world 0", "Level1-1"}},
    {"endless pop-up", {"Endless"}},
    {"quit question", {"back"}},
};

// Spaces for line breaks (wrapped, or written as backslash-n), runs of spaces as one.
std::string Flat(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            c = ' ';
            ++i;
        }
        if (c == '\n') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Numbers, times, "+80", "4/4", counts and factors ("x3", "3x"), the game's name and its version, a
// lone letter worn as a badge: the same in every language.
bool SameInEveryLanguage(const std::string& text) {
    if (text.size() == 1) return true;
    static const std::regex same(R"(VELMORA|\[v[0-9.]+\]|x[0-9]+|[0-9]+x)");
    for (unsigned char c : text)
        if (std::isalpha(c) || c >= 0x80) return std::regex_match(text, same);
    return true;
}

class EveryScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        for (const char* code : LanguageController::LANGUAGES) {
            std::ifstream in(Resources::ExecutableDir() / "assets" / "strings" / (std::string(code) + ".strings"),
                             std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            WriteStrings(code, text.str());
        }
        // Widths as the window measures them.
        ASSERT_TRUE(fonts_.ok()) << "the game's font is not installed";
        TextMetrics::SetMeasure([this](std::string_view line, int px, bool bold) {
            return static_cast<float>(fonts_.Measure(line, px, bold));
        });
        // An unlocked boost, so the main page shows its row and the row its shop.
        GameData::SetBoost(BoostType::KBoostPowerShot, 3);
    }
    void TearDown() override {
        TextMetrics::SetMeasure({});
        MenuFixture::TearDown();
    }

    // The current language's texts: whole, or as patterns where a number goes in.
    void ReadTable() {
        exact_.clear();
        patterns_.clear();
        static const std::regex placeholder("%d[0-9]*|dd");
        static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
        for (const auto& [key, text] : MyLocalization::instance().strings) {
            std::string flat = Flat(text);
            if (flat.find("%d") == std::string::npos && key != "Game.Aftermatch.EndlessHits") {
                exact_.insert(flat);
                continue;
            }
            std::string escaped = std::regex_replace(flat, special, "\\$&");
            patterns_.emplace_back(std::regex_replace(escaped, placeholder, ".+"));
        }
        for (const char* code : LanguageController::LANGUAGES) exact_.insert(LanguageController::GetLanguageName(code));
        english_.clear();
        std::ifstream in(root_ / "assets" / "strings" / "en.strings");
        for (std::string line; std::getline(in, line);)
            if (size_t eq = line.find("\" = \""); eq != std::string::npos && line.size() > eq + 7)
                english_.insert(Flat(line.substr(eq + 5, line.size() - eq - 7)));
    }

    // A text of the table, or one with a number put after it ("Previous best: 27").
    bool FromTable(const std::string& flat) const {
        if (exact_.count(flat)) return true;
        static const std::regex numbered(R"((.+) [0-9]+)");
        if (std::smatch m; std::regex_match(flat, m, numbered) && exact_.count(m[1].str())) return true;
        for (const std::regex& p : patterns_)
            if (std::regex_match(flat, p)) return true;
        return false;
    }

    // What is wrong with the texts on screen now, one line each.
    std::vector<std::string> Faults(const std::string& where) {
        std::vector<std::string> out;
        const std::string lang = MyLocalization::instance().currentLang;
        for (const Text* t : inspector().ShownLabels()) {
            const std::string at = where + " [" + lang + "] " + UiInspector::Path(t->gameObject()) + " \"" + t->text + "\": ";
            if (t->text.find("\\n") != std::string::npos) out.push_back(at + "shows backslash-n");
            const std::string flat = Flat(t->text);
            if (!SameInEveryLanguage(flat) && !FromTable(flat))
                out.push_back(at + (english_.count(flat) ? "English in another language" : "not from the strings"));
            const UILayout layout = RectTransform::LayoutOf(t->gameObject());
            const Rect box = layout.ScreenRect();
            const int px = std::max(4, static_cast<int>(std::lround(static_cast<float>(t->fontSize) * layout.scale.y)));
            const float wide = UiKit::TextWidth(t->text, px);
            if (wide > box.width + 1.0f)
                out.push_back(at + "is " + std::to_string(static_cast<int>(wide)) + " wide at size " + std::to_string(px) + " in a label of " +
                              std::to_string(static_cast<int>(box.width)));
            const float lines = static_cast<float>(std::count(t->text.begin(), t->text.end(), '\n') + 1);
            if (t->GetComponent<TextWrap>() && lines * TextWrap::LINE_HEIGHT * static_cast<float>(px) > box.height + 1.0f)
                out.push_back(at + std::to_string(static_cast<int>(lines)) + " lines overflow a label " +
                              std::to_string(static_cast<int>(box.height)) + " high");
        }
        return out;
    }

    bool ShowsKey(const char* key) {
        const std::string want = Flat(UiKit::Tr(key));
        for (const Text* t : inspector().ShownLabels())
            if (Flat(t->text) == want) return true;
        return false;
    }

    // Back on the main page with no dialog open.
    void BackToMainPage() {
        for (int i = 0; i < 8; ++i) {
            MainMenuScript* menu = Find<MainMenuScript>();
            if (Dialogs().size() == 1 && menu && menu->screen() == MenuScreen::MainMenu) return;
            Back();
            Seconds(0.8f);
        }
        FAIL() << "the main page did not come back";
    }

    void ToWorldPage(int page) {
        for (int i = 0; i < 6; ++i) {
            const int now = Find<WorldSelectionScript>()->page();
            if (now == page) return;
            Click(now < page ? "NextWorld" : "PrevWorld");
            Seconds(0.8f);
        }
        FAIL() << "the level selection did not reach page " << page;
    }

    // Opens every screen in turn and lists what is wrong on each.
    std::vector<std::string> WalkEveryScreen() {
        ReadTable();
        std::vector<std::string> faults;
        for (const Screen& s : SCREENS) {
            for (const std::string& c : s.clicks) {
                if (c == "back") {
                    Back();
                    Seconds(0.8f);
                    continue;
                }
                if (c.rfind("world ", 0) == 0) {
                    ToWorldPage(std::stoi(c.substr(6)));
                    continue;
                }
                Click(c);
                Seconds(0.8f);  // a dialog pops in, a page slides
            }
            for (std::string& f : Faults(s.name)) faults.push_back(std::move(f));
            BackToMainPage();
        }
        return faults;
    }

    TextCache fonts_;
    std::set<std::string> exact_, english_;
    std::vector<std::regex> patterns_;
};

std::string Lines(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& f : faults) out += f + "\n";
    return out;
}

TEST_F(EveryScreenTest, EveryScreenReadsInEveryLanguageAndFitsItsLabels) {
    for (const char* code : LanguageController::LANGUAGES) {
        // A new player in each language.
        for (const std::string& key : store.Keys()) store.DeleteKey(key);
        GameData::SetBoost(BoostType::KBoostPowerShot, 3);
        store.SetString("lang", code);
        StartGame();
        ASSERT_EQ(MyLocalization::instance().currentLang, code);
        std::vector<std::string> faults = WalkEveryScreen();
        // After ten games and a good one, back on the level pages: the rating question.
        TolvanePrefs::SetInt(StatsCollector::KEY_GAMES_SP, 10);
        MessageStore::instance()->SetPreviousGame(2);
        SceneFlow::LoadMenu(engine(), MenuScreen::LevelSelectMenu, 0);
        Seconds(2.0f);
        EXPECT_EQ(Dialogs().back(), "RateDialog") << code;
        for (std::string& f : Faults("rate question")) faults.push_back(std::move(f));
        Back();
        // Three levels passed: their stars on the world page, the toast, the multiplayer page.
        for (int l = 0; l < 3; ++l) LevelManager::instance()->SetLevelEnd(Level(0, l), 20, 2);
        SceneFlow::LoadMenu(engine(), MenuScreen::LevelSelectMenu, 0);
        Seconds(2.0f);
        EXPECT_TRUE(ShowsKey("Toast.MultiplayerUnlocked")) << code;
        for (std::string& f : Faults("world page after matches")) faults.push_back(std::move(f));
        BackToMainPage();
        Click("Multiplayer");
        Seconds(0.8f);
        for (std::string& f : Faults("multiplayer page")) faults.push_back(std::move(f));
        EXPECT_TRUE(faults.empty()) << Lines(faults);
        engine_.reset();
    }
}

TEST_F(EveryScreenTest, ALanguageChosenInTheSettingsRetextsTheScreensAlreadyBuilt) {
    StartGame();
    // Every screen built and shown once in English first.
    ASSERT_TRUE(WalkEveryScreen().empty());
    for (const char* code : {"ru", "de"}) {
        Click("Settings");
        Click("SettingsDialog/Language");
        Click(std::string("Lang_") + code);
        Seconds(0.5f);
        ReadTable();
        // The open dialogs and the page behind them follow at once...
        std::vector<std::string> faults = Faults("language dialog, just switched");
        EXPECT_TRUE(faults.empty()) << Lines(faults);
        BackToMainPage();
        // ...and so does every screen opened afterwards.
        faults = WalkEveryScreen();
        EXPECT_TRUE(faults.empty()) << Lines(faults);
    }
}

MatchAction Act(MatchAction::Kind kind, const char* control = "") {
    MatchAction a;
    a.kind = kind;
    a.control = control;
    a.h = 0.2f;  // a swipe straight at the goal's middle
    return a;
}

TEST_F(EveryScreenTest, EveryMatchScreenReadsInEveryLanguageAndFitsItsLabels) {
    const MatchAction goal = Act(MatchAction::Kind::Swipe);
    for (const char* code : LanguageController::LANGUAGES) {
        store.SetString("lang", code);
        GameData::SetEnergy(100.0f);  // each language's match spends a game's energy
        store.SetInt(GameEngineScript::KEY_DOUBLE_COINS, GameEngineScript::DOUBLE_COINS_AFTER_MATCHES);
        StartGame();
        ReadTable();
        std::vector<std::string> faults;
        // Each moment is checked where it shows: `key` names a text it must show.
        auto look = [&](const std::string& where, const char* key) {
            EXPECT_TRUE(ShowsKey(key)) << where << " [" << code << "] does not show " << key << ", only:\n"
                                       << Lines(inspector().ShownTexts());
            for (std::string& f : Faults(where)) faults.push_back(std::move(f));
        };
        // From the level pop-up through the world's loading screen into 1-1's start dialog.
        Click("Play");
        ToWorldPage(0);
        Click("Level1-1");
        Click("PrematchDialog/Play");
        Seconds(0.3f);
        look("loading screen", "Loading.Loading");
        for (int i = 0; i < 20 && !engine().scene().FindObjectOfType<ShootoutController>(); ++i) Seconds(0.5f);
        {
            ScriptedMatch match(engine());
            ASSERT_TRUE(match.Begin());
            Seconds(0.6f);
            look("start dialog", "Button.Play");
            // Every kind of level's goal, in the start dialog's place for it.
            Text* aim = inspector().Find("StartDialog/SinglePanel/TypeText").at(0)->GetComponent<Text>();
            const std::string shown = aim->text;
            for (const auto& [key, text] : MyLocalization::instance().strings) {
                if (key.rfind("LevelType.", 0) != 0) continue;
                aim->text = text;
                Seconds(0.05f);
                look("start dialog: " + key, key.c_str());
            }
            aim->text = shown;
            match.PressPlay();
            // The camera flies in before the turn's text sweeps across.
            for (int i = 0; i < 16 && !ShowsKey("Game.Shoot"); ++i) Seconds(0.25f);
            look("first turn", "Game.Shoot");
            ASSERT_TRUE(match.Play(Act(MatchAction::Kind::Press, "pause")));
            Seconds(0.6f);
            look("pause", "Pause.Title");
            ASSERT_TRUE(match.Play(Act(MatchAction::Kind::Press, "resume")));
            for (int i = 0; i < 10; ++i) ASSERT_TRUE(match.Play(goal)) << match.error();
            Seconds(8.0f);  // the kicker's pose, then the result screen
            ASSERT_TRUE(match.over());
            look("result", "Game.Aftermatch.Restart");
        }
        // Short of three stars with enough points: the extra balls on offer (1-2).
        ASSERT_TRUE(engine().LoadSceneNow(LevelRequest::SceneName(Level(0, 1)), LevelRequest{Level(0, 1)}));
        {
            ScriptedMatch match(engine());
            ASSERT_TRUE(match.Begin());
            // Goals until the points are there, then misses spend the rest of the balls.
            MatchAction miss = goal;
            miss.dx = 0.9f;
            for (int i = 0; i < 9 && match.Report().score < 15; ++i) ASSERT_TRUE(match.Play(goal)) << match.error();
            for (int i = 0; i < 8 && !match.over(); ++i) ASSERT_TRUE(match.Play(miss)) << match.error();
            Seconds(5.0f);
            ASSERT_TRUE(match.Report().continueOffered) << match.Report().score << " points";
            look("extra balls", "BuyBalls.Title");
            // No thanks: the result; leaving it after a few matches offers the coins tripled.
            ASSERT_TRUE(match.Play(Act(MatchAction::Kind::Continue, "close"))) << match.error();
            Seconds(1.0f);
            look("result short of three stars", "Game.Aftermatch.Continue");
            ASSERT_TRUE(match.Play(Act(MatchAction::Kind::Press, "menu"))) << match.error();
            Seconds(1.0f);
            look("coins tripled", "DoubleCoinsDialog.Title");
            // The rewarded video's screen while it plays.
            Click("DoubleCoinsDialog/ButtonWatch");
            Seconds(1.0f);
            look("video", "VideoAd.Title");
            Seconds(6.0f);  // it plays out before the next level
        }
        // A boost's unlock level introduces it before the start dialog (freeze, 1-10).
        ASSERT_TRUE(engine().LoadSceneNow(LevelRequest::SceneName(Level(0, 9)), LevelRequest{Level(0, 9)}));
        {
            ScriptedMatch match(engine());
            ASSERT_TRUE(match.Begin());
            Seconds(0.6f);
            look("boost introduction", "BoostIntro.Title");
        }
        // The coached first match: the coach's tips.
        ASSERT_TRUE(engine().LoadSceneNow(LevelRequest::SceneName(Level(0, 0)), LevelRequest{Level(0, 0), false, true}));
        {
            ScriptedMatch match(engine());
            ASSERT_TRUE(match.Begin());
            Seconds(2.0f);
            look("coach", "Tutorial.Step0");
            // A second after his words are out he asks for a tap.
            for (int i = 0; i < 16 && !ShowsKey("Screen.Tap"); ++i) Seconds(0.25f);
            look("coach's tap prompt", "Screen.Tap");
            // The four practice kicks, each with its tip in his bubble.
            MatchAction tap = Act(MatchAction::Kind::Tap);
            tap.point = Vec2(270.0f, 480.0f);
            ASSERT_TRUE(match.Play(tap)) << match.error();
            for (const char* tip : {"Tutorial.Step1", "Tutorial.Step2", "Tutorial.Step3", "Tutorial.Step4"}) {
                for (int i = 0; i < 16 && !ShowsKey(tip); ++i) Seconds(0.25f);
                look("practice kick", tip);
                ASSERT_TRUE(match.Play(goal)) << match.error();
            }
        }
        EXPECT_TRUE(faults.empty()) << Lines(faults);
        engine_.reset();
    }
}

}  // namespace
}  // namespace velmora::testing
