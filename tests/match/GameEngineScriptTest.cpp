// The rules of a match: scoring and combo, pins, collectibles, endless and pin-shooting
// ends, two-player order, stars, the combo belt and the turn timer.
#include <gtest/gtest.h>

#include "MatchFixtures.h"
#include "engine/PrefsStore.h"
#include "game/common/BoostType.h"
#include "game/progression/EnergyManager.h"
#include "game/progression/GameData.h"
#include "game/progression/GameDataCustomize.h"
#include "game/progression/PlayerPrefUtils.h"

namespace velmora {
namespace {

using test::Counter;
using test::MakeRules;
using test::Recorder;

// A level with the default settings of LevelConfig apart from the number of balls; tests change
// further fields before they call MakeRules.
LevelConfig Goals(int balls = 10) {
    LevelConfig cfg;
    cfg.balls = balls;
    return cfg;
}

// The factor applies to a hit before it is raised, so 8 points pay 8, 16, 24 and then stay at 24,
// because 3 is the top. The miss brings it back to 1, and the next hit pays 8 again.
TEST(Scoring, EveryScoringKickRaisesTheComboAndAMissDropsItToOne) {
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    Recorder<int> scores(GameEngineScript::OnUpdatedScore);

    // kick: points scored by an 8-point target in that kick (0 = miss)
    struct Kick {
        bool hit;
        int paid;
        int factorAfter;
    };
    const Kick kicks[] = {{true, 8, 2}, {true, 16, 3}, {true, 24, 3}, {true, 24, 3}, {false, 0, 1}, {true, 8, 2}};
    int total = 0;
    for (const Kick& k : kicks) {
        g->StartTurn();
        if (k.hit) {
            // The return value is what was actually paid, with the factor already applied.
            EXPECT_EQ(g->AddTargetHit(8), k.paid);
        }
        // Ending a turn in which nothing scored is what drops the factor.
        g->EndTurn();
        total += k.paid;
        EXPECT_EQ(g->player().comboFactor, k.factorAfter);
        EXPECT_EQ(g->player().score, total);
    }
    // The event carries the points of one hit, not the running total, and a miss sends none: six
    // kicks, five values.
    EXPECT_EQ(scores.values, (std::vector<int>{8, 16, 24, 24, 8}));
    EXPECT_EQ(g->player().hits, 5);
    EXPECT_EQ(g->player().ballsLeft, 4);
    EXPECT_EQ(g->player().ballsShot, 6);
}

TEST(Scoring, GoalsPayOneTwoThreeThree) {
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    std::vector<int> paid;
    for (int i = 0; i < 4; ++i) {
        g->StartTurn();
        paid.push_back(g->AddGoal(1));
        g->EndTurn();
    }
    // The same steps with a base of 1. They add up to 9.
    EXPECT_EQ(paid, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(g->player().score, 9);
}

// The factor rises with each scoring object and not at the end of the turn, so the target pays 8
// at factor 1 and the coin already pays at factor 2.
TEST(Scoring, TargetAndCoinInOneKickArePaidOneAfterTheOther) {
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    Counter collectibles(GameEngineScript::OnUpdateCollectibles);
    g->StartTurn();
    EXPECT_EQ(g->AddTargetHit(8), 8);
    int coinPoints = 0;
    // Two results come back: the return value is what the coin is worth, and the points paid are
    // written into the argument.
    int coinValue = g->AddCoinHit(coinPoints);
    EXPECT_EQ(coinPoints, 16);
    EXPECT_GE(coinValue, 0);
    EXPECT_EQ(g->player().hits, 1) << "a coin is not a hit";
    EXPECT_EQ(g->player().collectedCoins, 1);
    EXPECT_EQ(collectibles.count, 1);
    EXPECT_TRUE(g->IsTargetCompleted());
    EXPECT_EQ(g->player().score, 24);
}

// Two goals bring the factor to 3, yet the penalty costs 5 and not 15. It also resets the factor
// within the kick, without waiting for the end of the turn, and leaves the hit count at 2.
TEST(Scoring, PenaltyPinIsPaidUnmultipliedAndBreaksTheCombo) {
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    g->StartTurn();
    g->AddGoal(1);
    g->EndTurn();
    g->StartTurn();
    g->AddGoal(1);
    g->EndTurn();
    ASSERT_EQ(g->player().comboFactor, 3);
    int before = g->player().score;

    g->StartTurn();
    EXPECT_EQ(g->AddPinsHit(-5), -5);
    EXPECT_EQ(g->player().score, before - 5);
    EXPECT_EQ(g->player().comboFactor, 1);
    EXPECT_EQ(g->player().hits, 2);
    EXPECT_FALSE(g->IsTargetCompleted()) << "a penalty alone makes the kick a miss";

    // A standing pin after the penalty is paid at factor 1 and counts as a hit.
    EXPECT_EQ(g->AddPinsHit(9), 9);
    EXPECT_EQ(g->player().hits, 3);
    EXPECT_EQ(g->player().comboFactor, 2);
    EXPECT_TRUE(g->IsTargetCompleted());
}

// The duck pays points but is no hit, while the box and the gift pay no points. That is why only
// one score event arrives for three objects.
TEST(Scoring, CollectiblesAndGiftsAreNoHits) {
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    Recorder<int> scores(GameEngineScript::OnUpdatedScore);
    int mysteryEvents = 0;
    // The callback holds references to locals, so the subscription is kept in a variable that is
    // destroyed before them.
    Subscription s = GameEngineScript::OnCollectedMysterybox.Subscribe([&](MysteryBoxItem item, int count) {
        EXPECT_EQ(item, MysteryBoxItem::Coins);
        EXPECT_EQ(count, 25);
        ++mysteryEvents;
    });
    Counter gifts(GameEngineScript::OnCollectedGift);

    g->StartTurn();
    EXPECT_EQ(g->AddDuckCourierHit(), 8);
    g->AddCollectibleHit(MysteryBoxItem::Coins, 25);
    g->AddGiftCollected();
    EXPECT_EQ(g->player().coins, 25);
    EXPECT_EQ(g->player().collectedGifts, 1);
    EXPECT_EQ(g->player().hits, 0);
    EXPECT_EQ(mysteryEvents, 1);
    EXPECT_EQ(gifts.count, 1);
    EXPECT_EQ(scores.values, (std::vector<int>{8}));
}

// The coin field limits itself on assignment and on addition. 10 - 25 is stored as 0 and no debt
// is remembered; after the -3, adding 4 gives 4 and not 1.
TEST(Scoring, MatchCoinsNeverGoBelowZero) {
    GameEngineScript::Player p;
    p.coins = 10;
    p.coins += -25;
    EXPECT_EQ(p.coins, 0);
    p.coins = -3;
    EXPECT_EQ(p.coins, 0);
    p.coins += 4;
    EXPECT_EQ(p.coins, 4);
}

// Unlike in a normal level, the factor does not climb, so six targets pay 8 each.
TEST(Endless, FactorStaysAndTheRunEndsWithTheFirstKickThatScoresNothing) {
    Engine engine;
    LevelConfig cfg = Goals();
    cfg.gameType = LevelConfig::GameType::EndlessMode;
    GameEngineScript* g = MakeRules(engine, cfg);
    Counter combo(GameEngineScript::OnUpdatedCombo);

    for (int i = 0; i < 6; ++i) {
        g->StartTurn();
        EXPECT_EQ(g->AddTargetHit(8), 8) << "kick " << i;
        g->EndTurn();
        EXPECT_FALSE(g->IsGameOver());
    }
    EXPECT_EQ(combo.count, 0) << "no hit and no scoring turn end moves the factor";
    // Four balls remain, so it is the empty kick and not a lack of balls that ends the run.
    EXPECT_EQ(g->player().ballsLeft, 4);
    g->StartTurn();
    g->EndTurn();
    EXPECT_TRUE(g->IsGameOver());
    // The win here rests on the number of hits, as the star count of 0 on the next line shows.
    EXPECT_TRUE(g->IsWin()) << "six hits win an endless run";
    EXPECT_EQ(g->GetStars(), 0);
}

// A penalty object in an endless run costs its points but leaves the run's factor alone:
// with the belt's 3 or the plain 1, the kick's other hits and the later kicks pay as before.
TEST(Endless, APenaltyKeepsTheRunsFactor) {
    for (bool belt : {false, true}) {
        Engine engine;
        LevelConfig cfg = Goals();
        cfg.gameType = LevelConfig::GameType::EndlessMode;
        GameEngineScript* g = MakeRules(engine, cfg);
        // Set after MakeRules and before the first StartTurn, because the belt's lift happens when
        // that turn starts.
        g->player().hasComboMax = belt;
        const int f = belt ? 3 : 1;
        g->StartTurn();
        // The penalty is the same with and without the belt: the factor does not multiply it.
        EXPECT_EQ(g->AddPinsHit(-5), -5);
        EXPECT_EQ(g->AddGoal(1), f) << "belt " << belt;
        g->EndTurn();
        ASSERT_FALSE(g->IsGameOver()) << "the goal made the kick count";
        g->StartTurn();
        EXPECT_EQ(g->AddTargetHit(8), 8 * f) << "belt " << belt;
        EXPECT_EQ(g->player().comboFactor, f);
    }
}

// The lower side of the limit: five hits lose where six win.
TEST(Endless, FiveHitsAreNotAWin) {
    Engine engine;
    LevelConfig cfg = Goals();
    cfg.gameType = LevelConfig::GameType::EndlessMode;
    GameEngineScript* g = MakeRules(engine, cfg);
    for (int i = 0; i < 5; ++i) {
        g->StartTurn();
        g->AddGoal(1);
        g->EndTurn();
    }
    g->StartTurn();
    g->EndTurn();
    ASSERT_TRUE(g->IsGameOver());
    EXPECT_FALSE(g->IsWin());
}

TEST(PinShooting, AllPinsDownEndsTheMatchAndBallsLeftPayABonus) {
    Engine engine;
    LevelConfig cfg = Goals(10);
    cfg.gameType = LevelConfig::GameType::PinShooting;
    // Two kicks with two pins each reach this number exactly.
    cfg.maxTargets = 4;
    cfg.constPointsBallsLeft = 8;
    GameEngineScript* g = MakeRules(engine, cfg);
    for (int kick = 0; kick < 2; ++kick) {
        g->StartTurn();
        g->AddPinsHit(9);
        g->AddPinsHit(9);
        g->EndTurn();
    }
    ASSERT_TRUE(g->IsGameOver()) << "four of four pins down with 8 balls left";
    EXPECT_EQ(g->GetTargetsLeft(), 0);
    int before = g->player().score;
    // Recording starts after the kicks, so only what EndGame pays can appear in it.
    Recorder<int> scores(GameEngineScript::OnUpdatedScore);
    g->EndGame();
    // Ten balls minus two kicks leave 8, each worth the 8 points set in constPointsBallsLeft.
    EXPECT_EQ(g->player().scoreBonus, 8 * 8);
    EXPECT_EQ(g->player().score, before + 64);
    EXPECT_EQ(scores.values, (std::vector<int>{64}));
}

// Two of ten pins are down when the two balls are used up, so the end comes from the balls alone.
TEST(PinShooting, RunningOutOfBallsEndsTheMatchWithPinsStanding) {
    Engine engine;
    LevelConfig cfg = Goals(2);
    cfg.gameType = LevelConfig::GameType::PinShooting;
    cfg.maxTargets = 10;
    GameEngineScript* g = MakeRules(engine, cfg);
    for (int kick = 0; kick < 2; ++kick) {
        g->StartTurn();
        g->AddPinsHit(9);
        g->EndTurn();
    }
    EXPECT_TRUE(g->IsGameOver()) << "no ball is left to knock the other pins down";
    Recorder<int> scores(GameEngineScript::OnUpdatedScore);
    g->EndGame();
    // A listener can count on one score event from EndGame even if no ball is left over.
    EXPECT_EQ(scores.values, (std::vector<int>{0})) << "the bonus is paid even when it is zero";
}

// The starting player is an index from 0, while playerId counts from 1, so starting player 1 means
// that id 2 kicks first.
TEST(TwoPlayers, StartingPlayerDecidesWhoKicksOnEvenTurns) {
    struct Case {
        int startingPlayer;
        std::vector<int> kickers;  // playerId per turn
    };
    const Case cases[] = {{0, {1, 2, 1, 2, 1, 2}}, {1, {2, 1, 2, 1, 2, 1}}};
    for (const Case& c : cases) {
        Engine engine;
        // Six balls make three for each side, so the match must last exactly six turns.
        GameEngineScript* g = MakeRules(engine, Goals(6), true);
        ASSERT_TRUE(g->isMultiplayer());
        g->SetStartingPlayer(c.startingPlayer);
        std::vector<int> seen;
        for (size_t t = 0; t < c.kickers.size(); ++t) {
            // Read before StartTurn, so the side to kick must already be settled once the previous
            // turn has ended.
            seen.push_back(g->player().playerId);
            g->StartTurn();
            g->EndTurn();
            EXPECT_EQ(g->IsGameOver(), t + 1 == c.kickers.size()) << "start " << c.startingPlayer << " turn " << t;
        }
        EXPECT_EQ(seen, c.kickers) << "starting player " << c.startingPlayer;
        EXPECT_EQ(g->GetPlayer(0).ballsLeft, 0);
        EXPECT_EQ(g->GetPlayer(1).ballsLeft, 0);
    }
}

// -1 means that the level sets no number of its own. Half of 9 is rounded down to 4, and a set
// value of 3 is taken as it is.
TEST(TwoPlayers, BallsAreHalfTheLevelsUnlessSetAndADrawIsAWin) {
    struct Case {
        int balls, ballsMultiplayer, expected;
    };
    for (Case c : {Case{9, -1, 4}, Case{10, -1, 5}, Case{10, 3, 3}}) {
        Engine engine;
        LevelConfig cfg = Goals(c.balls);
        cfg.ballsMultiplayer = c.ballsMultiplayer;
        GameEngineScript* g = MakeRules(engine, cfg, true);
        EXPECT_EQ(g->GetPlayer(0).ballsLeft, c.expected);
        EXPECT_EQ(g->GetPlayer(1).ballsMax, c.expected);
        EXPECT_EQ(g->GetPlayer(1).playerId, 2);
        EXPECT_EQ(g->GetPlayer(1).aiLevel, 1);
        // The level's own ball count is not halved by the second player.
        EXPECT_EQ(g->GetBallsMax(), c.balls);
    }

    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals(2), true);
    // Index 1 is the opponent, index 0 the local player.
    g->SetStartingPlayer(1);
    // opponent scores, local scores, opponent misses, local misses: 1 - 1
    g->StartTurn();
    g->AddGoal(1);
    g->EndTurn();
    g->StartTurn();
    g->AddGoal(1);
    g->EndTurn();
    EXPECT_EQ(g->GetPlayer(0).comboFactor, 2) << "each player keeps their own combo";
    g->StartTurn();
    g->EndTurn();
    g->StartTurn();
    g->EndTurn();
    ASSERT_TRUE(g->IsGameOver());
    EXPECT_TRUE(g->IsWin()) << "a draw counts as a win";
    // The scores are compared when IsWin is called, so a single extra point for the opponent turns
    // the draw into a loss.
    g->GetPlayer(1).score += 1;
    EXPECT_FALSE(g->IsWin());
}

// Rounding halves to even means that 12.5 goes down and 7.5 goes up. Plain rounding would give 13
// and 23 in the second row, and the player would need a point more.
TEST(Stars, ThresholdsRoundHalvesToEvenAndAreTestedOneByOne) {
    struct Case {
        int maxPoints;
        float f1, f2, f3;
        int t1, t2, t3;
    };
    const Case cases[] = {
        {320, 0.3f, 0.5f, 0.8f, 96, 160, 256},  // the record's defaults
        {25, 0.5f, 0.3f, 0.9f, 12, 8, 22},      // 12.5 -> 12, 7.5 -> 8, 22.5 -> 22
        {45, 0.3f, 0.5f, 0.7f, 14, 22, 32},     // 13.5 -> 14, 22.5 -> 22, 31.5 -> 32
    };
    for (const Case& c : cases) {
        StarCalc calc(c.maxPoints, c.f1, c.f2, c.f3);
        EXPECT_EQ(calc.GetStarPointsRequired(1), c.t1) << c.maxPoints;
        EXPECT_EQ(calc.GetStarPointsRequired(2), c.t2) << c.maxPoints;
        EXPECT_EQ(calc.GetStarPointsRequired(3), c.t3) << c.maxPoints;
    }
    // Unordered thresholds each count on their own: 10 reaches 8 (star 2) but not 12 (star 1).
    StarCalc unordered(25, 0.5f, 0.3f, 0.9f);
    EXPECT_EQ(unordered.GetStars(10), 1);
    // 12 reaches both 12 and 8, and a score equal to a threshold is enough. The result is the
    // number of thresholds reached, not the highest one.
    EXPECT_EQ(unordered.GetStars(12), 2);
    EXPECT_EQ(unordered.GetStars(22), 3);
    EXPECT_EQ(unordered.GetStars(7), 0);
}

TEST(Stars, MatchStarsWinAndPointsStillNeeded) {
    Engine engine;
    LevelConfig cfg = Goals();
    cfg.maxPoints = 20;  // thresholds 6, 10, 16
    GameEngineScript* g = MakeRules(engine, cfg);
    // The target of a match is the threshold of the first star, and reaching it is also what makes
    // a win below.
    EXPECT_EQ(g->GetGameTargetPoints(), 6);
    g->StartTurn();
    g->AddTargetHit(5);
    g->EndTurn();
    EXPECT_EQ(g->GetStars(), 0);
    EXPECT_FALSE(g->IsWin());
    // 6 points are needed and 5 are scored.
    EXPECT_EQ(g->GetScoreNeededForStar(1), 1);
    g->StartTurn();
    g->AddGoal(1);  // pays 2
    g->EndTurn();
    EXPECT_EQ(g->GetStars(), 1);
    EXPECT_TRUE(g->IsWin());
    // The goal pays 1 x 2, so the score is 7: 6 - 7 = -1 for the first star, and 16 - 7 = 9 for
    // the third.
    EXPECT_EQ(g->GetScoreNeededForStar(1), -1) << "negative once reached";
    EXPECT_EQ(g->GetScoreNeededForStar(3), 9);
}

// The belt stays on for the whole match, so it is the turn and not the flag that decides: the
// first one starts at 3, and after a miss the factor climbs from 1 as usual.
TEST(ComboBelt, OnlyTheFirstTurnOfTheMatchStartsAtTheTop) {
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    g->player().hasComboMax = true;
    Counter combo(GameEngineScript::OnUpdatedCombo);
    g->StartTurn();
    // The lift at the start of the turn is announced like any other change of the factor.
    EXPECT_EQ(combo.count, 1);
    EXPECT_EQ(g->AddGoal(1), 3);
    g->EndTurn();
    g->StartTurn();
    g->EndTurn();  // a miss: back to 1
    g->StartTurn();
    EXPECT_EQ(g->player().comboFactor, 1) << "later turns are not lifted";
    EXPECT_EQ(g->AddTargetHit(8), 8);
}

// The local player's item flags come from the items' stored expiry when the match begins.
TEST(ComboBelt, TimedItemsWithTimeLeftAreWornForTheMatch) {
    // The store is declared before the scope that uses it, so it is still alive when that scope
    // ends.
    PrefsStore store;
    ScopedPrefs prefs(store);
    DateTime now = DateTime::UtcNow();
    // Both dates are written before MakeRules, because the flags are read when the match is set
    // up. An hour ahead is far more than the test takes to run.
    PlayerPrefUtils::SetDateTime(GameDataCustomize::GenerateSpecialItemKey(1), now.AddSeconds(-60.0));  // ran out
    PlayerPrefUtils::SetDateTime(GameDataCustomize::GenerateSpecialItemKey(3), now.AddSeconds(3600.0));
    // The coin banner (2) was never bought.
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    EXPECT_FALSE(g->player().hasWindPropellor);
    EXPECT_FALSE(g->player().hasCoinDoubler);
    ASSERT_TRUE(g->player().hasComboMax);
    g->StartTurn();
    EXPECT_EQ(g->AddGoal(1), 3) << "the belt's first kick pays triple";
}

// Nothing moves the factor in an endless run, so the 3 from the first turn pays 8 x 3 on every
// kick.
TEST(ComboBelt, EndlessKeepsTheBeltsFactorForTheWholeRun) {
    Engine engine;
    LevelConfig cfg = Goals();
    cfg.gameType = LevelConfig::GameType::EndlessMode;
    GameEngineScript* g = MakeRules(engine, cfg);
    g->player().hasComboMax = true;
    for (int i = 0; i < 3; ++i) {
        g->StartTurn();
        EXPECT_EQ(g->AddTargetHit(8), 24) << "kick " << i;
        g->EndTurn();
    }
}

// Four goals would pass a complete hat trick and the empty turn would report a reset, so a silent
// event proves that counting is off.
TEST(HatTricks, NothingIsCountedWhileNoBoostWasEverUnlocked) {
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    ASSERT_FALSE(g->isHatTricksEnabled());
    Recorder<int> hattricks(GameEngineScript::OnHatTrickUpdated);
    for (int i = 0; i < 4; ++i) {
        g->StartTurn();
        g->AddGoal(1);
        g->EndTurn();
    }
    g->StartTurn();
    g->EndTurn();
    EXPECT_TRUE(hattricks.values.empty());
    EXPECT_EQ(g->player().hattrickCounter, 0);
}

TEST(HatTricks, EveryCountedHitStepsTowardsTheHatTrickAndAMissStartsAgain) {
    PrefsStore store;
    ScopedPrefs prefs(store);
    // A count of 0 is enough. The boost has to be stored, not to be in hand.
    GameData::SetBoost(BoostType::KBoostStopWind, 0);
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    ASSERT_TRUE(g->isHatTricksEnabled());
    std::vector<int> counts;
    std::vector<bool> hatTrickSeen;
    // isHatTrick is asked inside the callback because the counter is back at 0 once the event is
    // over.
    Subscription s = GameEngineScript::OnHatTrickUpdated.Subscribe([&](int n) {
        counts.push_back(n);
        hatTrickSeen.push_back(g->isHatTrick());
    });

    g->StartTurn();
    g->AddTargetHit(8);
    g->EndTurn();
    // A target and a coin in one kick are two steps; the second completes the hat trick.
    g->StartTurn();
    g->AddTargetHit(8);
    int points = 0;
    g->AddCoinHit(points);
    EXPECT_EQ(g->player().hattrickCounter, 0) << "the count wraps once the event is over";
    g->EndTurn();
    g->StartTurn();
    g->AddGoal(1);
    g->EndTurn();
    g->StartTurn();
    g->EndTurn();

    // The first target gives 1, the target and coin of the second kick give 2 and 3, the goal
    // after the wrap gives 1 and the miss 0.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 1, 0}));
    EXPECT_EQ(hatTrickSeen, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_EQ(g->player().hattrickCounter, 0);
}

// A box's energy reaches the stored pool even in a level opened without the menu's pool.
TEST(Scoring, EnergyFromABoxIsBankedInTheStoredPool) {
    PrefsStore store;
    ScopedPrefs prefs(store);
    GameData::SetEnergy(30.0f);
    Engine engine;
    GameEngineScript* g = MakeRules(engine, Goals());
    // This is the condition under test: with no manager present, the 20 must be added to the
    // stored 30 directly.
    ASSERT_EQ(EnergyManager::instance(), nullptr);
    g->StartTurn();
    g->AddCollectibleHit(MysteryBoxItem::Energy, 20);
    EXPECT_NEAR(GameData::GetEnergy(), 50.0f, 0.5f);
    EXPECT_EQ(g->player().coins, 0);
}

// Start does not switch a disabled timer on, so even 10 seconds on a 4-second limit change
// nothing.
TEST(TurnTimerTest, StaysOffUnlessEnabledAndTimesOutOnce) {
    TurnTimer off(4.0f);
    off.Reset();
    off.Start();
    off.Update(10.0f);
    EXPECT_FALSE(off.isTimerOn);
    EXPECT_FLOAT_EQ(off.GetTimeleftPercent(), 1.0f) << "a disabled timer shows full";

    TurnTimer t(4.0f);
    t.enabled = true;
    Counter timeouts(TurnTimer::OnTimeOut);
    t.Start();
    t.Update(3.0f);
    // One of four seconds is left.
    EXPECT_FLOAT_EQ(t.GetTimeleftPercent(), 0.25f);
    EXPECT_FALSE(t.timeOut());
    t.Update(1.5f);
    EXPECT_TRUE(t.timeOut());
    // 3 + 1.5 seconds go past the limit by half a second, but the time left stops at 0 and does
    // not turn negative.
    EXPECT_FLOAT_EQ(t.timeleft, 0.0f);
    t.Update(1.0f);
    // The later update finds the time already used up and must not announce it again.
    EXPECT_EQ(timeouts.count, 1);
}

}  // namespace
}  // namespace velmora
