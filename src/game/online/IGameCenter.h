// IGameCenter: the games-service checks that progression and statistics call
// (achievements and leaderboard reports). The games-service component implements it
// and installs itself; until then the calls go nowhere.
#pragma once

#include "game/common/Level.h"

namespace velmora {

class IGameCenter {
public:
    virtual ~IGameCenter() = default;
    // Lifetime kicks, stored plus the running match's.
    virtual void CheckAndReportKickAchievements(int kicksTotal) = 0;
    // A level end advanced its world's progress past `levelPassed`.
    virtual void CheckAndReportLevelAchievements(Level levelPassed) = 0;
    virtual void CheckAndReportEndlessAchievements() = 0;
    virtual void OnSinglePlLevelEnd() = 0;
    virtual void OnMultiPlLevelEnd() = 0;

    static IGameCenter* Current() { return current_; }
    static void Set(IGameCenter* center) { current_ = center; }

private:
    static inline IGameCenter* current_ = nullptr;
};

}  // namespace velmora
