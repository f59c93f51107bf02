/*
 * Times three jobs: loading tables and texts, filtering a chat line and checking an update folder.
 * Each benchmark prepares its fixture before the loop over `state`, so that only the loop's body
 * is timed. Each then calls `setGoal`, which the reporter relies on: it fetches the goal with
 * `at`, which throws for a run that has none.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

#include "app/config/Tables.h"
#include "app/config/general/KeywordFilter.h"
#include "app/util/rules/i18n.h"
#include "base/Files.h"
#include "launcher/UpdateFolder.h"
#include "tests/bench/FullUpdateFolder.h"
#include "tests/bench/figures.h"

namespace lantern::bench {
namespace {

void LoadAllTablesAndTexts(benchmark::State& state) {
    const TemporaryFolder home;
    const Files files(home.path());
    for (auto _ : state) {
        // The tables are constructed inside the loop, so their construction counts as well.
        loadAllLookups(Tables(files, defaultLanguage));
        benchmark::DoNotOptimize(localize(files, defaultLanguage));
    }
    setGoal(state, 100);
}
BENCHMARK(LoadAllTablesAndTexts)->Name("Loading all tables and texts")->Unit(benchmark::kMillisecond);

/// Every keyword begins as some word of the line does, which is the slow case.
void FilterALineAgainst5000Keywords(benchmark::State& state) {
    std::vector<std::string> keywords;
    // Even numbers give NORTH0, NORTH2 and so on, odd ones 北门1, 北门3. The line below thus holds the
    // whole keywords NORTH42 and 北门7, and also both words without a number, which match only a
    // keyword's beginning.
    for (int number = 0; number < 5000; ++number)
        keywords.push_back(fmt::format("{}{}", number % 2 == 0 ? "NORTH" : "北门", number));
    const KeywordFilter filter(std::move(keywords));
    const std::string line =
        "Rally at the NORTH gate in five minutes, not at NORTH42! "
        "五分钟后在北门集合，带上攻城器械和北门7的援军。";
    for (auto _ : state)
        benchmark::DoNotOptimize(filter.filter(line));
    setGoal(state, 1);
}
BENCHMARK(FilterALineAgainst5000Keywords)
    ->Name("Filtering a chat line against 5,000 keywords")
    ->Unit(benchmark::kMillisecond);

void CheckAFullUpdateFolder(benchmark::State& state) {
    const FullUpdateFolder full;
    const UpdateFolder folder(full.folder(), packagedContent());
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.check());
    setGoal(state, 100);
}
BENCHMARK(CheckAFullUpdateFolder)
    ->Name("Checking a full update folder, as every start does")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lantern::bench
