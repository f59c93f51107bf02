#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/driver/Survey.h"

namespace lantern::driver {

/// Gives what a `"text"`, `@key` or `%id` stands for in this run: the text with its figures written as the
/// run's language writes them, the key's text in that language, or the name of the player with that id as
/// the kingdom has it.
using Lookup = std::function<std::string(std::string_view word)>;

/// A text to look for: `"exactly this"`, `~"a part"`, `@key`, `%id`, or either of the last two after `~`.
class TextPattern {
public:
    /// Nothing if the word is none of these.
    static std::optional<TextPattern> parse(std::string_view word, const Lookup& lookup);

    bool matches(const Node& node) const;
    const std::string& text() const { return text_; }

private:
    std::string text_;
    bool partial_ = false;
};

/// What a command points at: `X,Y`, or a path of names and texts such as `row_120001/btn_use#2`.
class Target {
public:
    Target(std::string word, const Lookup& lookup);

    const std::string& word() const { return word_; }
    const std::optional<Vec2>& point() const { return point_; }

    /// The best of the visible matches: those a finger can reach come first, then top to bottom, left to
    /// right.
    std::optional<Sighting> find(const Survey& survey) const;
    /// Every visible match, the best first.
    std::vector<Sighting> findAll(const Survey& survey) const;

private:
    struct Step {
        std::string name;
        std::optional<TextPattern> text;
        std::optional<std::size_t> ordinal;  ///< From 1.

        std::vector<Sighting> matches(const Survey& survey, const std::vector<Sighting>* scope) const;
    };

    std::string word_;
    std::optional<Vec2> point_;
    std::vector<Step> steps_;
};

}  // namespace lantern::driver
