/*
 * Splits CSV text into rows of cells and checks the shape while reading. The constructor calls
 * `readLine` until the text is used up; each helper takes what it has read off the front of the
 * same view. The first line becomes the heading, against which the length of every later row is
 * checked, so `cell` can index without looking for gaps.
 */
#include "app/config/CsvTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace lantern {
namespace {

// Removes the character only if it comes next, so a call serves as both test and step.
bool consume(std::string_view& text, char expected) {
    if (!text.starts_with(expected)) return false;
    text.remove_prefix(1);
    return true;
}

std::string readPlainCell(std::string_view& text) {
    const auto end = std::ranges::find_if(text, [](char c) { return c == ',' || c == '\n' || c == '\r'; });
    std::string cell(text.begin(), end);
    text.remove_prefix(cell.size());
    return cell;
}

}  // namespace

// Refusing empty text guarantees a heading, on which `rowCount` and `findColumn` rely. A line
// break at the very end starts no further row.
CsvTable::CsvTable(std::string file, std::string_view text) : file_(std::move(file)) {
    if (text.empty()) throw TableError(file_ + ": the file is empty");
    while (!text.empty())
        readLine(text);
}

// Of two columns with the same name the first is found.
std::optional<std::size_t> CsvTable::findColumn(std::string_view name) const {
    const auto& heading = lines_.front();
    const auto column = std::ranges::find(heading, name);
    if (column == heading.end()) return std::nullopt;
    return column - heading.begin();
}

// Data row 0 stands below the heading and is reported as row 2, hence the offset.
void CsvTable::fail(std::size_t row, std::string_view column, std::string_view reason) const {
    throw TableError(fmt::format("{}, row {}, column {}: {}", file_, row + 2, column, reason));
}

void CsvTable::failHeading(std::string_view column, std::string_view reason) const {
    throw TableError(fmt::format("{}, row 1, column {}: {}", file_, column, reason));
}

// The new line is appended before the references are taken, because growing `lines_` could move
// the heading. While the heading itself is read, both references name the same vector, so the
// length check has to skip it.
void CsvTable::readLine(std::string_view& text) {
    auto& line = lines_.emplace_back();
    const auto& heading = lines_.front();
    line.reserve(heading.size());
    do {
        if (lines_.size() > 1 && line.size() == heading.size()) failAtNextCell("more cells than columns");
        line.push_back(consume(text, '"') ? readQuotedCell(text) : readPlainCell(text));
    } while (consume(text, ','));

    // Accepts line ends with or without a carriage return. After a plain cell only a line end can
    // follow; other text can remain after a closing quote.
    consume(text, '\r');
    if (!consume(text, '\n') && !text.empty()) failAtNextCell("text after a closing quote");
    if (line.size() < heading.size()) failAtNextCell("the row ends early");
}

// Starts behind the opening quote. A doubled quote stands for one: from `5"" pipe",` it takes `5`,
// adds a quote, takes ` pipe` and stops before the comma. Commas and line breaks inside are kept.
std::string CsvTable::readQuotedCell(std::string_view& text) const {
    std::string cell;
    while (true) {
        const std::size_t quote = text.find('"');
        if (quote == std::string_view::npos) failAtNextCell("a quote is never closed");
        cell += text.substr(0, quote);
        text.remove_prefix(quote + 1);
        if (!consume(text, '"')) return cell;
        cell += '"';
    }
}

// The unfinished row is the last in `lines_`, so its size is the index of the cell being read.
// Beyond the heading there is no name, so the column is given by number, counted from 1.
void CsvTable::failAtNextCell(std::string_view reason) const {
    const auto& heading = lines_.front();
    const std::size_t column = lines_.back().size();
    const std::string name = column < heading.size() ? heading[column] : std::to_string(column + 1);
    throw TableError(fmt::format("{}, row {}, column {}: {}", file_, lines_.size(), name, reason));
}

}  // namespace lantern
