/*
 * Starts a local game server from command-line flags and runs it until it is interrupted. main
 * turns the flags into one options value and hands it to serve, which polls the server in a loop.
 * A signal handler ends that loop through a shared flag, and an exception that reaches main is
 * logged and becomes exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/Log.h"
#include "sandbox/Sandbox.h"

namespace {

using namespace lantern;

// A volatile sig_atomic_t is a type that a signal handler may write, so the handler sets this and
// nothing else.
volatile std::sig_atomic_t stopRequested = 0;

void serve(const sandbox::Options& options) {
    const SystemClock clock;
    sandbox::Sandbox server(clock, options);
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { stopRequested = 1; });

    // Asks the server for its port, not the options, where 0 stands for any.
    fmt::print("Serving. Play with: lantern --server 127.0.0.1:{}\n", server.webPort());
    // Piped output is held in a buffer, and without the flush the line could stay there while the
    // loop runs.
    std::fflush(stdout);
    while (!stopRequested)
        server.waitAndPoll();
}

}  // namespace

int main(int argc, char** argv) try {
    sandbox::Options options{
        .home = defaultHome(), .gamePort = 12000, .webPort = 12080, .seed = std::random_device()()};
    std::string start = "new";
    std::string language(languageInfo(defaultLanguage).code);
    std::vector<std::string> languageCodes;
    for (const LanguageInfo& info : languages)
        languageCodes.emplace_back(info.code);

    CLI::App flags("The server of Lantern of Moss, for one machine.");
    flags.add_option("--home", options.home, "The folder of the saved game, and of publish/ for an update");
    flags.add_option("--port", options.webPort, "The port of the server list; 0 takes any")
        ->capture_default_str();
    flags.add_option("--game-port", options.gamePort, "The port of the game; 0 takes any")
        ->capture_default_str();
    flags.add_option("--start", start, "What a new account begins with")
        ->check(CLI::IsMember({"new", "established"}));
    flags.add_option("--seed", options.seed, "The seed from which the kingdom is drawn (default: any)")
        ->type_name("N");
    flags.add_option("--lords", options.lords, "How many lords a new kingdom has (default: the setting)")
        ->type_name("N");
    flags.add_option("--language", language, "The kingdom's language, in which the lords talk (default zh)")
        ->check(CLI::IsMember(languageCodes));
    CLI11_PARSE(flags, argc, argv);

    if (start == "established") options.start = sandbox::Start::Established;
    // The dereference relies on the membership check: a code given by flag is one of
    // languageCodes.
    options.language = *languageOfCode(language);
    serve(options);
    return 0;
} catch (const std::exception& error) {
    logProblem("{}", error.what());
    return 1;
}
