/*
 * Draws numbers from a 64-bit Mersenne Twister through a wrapper that counts them. Seed and count
 * together mark a place in the sequence, so every draw must go through the wrapper, and `resume`
 * finds the place again by reseeding and skipping.
 */
#include "base/Random.h"

#include <random>

namespace lantern {

/// Counts what it makes, as a distribution may ask for more than one number.
struct Random::Generator {
    using result_type = std::mt19937_64::result_type;
    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }

    result_type operator()() {
        ++drawn;
        return engine();
    }

    std::mt19937_64 engine;
    std::uint64_t seed = 0;
    std::uint64_t drawn = 0;
};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>()) {
    this->seed(seed);
}

Random::~Random() = default;

void Random::seed(std::uint64_t seed) {
    resume(seed, 0);
}

std::uint64_t Random::sown() const {
    return generator_->seed;
}

std::uint64_t Random::drawn() const {
    return generator_->drawn;
}

void Random::resume(std::uint64_t seed, std::uint64_t drawn) {
    generator_->engine.seed(seed);
    // Skips on the engine itself, past the counter, so the count is set by hand below.
    generator_->engine.discard(drawn);
    generator_->seed = seed;
    generator_->drawn = drawn;
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    // An empty or reversed range gives `low` without drawing, so the count stays as it was.
    if (high <= low) return low;
    // The distribution is made anew for each call, so it carries no state that `resume` would
    // miss.
    return std::uniform_int_distribution<std::int64_t>(low, high)(*generator_);
}

double Random::fraction() {
    return std::uniform_real_distribution<double>()(*generator_);
}

}  // namespace lantern
