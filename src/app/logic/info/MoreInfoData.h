#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/util/rules/groupedText.h"

namespace lantern {

/// What a cell of a table reads: a text as it stands, or a number with its digits grouped.
struct TableCell {
    TableCell(std::string words) : text(std::move(words)) {}
    TableCell(const char* words) : text(words) {}

    template <class Number>
    requires std::is_arithmetic_v<Number> TableCell(Number number)
        : text(groupedText(static_cast<double>(number))) {}

    bool operator==(const TableCell&) const = default;

    std::string text;
};

using TableRow = std::vector<TableCell>;

enum class ColumnAlign { Left, Center, Right };

struct ColumnHead {
    std::string text;
    /// Its share of the table's width, against those of the other columns.
    double scale = 1;
    ColumnAlign align = ColumnAlign::Left;
    /// An icon before the text.
    std::string img{};
};

/// A description, a title and a table. In a table of levels, each row starts with its level.
struct MoreInfoSection {
    std::string desc{};
    std::string subTitle{};
    std::vector<ColumnHead> tbHead{};
    std::vector<TableRow> tbData{};
    /// The level whose row is marked.
    std::optional<int> currLv{};
};

/// An information panel: its sections from top to bottom.
using MoreInfoData = std::vector<MoreInfoSection>;

}  // namespace lantern
