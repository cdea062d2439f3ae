// ScriptedAdsService: an ads service a test drives by hand — it says whether a video is
// ready, remembers what was shown, and ends the running video when told to.
#pragma once

#include <string>
#include <vector>

#include "game/services/IAdsService.h"

namespace velmora {

class ScriptedAdsService : public IAdsService {
public:
    void Initialize(const std::string& gameId, bool testMode) override {
        initializedGameId = gameId;
        initializedTestMode = testMode;
        ++initializeCount;
    }
    bool IsReady(std::string_view) const override { return ready && !showing(); }
    void Show(std::string_view placement, ResultCallback onResult) override {
        shownPlacements.emplace_back(placement);
        pending_ = std::move(onResult);
    }

    bool showing() const { return static_cast<bool>(pending_); }
    // Ends the running video; false when none runs.
    bool Complete(ShowResult result) {
        if (!pending_) return false;
        ResultCallback callback = std::move(pending_);
        pending_ = nullptr;
        callback(result);
        return true;
    }

    bool ready = true;
    std::vector<std::string> shownPlacements;
    std::string initializedGameId;
    bool initializedTestMode = false;
    int initializeCount = 0;

private:
    ResultCallback pending_;
};

}  // namespace velmora
