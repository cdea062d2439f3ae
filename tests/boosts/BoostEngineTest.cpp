// The boost engine's turn arithmetic, the hat-trick grant and its draw, the two players'
// boosts kept apart, and the looks it switches, on a rules engine driven turn by turn.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Random.h"
#include "engine/Button.h"
#include "game/boosts/BoostButtonIngame.h"
#include "game/boosts/BoostEngine.h"
#include "game/boosts/BoostShopDialog.h"
#include "game/multiplayer/MatchRecorder.h"
#include "game/progression/GConfig.h"
#include "game/progression/GameData.h"
#include "../pitch/PitchFixture.h"

namespace velmora::test {
namespace {

using BT = BoostType;
constexpr BT ALL[] = {BT::KBoostStopWind, BT::KBoostPowerShot, BT::KBoostFreeze, BT::KBoostMultiball,
                      BT::KBoostGiantball};

// A match on the rules engine with the boost engine wired as the level scene wires it.
struct BoostMatch : PitchScene {
    explicit BoostMatch(bool multiplayer = false) {
        rules->levelConfig.balls = 10;
        rules->SetupPlayers(multiplayer);
        Frame();  // every Start: the rules engine hands the boost engine its events
        rules->SetStartingPlayer(0);
    }
    // Turn start to kick: whether the boost counts for this kick.
    bool KickWith(BT type) {
        StartTurn();
        return boosts->IsUsingBoost(type);
    }
    // A turn with a scoring hit (the rules engine raises the hat-trick counter).
    void ScoringTurn() {
        StartTurn();
        rules->AddGoal(1);
        EndTurn();
    }
};


TEST(BoostTurns, AUsedBoostCoversTheTurnOfUseAndItsRunningTurnsAndSpendsOne) {
    const std::map<BT, int> covered{{BT::KBoostStopWind, 3}, {BT::KBoostPowerShot, 2}, {BT::KBoostFreeze, 2},
                                    {BT::KBoostMultiball, 2}, {BT::KBoostGiantball, 2}};
    for (auto [type, turns] : covered) {
        BoostMatch m;
        GameData::SetBoost(type, 3);
        m.StartTurn();
        m.boosts->UseBoost(type);  // before the kick of the first turn
        int kicks = m.boosts->IsUsingBoost(type) ? 1 : 0;
        m.EndTurn();
        for (int i = 0; i < 5; ++i) {
            kicks += m.KickWith(type) ? 1 : 0;
            m.EndTurn();
        }
        EXPECT_EQ(kicks, turns) << BoostTypeName(type);
        EXPECT_EQ(GameData::GetBoosts(type), 2) << BoostTypeName(type);
    }
}

TEST(BoostTurns, FreezeUsedBetweenTwoTurnsCoversTheTwoFollowing) {
    BoostMatch m;
    GameData::SetBoost(BT::KBoostFreeze, 1);
    m.StartTurn();
    m.EndTurn();
    m.boosts->UseBoost(BT::KBoostFreeze);  // the panel is open between the turns
    EXPECT_TRUE(m.KickWith(BT::KBoostFreeze));
    m.EndTurn();
    EXPECT_TRUE(m.KickWith(BT::KBoostFreeze));
    m.EndTurn();
    EXPECT_FALSE(m.KickWith(BT::KBoostFreeze));
}

TEST(BoostTurns, UsingARunningBoostRestartsItsCountAndSpendsOneMore) {
    BoostMatch m;
    GameData::SetBoost(BT::KBoostStopWind, 2);
    m.StartTurn();
    m.boosts->UseBoost(BT::KBoostStopWind);
    m.EndTurn();
    m.StartTurn();
    EXPECT_EQ(m.boosts->GetTurnsLeft(BT::KBoostStopWind), 2);
    m.boosts->UseBoost(BT::KBoostStopWind);
    EXPECT_EQ(m.boosts->GetTurnsLeft(BT::KBoostStopWind), 3) << "restarted, not added";
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostStopWind), 0);
}

TEST(BoostTurns, SpentStockIsSavedAtOnce) {
    BoostMatch m;
    GameData::SetBoost(BT::KBoostPowerShot, 3);
    GameData::Flush();
    m.boosts->UseBoost(BT::KBoostPowerShot);
    EXPECT_EQ(m.store.pendingChanges(), 0u);
}

