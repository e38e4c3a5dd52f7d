/*
 * Expands one seed into four state words, then steps that state once per 64-bit draw, from which
 * integers and floats are derived.
 */
#include "platform/random.h"

namespace hexfront {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

GameRandom::GameRandom(std::uint64_t seed) {
    Seed(seed);
}

void GameRandom::Seed(std::uint64_t seed) {
    // SplitMix64 advances the local seed on each pass, so the four words differ and cannot all be
    // zero, a state the generator would never leave.
    for (auto& word : state_) {
        word = SplitMix64(seed);
    }
}

std::uint64_t GameRandom::NextU64() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    // Taken before the xors below change this word.
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

int GameRandom::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
    std::uint64_t draw = NextU64();
    // With span 10 the limit ends in 610, so the six highest values are redrawn.
    while (draw >= limit) {
        draw = NextU64();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

float GameRandom::Value01() {
    // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216.
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace hexfront
