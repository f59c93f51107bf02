#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "app/config/Cells.h"
#include "app/config/CsvTable.h"

/// Inside a row struct, after its fields: the ones to read, each from the column of the same name.
#define LANTERN_COLUMNS(...)                                      \
    static constexpr std::string_view columnNames = #__VA_ARGS__; \
    void readColumns(::lantern::RowReader& reader) {              \
        reader.read(__VA_ARGS__);                                 \
    }

namespace lantern {

/// Fills the fields of one row after another from a table.
class RowReader {
public:
    /// `columnNames` lists the fields in the order `read` will get them: "Index, Count, Replace".
    RowReader(const CsvTable& table, std::string_view columnNames);

    template <class... Fields>
    void read(Fields&... fields) {
        field_ = 0;
        try {
            ((cells::readWhole(currentCell(), fields), ++field_), ...);
        } catch (const cells::BadCell& error) {
            table_.fail(row_, columns_[field_].name, error.what());
        }
        ++row_;
    }

private:
    struct Column {
        std::string_view name;
        std::optional<std::size_t> position;
    };

    cells::Cell currentCell() const;

    const CsvTable& table_;
    std::vector<Column> columns_;
    std::size_t row_ = 0;
    std::size_t field_ = 0;
};

template <class Row>
std::vector<Row> readRows(const CsvTable& table) {
    RowReader reader(table, Row::columnNames);
    std::vector<Row> rows(table.rowCount());
    for (Row& row : rows)
        row.readColumns(reader);
    return rows;
}

}  // namespace lantern
