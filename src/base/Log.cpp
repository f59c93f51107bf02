/*
 * Formats each line once, then sends it to stderr, to the calling thread's newest capture, or to
 * both. Captures are chained through `outer_`, so they must end in the reverse order of their
 * creation and on the thread that made them.
 */
#include "base/Log.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace lantern {
namespace {

thread_local LogCapture* currentCapture = nullptr;

bool isVerbose() {
    // Read once, at the first log line; changing the variable later has no effect.
    static const bool verbose = std::getenv("LANTERN_VERBOSE") != nullptr;
    return verbose;
}

std::string_view prefixOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning: ";
        case LogLevel::Problem: return "error: ";
        default: return "";
    }
}

}  // namespace

void writeLog(LogLevel level, fmt::string_view format, fmt::format_args args) {
    std::string line = fmt::vformat(format, args);
    // Verbose runs print everything, even captured lines. Otherwise only warnings and problems are
    // printed, and only while this thread has no capture.
    if (isVerbose() || (!currentCapture && level != LogLevel::Info))
        std::fputs(fmt::format("{}{}\n", prefixOf(level), line).c_str(), stderr);
    if (currentCapture) currentCapture->add(level, std::move(line));
}

LogCapture::LogCapture(LogLevel least) : least_(least), outer_(std::exchange(currentCapture, this)) {}

LogCapture::~LogCapture() {
    currentCapture = outer_;
}

void LogCapture::add(LogLevel level, std::string line) {
    // Copied, because `takeProblems` empties this list while `lines_` must keep the line for
    // `count`.
    if (level == LogLevel::Problem) problems_.push_back(line);
    if (level >= least_) lines_.push_back(std::move(line));
}

int LogCapture::count(std::string_view text) const {
    const auto holdsText = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines_, holdsText));
}

std::vector<std::string> LogCapture::takeProblems() {
    return std::exchange(problems_, {});
}

}  // namespace lantern
