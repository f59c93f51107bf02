#include "app/config/RowReader.h"

#include <algorithm>

namespace lantern {

RowReader::RowReader(const CsvTable& table, std::string_view columnNames) : table_(table) {
    for (cells::Cell names(columnNames); names.hasWord();) {
        std::string_view name = names.takeWord();
        if (name.ends_with(',')) name.remove_suffix(1);
        columns_.push_back({name, table.findColumn(name)});
    }
    // A row type may leave out any of its columns, but a heading that names none of them is not its table.
    const bool namesOne =
        std::ranges::any_of(columns_, [](const Column& column) { return column.position.has_value(); });
    if (!columns_.empty() && !namesOne)
        table.failHeading(columns_.front().name, "the heading names none of the columns");
}

cells::Cell RowReader::currentCell() const {
    const auto& position = columns_[field_].position;
    return cells::Cell(position ? std::optional(table_.cell(row_, *position)) : std::nullopt);
}

}  // namespace lantern
