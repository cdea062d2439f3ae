// AnalyticsIntegration: turns game happenings into analytics events. The persistent
// component the game's code reports to; the service behind it is installed by the program
// (none: nothing is sent).
#pragma once

#include <string>

#include "game/common/Singleton.h"
#include "game/services/IAnalyticsService.h"

namespace velmora {

enum class AdReward;

class AnalyticsIntegration : public Singleton<AnalyticsIntegration> {
public:
    AnalyticsIntegration() { isPersistant = true; }

    // The caller keeps the service alive.
    static void SetService(IAnalyticsService* service);
    static IAnalyticsService* service();

    void SendEvent(const std::string& name, const AnalyticsParams& params);

    // After every rewarded-video result, watched or not.
    void LogVideoResult(AdReward reward);
};

}  // namespace velmora
