// DesktopAdsService: rewarded videos on a PC. A "video" is VIDEO_SECONDS of real time
// that the player watches to the end or skips; the video screen reads its state and
// calls Skip. It is always ready except while a video runs or when switched off
// (SetAvailable(false), to try the game's no-video paths).
#pragma once

#include <string>

#include "game/services/IAdsService.h"

namespace velmora {

class DesktopAdsService : public IAdsService {
public:
    static constexpr float VIDEO_SECONDS = 5.0f;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement, ResultCallback onResult) override;
    void Update(float unscaledDeltaTime) override;

    // The player closes the video before its end: no reward.
    void Skip();
    void SetAvailable(bool available) { available_ = available; }

    bool IsShowing() const { return static_cast<bool>(onResult_); }
    const std::string& placement() const { return placement_; }
    float SecondsLeft() const;
    float Progress() const;  // 0 to 1 through the running video

private:
    void End(ShowResult result);

    bool initialized_ = false;
    bool available_ = true;
    std::string placement_;
    float elapsed_ = 0.0f;
    ResultCallback onResult_;
};

}  // namespace velmora
