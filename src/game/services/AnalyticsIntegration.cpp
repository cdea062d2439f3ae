/*
 * Passes events to one shared service pointer; video results go through SendEvent too, so its null
 * check covers both.
 */
#include "game/services/AnalyticsIntegration.h"

#include "game/services/VideoAds.h"

namespace velmora {
namespace {
IAnalyticsService* g_service = nullptr;
}  // namespace

void AnalyticsIntegration::SetService(IAnalyticsService* service) { g_service = service; }
IAnalyticsService* AnalyticsIntegration::service() { return g_service; }

void AnalyticsIntegration::SendEvent(const std::string& name, const AnalyticsParams& params) {
    if (g_service) g_service->SendEvent(name, params);
}

void AnalyticsIntegration::LogVideoResult(AdReward reward) {
    // Carries only the reward's name, not whether the video was watched.
    SendEvent("video", {{"src", std::string(AdRewardName(reward))}});
}

}  // namespace velmora
