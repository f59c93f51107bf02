#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/config/Amounts.h"
#include "app/constant/WholeDefine.h"

/// How the text of a cell becomes a field of a row. A list is its numbers with blanks or colons between them,
/// "357:875 358:1400". A type of your own needs only a `read(Cell&, Type&)` beside it.
namespace lantern::cells {

/// Says what is wrong with a cell; the table adds where it stands.
struct BadCell : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The part of a cell that has not been read yet.
class Cell {
public:
    /// A cell of a column that the file lacks has no text.
    explicit Cell(std::optional<std::string_view> text) : rest_(text.value_or("")), hasColumn_(text) {}

    bool hasColumn() const { return hasColumn_; }
    bool isBlank() const { return rest_.empty(); }
    /// Whether another word follows. "[]", the empty list, has none.
    bool hasWord() const;
    std::string_view takeWord();
    std::string_view takeAll();

private:
    std::string_view rest_;
    bool hasColumn_;
};

void read(Cell& cell, int& field);
void read(Cell& cell, std::int64_t& field);
void read(Cell& cell, double& field);
void read(Cell& cell, bool& field);
void read(Cell& cell, std::string& field);
void read(Cell& cell, Yield& field);
/// By name: "PURPLE".
void read(Cell& cell, Colors& field);

/// By number.
template <class Enum>
requires std::is_enum_v<Enum>
void read(Cell& cell, Enum& field) {
    int number = 0;
    read(cell, number);
    field = static_cast<Enum>(number);
}

template <class Element>
void read(Cell& cell, std::vector<Element>& field) {
    while (cell.hasWord())
        read(cell, field.emplace_back());
}

/// Of a repeated key the later value counts.
template <class Key, class Value>
void read(Cell& cell, std::map<Key, Value>& field) {
    while (cell.hasWord()) {
        Key key{};
        read(cell, key);
        read(cell, field[key]);
    }
}

template <class Field>
void readWhole(Cell cell, Field& field) {
    if (!cell.hasColumn()) throw BadCell("the table has no such column");
    read(cell, field);
    if (cell.hasWord()) throw BadCell("more than one value");
}

/// Absent when the cell is blank or the table lacks the column.
template <class Field>
void readWhole(Cell cell, std::optional<Field>& field) {
    if (!cell.isBlank()) readWhole(cell, field.emplace());
}

}  // namespace lantern::cells
