/*
 * Implements the generator and the two shared instances that draw from it. NextUInt is the single
 * step that changes the main state, and the other draws scale, mask or split its result. The
 * instance behind CCRandom and the one behind CCRandomBetween0And1 are separate, so reseeding the
 * first does not affect the second.
 */
#include "frame/action/math/CCRandom.h"

#include "frame/action/math/CCMacros.h"
#include "runtime/text/DateTime.h"

namespace qz {
namespace {

int SeedFromClock() {
    return static_cast<int>(DateTime::Now().Ticks());
}

}  // namespace

// The seed counts milliseconds, so two generators made within the same one give the same sequence.
CCFastRandom::CCFastRandom()
    : CCFastRandom(static_cast<int>(DateTime::UtcNow().Ticks() / TimeSpan::kTicksPerMillisecond)) {}

void CCFastRandom::Reinitialise(int seed) {
    x = static_cast<std::uint32_t>(seed);
    // These constants are not zero, so even seed 0 avoids the all-zero state, in which NextUInt
    // would return 0 forever.
    y = Y;
    z = Z;
    w = W;
}

std::uint32_t CCFastRandom::NextUInt() {
    const std::uint32_t t = x ^ (x << 11);
    // The state moves down one place: x takes y, y takes z and z takes w, while w keeps its old
    // value for the next line.
    x = std::exchange(y, std::exchange(z, w));
    return w = (w ^ (w >> 19)) ^ (t ^ (t >> 8));
}

int CCFastRandom::Next() {
    const int number = NextInt();
    return number == std::numeric_limits<int>::max() ? Next() : number;
}

int CCFastRandom::Next(int upperBound) {
    if (upperBound < 0) throw ArgumentOutOfRangeException("upperBound must be >=0");
    return Next(0, upperBound);
}

int CCFastRandom::Next(int lowerBound, int upperBound) {
    if (lowerBound > upperBound) throw ArgumentOutOfRangeException("upperBound must be >=lowerBound");
    const std::int64_t range = std::int64_t{upperBound} - lowerBound;
    // A range too wide for an int needs all 32 random bits. Next(5, 8) with a fraction of 0.9
    // gives 5 + 2 = 7, and equal bounds give the lower one.
    const double fraction = std::in_range<int>(range) ? NextDouble() : REAL_UNIT_UINT * NextUInt();
    return static_cast<int>(lowerBound + Truncate<std::int64_t>(fraction * static_cast<double>(range)));
}

void CCFastRandom::NextBytes(std::span<std::uint8_t> buffer) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        word = i % 4 == 0 ? NextUInt() : word >> 8;
        buffer[i] = static_cast<std::uint8_t>(word);
    }
}

bool CCFastRandom::NextBool() {
    // The mask starts at 1, so the first call fills the buffer; the rotation then reads from the
    // top bit down to bit 0 before the next refill.
    if (bitMask == 1) bitBuffer = NextUInt();
    bitMask = std::rotr(bitMask, 1);
    return (bitBuffer & bitMask) == 0;
}

CCFastRandom& CCRandom::_random() {
    static CCFastRandom generator(SeedFromClock());
    return generator;
}

int CCRandom::GetRandomInt(int min, int max) {
    if (min > max) throw ArgumentOutOfRangeException("max must be >=min");
    // The sum is done in double, so the widest bounds do not overflow. For 1 to 6, a draw of 0.99
    // gives 1 + 5 = 6.
    return static_cast<int>(min + Truncate<std::int64_t>(NextDouble() * (static_cast<double>(max) - min + 1)));
}

float CCMacros::CCRandomBetween0And1() {
    static CCFastRandom rand(~SeedFromClock());
    // The largest integers round up to 1 as floats.
    return std::min(static_cast<float>(rand.Next()) * 0x1p-31f, std::nextafter(1.f, 0.f));
}

}  // namespace qz
