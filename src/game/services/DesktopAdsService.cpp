/*
 * Plays a rewarded video as a plain countdown. Show stores the caller's callback, and that stored
 * callback is the whole running state: while it is set, Update adds frame time and Skip can cut
 * the video short. Both finish through End, which empties the state and only then reports the
 * result.
 */
#include "game/services/DesktopAdsService.h"

#include <algorithm>

#include "game/common/TolvaneLogger.h"

namespace velmora {

void DesktopAdsService::Initialize(const std::string& gameId, bool testMode) {
    initialized_ = true;
    TolvaneLogger::Log("Ads - desktop videos for " + gameId + (testMode ? " (test mode)" : ""));
}

bool DesktopAdsService::IsReady(std::string_view) const { return initialized_ && available_ && !IsShowing(); }

void DesktopAdsService::Show(std::string_view placement, ResultCallback onResult) {
    // Without a callback nothing could mark the video as running, since IsShowing tests the
    // callback itself.
    if (!onResult) return;
    if (!IsReady(placement)) {
        // An SDK answers a show with nothing loaded the same way: a failed video.
        TolvaneLogger::Warning("Ads - no video ready for " + std::string(placement));
        onResult(ShowResult::Failed);
        return;
    }
    placement_ = std::string(placement);
    elapsed_ = 0.0f;
    onResult_ = std::move(onResult);
}

void DesktopAdsService::Update(float unscaledDeltaTime) {
    if (!IsShowing()) return;
    // A negative frame time counts as 0, so the countdown cannot run backwards.
    elapsed_ += std::max(0.0f, unscaledDeltaTime);
    if (elapsed_ >= VIDEO_SECONDS) End(ShowResult::Finished);
}

void DesktopAdsService::Skip() {
    if (IsShowing()) End(ShowResult::Skipped);
}

float DesktopAdsService::SecondsLeft() const { return IsShowing() ? std::max(0.0f, VIDEO_SECONDS - elapsed_) : 0.0f; }

float DesktopAdsService::Progress() const { return IsShowing() ? std::min(1.0f, elapsed_ / VIDEO_SECONDS) : 0.0f; }

void DesktopAdsService::End(ShowResult result) {
    // Cleared first: the result handler may well start the next video.
    ResultCallback callback = std::move(onResult_);
    // A moved-from std::function has an unspecified state; the explicit null is what makes
    // IsShowing false.
    onResult_ = nullptr;
    placement_.clear();
    elapsed_ = 0.0f;
    callback(result);
}

}  // namespace velmora
