// IAnalyticsService: the analytics service as the game uses it — who the player is, and
// named custom events with a few text or integer parameters.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

using AnalyticsValue = std::variant<std::string, int>;
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetGender(const std::string& gender) = 0;
    virtual void SendEvent(const std::string& name, const AnalyticsParams& params) = 0;
};

}  // namespace velmora
