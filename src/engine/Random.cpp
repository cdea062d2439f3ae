/*
 * Draws go through one process-wide pointer: Source() returns the installed source, or a seeded
 * generator built on first use when none is installed, so Seed() changes only that default
 * generator.
 */
#include "engine/Random.h"

#include <algorithm>

namespace velmora {

int SeededRandom::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

float SeededRandom::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // uniform_real_distribution excludes hi; 24 bits of a draw mapped onto [lo, hi] includes it.
    uint64_t bits = gen_() >> 40;
    // Bits run from 0 to 16777215, the same as the divisor, so the largest draw gives a factor of
    // exactly 1.
    return lo + (hi - lo) * (static_cast<float>(bits) / static_cast<float>((1u << 24) - 1));
}

int ScriptedRandom::Range(int lo, int hi) {
    if (nextInt_ >= ints.size()) return lo;
    int v = ints[nextInt_++];
    // The scripted value is used up even when the range is empty; a scripted 9 in [0, 5) comes
    // back as 4.
    return hi <= lo ? lo : std::clamp(v, lo, hi - 1);
}

float ScriptedRandom::Range(float lo, float hi) {
    if (nextFloat_ >= floats.size()) return lo;
    return std::clamp(floats[nextFloat_++], std::min(lo, hi), std::max(lo, hi));
}

namespace {
SeededRandom& Default() {
    static SeededRandom r;
    return r;
}
IRandomSource* g_source = nullptr;
}  // namespace

void Random::Seed(uint64_t seed) { Default().Seed(seed); }
IRandomSource& Random::Source() { return g_source ? *g_source : Default(); }
void Random::Set(IRandomSource* source) { g_source = source; }

}  // namespace velmora
