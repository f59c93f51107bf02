#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/config/TextRules.h"
#include "base/Log.h"
#include "sandbox/Sandbox.h"

// The reports of the errors that games meet. Anyone can send one, so they are the senders' words and never
// the sandbox's: each is kept in the home's "error-reports.log" with its control bytes written out, the log
// says in one line of its own that one came, and their size and number are bounded.
namespace lantern::sandbox {
namespace {

/// A report holds a message and the trace of a few dozen calls.
constexpr std::size_t MostReportBytes = 16 << 10;
/// In a window of so many seconds, from all games together. The rest are dropped.
constexpr std::size_t MostReports = 20;
constexpr std::int64_t ReportWindow = 60;
/// A file of reports that passes this is moved aside, and the older one is dropped.
constexpr std::uintmax_t MostFileBytes = 4 << 20;
constexpr const char* FileName = "error-reports.log";
constexpr const char* OlderFileName = "error-reports.old.log";
/// Of a report's message, in the sandbox's log.
constexpr std::size_t MostSummaryBytes = 160;

/// What a terminal or an editor could take for a command: control bytes, the C1 controls and, in a text
/// that is not UTF-8, every byte beyond ASCII. Line breaks stay where `keepLines` says so.
std::string escapeControls(std::string_view text, bool keepLines) {
    const bool isUtf8 = isValidUtf8(text);
    std::string escaped;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool isC1 =
            isUtf8 && byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0;
        if (byte == '\n' && keepLines) {
            escaped += byte;
        } else if (byte == '\\') {
            escaped += "\\\\";
        } else if (isC1) {
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned char>(text[++at]));
        } else if (byte < ' ' || byte == 0x7F || (byte >= 0x80 && !isUtf8)) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else {
            escaped += byte;
        }
    }
    return escaped;
}

/// The first line that says something, for the log.
std::string summaryOf(std::string_view report) {
    std::size_t begin = report.find_first_not_of("-\n");
    if (begin == std::string_view::npos) return "";
    const std::string_view line = report.substr(begin, report.find('\n', begin) - begin);
    return escapeControls(line.substr(0, MostSummaryBytes), false);
}

class ErrorReports {
public:
    explicit ErrorReports(Sandbox& sandbox) : sandbox_(sandbox) {}

    WebAnswer take(const WebRequest& request) {
        if (!hasRoom()) return {};
        const std::optional<Amount> playerID = parseDigits(request.field("p"));
        const std::string player = playerID ? std::to_string(*playerID) : "unknown";
        std::string report = sandbox_.world().cipher().Decrypt(request.field("m")).value_or("");
        if (report.size() > MostReportBytes) {
            report = fmt::format("{}\n(and {} bytes more)", report.substr(0, MostReportBytes),
                                 report.size() - MostReportBytes);
        }
        ++count_;
        keep(fmt::format("=== report {} of player {}\n{}\n", count_, player, escapeControls(report, true)));
        logProblem("sandbox: error report {} of player {}, kept in {}: {}", count_, player, FileName,
                   summaryOf(report));
        return {};
    }

private:
    bool hasRoom() {
        const std::int64_t now = sandbox_.world().now();
        std::erase_if(arrivals_, [now](std::int64_t at) { return at <= now - ReportWindow; });
        if (arrivals_.size() >= MostReports) {
            if (!hasToldOfDropping_)
                logWarning("sandbox: error reports come faster than {} a minute; the others are dropped",
                           MostReports);
            hasToldOfDropping_ = true;
            return false;
        }
        hasToldOfDropping_ = false;
        arrivals_.push_back(now);
        return true;
    }

    void keep(const std::string& entry) const {
        const Path file = sandbox_.options().home / FileName;
        std::error_code absent;
        const std::uintmax_t size = std::filesystem::file_size(file, absent);
        if (!absent && size + entry.size() > MostFileBytes)
            std::filesystem::rename(file, sandbox_.options().home / OlderFileName, absent);
        std::ofstream(file, std::ios::app | std::ios::binary) << entry;
    }

    Sandbox& sandbox_;
    std::vector<std::int64_t> arrivals_;
    bool hasToldOfDropping_ = false;
    int count_ = 0;
};

}  // namespace

void addErrorReportFamily(Sandbox& sandbox) {
    auto reports = std::make_shared<ErrorReports>(sandbox);
    sandbox.serve("/support/upload/getbug.php",
                  [reports](const WebRequest& request) { return reports->take(request); });
}

}  // namespace lantern::sandbox
