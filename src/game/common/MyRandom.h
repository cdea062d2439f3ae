// MyRandom: the game's coin-flip helpers over the engine's random source.
#pragma once

#include "engine/Random.h"

namespace velmora {

struct MyRandom {
    // -1 when an integer drawn from [0, 200) is 100 or less, else +1.
    static int RandomOneMinusOne() { return Random::Range(0, 200) <= 100 ? -1 : 1; }
    // 1 when an integer drawn from [0, 200) is 100 or more, else 0.
    static int RandomZeroOne() { return Random::Range(0, 200) >= 100 ? 1 : 0; }
    // [lo, hi) for integers (lo when empty); [lo, hi] for floats.
    static int Range(int lo, int hi) { return Random::Range(lo, hi); }
    static float Range(float lo, float hi) { return Random::Range(lo, hi); }
};

}  // namespace velmora
