// AudioManagerLevels: every sound of a level scene. Game code never plays a clip itself; it
// calls the cue (SndKick, SndGoal, ...). Three one-shot channels (A: interface and pitch
// hits, B: scoring and money, C: ball contacts and the heartbeat), a timer channel, and
// three fading loops (wind, flame, after-touch control).
#pragma once

#include <string>
#include <string_view>

#include "engine/AudioSource.h"
#include "game/audio/ExtendedSoundSource.h"
#include "game/audio/SmartAudioPlayer.h"
#include "game/common/Singleton.h"

namespace velmora {

// The clip behind each cue, by clip name. Several cues share a clip.
struct LevelClips {
    std::string button = "SndButton", victory = "SndVictory", lose = "SndLose", star = "SndStar";
    std::string startGame = "SndStartGame", beachballBoost = "SndBeachballBoost", ballPopup = "SndBallPopup";
    std::string multiballSplit = "SndMultiballSplit", selectBoostCard = "SndSelectBoostCard";
    std::string collectCard = "SndCollectCard", hitTarget = "SndHitTarget", useBoost = "SndUseBoost";
    std::string goalPost = "SndGoalPost", hitWall = "SndHitWall", dialog = "SndDialog", starMeter = "SndStarMeter";
    std::string hudLightIn = "SndHudLightIn", hudVsIn = "SndHudVsIn", hitSegment = "SndHitSegment";
    std::string collectCoin = "SndCollectCoin", boostUnlock = "SndBoostUnlock", energyFill = "SndEnergyFill";
    std::string duckHit = "SndDuckHit", collectMysteryBox = "SndCollectMysteryBox", giftSent = "SndGiftSent";
    std::string giftCollected = "SndGiftCollected", goalieAppear = "SndGoalieAppear", hatTrick = "SndHatTrick";
    std::string coinTossWin = "SndCoinTossWin", coinTossLose = "SndCoinTossLose", coinTossPlay = "SndCoinTossPlay";
    std::string invalidButton = "InvalidButton";
    std::string cash = "SndCash", points = "SndPoints", goalMiss = "SndGoalMiss", whistle = "SndWistle";
    std::string airdrop = "SndAirdrop", goal = "SndGoal", kick = "SndKick", hitPin = "SndHitPin";
    // The timer name is used both to play the clip and to look up its length for SndTimer's
    // countdown.
    std::string hitBucket = "SndHitBucket", duck = "SndDuck", heartbeat = "SndHeartbeat", timer = "SndTimer";
    // Read only when OnSingletonCreate has to make a loop; one supplied by the scene is left as it
    // is.
    std::string windLoop = "SndWindLoop", flameLoop = "SndFlameLoop", controlLoop = "SndControlLoop";
};

class AudioManagerLevels : public Singleton<AudioManagerLevels> {
public:
    // Given to each of the three limiters below, in seconds.
    static constexpr float LIMIT_SECONDS = 0.5f;
    // Seconds between the plays of one SndDuck call.
    static constexpr float DUCK_GAP = 0.3f;
    // Volume scale of each heartbeat, well under the 1.0 that other cues use by default.
    static constexpr float TICK_VOLUME = 0.4f;
    // Wind strength over this is the loop's target volume: 3.5 gives 0.5 and 7 gives 1.
    static constexpr float WIND_VOLUME_DIVISOR = 7.0f;
    // Seconds taken off the timer clip's length, so the next play starts just before the last one
    // ends and leaves no gap.
    static constexpr float TIMER_LEAD = 0.03f;

    // One-shot cues read their name at each call, so a changed name is used from the next play on.
    LevelClips clips;
    // Channels; created on this object's children when the scene leaves them unset.
    Handle<AudioSource> channelA, channelB, channelC, timerChannel;
    // Each wrapper needs its `source` set; without one, muting and pausing skip that loop.
    Handle<ExtendedSoundSource> windLoop, flameLoop, controlLoop;
    // Separate limiters, so a goal does not hold back a pin or bucket hit in the same half second.
    SmartAudioPlayer goalPlayer{LIMIT_SECONDS}, pinPlayer{LIMIT_SECONDS}, bucketPlayer{LIMIT_SECONDS};

    bool isSoundOn = true;
    // Only a copy of the stored setting for GetMusicSts; no music is played by this class.
    bool isMusicOn = true;
    // Kept as the opposite of isSoundOn by OnSingletonCreate and SetSoundSts. Writing it directly
    // stops new one-shots but does not reach the sources, which ApplyMute updates.
    bool mute = false;
    // Seconds until SndTimer plays again; at zero or below, the next SndTimer(true) plays.
    float timerCountdown = 0.0f;

