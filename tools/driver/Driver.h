#pragma once

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/Hand.h"
#include "tools/driver/Words.h"

namespace lantern::driver {

/// Plays the lines of a script on a session. docs/driver.md describes the commands.
class Driver {
public:
    /// Trees, statistics and the monkey's screens go to `out`.
    Driver(Session& session, std::ostream& out) : session_(session), hand_(session), out_(out) {}

    /// Throws a `Failure` if the line is malformed, does not come true, or a problem is logged meanwhile.
    void play(std::string_view line);
    /// Whether every command must leave the screen tidy.
    void setKeepsTidy(bool keepsTidy) { keepsTidy_ = keepsTidy; }

private:
    /// A target, and perhaps what it is to read.
    struct Expectation {
        Target target;
        std::optional<TextPattern> text;
    };

    Target takeTarget(Words& words, std::string_view what = "TARGET");
    Expectation takeExpectation(Words& words);
    /// Why the expectation does not hold; nothing if it does.
    std::optional<std::string> objectionTo(const Expectation& expectation);
    void awaitPresence(Words& words, bool present, double seconds);
    void requireTidiness(double withinSeconds);

    void tap(Words& words);
    void drag(Words& words);
    void wheel(Words& words);
    void scroll(Words& words);
    void type(Words& words);
    void key(Words& words);
    void wait(Words& words);
    void skip(Words& words);
    void until(Words& words);
    void untilNo(Words& words);
    void expect(Words& words);
    void expectNo(Words& words);
    void expectDisabled(Words& words);
    void expectPicture(Words& words);
    void expectVaried(Words& words);
    void expectNone(Words& words);
    void remember(Words& words);
    void expectChanged(Words& words);
    /// The texts of what a target names, the best first.
    std::vector<std::string> textsOf(const Target& target);
    void tidy(Words& words);
    void shot(Words& words);
    void tree(Words& words);
    void stats(Words& words);
    void sandbox(Words& words);
    void background(Words& words);
    void foreground(Words& words);
    void restart(Words& words);
    void layout(Words& words);
    void monkey(Words& words);
    void buttons(Words& words);

    Session& session_;
    Hand hand_;
    std::ostream& out_;
    bool keepsTidy_ = false;
    /// What `remember` saw, by its target.
    std::map<std::string, std::vector<std::string>> remembered_;
};

}  // namespace lantern::driver
