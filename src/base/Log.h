#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace lantern {

enum class LogLevel {
    Info,     ///< What happened; printed only when LANTERN_VERBOSE is set.
    Warning,  ///< Something outside the game misbehaved, and the game coped.
    Problem,  ///< Something of ours is missing or broken. It fails a test or a driver run.
};

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void logProblem(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Problem, format, fmt::make_format_args(args...));
}

/// While it lives, collects the main thread's log in place of the console. The newest capture gets the lines.
class LogCapture {
public:
    /// Lines below `least` are not kept.
    explicit LogCapture(LogLevel least = LogLevel::Info);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    void add(LogLevel level, std::string line);
    const std::vector<std::string>& lines() const { return lines_; }
    /// How many lines hold `text`.
    int count(std::string_view text) const;
    /// The problems since the last call.
    std::vector<std::string> takeProblems();

private:
    LogLevel least_;
    LogCapture* outer_;
    std::vector<std::string> lines_;
    std::vector<std::string> problems_;
};

}  // namespace lantern
