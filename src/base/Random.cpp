#include "base/Random.h"

#include <random>

namespace lantern {

struct Random::Generator : std::mt19937_64 {};

Random::Random(std::uint64_t seed) : generator_(std::make_unique<Generator>()) {
    generator_->seed(seed);
}

Random::~Random() = default;

void Random::seed(std::uint64_t seed) {
    generator_->seed(seed);
}

std::int64_t Random::between(std::int64_t low, std::int64_t high) {
    if (high <= low) return low;
    return std::uniform_int_distribution<std::int64_t>(low, high)(*generator_);
}

double Random::fraction() {
    return std::uniform_real_distribution<double>()(*generator_);
}

}  // namespace lantern
