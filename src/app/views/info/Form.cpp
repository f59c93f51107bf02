/*
 * Builds a table from the top down: an optional title row, an optional row of heads, then the data
 * rows. Column places and default cell styles are worked out once as slots; each row gets its own
 * copy, fills in its texts and hands it to addRow. There the row's height is found from its cells
 * and the form grows by it, so the form's width must be set before the first row and its height
 * start at 0.
 */
#include "app/views/info/Form.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/util/view/palette.h"
#include "base/Numbers.h"
#include "engine/NineSlice.h"

namespace lantern {

namespace {

/// A row is as high as its tallest cell, rounded up to a whole number of these.
constexpr double rowStep = 30;
/// On either side of a cell. A centred text keeps clear of the lines by itself.
constexpr double cellPadding = 16;
constexpr double centredCellPadding = 3;
constexpr double headFontSize = 18;
constexpr int backgroundOrder = -1;

template <class Value>
Value entryOr(const std::vector<Value>& values, std::size_t index, Value fallback) {
    return index < values.size() ? values[index] : fallback;
}

// Heads outrank the scale list. Without either, the columns are equal and as many as the longest
// row has cells: rows of 2 and 4 cells give {1, 1, 1, 1}. The result is never empty, which filled
// relies on when it takes the front and back columns.
std::vector<double> sharesOf(const Form::Options& options) {
    std::vector<double> shares;
    for (const ColumnHead& head : options.heads)
        shares.push_back(head.scale);
    if (!shares.empty()) return shares;
    if (!options.scale.empty()) return options.scale;

    shares = {1};
    for (const TableRow& row : options.data)
        shares.resize(std::max(shares.size(), row.size()), 1);
    return shares;
}

// A tallest cell of 31 gives ceil(31 / 30) * 30 = 60, one of 30 stays at 30, and one of 0 still
// gets 30.
double rowHeightFor(double tallestCell) {
    return std::max(rowStep, std::ceil(tallestCell / rowStep) * rowStep);
}

bool startsWith(const TableRow& row, std::optional<int> level) {
    return level && !row.empty() && parseInteger(row.front().text) == *level;
}

void addDivider(Node& row, double x) {
    Sprite& line = row.add<Sprite>("div_line_3.png");
    // The picture is turned by 90 degrees, so its width spans the row's height. The row must have
    // its final size by now.
    line.setSize({row.size().height, line.size().height});
    line.setRotation(90);
    line.setPosition({x, row.size().height / 2});
}

}  // namespace

Form::Form(const Options& options) {
    setSize({options.f_width, 0});
    const Slots columns = columnsOf(options);
    if (!options.formtitle.empty()) addTitle(options.formtitle);
    if (!options.heads.empty()) addHeads(columns, options.heads);

    for (std::size_t index = 0; index < options.data.size(); ++index) {
        const TableRow& row = options.data[index];
        const bool isCurrent = startsWith(row, options.curLv);
        // A line_split of 0 shades rows 0, 2, 4 and so on, and 1 shades rows 1, 3, 5. The current
        // level's blue ground takes precedence over either.
        const std::string_view shade = index % 2 == options.line_split ? "text_bk_light.png" : "";
        Node& line = addRow(filled(columns, row), isCurrent ? "text_bk_blue.png" : shade, options.scaleline);
        line.setName(isCurrent ? "curline" : "line");
    }
}

Form::Slots Form::columnsOf(const Options& options) {
    const std::vector<double> shares = sharesOf(options);
    // The 0.0 keeps the sum in double; an int 0 would cut off fractional shares. With f_width 600,
    // shares 1, 2 and 3 give widths 100, 200 and 300, starting at 0, 100 and 300.
    const double whole = std::accumulate(shares.begin(), shares.end(), 0.0);

    Slots columns;
    double left = 0;
    for (std::size_t index = 0; index < shares.size(); ++index) {
        const ColumnAlign align = index < options.heads.size()
                                      ? options.heads[index].align
                                      : entryOr(options.alignlist, index, ColumnAlign::Left);
        columns.push_back({.left = left,
                           .width = options.f_width * shares[index] / whole,
                           .cell = {.fontsize = options.fontSize,
                                    .color = entryOr(options.listcolor, index, palette::text),
                                    .align = align}});
        left += columns.back().width;
    }
    return columns;
}

void Form::addTitle(const std::vector<MoreInfoCell::Options>& titles) {
    const double width = size().width / static_cast<double>(titles.size());
    Slots slots;
    for (const MoreInfoCell::Options& title : titles) {
        slots.push_back({.left = width * static_cast<double>(slots.size()), .width = width, .cell = title});
        slots.back().cell.align = ColumnAlign::Center;
    }
    addRow(slots, "text_bk_dark.png", false);
}

// The columns come by value, so the heads' style does not reach the data rows. Indexing by head
// stays in range because sharesOf makes one share for each head.
void Form::addHeads(Slots columns, const std::vector<ColumnHead>& heads) {
    for (std::size_t index = 0; index < heads.size(); ++index) {
        const ColumnHead& head = heads[index];
        columns[index].cell = {.text = head.text,
                               .fontsize = headFontSize,
                               .bold = true,
                               .color = palette::blue,
                               .align = head.align,
                               .img = head.img};
    }
    addRow(columns, {}, true);
}

Form::Slots Form::filled(Slots columns, const TableRow& row) const {
    // A lone cell is centred over the whole width, whatever the number of columns.
    if (row.size() == 1) {
        columns.resize(1);
        columns.front().width = size().width;
        columns.front().cell.align = ColumnAlign::Center;
    }
    // Surplus cells go into the last column on lines of their own: with 3 columns, a row of 5 puts
    // cells 3 to 5 there. A shorter row leaves its remaining columns without text.
    for (std::size_t index = 0; index < row.size(); ++index) {
        if (index < columns.size())
            columns[index].cell.text = row[index].text;
        else
            columns.back().cell.text += '\n' + row[index].text;
    }
    return columns;
}

Node& Form::addRow(const Slots& slots, std::string_view background, bool divided) {
    Node& row = rows_.add();
    double tallest = 0;
    for (Slot slot : slots) {
        // Padding counts on both sides: a column 200 wide leaves 168 for a text set to one side
        // and 194 for a centred one.
        slot.cell.width =
            slot.width - 2 * (slot.cell.align == ColumnAlign::Center ? centredCellPadding : cellPadding);
        auto& cell = row.add<MoreInfoCell>(slot.cell);
        cell.align(anchor::center, {slot.left + slot.width / 2, 0});
        tallest = std::max(tallest, cell.size().height);
    }
    const double height = rowHeightFor(tallest);
    // This must run while the row holds nothing but its cells, since the ground and the dividers
    // added below have places of their own.
    for (const NodePtr& cell : row.children())
        cell->setY(height / 2);
    row.setSize({size().width, height});

    if (!background.empty())
        row.addChild(make<NineSlice>(background), backgroundOrder)
            .align(anchor::bottomLeft, {})
            .setSize(row.size());
    for (const Slot& slot : slots) {
        if (divided && slot.left > 0) addDivider(row, slot.left);
    }

    // The rows hang from the top, which rises as the table grows.
    setSize({size().width, size().height + height});
    // Rows of 30 and then 60 get y -30 and -90, and rows_ ends at 90, so the first spans 60 to 90
    // and the second 0 to 60. Earlier rows need no change of their own.
    row.setY(-size().height);
    rows_.setY(size().height);
    return row;
}

}  // namespace lantern
