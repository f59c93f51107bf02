/*
 * Plays a script once for each requested language and size, and exits with 0 only if every play
 * succeeds. `run` gathers the flags into a `Request`, which passes through `playInEachLanguage`
 * and `playInEachSize` to `playScript`, where each play gets a new session and driver. A `Failure`
 * ends its play with a report and skips the plays that remain; other exceptions end in `main`.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "shell/Flags.h"
#include "shell/appStages.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Session.h"
#include "tools/driver/reports.h"

namespace lantern::driver {
namespace {

constexpr std::string_view flagsComment = "# flags:";

struct Request {
    /// A new account has the tutorial behind it unless a script asks for it.
    Flags flags{.tutorial = false};
    // Both lists may be empty: the script then plays once, with the language or size in `flags`.
    std::vector<std::string> languages;
    std::vector<std::string> sizes;
    std::string script;
    bool inWindow = false;
    bool keepsTidy = false;
};

// The parser writes straight into `request`, which must therefore outlive it and stay where it is.
std::unique_ptr<CLI::App> makeParser(Request& request) {
    auto parser = std::make_unique<CLI::App>("Plays a script against Lantern of Moss; see docs/driver.md");
    addFlags(*parser, request.flags);
    // Without extra arguments the option takes a single word, so in `--languages en,zh play.txt`
    // the script's name is not read as a third language. An empty string from the check means
    // valid.
    parser->add_option("--languages", request.languages, "Play the script once in each of these: en,zh")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(
            [](const std::string& code) { return languageOfCode(code) ? "" : "unknown language " + code; });
    parser
        ->add_option("--sizes", request.sizes,
                     "Play the script once at each of these sizes: 640x960,768x1024")
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check([](const std::string& size) {
            parseSize(size);
            return "";
        });
    parser->add_flag("--window", request.inWindow, "Play in a real window, in real time");
    parser->add_flag("--tidy", request.keepsTidy, "Check that the screen is tidy after every command");
    parser->add_flag("--tutorial", request.flags.tutorial, "Lead a new account through the tutorial");
    return parser;
}

/// A script's first line may give flags. Those of the command line win.
void applyScriptFlags(Request& request) {
    // A file that cannot be opened yields no line and so no flags. The parser made here has no
    // SCRIPT option, so a flags line that names a script is a parse error, which `run` handles.
    std::string firstLine;
    std::ifstream file(request.script);
    if (std::getline(file, firstLine) && firstLine.starts_with(flagsComment))
        makeParser(request)->parse(firstLine.substr(flagsComment.size()));
}

bool playScript(std::istream& script, const Request& request) {
    Session session(request.flags, appStages(), request.inWindow);
    Driver driver(session, std::cout);
    driver.setKeepsTidy(request.keepsTidy);
    std::string line;
    int number = 0;
    try {
        session.checkLog();
        while (std::getline(script, line)) {
            ++number;
            driver.play(line);
        }
        return true;
    } catch (const Failure& failure) {
        std::string playedIn(languageInfo(request.flags.language).code);
        if (const auto size = request.flags.size)
            playedIn += fmt::format(", {}x{}", size->width, size->height);
        const auto report =
            fmt::format("{}:{} ({}): {}\n{}\n", request.script, number, playedIn, line, failure.what());
        // The session is still alive here, so the tree shows the screen as the failure left it.
        // The report comes last, below a tree that may be long.
        std::cerr << "On the screen:\n";
        printTree(session, std::cerr);
        std::cerr << "\nFAILED " << report;
        return false;
    }
}

bool playInEachSize(const Request& request, const std::string& text) {
    if (request.sizes.empty()) {
        std::istringstream script(text);
        return playScript(script, request);
    }
    // Each size gets its own copy of the request and a new stream, since a play reads its stream
    // to the end.
    return std::ranges::all_of(request.sizes, [&](const std::string& size) {
        Request sized = request;
        sized.flags.size = parseSize(size);
        std::istringstream script(text);
        return playScript(script, sized);
    });
}

bool playInEachLanguage(Request request) {
    // Standard input is played as it arrives, so that another program can hold a conversation.
    if (request.script == "-" && request.languages.empty()) return playScript(std::cin, request);

    // Standard input can be read only once, so its text is kept for all the plays.
    const auto text = request.script == "-" ? std::string(std::istreambuf_iterator(std::cin), {})
                                            : readFile(request.script);
    if (!text) throw std::runtime_error("cannot read " + request.script);
    if (request.languages.empty()) request.languages.emplace_back(languageInfo(request.flags.language).code);

    return std::ranges::all_of(request.languages, [&](const std::string& code) {
        request.flags.language = *languageOfCode(code);
        return playInEachSize(request, *text);
    });
}

int run(int argc, char** argv) {
    Request request;
    const auto parser = makeParser(request);
    parser->add_option("SCRIPT", request.script, "A file of commands, or - for standard input")->required();
    try {
        // The first pass finds the script's name, whose flags are then applied; the second pass
        // writes the command line's values over them.
        parser->parse(argc, argv);
        applyScriptFlags(request);
        parser->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return parser->exit(error);
    }
    // `count` sees the command line alone, as the script's flags went through another parser. So
    // `--language` given there overrides a `--languages` list from the script.
    if (parser->count("--language") > 0) request.languages.clear();
    if (parser->count("--size") > 0) request.sizes.clear();
    return playInEachLanguage(request) ? 0 : 1;
}

}  // namespace
}  // namespace lantern::driver

int main(int argc, char** argv) {
    try {
        return lantern::driver::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "lantern-drive: " << error.what() << '\n';
        return 1;
    }
}