    // Channel A.
    void SndButton() { PlayA(clips.button); }
    void SndVictory() { PlayA(clips.victory); }
    void SndLose() { PlayA(clips.lose); }
    void SndStar() { PlayA(clips.star); }
    void SndStartGame() { PlayA(clips.startGame); }
    void SndBeachballBoost() { PlayA(clips.beachballBoost); }
    void SndBallPopup() { PlayA(clips.ballPopup); }
    void SndMultiballSplit() { PlayA(clips.multiballSplit); }
    void SndSelectBoostCard() { PlayA(clips.selectBoostCard); }
    void SndCollectCard() { PlayA(clips.collectCard); }
    void SndHitTarget() { PlayA(clips.hitTarget); }
    void SndUseBoost() { PlayA(clips.useBoost); }
    void SndGoalPost() { PlayA(clips.goalPost); }
    void SndHitWall() { PlayA(clips.hitWall); }
    void SndDialog() { PlayA(clips.dialog); }
    void SndStarMeter() { PlayA(clips.starMeter); }
    void SndHudLightIn() { PlayA(clips.hudLightIn); }
    void SndHudVsIn() { PlayA(clips.hudVsIn); }
    void SndHitSegment() { PlayA(clips.hitSegment); }
    void SndCollectCoin() { PlayA(clips.collectCoin); }
    void SndBoostUnlock() { PlayA(clips.boostUnlock); }
    void SndEnergyFill() { PlayA(clips.energyFill); }
    void SndDuckHit() { PlayA(clips.duckHit); }
    void SndCollectMysteryBox() { PlayA(clips.collectMysteryBox); }
    void SndGiftSent() { PlayA(clips.giftSent); }
    void SndGiftCollected() { PlayA(clips.giftCollected); }
    void SndGoalieAppear() { PlayA(clips.goalieAppear); }
    void SndHatTrick() { PlayA(clips.hatTrick); }
    void SndCoinTossWin() { PlayA(clips.coinTossWin); }
    void SndCoinTossLose() { PlayA(clips.coinTossLose); }
    void SndCoinTossPlay() { PlayA(clips.coinTossPlay); }
    void InvalidButton() { PlayA(clips.invalidButton); }

    // Channel B.
    void SndCash() { PlayB(clips.cash); }
    // SndCash, SndCoins and SndGoldBallCurrency share one clip, so replacing clips.cash changes
    // all three.
    void SndCoins() { PlayB(clips.cash); }
    void SndGoldBallCurrency() { PlayB(clips.cash); }
    void SndGoalMiss() { PlayB(clips.goalMiss); }
    void SndWistle() { PlayB(clips.whistle); }
    void SndAirdrop() { PlayB(clips.airdrop); }
    void SndTextCharIn() { PlayB(clips.points); }
    // Same clip as SndTextCharIn at twice the volume scale.
    void SndPoints() { PlayB(clips.points, 2.0f); }
    // At most once per 0.5 s of game time.
    void SndGoal();

    // Channel C.
    void SndKick() { PlayC(clips.kick); }
    void SndHitPin();     // limited like the goal
    void SndHitBucket();  // limited like the goal

    // Loops.
    void PlayWindAudio();
    void ChangeWindVol(float wind);
    void StopWindSnd();
    // True starts the loop unless it is already playing; false fades it out.
    void EnableSndFlame(bool on);
    void EnableSndControlBoost(bool on);

    // Sequences.
    void SndDuck(int times);
    // Replaces a running tick loop. The first beat comes before the first wait, and a gap under
    // 0.05 s is raised to that.
    void PlayTickLoop(float delay);
    void StopTick();
    // Tells whether the routine runs, not whether it is heard: while muted it keeps going and its
    // plays are dropped.
    bool tickLoopRunning() const { return IsRoutineRunning(tickRoutine_); }
    // Meant to be called every frame while the timer sounds, because each call takes only one
    // frame's time off the countdown. Pass false to reset it.
    void SndTimer(bool play);

    void EnablePause(bool on);

    // Stores the setting and mutes or unmutes every channel and loop at once.
    void SetSoundSts(bool on);
    bool GetSoundSts() const { return isSoundOn; }
    // Stores the setting and updates the copy here; it starts or stops nothing.
    void SetMusicSts(bool on);
    bool GetMusicSts() const { return isMusicOn; }

    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnSingletonCreate() override;

private:
    // The one gate for one-shots. `clip` is a view, so the string behind it must last until the
    // call returns, as the members of `clips` do.
    void PlayOn(AudioSource* channel, std::string_view clip, float volumeScale = 1.0f);
    void PlayA(std::string_view clip, float scale = 1.0f) { PlayOn(channelA.Get(), clip, scale); }
    void PlayB(std::string_view clip, float scale = 1.0f) { PlayOn(channelB.Get(), clip, scale); }
    void PlayC(std::string_view clip, float scale = 1.0f) { PlayOn(channelC.Get(), clip, scale); }
    void ApplyMute();
    void StartLoop(ExtendedSoundSource* loop);
    // Defined in the .cpp, so it can only be used from there.
    template <class F>
    void ForEachChannel(F&& f);
    Routine DoDuck(int times);
    Routine DoTickLoop(float delay);

    // Null until the first PlayTickLoop and again after StopTick.
    RoutineHandle tickRoutine_;
};

}  // namespace velmora
