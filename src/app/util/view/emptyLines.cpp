/*
 * Builds a muted, centred label and hands it to the list as its notice for having no rows.
 */
#include "app/util/view/emptyLines.h"

#include "app/util/view/palette.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr double fontSize = 22;
constexpr double sideMargin = 14;
constexpr double twoLines = 64;

}  // namespace

void sayWhenEmpty(UIListView& list, std::string text) {
    auto line = make<Label>(std::move(text), fontSize);
    line->setName("lab_list_empty");
    line->setColor(palette::muted);
    line->setAlignment(TextAlign::Center);
    // The width is taken once, at the call: a view 400 wide gives a line of 372.
    line->setBox({list.getViewRect().width - 2 * sideMargin, twoLines});
    list.setEmptyNotice(std::move(line));
}

}  // namespace lantern
