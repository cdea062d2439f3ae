// The two kickers of a two-player match on the real level scene: the opponent's copy of the
// kicker wears what the stored opponent wears and ran, the local player's keeps its own,
// and each shows on its own turns.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PrefsStore.h"
#include "game/common/LevelRequest.h"
#include "game/common/TolvanePrefs.h"
#include "game/match/GameEngineScript.h"
#include "game/match/PlayerController.h"
#include "game/match/PlayerScript.h"
#include "game/match/ShootoutController.h"
#include "game/multiplayer/Match.h"
#include "game/pitch/Footballer.h"
#include "game/pitch/PlayerModifier.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameDataCustomize.h"
#include "game/scenes/Stadium.h"

namespace velmora {
namespace {

// The local player wears shirt 2, the viking hat and the combo belt, so an opponent who
// wrongly took the local look shows it.
struct TwoPlayerLevel {
    PrefsStore store;
    ScopedPrefs prefs{store};
    Engine engine;
    std::optional<LogCapture> log;

    // `storedOpponent`: the matchmaking record kept under "M2"; nullopt stores none.
    explicit TwoPlayerLevel(const std::optional<std::string>& storedOpponent) {
        GameDataCustomize::SetEquippedShirt(2);
        GameDataCustomize::SetEquippedHat(HatId::VikingHat);
        GameDataCustomize::AddSpecialItemTimeLeft(SpecialItemId::ComboBelt, 3600);
        if (storedOpponent) TolvanePrefs::SetString(Match::STORED_KEY, *storedOpponent);
        log.emplace();
        EXPECT_TRUE(engine.LoadSceneNow("LevelWorld1", LevelRequest{Level(0, 0), /*multiplayer=*/true}));
        BuildStadium(engine.scene(), 0);  // the window builds the stadium and its kicker round the pitch
        engine.RunFrames(2);
    }
    static PlayerModifier* Dress(const Handle<PlayerScript>& kicker) {
        return kicker ? kicker->gameObject().GetComponentInChildren<PlayerModifier>(true) : nullptr;
    }
    PlayerModifier* Local() const { return Dress(PlayerController::instance()->playerModel); }
    PlayerModifier* Opponent() const { return Dress(PlayerController::instance()->playerModel2); }
};

std::string ShirtPath(int shirt) { return GConfig::Get().GetShirtTexturePath(shirt); }

const char* const RONJA =
    R"({"id":"eu:1f","name":"Ronja","fbid":null,"country":"SE","trop":12,"power":4,"avatar":{"shirt":7,"hat":1},)"
    R"("record":{"wind":0.5,"kicks":[],"targets":[],"boost":null,"tap":null,"sbl":0,"spr":1,"sca":1,"level":"1-1",)"
    R"("time":"2027-01-03T10:00:00","v":1}})";

TEST(TwoPlayerLook, TheOpponentWearsTheRecordedLookAndTheLocalPlayerKeepsTheirs) {
    TwoPlayerLevel l{std::string(RONJA)};
    GameEngineScript* rules = GameEngineScript::instance();
    ASSERT_NE(rules, nullptr);
    ASSERT_TRUE(rules->isMultiplayer());
    const GameEngineScript::Player& rec = rules->GetPlayer(1);
    EXPECT_EQ(rec.name, "Ronja");
    EXPECT_TRUE(rec.hasCoinDoubler);
    EXPECT_TRUE(rec.hasWindPropellor);
    EXPECT_FALSE(rec.hasComboMax);

    PlayerModifier* mine = l.Local();
    PlayerModifier* theirs = l.Opponent();
    ASSERT_TRUE(mine && theirs);
    ASSERT_NE(mine, theirs);
    auto expectLooks = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(theirs->figure->shirtTexture(), ShirtPath(7));
        EXPECT_EQ(theirs->currentHat, HatId::MagicianHat);
        ASSERT_NE(theirs->hat.Get(), nullptr);
        EXPECT_EQ(theirs->hat->transform().parent(), &theirs->figure->bones[Footballer::HEAD]->transform());
        ASSERT_NE(theirs->captainBanner.Get(), nullptr);
        ASSERT_NE(theirs->propellor.Get(), nullptr);
        EXPECT_FLOAT_EQ(theirs->propellor->transform().localPosition.x, -0.12f) << "beside the top hat";
        EXPECT_EQ(theirs->belt.Get(), nullptr) << "the local player's belt is not theirs";

        EXPECT_EQ(mine->figure->shirtTexture(), ShirtPath(2));
        EXPECT_EQ(mine->currentHat, HatId::VikingHat);
        EXPECT_NE(mine->belt.Get(), nullptr);
        EXPECT_EQ(mine->captainBanner.Get(), nullptr);
        EXPECT_EQ(mine->propellor.Get(), nullptr);
    };
    expectLooks("at the start");
    // Exactly one hat and banner each: the copy shed what it was copied with.
    size_t worn = 0;
    for (Transform* c : theirs->figure->bones[Footballer::HEAD]->transform().children())
        worn += c->gameObject().tag == PlayerModifier::WEARABLE_TAG && c->gameObject().activeSelf();
    EXPECT_EQ(worn, 2u) << "the top hat and the propellor";

