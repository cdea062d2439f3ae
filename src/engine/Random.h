// Random: the process's random source, seedable and replaceable so tests fix draws.
// An integer draw from [lo, hi) includes lo and excludes hi (and gives lo when the
// range is empty); a float draw includes both bounds.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace velmora {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual int Range(int lo, int hi) = 0;        // [lo, hi)
    virtual float Range(float lo, float hi) = 0;  // [lo, hi]
};

class SeededRandom : public IRandomSource {
public:
    explicit SeededRandom(uint64_t seed = 0x5eedu) : gen_(seed) {}
    void Seed(uint64_t seed) { gen_.seed(seed); }
    int Range(int lo, int hi) override;
    float Range(float lo, float hi) override;

private:
    std::mt19937_64 gen_;
};

// Plays back scripted draws (for tests): ints and floats from their own queues;
// when a queue runs dry the draw falls back to the range's lower bound.
class ScriptedRandom : public IRandomSource {
public:
    std::vector<int> ints;
    std::vector<float> floats;
    int Range(int lo, int hi) override;
    float Range(float lo, float hi) override;

private:
    size_t nextInt_ = 0, nextFloat_ = 0;
};

class Random {
public:
    static int Range(int lo, int hi) { return Source().Range(lo, hi); }
    static float Range(float lo, float hi) { return Source().Range(lo, hi); }
    static float Value() { return Source().Range(0.0f, 1.0f); }
    static void Seed(uint64_t seed);
    static IRandomSource& Source();
    // Installs a source (null restores the seeded default). The caller keeps it alive.
    static void Set(IRandomSource* source);
};

class ScopedRandom {
public:
    explicit ScopedRandom(IRandomSource& s) { Random::Set(&s); }
    ~ScopedRandom() { Random::Set(nullptr); }
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;
};

}  // namespace velmora