TEST(HatTrick, TheThirdScoringHitGrantsAnUnlockedBoostWithOneTurnMoreAndLeavesTheStock) {
    BoostMatch m;
    GameData::SetBoost(BT::KBoostGiantball, 0);  // the only unlocked boost
    std::vector<BT> used;
    Subscription s = BoostEngine::OnUseBoost.Subscribe([&](BT t) { used.push_back(t); });
    m.ScoringTurn();
    m.ScoringTurn();
    m.StartTurn();
    m.rules->AddGoal(1);
    ASSERT_EQ(used, std::vector<BT>{BT::KBoostGiantball});
    EXPECT_EQ(m.boosts->GetTurnsLeft(BT::KBoostGiantball), 3);
    m.rules->AddGoal(1);  // a fourth hit in the same turn starts the count again, but no second boost
    EXPECT_EQ(used.size(), 1u);
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostGiantball), 0);
    m.EndTurn();
    // It runs for the two turns after the hat trick, as a used boost runs for two.
    EXPECT_TRUE(m.KickWith(BT::KBoostGiantball));
    m.EndTurn();
    EXPECT_TRUE(m.KickWith(BT::KBoostGiantball));
    m.EndTurn();
    EXPECT_FALSE(m.KickWith(BT::KBoostGiantball));
}

TEST(HatTrick, ARunningBoostOfTheSameKindRestartsAtItsFullCountPlusOne) {
    BoostMatch m;
    GameData::SetBoost(BT::KBoostFreeze, 1);
    m.ScoringTurn();
    m.ScoringTurn();
    m.StartTurn();
    m.boosts->UseBoost(BT::KBoostFreeze);
    m.boosts->StartBoost(BT::KBoostFreeze, 1);  // as if it were in its last turn
    m.rules->AddGoal(1);
    EXPECT_EQ(m.boosts->GetTurnsLeft(BT::KBoostFreeze), 3);
}

TEST(HatTrick, TheDrawKeepsToUnlockedBoostsTheLevelDoesNotExclude) {
    struct Case {
        std::set<BT> unlocked;
        std::vector<BT> excluded;
        std::set<BT> drawn;
    };
    const Case cases[] = {
        {{BT::KBoostPowerShot, BT::KBoostFreeze, BT::KBoostGiantball}, {}, {BT::KBoostPowerShot, BT::KBoostFreeze, BT::KBoostGiantball}},
        {{BT::KBoostPowerShot, BT::KBoostFreeze, BT::KBoostGiantball}, {BT::KBoostFreeze}, {BT::KBoostPowerShot, BT::KBoostGiantball}},
        // Every unlocked boost excluded: stop wind, though it is itself excluded and locked.
        {{BT::KBoostMultiball}, {BT::KBoostMultiball, BT::KBoostStopWind}, {BT::KBoostStopWind}},
        // Nothing unlocked at all.
        {{}, {}, {BT::KBoostStopWind}},
        // An exclusion removes one occurrence; a locked boost excluded changes nothing.
        {{BT::KBoostStopWind, BT::KBoostMultiball}, {BT::KBoostGiantball, BT::KBoostStopWind}, {BT::KBoostMultiball}},
    };
    for (const Case& c : cases) {
        BoostMatch m;
        for (BT t : c.unlocked) GameData::SetBoost(t, 0);
        m.boosts->excludedBoosts = c.excluded;
        SeededRandom rng(7);
        ScopedRandom scoped(rng);
        std::set<BT> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(m.boosts->GetRandomBoostForLevel());
        EXPECT_EQ(drawn, c.drawn) << "case with " << c.unlocked.size() << " unlocked";
    }
}

TEST(HatTrick, TheLevelsExcludedBoostsReachTheEngine) {
    LevelConfig cfg;
    cfg.excludedBoosts = {BT::KBoostFreeze};
    PitchScene s(cfg);
    s.Frame();
    EXPECT_EQ(s.boosts->excludedBoosts, cfg.excludedBoosts);
}

