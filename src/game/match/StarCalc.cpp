#include "game/match/StarCalc.h"

#include <cassert>
#include <cmath>

namespace velmora {

StarCalc::StarCalc(int maxpoints_, float star1, float star2, float star3)
    : maxpoints(maxpoints_), stars{star1, star2, star3} {}

int StarCalc::GetStarPointsRequired(int s) const {
    assert(s >= 1 && s <= 3 && "StarCalc: a level has one to three stars");
    if (s < 1) s = 1;
    if (s > 3) s = 3;
    // Single precision on purpose: level authors tune against these exact thresholds,
    // and halves go to the even neighbour (0.5 * 25 = 12.5 needs 12, not 13).
    float required = stars[static_cast<size_t>(s - 1)] * static_cast<float>(maxpoints);
    return static_cast<int>(std::nearbyint(required));
}

int StarCalc::GetStars(int points) const {
    int n = 0;
    for (int s = 1; s <= 3; ++s)
        if (points >= GetStarPointsRequired(s)) ++n;
    return n;
}

}  // namespace velmora
