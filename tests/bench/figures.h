#pragma once

#include <functional>
#include <optional>
#include <string>

namespace benchmark {
class State;
}

namespace lantern::bench {

/// One line of the report.
struct Figure {
    std::string what;
    double value = 0;
    std::string unit{};
    /// The most that the value should be.
    std::optional<double> goal{};
};

/// A long list should cost at most this many times a short one: within the noise of a shared machine, no
/// more.
constexpr double sameWithinNoise = 1.25;

void printHeading();
void print(const Figure& figure);

/// CPU time, of all threads, since the process began. Unlike the wall clock it leaves out other programs'
/// turns.
double cpuMilliseconds();
double cpuMillisecondsOf(const std::function<void()>& work);

/// For a registered benchmark: the most that one iteration should take, in the benchmark's own unit.
void setGoal(benchmark::State& state, double goal);
/// Runs the registered benchmarks and prints a figure for each.
void printRegisteredBenchmarks();

}  // namespace lantern::bench
