/*
 * Wraps the text in the width an icon leaves free, takes its height from the result and sets the
 * icon before the text.
 */
#include "app/views/info/MoreInfoCell.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace lantern {

namespace {

constexpr double iconSide = 26;
constexpr double iconGap = 6;

TextAlign textAlignOf(ColumnAlign align) {
    if (align == ColumnAlign::Center) return TextAlign::Center;
    return align == ColumnAlign::Right ? TextAlign::Right : TextAlign::Left;
}

}  // namespace

MoreInfoCell::MoreInfoCell(const Options& options) {
    // With an icon, a cell 370 wide leaves 370 - 32 = 338 for the text.
    const double iconRoom = options.img.empty() ? 0 : iconSide + iconGap;
    Label& label = add<Label>(options.text, TextStyle{.font = options.bold ? "sans-bold" : "sans",
                                                      .fontSize = options.fontsize,
                                                      .align = textAlignOf(options.align),
                                                      .box = {options.width - iconRoom, 0}});
    label.setColor(options.color);
    // The label has wrapped by now, so its height is the cell's; the align below reads this size.
    setSize({options.width, label.size().height});
    label.align(anchor::right, size().at(anchor::right));
    if (options.img.empty()) return;

    Sprite& icon = add<Sprite>(options.img);
    // The longer side becomes 26: a 52 by 40 picture is scaled by 0.5. The 1.0 keeps an empty
    // picture from dividing by zero.
    icon.setScale(iconSide / std::max({icon.size().width, icon.size().height, 1.0}));
    // Taken from the drawn text, not its box, so the icon follows centred or right-aligned text.
    icon.align(anchor::left, {label.textBounds().origin().x, size().height / 2});
}

}  // namespace lantern
