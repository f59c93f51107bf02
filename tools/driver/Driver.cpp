/*
 * Plays one script line at a time on a running game. The first word picks a handler from a table,
 * and the handler takes its own arguments from the same `Words`, so a line is parsed while it is
 * carried out. Handlers that act pass the work to the `Hand`, the engine or the session; those
 * that check survey the screen and throw a `Failure` that says what was seen instead. Between
 * lines the driver itself keeps only the texts saved by `remember` and the tidiness setting; the
 * rest of the state is the session's.
 */
#include "tools/driver/Driver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <map>
#include <ostream>
#include <regex>
#include <set>

#include "base/Split.h"
#include "engine/Engine.h"
#include "engine/InputRouter.h"
#include "engine/Keyboard.h"
#include "engine/OffscreenDisplay.h"
#include "framework/ui/UIButton.h"
#include "shell/LayoutPreview.h"
#include "tools/driver/ButtonSweep.h"
#include "tools/driver/Mishaps.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/Session.h"
#include "tools/driver/redrawCheck.h"
#include "tools/driver/reports.h"
#include "tools/driver/sandboxCommands.h"
#include "tools/driver/tidiness.h"

namespace lantern::driver {
namespace {

// In seconds, as `waitFor` takes it: how long `until` and `until-no` keep looking before they
// fail.
constexpr double longestUntil = 60;
/// A notice or a flying reward may lie over the screen for this long.
constexpr double longestUntidiness = 4;

// Typing and the editing keys go to whichever field has the focus, so a script that forgot to tap
// one fails here with a message that says so.
void requireFocus() {
    if (!engine().keyboard().focusedField()) throw Failure("no field has the focus; tap one first");
}

// Zero passes; only a negative time is refused.
double takeSeconds(Words& words) {
    const double seconds = words.takeNumber("SECONDS");
    if (seconds < 0) throw Failure("time does not go back");
    return seconds;
}

}  // namespace

// Blank lines and `#` lines return before anything is checked. The others are trimmed at both
// ends, a carriage return included: in two spaces, `wait 2` and a `\r`, the start is 2 and the
// last character is at 7, so 7 + 1 - 2 = 6 characters remain.
void Driver::play(std::string_view line) {
    // Built once, at the first call. A new command needs an entry here and a member that takes
    // `Words&`.
    static const std::map<std::string, void (Driver::*)(Words&)> commands{
        {"tap", &Driver::tap},
        {"drag", &Driver::drag},
        {"wheel", &Driver::wheel},
        {"scroll", &Driver::scroll},
        {"type", &Driver::type},
        {"key", &Driver::key},
        {"wait", &Driver::wait},
        {"skip", &Driver::skip},
        {"until", &Driver::until},
        {"until-no", &Driver::untilNo},
        {"expect", &Driver::expect},
        {"expect-no", &Driver::expectNo},
        {"expect-disabled", &Driver::expectDisabled},
        {"expect-picture", &Driver::expectPicture},
        {"expect-varied", &Driver::expectVaried},
        {"expect-none", &Driver::expectNone},
        {"remember", &Driver::remember},
        {"expect-changed", &Driver::expectChanged},
        {"tidy", &Driver::tidy},
        {"shot", &Driver::shot},
        {"tree", &Driver::tree},
        {"stats", &Driver::stats},
        {"sandbox", &Driver::sandbox},
        {"background", &Driver::background},
        {"foreground", &Driver::foreground},
        {"restart", &Driver::restart},
        {"layout", &Driver::layout},
        {"monkey", &Driver::monkey},
        {"buttons", &Driver::buttons},
    };

    const auto start = line.find_first_not_of(" \t\r");
    if (start == std::string_view::npos || line[start] == '#') return;
    Words words(line.substr(start, line.find_last_not_of(" \t\r") + 1 - start));
    const std::string name = words.take("a command");
    const auto command = commands.find(name);
    if (command == commands.end()) throw Failure("there is no command " + name);
    // Once the game has quit, `restart` is the one command that still runs.
    if (engine().quitRequested() && name != "restart") throw Failure("the game has quit");

    (this->*command->second)(words);
    // Only the handler knows how many words it needs, so leftovers can be looked for only after it
    // has run: a line with a word too many has already acted when it fails.
    words.expectEnd();
    if (keepsTidy_) requireTidiness(longestUntidiness);
    session_.checkLog();
}

// The target gets the session's `lookup` bound to a pointer, so it must not outlive the session.
Target Driver::takeTarget(Words& words, std::string_view what) {
    return {words.take(what), std::bind_front(&Session::lookup, &session_)};
}

void Driver::tap(Words& words) {
    hand_.tap(takeTarget(words));
}

void Driver::drag(Words& words) {
    const Target target = takeTarget(words);
    // Braces evaluate from left to right, so DX is read before DY. Plain function arguments would
    // give no such promise.
    hand_.drag(target, {words.takeNumber("DX"), words.takeNumber("DY")});
}

void Driver::wheel(Words& words) {
    // Taken in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and the words must be read in script order. `drag` and `scroll` do the same.
    const Target target = takeTarget(words);
    hand_.wheel(target, words.takeNumber("STEPS"));
}

void Driver::scroll(Words& words) {
    const Target list = takeTarget(words, "LIST");
    hand_.scrollTo(list, takeTarget(words));
}

void Driver::type(Words& words) {
    requireFocus();
    const std::string text = words.takeRest("TEXT");
    // A name as the sandbox has it, such as an alliance's, to search for.
    const bool named = text.starts_with('%') && text.find(' ') == std::string::npos;
    // Only a single word that begins with `%` is looked up; `% done` holds a space and is typed as
    // it stands.
    engine().keyboard().type(named ? session_.lookup(text) : text);
    session_.playFrame();
}

// `back` goes through the input router and needs no focus, while the other two edit the focused
// field.
void Driver::key(Words& words) {
    const std::string name = words.take("the key");
    if (name == "back") {
        engine().input().pressKey(Key::Back);
    } else if (name == "return" || name == "backspace") {
        requireFocus();
        engine().keyboard().press(name == "return" ? EditKey::Return : EditKey::Backspace);
    } else {
        throw Failure("the keys are back, return and backspace");
    }
    hand_.awaitEffect();
}

void Driver::wait(Words& words) {
    session_.wait(takeSeconds(words));
}

void Driver::skip(Words& words) {
    session_.skip(takeSeconds(words));
}

// The text is optional: without it the expectation is only that the target is visible.
Driver::Expectation Driver::takeExpectation(Words& words) {
    Expectation expectation{takeTarget(words)};
    if (words.empty()) return expectation;
    expectation.text = TextPattern::parse(words.take("a text"), std::bind_front(&Session::lookup, &session_));
    if (!expectation.text) throw Failure("a text stands in double quotes, or is a @key or a %id");
    return expectation;
}

// Only the one sighting that `find` picks is judged, and one matching text within it is enough. If
// a button holds the labels `Buy` and `50`, then "50" holds, while "60" gives the objection that
// it reads "Buy", "50", not "60".
std::optional<std::string> Driver::objectionTo(const Expectation& expectation) {
    const auto& [target, text] = expectation;
    const Survey survey = session_.survey();
    const auto found = target.find(survey);
    if (!found) return target.word() + " is not visible";
    if (!text) return std::nullopt;

    // A button or a row reads whatever is written on it.
    std::vector<std::string> texts;
    for (const Sighting& sighting : survey.sightings()) {
        if (!found->node->contains(*sighting.node)) continue;
        if (text->matches(*sighting.node)) return std::nullopt;
        if (const auto shown = sighting.node->shownText()) texts.push_back(*shown);
    }
    return fmt::format(R"({} reads "{}", not "{}")", target.word(), fmt::join(texts, R"(", ")"),
                       text->text());
}

// Serves both the positive and the negative commands: with `present` an objection must be gone,
// without it there must be one. So `expect-no` with a text also passes when the target is visible
// but reads something else.
void Driver::awaitPresence(Words& words, bool present, double seconds) {
    const Expectation expectation = takeExpectation(words);
    std::optional<std::string> objection;
    const auto holds = [&] {
        objection = objectionTo(expectation);
        return objection.has_value() != present;
    };
    // When absence was wanted and did not come, there is no objection to quote, hence the fallback
    // text.
    if (!session_.waitFor(holds, seconds))
        throw Failure(objection.value_or(expectation.target.word() + " is visible"));
}

void Driver::until(Words& words) {
    awaitPresence(words, true, longestUntil);
}

void Driver::untilNo(Words& words) {
    awaitPresence(words, false, longestUntil);
}

void Driver::expect(Words& words) {
    awaitPresence(words, true, 0);
}

void Driver::expectNo(Words& words) {
    awaitPresence(words, false, 0);
}

// The target must itself be a `UIButton`; naming a label inside one fails with the same message as
// naming something invisible.
void Driver::expectDisabled(Words& words) {
    const Target target = takeTarget(words);
    const auto found = target.find(session_.survey());
    const auto* button = found ? dynamic_cast<const UIButton*>(found->node) : nullptr;
    if (!button) throw Failure(target.word() + " is no visible button");
    if (button->isButtonEnabled()) throw Failure(target.word() + " is enabled");
}

// The picture must match in full; a part of its name is not enough.
void Driver::expectPicture(Words& words) {
    const Target target = takeTarget(words);
    const std::string wanted = words.take("PICTURE");
    const Survey survey = session_.survey();
    const auto found = target.find(survey);
    if (!found) throw Failure(target.word() + " is not visible");
    const auto seen = pictureSeen(survey, *found->node);
    if (!seen) throw Failure(target.word() + " shows no picture");
    if (*seen != wanted) throw Failure(fmt::format("{} shows {}, not {}", target.word(), *seen, wanted));
}

// A node without text adds an empty string, so there is one entry for each sighting. An empty
// result therefore means that nothing was found, which `expectNone` relies on.
std::vector<std::string> Driver::textsOf(const Target& target) {
    std::vector<std::string> texts;
    for (const Sighting& sighting : target.findAll(session_.survey()))
        texts.push_back(sighting.node->shownText().value_or(""));
    return texts;
}

// Repeats count once: the texts 10, 10 and 20 satisfy a COUNT of 2 but not of 3.
void Driver::expectVaried(Words& words) {
    const Target target = takeTarget(words);
    const auto least = static_cast<std::size_t>(words.takeNumber("COUNT"));
    const std::vector<std::string> texts = textsOf(target);
    const std::set<std::string> different(texts.begin(), texts.end());
    if (different.size() < least)
        throw Failure(fmt::format("{} reads {} different texts, not {}: {}", target.word(), different.size(),
                                  least, fmt::join(texts, " | ")));
}

// The pattern may match anywhere in a text, so it needs anchors to mean the whole of it. A target
// that is not there fails too, or a misspelt name would pass unnoticed.
void Driver::expectNone(Words& words) {
    const Target target = takeTarget(words);
    const std::string pattern = words.takeRest("PATTERN");
    const std::regex unwanted(pattern);
    const std::vector<std::string> texts = textsOf(target);
    if (texts.empty()) throw Failure(target.word() + " is not visible");
    for (const std::string& text : texts)
        if (std::regex_search(text, unwanted))
            throw Failure(fmt::format("{} reads \"{}\", which holds {}", target.word(), text, pattern));
}

// Filed under the target's word, so `expect-changed` must name it in the same way. Remembering it
// again replaces the earlier texts.
void Driver::remember(Words& words) {
    const Target target = takeTarget(words);
    remembered_[target.word()] = textsOf(target);
}

// Compares the whole lists, so a different order or number of sightings is a change as well, and
// so is the target's disappearance. The remembered texts stay as they were for later comparisons.
void Driver::expectChanged(Words& words) {
    const Target target = takeTarget(words);
    const auto before = remembered_.find(target.word());
    if (before == remembered_.end()) throw Failure(target.word() + " was not remembered");
    const std::vector<std::string> now = textsOf(target);
    if (now == before->second)
        throw Failure(fmt::format("{} still reads {}", target.word(), fmt::join(now, " | ")));
}

void Driver::tidy(Words&) {
    requireTidiness(0);
}

// Each look replaces `faults`, so the message lists what was still untidy at the last one and not
// what cleared up meanwhile.
void Driver::requireTidiness(double withinSeconds) {
    std::vector<std::string> faults;
    const auto isTidy = [&] {
        faults = untidyLabels(session_.survey());
        return faults.empty();
    };
    if (!session_.waitFor(isTidy, withinSeconds)) throw Failure(fmt::format("{}", fmt::join(faults, "\n")));
}

// The first `{language}` in the file name gives way to the code of the session's language: with
// the code `en`, `shots/{language}/city.png` becomes `shots/en/city.png`.
void Driver::shot(Words& words) {
    constexpr std::string_view mark = "{language}";
    std::string file = words.takeRest("FILE");
    if (const auto at = file.find(mark); at != std::string::npos)
        file.replace(at, mark.size(), languageInfo(session_.language()).code);

    auto* display = dynamic_cast<OffscreenDisplay*>(&session_.display());
    if (!display) throw Failure("a shot cannot be taken of a real window");
    drawAndCheck(session_);
    // A folder that cannot be made shows up as a failed `savePng` below, so this error need not be
    // reported.
    std::error_code ignored;
    std::filesystem::create_directories(Path(file).parent_path(), ignored);
    if (!display->savePng(file)) throw Failure("cannot write " + file);
}

void Driver::tree(Words&) {
    printTree(session_, out_);
}

void Driver::stats(Words&) {
    printStats(session_, out_);
}

void Driver::sandbox(Words& words) {
    auto* server = session_.shell().sandbox();
    if (!server) throw Failure("with --server there is no embedded sandbox");
    commandSandbox(*server, words, out_);
    // Gives the game time to show what the command changed before the next line looks at the
    // screen.
    hand_.awaitEffect();
}

void Driver::background(Words&) {
    session_.shell().setInBackground(true);
    session_.playFrame();
}

void Driver::foreground(Words&) {
    session_.shell().setInBackground(false);
    hand_.awaitEffect();
}

void Driver::restart(Words&) {
    session_.restart();
}

void Driver::layout(Words& words) {
    const std::string file = words.take("FILE");
    // The lambda refers to the local `file`, so it must be called before this method returns; the
    // frame played below still falls within that.
    session_.shell().enterStage(
        [&](const AppContext& context) { return std::make_unique<LayoutPreview>(context, file); });
    session_.playFrame();
}

// The same SEED gives the monkey and its mishaps the same seeds again.
void Driver::monkey(Words& words) {
    const auto seed = std::uint64_t(words.takeInteger("SEED"));
    const auto taps = words.takeInteger("TAPS");
    // Declared before the monkey, which gets a pointer to it, so that it is destroyed after the
    // monkey.
    std::optional<Mishaps> mishaps;
    if (!words.empty()) {
        if (words.take("rough") != "rough") throw Failure("only `rough` may follow TAPS");
        // The complement always differs from the seed itself, so the mishaps do not start from the
        // monkey's own seed, yet still follow from SEED.
        mishaps.emplace(session_, ~seed);
    }

    Monkey monkey(session_, seed, mishaps ? &*mishaps : nullptr);
    monkey.play(taps);
    if (mishaps) out_ << fmt::format("the monkey met: {}\n", mishaps->tally());
    out_ << fmt::format("the monkey reached: {}", fmt::join(monkey.screensReached(), " ")) << std::endl;
}

// `deep` counts only as a whole first word: `deep city, mail` loses five characters and leaves
// `city, mail`, `deep` alone leaves nothing, and `deepest` is taken as a screen word.
void Driver::buttons(Words& words) {
    std::string screen = words.empty() ? "" : words.takeRest("SCREEN");
    const bool deep = screen == "deep" || screen.starts_with("deep ");
    if (deep) screen.erase(0, std::min<std::size_t>(screen.size(), 5));
    ButtonSweep(session_, out_).sweep(split(screen, ", "), deep);
}

}  // namespace lantern::driver
