#pragma once
// Seedable random numbers. Every rule and computer-player draw takes from one GameRandom; purely
// cosmetic draws (picture variants, flips, offsets) take from a second instance, so the same seed
// and the same orders give the same match whatever was drawn on screen. The generator is our own
// (xoshiro256**), so a seed gives the same sequence on every platform and standard library.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace hexfront {

class GameRandom {
  public:
    using State = std::array<std::uint64_t, 4>;

    explicit GameRandom(std::uint64_t seed = 0x48657866726f6e74ULL);

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    // Uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    int Range(int minInclusive, int maxExclusive);
    // Uniform float in [0, 1).
    float Value01();
    // A coin flip: a draw from {0, 1}.
    bool Coin() { return Range(0, 2) == 1; }

    // Uniform pick of one element; the list must not be empty.
    template <typename T>
    const T& Pick(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(list.size())))];
    }

    // Uniform shuffle (Fisher-Yates from the back).
    template <typename T>
    void Shuffle(std::vector<T>& list) {
        for (std::size_t i = list.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(Range(0, static_cast<int>(i)));
            std::swap(list[i - 1], list[j]);
        }
    }

    // The whole generator state, so a saved match resumes the same sequence.
    const State& GetState() const { return state_; }
    void SetState(const State& state) { state_ = state; }

  private:
    State state_{};
};

}  // namespace hexfront
