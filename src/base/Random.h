#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

namespace lantern {

/// The one source of chance. The same seed gives the same run.
class Random {
public:
    explicit Random(std::uint64_t seed);
    ~Random();

    void seed(std::uint64_t seed);
    /// The seed it was last sown with, and how many numbers it has made since: enough to find its place
    /// again with `resume`, in a program started anew.
    std::uint64_t sown() const;
    std::uint64_t drawn() const;
    void resume(std::uint64_t seed, std::uint64_t drawn);
    /// A whole number from `low` to `high`, both included.
    std::int64_t between(std::int64_t low, std::int64_t high);
    /// A number from 0 up to but not including 1.
    double fraction();
    /// One element of a list that is not empty, each as likely as the others.
    template <typename List>
    decltype(auto) pick(List& list) {
        const auto last = static_cast<std::int64_t>(std::size(list)) - 1;
        return list[static_cast<decltype(std::size(list))>(between(0, last))];
    }

private:
    struct Generator;
    std::unique_ptr<Generator> generator_;
};

}  // namespace lantern
