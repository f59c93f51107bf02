#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "app/logic/info/MoreInfoData.h"
#include "app/views/info/MoreInfoCell.h"
#include "engine/Node.h"

namespace lantern {

/// A table of texts with every other row shaded. It is as high as its rows need and stands on its bottom left
/// corner, so it can be a row of a list as it is.
///
/// A row of one cell is centred over the whole width. Cells beyond the last column go under that column's
/// own, each on a line.
class Form : public Node {
public:
    struct Options {
        /// Spread evenly over a dark bar on top.
        std::vector<MoreInfoCell::Options> formtitle{};
        /// Heads under that bar. They give the columns, in place of `scale` and `alignlist`.
        std::vector<ColumnHead> heads{};
        std::vector<TableRow> data{};
        /// The columns' shares of the width. Without any, the longest row's cells get a column each.
        std::vector<double> scale{};
        std::vector<ColumnAlign> alignlist{};
        std::vector<Color> listcolor{};
        double f_width = 400;
        double fontSize = 20;
        /// 0 shades the first, third and so on; 1 the others.
        std::size_t line_split = 0;
        /// Rows that start with this number are marked.
        std::optional<int> curLv{};
        /// Whether lines divide the columns.
        bool scaleline = false;
    };

    explicit Form(const Options& options);

private:
    /// A cell's place across the table, and what it shows.
    struct Slot {
        double left = 0;
        double width = 0;
        MoreInfoCell::Options cell{};
    };
    using Slots = std::vector<Slot>;

    static Slots columnsOf(const Options& options);
    void addTitle(const std::vector<MoreInfoCell::Options>& titles);
    void addHeads(Slots columns, const std::vector<ColumnHead>& heads);
    Slots filled(Slots columns, const TableRow& row) const;
    /// Appends a row under the others.
    Node& addRow(const Slots& slots, std::string_view background, bool divided);

    Node& rows_ = add();
};

}  // namespace lantern
