/*
 * Places a divider at the bottom centre and the title right above it, then sizes the node to hold
 * both. The divider's own size decides the title's width and height above the ground: a divider 10
 * high makes the node 10 + 40 = 50 high. setTitleText changes just the text and keeps that layout.
 */
#include "app/views/general/SubTitleWidget.h"

#include <utility>

#include "app/constant/macros.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace lantern {

namespace {

constexpr double titleSize = 30;
constexpr double titleHeight = 40;

}  // namespace

SubTitleWidget::SubTitleWidget(std::string title)
    : title_(add<Label>(std::move(title),
                        TextStyle{.font = "serif-bold", .fontSize = titleSize, .align = TextAlign::Center})) {
    const double width = screenSize().width;
    const Size divider = add<Sprite>("div_line_2.png").align(anchor::bottom, {width / 2, 0}).size();
    title_.setColor(macros::COLOR_GREEN);
    title_.setBox({divider.width, titleHeight});
    title_.align(anchor::bottom, {width / 2, divider.height});
    setSize({width, divider.height + titleHeight});
}

void SubTitleWidget::setTitleText(std::string title) {
    title_.setText(std::move(title));
}

}  // namespace lantern