TEST(TwoPlayers, EachPlayersBoostsRunOnlyOnTheirOwnTurns) {
    BoostMatch m(true);
    MatchRecorder* rec = m.central->AddComponent<MatchRecorder>();
    GameData::SetBoost(BT::KBoostPowerShot, 2);
    GameData::SetBoost(BT::KBoostFreeze, 0);
    // Turn 0, the local player: a power shot.
    m.StartTurn();
    ASSERT_EQ(m.boosts->activePlayer, 1);
    m.boosts->UseBoost(BT::KBoostPowerShot);
    m.EndTurn();
    // Turn 0 of the opponent: their recording has a freeze at this turn, granted by their hat trick.
    rec->readingBoosts = {{BT::KBoostFreeze, 1}, {BT::KBoostGiantball, 0}};
    std::vector<BT> used;
    Subscription s = BoostEngine::OnUseBoost.Subscribe([&](BT t) { used.push_back(t); });
    m.StartTurn();
    ASSERT_EQ(m.boosts->activePlayer, 2);
    EXPECT_FALSE(m.boosts->IsUsingBoost(BT::KBoostPowerShot)) << "the local player's power shot";
    m.boosts->HandleOnHatTrick(3);
    EXPECT_TRUE(m.boosts->IsUsingBoost(BT::KBoostGiantball)) << "the boost recorded at this turn";
    EXPECT_EQ(m.boosts->GetTurnsLeft(BT::KBoostGiantball), 3);
    EXPECT_TRUE(used.empty()) << "no event for the replayed opponent";
    EXPECT_FALSE(m.boosts->IsUsingBoostPlayer1(BT::KBoostGiantball));
    m.EndTurn();
    // The local player's second turn: their own power shot still has a turn; the giant ball is not theirs.
    EXPECT_TRUE(m.KickWith(BT::KBoostPowerShot));
    EXPECT_FALSE(m.boosts->IsUsingBoost(BT::KBoostGiantball));
    m.EndTurn();
    EXPECT_EQ(m.boosts->remainingBoostTurnsPl2[BoostIndex(BT::KBoostGiantball)], 2)
        << "the opponent's count only runs at their own turn ends";
}

TEST(TwoPlayers, ABoostButtonPressedOnTheOpponentsTurnDoesNothing) {
    BoostMatch m(true);
    m.rules->SetStartingPlayer(1);  // the opponent kicks first
    GameData::SetBoost(BT::KBoostPowerShot, 2);
    GameObject* o = m.scene().CreateObject("BoostButton");
    auto* button = o->AddComponent<Button>();
    auto* boost = o->AddComponent<BoostButtonIngame>();
    boost->button = button;
    boost->SetType(BT::KBoostPowerShot);
    m.Frame();
    m.StartTurn();
    ASSERT_EQ(m.boosts->activePlayer, 2);
    button->Press();
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostPowerShot), 2);
    EXPECT_FALSE(m.boosts->IsUsingBoostPlayer1(BT::KBoostPowerShot));
    EXPECT_EQ(m.boosts->remainingBoostTurnsPl2[BoostIndex(BT::KBoostPowerShot)], 0);
    m.EndTurn();  // the local player's turn comes next: the press counts
    button->Press();
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostPowerShot), 1);
    EXPECT_TRUE(m.boosts->IsUsingBoostPlayer1(BT::KBoostPowerShot));
}

TEST(TwoPlayers, TheLocalPlayersBoostsAreRecordedWithTheirTurn) {
    BoostMatch m(true);
    MatchRecorder* rec = m.central->AddComponent<MatchRecorder>();
    rec->StartNew(Level(0, 0), 10, 1);
    rec->SetActive(true);
    GameData::SetBoost(BT::KBoostMultiball, 1);
    m.StartTurn();
    m.boosts->UseBoost(BT::KBoostMultiball);
    ASSERT_EQ(rec->recordedBoosts.size(), 1u);
    EXPECT_EQ(rec->recordedBoosts[0].type, BT::KBoostMultiball);
    EXPECT_EQ(rec->recordedBoosts[0].turn, 0);
}

TEST(Unlock, TheIntroducingLevelUnlocksItsBoostOnceWithThreeInStock) {
    PitchScene s;
    BT type = BT::KBoostStopWind;
    const Level first = GConfig::Get().GetBoostUnlockLevel(BT::KBoostFreeze);
    ASSERT_TRUE(BoostEngine::IsBoostToUnlock(first, type));
    EXPECT_EQ(type, BT::KBoostFreeze);
    int bought = 0;
    Subscription sub = BoostShopDialog::OnBought.Subscribe([&](BT) { ++bought; });
    BoostEngine::ClaimUnlock(type);
    EXPECT_EQ(GameData::GetBoosts(BT::KBoostFreeze), 3);
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(s.store.pendingChanges(), 0u);
    EXPECT_FALSE(BoostEngine::IsBoostToUnlock(first, type)) << "introduced once";
    EXPECT_FALSE(BoostEngine::IsBoostToUnlock(Level(2, 23), type));
}

}  // namespace
}  // namespace velmora::test