    // Each kicker shows on its own turns; the timed-item refresh runs meanwhile.
    ShootoutController* shot = rules->GetShootoutController();
    ASSERT_NE(shot, nullptr);
    PlayerController* pc = PlayerController::instance();
    auto nextTurn = [&] {
        return l.engine.RunUntil([&] { return shot->GetTouchState() == TouchState::DetectSwipes; }, 20.0f);
    };
    shot->OnStartGame();
    ASSERT_TRUE(nextTurn());
    for (int turn = 0; turn < 2; ++turn) {
        const bool local = rules->player().isMe();
        EXPECT_EQ(local, turn == 0);
        EXPECT_EQ(pc->currentPlayer(), (local ? pc->playerModel : pc->playerModel2).Get()) << "turn " << turn;
        EXPECT_TRUE(pc->playerModel->gameObject().activeSelf() == local) << "turn " << turn;
        EXPECT_TRUE(pc->playerModel2->gameObject().activeSelf() == !local) << "turn " << turn;
        shot->SwipeEnd(0.0f, 0.2f, 0.0f, shot->kickPower());
        ASSERT_TRUE(nextTurn()) << "turn " << turn;
    }
    expectLooks("after a turn each");
}

// A stored opponent the game can't fully read still plays: shirt 0, no hat, no items, a
// logged reason, and never the local player's look.
TEST(TwoPlayerLook, AnOpponentThatCantBeReadWearsShirtZeroAndNoHat) {
    struct Row {
        const char* what;
        std::optional<std::string> stored;
        const char* logged;
    } rows[] = {
        {"a shirt and hat past the catalogue", R"({"name":"A","avatar":{"shirt":45,"hat":12}})", "avatar shirt 45"},
        {"negative numbers", R"({"name":"A","avatar":{"shirt":-3,"hat":-1}})", "avatar hat -1"},
        {"numbers of the wrong kind", R"({"name":"A","avatar":{"shirt":"red","hat":true},"record":{"sca":"yes"}})",
         "shirt is the text"},
        {"no stored opponent", std::nullopt, "no stored opponent"},
        {"a broken record", R"({"name":"A","avatar":{"shirt":7)", "parse error"},
        {"a record that is no object", "[7,1]", "parse error"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TwoPlayerLevel l{r.stored};
        PlayerModifier* theirs = l.Opponent();
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(theirs->figure->shirtTexture(), ShirtPath(0));
        EXPECT_EQ(theirs->currentHat, HatId::NoHat);
        EXPECT_EQ(theirs->hat.Get(), nullptr);
        EXPECT_EQ(theirs->belt.Get(), nullptr);
        EXPECT_EQ(theirs->captainBanner.Get(), nullptr);
        EXPECT_TRUE(l.log->Contains(r.logged)) << "missing log line: " << r.logged;
        EXPECT_EQ(l.Local()->currentHat, HatId::VikingHat);
    }
}

// The recording's items count when above 0, from any number; members a reader doesn't know
// are left alone.
TEST(TwoPlayerLook, RecordedItemsCountWhenAboveZero) {
    struct Row {
        const char* record;
        bool belt, propellor, banner;
    } rows[] = {
        {R"({"sbl":1,"spr":0,"sca":0})", true, false, false},
        {R"({"sbl":0,"spr":2.5,"sca":-1})", false, true, false},
        {R"({"sca":1.0,"future":{"x":[1,2]}})", false, false, true},
        {R"({})", false, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.record);
        std::string error;
        std::optional<Match> m = Match::Parse(std::string(R"({"name":"B","record":)") + r.record + "}", error);
        ASSERT_TRUE(m) << error;
        EXPECT_EQ(m->name, "B");
        EXPECT_EQ(m->record.hasComboBelt(), r.belt);
        EXPECT_EQ(m->record.hasWindPropellor(), r.propellor);
        EXPECT_EQ(m->record.hasCaptainBanner(), r.banner);
    }
}

}  // namespace
}  // namespace velmora
