/*
 * Keeps the match state and changes it in a fixed cycle: StartTurn clears the hit flag, the Add...
 * operations score for the current player, and EndTurn uses up the ball, settles combo and hat
 * trick, and passes the turn on. The current player is not stored but worked out from the turn
 * number and the starting side, so player() can mean someone else after EndTurn. Start also
 * forwards match events to the boost engine, and EndGame adds the final bonus.
 */
#include "game/match/GameEngineScript.h"

#include "game/boosts/BoostEngine.h"
#include "game/match/LevelController.h"
#include "game/match/MatchPlayerData.h"
#include "game/match/PlayerController.h"
#include "game/match/ShootoutController.h"
#include "game/multiplayer/MatchRecorder.h"

namespace velmora {

// The level record is copied here, before Start, which relies on both the record and the players.
// Without a level controller the default record and a single player are used.
void GameEngineScript::OnSingletonCreate() {
    LevelController* lc = levelController();
    if (lc) levelConfig = lc->GetCurrent();
    SetupPlayers(lc && lc->multiplayer);
}

// Index 0 is the local player in both modes, which IsWin depends on. The list is rebuilt from
// scratch, so references obtained from player() earlier are invalid after this call.
void GameEngineScript::SetupPlayers(bool multiplayer) {
    _players.clear();
    _turn = 0;
    Player me;
    me.playerId = 1;
    me.comboFactor = 1;
    MatchPlayerData::DressLocalPlayer(me);
    if (!multiplayer) {
        me.ballsLeft = levelConfig.balls;
        _players.push_back(me);
    } else {
        int balls = levelConfig._ballsMultiplayer();
        me.name = MatchPlayerData::OwnDisplayName();
        me.ballsMax = me.ballsLeft = balls;
        Player opponent = MatchPlayerData::Opponent();
        opponent.playerId = 2;
        opponent.aiLevel = 1;
        opponent.ballsMax = opponent.ballsLeft = balls;
        _players.push_back(me);
        _players.push_back(opponent);
    }
    starCalculator = StarCalc(levelConfig.maxPoints, levelConfig.starPercentage1, levelConfig.starPercentage2,
                              levelConfig.starPercentage3);
}

void GameEngineScript::Start() {
    _boostEngine = GetComponent<BoostEngine>();
    if (BoostEngine* be = boostEngine()) {
        // The exclusions and all the forwarding below are set up only when a boost engine exists
        // at this point.
        be->excludedBoosts = levelConfig.excludedBoosts;
        // The boost engine sits below the match: the match hands it its moments.
        Listen(OnHatTrickUpdated, [this](int count) {
            if (BoostEngine* b = boostEngine()) b->HandleOnHatTrick(count);
        });
        Listen(PlayerController::OnSwitchPlayer, [this] {
            if (BoostEngine* b = boostEngine()) b->HandleOnSwitchPlayer();
        });
        Listen(ShootoutController::OnStartTurn, [] { BoostEngine::OnTurnStarted.Invoke(); });
        Listen(ShootoutController::OnEndTurn, [this] { BoostEngine::OnTurnEnded.Invoke(IsGameOver()); });
        Listen(ShootoutController::OnStartKick, [](float, float) { BoostEngine::OnKicked.Invoke(); });
        Listen(OnCollectedMysterybox, [](MysteryBoxItem item, int count) {
            // Items that stand for no boost, for which BoostOfItem returns nothing, are not passed
            // on.
            if (std::optional<BoostType> boost = BoostOfItem(item)) BoostEngine::OnBoostItemsCollected.Invoke(*boost, count);
        });
    }
    turnTimer = TurnTimer(levelConfig.turnTimeSec);
    // Read before play adds any score. The comparison in isPersonalBest is strict, so equalling
    // the old best is not a new one.
    player().previousBest = MatchPlayerData::LevelHighScore(levelConfig.GetLevel());
    if (!isMultiplayer()) {
        MatchPlayerData::SetLevelStarted(levelConfig.GetLevel());
    } else {
        if (MatchRecorder* rec = MatchRecorder::instance())
            rec->StartNew(levelConfig.GetLevel(), player().ballsLeft, player().playerId);
        MatchPlayerData::SetMultiplayerLevelStarted(levelConfig.GetLevel());
    }
}

void GameEngineScript::Update() { turnTimer.Update(time().deltaTime()); }

// With two players the parity of the turn and the coin toss decide who kicks.
int GameEngineScript::CurrentIndex() const {
    if (_players.size() < 2) return 0;
    bool odd = (_turn % 2) != 0;
    bool opponentStarts = startingPlayerIndex != 0;
    // With the local player starting, turns 0, 1, 2 give 0, 1, 0; with the opponent starting they
    // give 1, 0, 1.
    return odd != opponentStarts ? 1 : 0;
}

// Needs a filled player list. A reference taken before the turn number changes keeps pointing at
// the earlier kicker, which EndTurn uses on purpose.
GameEngineScript::Player& GameEngineScript::player() { return _players[static_cast<size_t>(CurrentIndex())]; }
const GameEngineScript::Player& GameEngineScript::player() const {
    return _players[static_cast<size_t>(CurrentIndex())];
}

// The index has to be stored first, because player() depends on it: on turn 0, index 1 makes the
// boost engine receive id 2.
void GameEngineScript::SetStartingPlayer(int index) {
    startingPlayerIndex = index;
    if (BoostEngine* be = boostEngine()) be->SetActivePlayer(player().playerId);
    OnStartingPlayerSet.Invoke();
}

LevelController* GameEngineScript::levelController() const { return GetComponent<LevelController>(); }
// The lookup covers calls made before Start has stored the handle.
BoostEngine* GameEngineScript::boostEngine() const {
    if (BoostEngine* be = _boostEngine.Get()) return be;
    return GetComponent<BoostEngine>();
}
ShootoutController* GameEngineScript::GetShootoutController() const { return GetComponent<ShootoutController>(); }

// A count of -1 for every boost switches hat tricks off; a boost with a count of 0 still keeps
// them on.
bool GameEngineScript::isHatTricksEnabled() const {
    for (BoostType kind : ALL_BOOSTS)
        if (MatchPlayerData::GetBoosts(kind) != -1) return true;
    return false;
}

// ---- Scoring ----

int GameEngineScript::UpdateScore(int points) {
    // A hit is paid with the factor it found and raises it for the next one.
    int f = player().comboFactor;
    UpdateComboFactor();
    UpdateTurnScore(points * f);
    return points * f;
}

void GameEngineScript::UpdateComboFactor() {
    // Endless runs keep the factor of their first turn start.
    if (isEndless()) return;
    Player& p = player();
    // For 10-point hits starting at factor 1, the payments run 10, 20, 30, 30, as the factor stops
    // at 3.
    p.comboFactor = std::min(MAX_COMBO, p.comboFactor + 1);
    OnUpdatedCombo.Invoke();
}

// Takes the final amount, with any multiplier already applied. It may be negative, and the score
// has no lower limit here, unlike the match coins.
void GameEngineScript::UpdateTurnScore(int pointsreceived) {
    Player& p = player();
    p.score += pointsreceived;
    OnUpdatedScore.Invoke(pointsreceived);
    if (p.isMe()) MatchPlayerData::StatsAddScore(pointsreceived);
}

void GameEngineScript::SetTargetCompleted() {
    Player& p = player();
    if (p.isMe()) MatchPlayerData::StatsAddHit();
    if (isHatTricksEnabled()) {
        // Counts hits, not kicks: three pins knocked down by one ball complete a hat trick.
        ++p.hattrickCounter;
        // Handlers see 3 (isHatTrick) for the third hit; the count wraps only afterwards.
        OnHatTrickUpdated.Invoke(p.hattrickCounter);
        if (player().hattrickCounter == 3) player().hattrickCounter = 0;
    }
    // Keeps EndTurn from treating the kick as a miss. It is set after the hat trick event, so
    // handlers of a kick's first hit still read false from IsTargetCompleted.
    targetCompleted = true;
}

int GameEngineScript::AddGoal(int points) {
    SetTargetCompleted();
    player().hits += 1;
    int paid = UpdateScore(points);
    OnScoredHit.Invoke("goal", paid);
    return paid;
}

int GameEngineScript::AddTargetHit(int points) {
    // Raised before SetTargetCompleted, so hat trick handlers see this hit included; in AddGoal
    // they run before the count goes up.
    player().hits += 1;
    SetTargetCompleted();
    int paid = UpdateScore(points);
    OnScoredHit.Invoke("target", paid);
    return paid;
}

int GameEngineScript::AddPinsHit(int points) {
    if (points < 0) {
        // A penalty object breaks the combo and is paid unmultiplied; it is no hit. An
        // endless run keeps its factor: it would otherwise stay 0 and pay nothing from here on.
        if (!isEndless()) {
            // The 0 is only a step on the way: UpdateComboFactor raises it to 1 and announces it.
            // At factor 3, a penalty of -10 costs 10 rather than 30, and the next pin is paid
            // once. Since SetTargetCompleted is not called, a kick that hits nothing else ends as
            // a miss.
            player().comboFactor = 0;
            UpdateComboFactor();
        }
        UpdateTurnScore(points);
        OnScoredHit.Invoke("penalty", points);
        return points;
    }
    // Read ahead of the hat trick event and the raise below, so the pin is paid at the factor it
    // found.
    int f = player().comboFactor;
    SetTargetCompleted();
    player().hits += 1;
    UpdateComboFactor();
    UpdateTurnScore(points * f);
    OnScoredHit.Invoke("pin", points * f);
    return points * f;
}

// A coin keeps the combo alive and pays 8, 16 or 24 points at factors 1 to 3, but leaves hits
// alone, so it brings no pin target closer. The returned coins are not added to the player here.
int GameEngineScript::AddCoinHit(int& pointsReceived) {
    player().collectedCoins += 1;
    SetTargetCompleted();
    pointsReceived = UpdateScore(COLLECTIBLE_POINTS);
    OnScoredHit.Invoke("coin", pointsReceived);
    OnUpdateCollectibles.Invoke();
    return MatchPlayerData::CoinsLevelCollectable();
}

int GameEngineScript::AddDuckCourierHit() {
    SetTargetCompleted();
    int points = UpdateScore(COLLECTIBLE_POINTS);
    OnScoredHit.Invoke("duck", points);
    OnUpdateCollectibles.Invoke();
    return points;
}

// Finding an item is not a hit: it neither completes the target nor touches the combo. Boost items
// have no branch here, as they reach the boost engine through the event, by the listener made in
// Start.
void GameEngineScript::AddCollectibleHit(MysteryBoxItem item, int count) {
    if (item == MysteryBoxItem::Coins) {
        player().coins += count;
    } else if (item == MysteryBoxItem::Energy) {
        MatchPlayerData::AddEnergy(count);
    }
    OnCollectedMysterybox.Invoke(item, count);
    OnUpdateCollectibles.Invoke();
}

void GameEngineScript::AddGiftCollected() {
    player().collectedGifts += 1;
    OnCollectedGift.Invoke();
    OnUpdateCollectibles.Invoke();
}

// ---- Turns ----

void GameEngineScript::StartTurn() {
    Player& p = player();
    // The combo belt starts the match at the top factor, for the first kick only.
    if (p.hasComboMax && p.ballsShot == 0) {
        p.comboFactor = MAX_COMBO;
        OnUpdatedCombo.Invoke();
    }
    targetCompleted = false;
    // The recorder gets the player's own kick number, starting at 0, not the shared turn number:
    // in the third turn of a two-player match it is 1.
    if (MatchRecorder* rec = MatchRecorder::instance()) rec->turn = p.ballsShot;
    if (isMultiplayer())
        if (LevelController* lc = levelController()) lc->SwitchPlayer(p.playerId);
}

// Everything up to the turn change concerns the player who has just kicked, including what event
// handlers see through player(). The hit flag is left as it is, so an endless run can still be
// judged by this kick until StartTurn clears it.
void GameEngineScript::EndTurn() {
    Player& p = player();
    p.ballsShot += 1;
    p.ballsLeft -= 1;
    OnUpdatedBalls.Invoke();
    if (!targetCompleted) {
        p.comboFactor = 1;
        p.hattrickCounter = 0;
        OnUpdatedCombo.Invoke();
        if (isHatTricksEnabled()) OnHatTrickUpdated.Invoke(0);
    }
    if (p.isMe()) MatchPlayerData::StatsAddKick();
    // From here on the current player is the one who kicks next.
    _turn += 1;
    if (BoostEngine* be = boostEngine()) {
        be->Reset();
        // Evaluated after the turn change, so this is the next kicker's id; in single player it
        // stays 1.
        be->SetActivePlayer(player().playerId);
    }
}

// After EndTurn this looks at the next kicker. With 5 balls each, the ninth kick leaves the other
// player one ball and play goes on; after the tenth, the next player has 0 and it ends. In an
// endless run the answer is meaningful only after a kick, because StartTurn clears the flag it
// reads.
bool GameEngineScript::IsGameOver() const {
    const Player& p = player();
    if (isEndless()) return !targetCompleted;
    if (levelConfig.gameType == LevelConfig::GameType::PinShooting && p.hits >= levelConfig.maxTargets) return true;
    return p.ballsLeft <= 0;
}

void GameEngineScript::EndGame() {
    if (levelConfig.gameType == LevelConfig::GameType::PinShooting) {
        Player& p = player();
        // Two balls left at 10 points each add 20, with no combo factor. The bonus joins the
        // score, so stars read afterwards include it, and every further call would add it again.
        p.scoreBonus = p.ballsLeft * levelConfig.constPointsBallsLeft;
        UpdateTurnScore(p.scoreBonus);
    }
    if (MatchRecorder* rec = MatchRecorder::instance()) rec->Commit();
}

bool GameEngineScript::IsWin() const {
    // A draw counts as a win for the local player.
    if (isMultiplayer()) return _players[0].score >= _players[1].score;
    // Exactly 5 hits is not enough; the sixth wins.
    if (isEndless()) return _players[0].hits > ENDLESS_WIN_HITS;
    return GetStars() >= 1;
}

int GameEngineScript::GetStars() const {
    if (isEndless()) return 0;
    return starCalculator.GetStars(player().score);
}

// Zero or negative once the star is reached: with 100 required and a score of 120 it returns -20.
int GameEngineScript::GetScoreNeededForStar(int stars) const {
    return starCalculator.GetStarPointsRequired(stars) - player().score;
}

}  // namespace velmora
