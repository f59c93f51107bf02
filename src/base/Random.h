#pragma once

#include <cstdint>
#include <memory>

namespace lantern {

/// The one source of chance. The same seed gives the same run.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    void seed(std::uint64_t seed);
    /// A whole number from `low` to `high`, both included.
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// A number from 0 up to but not including 1.
    double fraction();

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace lantern
