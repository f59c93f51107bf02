#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lantern {

/// A table that is missing or malformed. The text names the file and, where there is one, the row and column.
struct TableError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The cells of a CSV file whose first line names the columns. Rows count from 0 below that line; error texts
/// count as a spreadsheet does, with the heading as row 1.
class CsvTable {
public:
    /// Throws `TableError` for an open quote and for a row that is longer or shorter than the heading.
    CsvTable(std::string file, std::string_view text);

    std::size_t rowCount() const { return lines_.size() - 1; }
    std::optional<std::size_t> findColumn(std::string_view name) const;
    std::string_view cell(std::size_t row, std::size_t column) const { return lines_[row + 1][column]; }

    [[noreturn]] void fail(std::size_t row, std::string_view column, std::string_view reason) const;
    /// The same for the heading, which is row 1.
    [[noreturn]] void failHeading(std::string_view column, std::string_view reason) const;

private:
    void readLine(std::string_view& text);
    std::string readQuotedCell(std::string_view& text) const;
    [[noreturn]] void failAtNextCell(std::string_view reason) const;

    std::string file_;
    std::vector<std::vector<std::string>> lines_;
};

}  // namespace lantern
