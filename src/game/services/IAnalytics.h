// IAnalytics: the progression events the analytics component sends ("levelProgress",
// "levelComplete" / "endlessGame", "multiplayerGame", the world coin sink), the
// rewarded-video results ("video") and the tutorials' steps ("tutorial"). The analytics component implements it and installs
// itself; until then nothing is sent.
#pragma once

#include <string_view>

#include "game/common/Level.h"

namespace velmora {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // A level end that opened the next level for the first time.
    virtual void LogLevelProgress(Level level, int score, int stars, int coins) = 0;
    // Every single-player level end, normal or special.
    virtual void LogLevelEnd(Level level, int score, int stars, int coins) = 0;
    virtual void LogMultiplayerLevelEnd(Level level, int score, bool win, int trophies, int coins) = 0;
    // A world bought with coins; `world` is 1-based.
    virtual void LogWorldUnlock(int world, int price) = 0;
    // After every rewarded-video result, watched or not; `rewardKind` is the AdReward's name.
    virtual void LogVideoResult(std::string_view /*rewardKind*/) {}
    // A match continued with extra balls: for a video, or for `price` gold balls.
    virtual void LogContinueVideo(std::string_view /*levelText*/, int /*stars*/) {}
    virtual void LogContinueGold(std::string_view /*levelText*/, int /*stars*/, int /*price*/) {}
    // The coin-multiplier offer closed, with or without its video watched.
    virtual void LogCoinDoublerVideoClose(bool /*videoWatched*/) {}
    // "linkclick": the player followed one of the menus' external links.
    virtual void LogLinkClick(std::string_view /*link*/) {}
    // The rate dialog's answer: "yes", "later" or "never".
    virtual void LogRateAction(std::string_view /*action*/) {}
    // "tutorial": a step of the coached first match or of a boost's lesson ("Swipe",
    // "BoostIntroAfterControl_START", ...).
    virtual void LogTutorialStep(std::string_view /*step*/) {}

    static IAnalytics* Current() { return current_; }
    static void Set(IAnalytics* analytics) { current_ = analytics; }

private:
    static inline IAnalytics* current_ = nullptr;
};

}  // namespace velmora
