// StarCalc: turns a match score into 0-3 stars. The thresholds are fractions of the
// level's maxPoints.
#pragma once

#include <array>

namespace velmora {

class StarCalc {
public:
    StarCalc() = default;
    StarCalc(int maxpoints, float star1, float star2, float star3);

    // Points needed for `stars` (1 to 3) stars.
    int GetStarPointsRequired(int stars) const;
    // How many of the three thresholds `points` reaches; each is tested on its own.
    int GetStars(int points) const;

    int maxpoints = 0;
    std::array<float, 3> stars{0.3f, 0.5f, 0.8f};
};

}  // namespace velmora
