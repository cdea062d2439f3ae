// IAdsService: the video-ads service as the game uses it — is a video ready for a
// placement, show it, and hear how it ended. Phones put an ads SDK behind it; the
// desktop build shows its own short video (DesktopAdsService), tests script it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

enum class ShowResult { Finished = 0, Skipped = 1, Failed = 2 };

inline const char* ShowResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Finished: return "Finished";
        case ShowResult::Skipped: return "Skipped";
        case ShowResult::Failed: return "Failed";
    }
    return "Failed";
}

class IAdsService {
public:
    using ResultCallback = std::function<void(ShowResult)>;

    virtual ~IAdsService() = default;

    // Once, before any other call, with the game's ads identifier.
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(std::string_view placement) const = 0;
    // `onResult` is called exactly once, later (never from inside Show unless the show fails
    // at once); it may start another show.
    virtual void Show(std::string_view placement, ResultCallback onResult) = 0;
    // Real (unscaled) frame time, once a frame, for services that play on the game's clock.
    virtual void Update(float /*unscaledDeltaTime*/) {}
};

}  // namespace velmora
