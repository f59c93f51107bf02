/*
 * Prints the report's rows and supplies the CPU clock behind them. Registered benchmarks reach the
 * same rows through a reporter: `setGoal` leaves the goal in a counter, and the reporter turns
 * each run into a `Figure` for `print`.
 */
#include "tests/bench/figures.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace lantern::bench {
namespace {

constexpr const char* goalCounter = "goal";

class FigureReporter : public benchmark::BenchmarkReporter {
public:
    // Returning false would keep the benchmarks from running.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            print({name(run), measured(run), benchmark::GetTimeUnitString(run.time_unit),
                   run.counters.at(goalCounter).value});
    }

private:
    /// A benchmark that times itself reports that time; the CPU time of its run would count its setting up.
    static double measured(const Run& run) {
        // Both are times per iteration in the run's own unit, the one its goal is given in.
        return run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
    }

    static std::string name(const Run& run) {
        const benchmark::BenchmarkName& parts = run.run_name;
        // Put together from parts, since the full name also carries suffixes such as
        // /iterations:1/manual_time.
        return parts.args.empty() ? parts.function_name : parts.function_name + "/" + parts.args;
    }
};

void printRow(std::string_view what, std::string_view value, std::string_view goal,
              std::string_view verdict) {
    fmt::print("{:<62} {:<12} {:<10} {}\n", what, value, goal, verdict);
    // Shows each row at once, even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

std::string withUnit(double value, const std::string& unit) {
    // 12.345 becomes 12.3 and 250.4 becomes 250. From 1,000 on, the first format would switch to
    // an exponent, as in 1.23e+03.
    return value < 100 ? fmt::format("{:.3g} {}", value, unit) : fmt::format("{:.0f} {}", value, unit);
}

}  // namespace

void printHeading() {
    printRow("On the established city; times are CPU time", "measured", "at most", "");
}

void print(const Figure& figure) {
    const auto& [what, value, unit, goal] = figure;
    // A value equal to its goal still meets it.
    if (goal)
        printRow(what, withUnit(value, unit), withUnit(*goal, unit), value <= *goal ? "met" : "MISSED");
    else
        printRow(what, withUnit(value, unit), "", "");
}

double cpuMilliseconds() {
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

double cpuMillisecondsOf(const std::function<void()>& work) {
    const double start = cpuMilliseconds();
    work();
    return cpuMilliseconds() - start;
}

void setGoal(benchmark::State& state, double goal) {
    state.counters[goalCounter] = goal;
}

void printRegisteredBenchmarks() {
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

}  // namespace lantern::bench
