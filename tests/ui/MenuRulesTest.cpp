// The menus' rules that hold without a screen: when to ask for a rating, which names
// other players may see, which addresses may reach the browser.
#include <gtest/gtest.h>

#include <string>

#include "game/services/ExternalLinks.h"
#include "game/ui/NameDialog.h"
#include "game/ui/RateDialog.h"
#include "game/uikit/TextWrap.h"

namespace velmora {
namespace {

TEST(RateRuleTest, AsksAfterTenMoreGamesAndAGoodResultUnlessToldNever) {
    struct Case {
        bool test, never;
        int games, stars, last;
        bool asks;
    };
    const Case cases[] = {
        {false, false, 10, 2, 0, true},   // ten games, two stars
        {false, false, 9, 3, 0, false},   // nine games are not enough, whatever the stars
        {false, false, 10, 1, 0, false},  // one star is not a game to be proud of
        {false, false, 25, 3, 16, false}, // nine more since the last ask
        {false, false, 26, 3, 16, true},
        {false, true, 100, 3, 0, false},  // "never" means never
        {false, false, 0, 3, -20, false}, // no games at all
        {true, true, 0, 0, 0, true},      // the tuning's test mode always asks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("games " + std::to_string(c.games) + " stars " + std::to_string(c.stars) + " last " +
                     std::to_string(c.last));
        EXPECT_EQ(RateDialog::ShouldAsk(c.test, c.never, c.games, c.stars, c.last), c.asks);
    }
}

TEST(NameRuleTest, OthersSeeOnlyShortPrintableUtf8Names) {
    struct Case {
        std::string name;
        bool ok;
    };
    const Case cases[] = {
        {"Ana", true},
        {"Zoë Müller", true},
        {"Игрок", true},
        {"\xF0\x9F\x8F\x86 Champ", true},           // a trophy emoji
        {std::string(16, 'x'), true},
        {std::string(17, 'x'), false},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
         "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", true},  // 16 characters, 32 bytes
        {"", false},
        {"   ", false},
        {"Bob\n", false},
        {"Bo\tb", false},
        {"Bob\x7F", false},
        {"Bob\xC2\x85", false},                    // a C1 control (next line)
        {"abc\xE2\x80\xAEtxt.exe", false},         // right-to-left override
        {"Caf\xC3", false},                        // cut inside a character
        {"\xC0\xAF", false},                       // overlong "/"
        {"\xED\xA0\x80", false},                   // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", false},               // past U+10FFFF
        {"\xFF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameDialog::IsValidName(c.name), c.ok) << NameDialog::Problem(c.name);
    }
    EXPECT_EQ(NameDialog::Cut("Zoë Müller", 3), "Zoë");
    EXPECT_EQ(NameDialog::Cut("ab", 5), "ab");
}

TEST(LinkRuleTest, OnlyWebAddressesReachTheBrowser) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://velmora.example/store", true},
        {"http://velmora.example", true},
        {"HTTPS://Velmora.example/x?y=1#z", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://velmora.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://velmora.example/a b", false},
        {"https://velmora.example/\n--help", false},
        {"-https://velmora.example", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ExternalLinks::IsSafeWebAddress(c.url), c.ok);
    }
}

TEST(TextWrapTest, BreaksAtSpacesToFitAndKeepsLongWordsWhole) {
    struct Case {
        const char* text;
        size_t width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"Swipe longer for a harder kick.", 12, "Swipe longer\nfor a harder\nkick."},
        {"Swipe longer for a harder kick.", 40, "Swipe longer for a harder kick."},
        {"Aim for the\ncorners", 30, "Aim for the\ncorners"},
        {"Überweltmeisterschaft now", 8, "Überweltmeisterschaft\nnow"},
        {"Zoë Zoë Zoë", 7, "Zoë Zoë\nZoë"},  // characters, not bytes
        {"", 10, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextWrap::Wrap(c.text, c.width), c.wrapped);
    }
}

}  // namespace
}  // namespace velmora
