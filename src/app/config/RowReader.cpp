#include "app/config/RowReader.h"

namespace lantern {

RowReader::RowReader(const CsvTable& table, std::string_view columnNames) : table_(table) {
    for (cells::Cell names(columnNames); names.hasWord();) {
        std::string_view name = names.takeWord();
        if (name.ends_with(',')) name.remove_suffix(1);
        columns_.push_back({name, table.findColumn(name)});
    }
}

cells::Cell RowReader::currentCell() const {
    const auto& position = columns_[field_].position;
    return cells::Cell(position ? std::optional(table_.cell(row_, *position)) : std::nullopt);
}

}  // namespace lantern
