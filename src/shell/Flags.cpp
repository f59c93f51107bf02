/*
 * Turns the command line into a Flags value. addFlags registers the options with a CLI11 parser,
 * and nothing is written until that parser runs, so the Flags object must still be alive then.
 * Named choices go through addChoice, while the window size and the server address have checks of
 * their own. A refused value surfaces as a CLI11 error.
 */
#include "shell/Flags.h"

#include <CLI/CLI.hpp>
#include <map>
#include <tuple>
#include <utility>

#include "base/Numbers.h"

namespace lantern {
namespace {

constexpr int shortestSide = 200;
constexpr int longestSide = 8192;
constexpr int highestPort = 65535;

// Registers an option that takes one of the names in `choices` and stores the value that belongs
// to it.
template <class Value>
void addChoice(CLI::App& parser, const std::string& flag, Value& value,
               const std::map<std::string, Value>& choices, const std::string& help) {
    // Runs at parse time, after addChoice has returned, so it copies the map but refers to the
    // caller's `value`. The membership check comes first, so `at` finds the name.
    const auto choose = [&value, choices](const std::string& name) { value = choices.at(name); };
    parser.add_option_function<std::string>(flag, choose, help)->check(CLI::IsMember(choices))->type_name("");
}

// Both ends are included, and an absent number is never in range, which lets callers pass a failed
// parse straight in.
bool isBetween(std::optional<std::int64_t> number, int low, int high) {
    return number && *number >= low && *number <= high;
}

// A CLI11 check: an empty result accepts the text, any other is the error message.
// "localhost:8080" passes; ":8080" fails for want of a host, and "localhost:0" for its port.
std::string checkServer(const std::string& text) {
    // Splits at the last colon, so a host may contain colons itself.
    const auto colon = text.rfind(':');
    const bool valid = colon != std::string::npos && colon > 0 &&
                       isBetween(parseInteger(text.substr(colon + 1)), 1, highestPort);
    return valid ? "" : "wants HOST:PORT";
}

}  // namespace

Size parseSize(const std::string& text) {
    // For "640x1136" the cross is at 3, giving 640 and 1136. Without a cross, the width is read
    // from the whole text, but the height stays empty and the text is refused.
    const auto cross = text.find('x');
    const auto width = parseInteger(text.substr(0, cross));
    const auto height = cross == std::string::npos ? std::nullopt : parseInteger(text.substr(cross + 1));
    if (!isBetween(width, shortestSide, longestSide) || !isBetween(height, shortestSide, longestSide))
        throw CLI::ValidationError("--size", "wants WxH, such as 640x1136, with sides from 200 to 8192");
    // Both numbers are present here, since isBetween refuses an empty one.
    return {*width, *height};
}

void addFlags(CLI::App& parser, Flags& flags) {
    // Built from the table of languages, so a language added there becomes a choice here too.
    std::map<std::string, Language> languageChoices;
    for (const LanguageInfo& info : languages)
        languageChoices.emplace(info.code, info.language);

    addChoice(parser, "--language", flags.language, languageChoices, "The game's language (default zh)");
    parser.add_option("--home", flags.home, "The writable folder")->type_name("DIR");
    parser.add_option("--account", flags.account, "The account to play")->type_name("NAME");
    parser.add_option("--server", flags.server, "A server list elsewhere, in place of the embedded sandbox")
        ->check(checkServer)
        ->type_name("HOST:PORT");
    addChoice(parser, "--platform", flags.platform,
              {{"desktop", DevicePlatform::Desktop},
               {"android", DevicePlatform::Android},
               {"ios", DevicePlatform::IOS}},
              "Whose roads the game takes (default desktop)");
    // The values are optionals because addChoice needs the exact type of `flags.renderer`, which
    // stays empty when the option is not given.
    std::map<std::string, std::optional<RendererKind>> rendererChoices{{"gpu", RendererKind::Gpu},
                                                                       {"software", RendererKind::Software}};
    addChoice(
        parser, "--renderer", flags.renderer, rendererChoices,
        "What draws the window: the graphics card, or the processor (default gpu, or software where the "
        "graphics card is itself software)");
    const auto setSize = [&flags](const std::string& text) { flags.size = parseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The size of the window")->type_name("WxH");
    // Each pair is (established, leads). No name gives a lead without an established city.
    const std::map<std::string, std::pair<bool, bool>> starts{
        {"new", {false, false}}, {"established", {true, false}}, {"leading", {true, true}}};
    // Sets both flags together, so "new" also clears what they held before.
    const auto setStart = [&flags, starts](const std::string& name) {
        std::tie(flags.established, flags.leads) = starts.at(name);
    };
    parser
        .add_option_function<std::string>(
            "--start", setStart,
            "What the sandbox gives an account that it has not seen; a leading one is established and heads "
            "its alliance (default new)")
        ->check(CLI::IsMember(starts))
        ->type_name("");
    parser.add_option("--seed", flags.seed, "The seed from which the embedded sandbox draws its kingdom")
        ->type_name("N");
}

}  // namespace lantern
