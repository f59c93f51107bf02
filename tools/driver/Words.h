#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lantern::driver {

/// A line of a script that is malformed or does not come true.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A failure that no script can have meant: the game has logged a problem.
struct LoggedProblem : Failure {
    using Failure::Failure;
};

/// Cuts at each `separator` outside double quotes, and drops empty pieces. The quotes stay.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator);
/// The text between double quotes, with `\"`, `\\` and `\n` read. Anything else is returned as it is.
std::string unquoted(std::string_view word);

/// The words of one line, taken from the left. Each taker throws a `Failure` if its word is missing or
/// malformed.
class Words {
public:
    explicit Words(std::string_view line) : words_(splitOutsideQuotes(line, ' ')) {}

    bool empty() const { return next_ == words_.size(); }
    std::string take(std::string_view what);
    double takeNumber(std::string_view what);
    std::int64_t takeInteger(std::string_view what);
    /// All that is left, as one text.
    std::string takeRest(std::string_view what);
    void expectEnd() const;

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

}  // namespace lantern::driver
