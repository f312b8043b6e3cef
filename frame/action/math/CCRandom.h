#pragma once

#include <cstdint>
#include <span>

namespace qz {

/// Marsaglia's xorshift128 generator. Upper bounds are excluded.
class CCFastRandom {
public:
    /// Seeded from the clock.
    CCFastRandom();
    explicit CCFastRandom(int seed) { Reinitialise(seed); }
    void Reinitialise(int seed);

    /// Below 2^31 - 1.
    int Next();
    /// Reversed bounds throw ArgumentOutOfRangeException.
    int Next(int upperBound);
    int Next(int lowerBound, int upperBound);
    double NextDouble() { return REAL_UNIT_INT * NextInt(); }
    int NextInt() { return static_cast<int>(NextUInt() & 0x7FFFFFFF); }
    std::uint32_t NextUInt();
    void NextBytes(std::span<std::uint8_t> buffer);
    /// One step of the generator serves 32 calls.
    bool NextBool();

private:
    static constexpr double REAL_UNIT_INT = 0x1p-31;
    static constexpr double REAL_UNIT_UINT = 0x1p-32;
    /// The state other than x that every seed starts from.
    static constexpr std::uint32_t Y = 842502087, Z = 3579807591, W = 273326509;

    std::uint32_t x, y, z, w;
    std::uint32_t bitBuffer = 0;
    std::uint32_t bitMask = 1;
};

/// The shared random source, seeded from the clock at first use. Main thread only.
class CCRandom {
public:
    static void Randomize(int seed) { _random().Reinitialise(seed); }

    static int Next() { return _random().Next(); }
    static int Next(int max) { return _random().Next(max); }
    static int Next(int min, int max) { return _random().Next(min, max); }
    /// `max` is included.
    static int GetRandomInt(int min, int max);
    static double NextDouble() { return _random().NextDouble(); }
    static float GetRandomFloat(float min, float max) { return (max - min) * static_cast<float>(NextDouble()) + min; }
    static float Float_0_1() { return static_cast<float>(Next()) * 0x1p-31f; }
    static float Float_Minus1_1() { return static_cast<float>(NextDouble() * 2 - 1); }

private:
    static CCFastRandom& _random();
};

}  // namespace qz
