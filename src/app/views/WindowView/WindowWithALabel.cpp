/*
 * Stacks centred texts above an optional button row: the row at the foot, then the coordinate line
 * if there is one, then the message in the height that is left. The constructor lays the texts out
 * over a floor of 0, and addButtonRow does it again over the row once it has lowered the window.
 */
#include "app/views/WindowView/WindowWithALabel.h"

#include "app/constant/macros.h"
#include "app/util/view/palette.h"

namespace lantern {

namespace {

constexpr double textWidth = 470;
constexpr double textSize = 24;
constexpr double coordinateSize = 30;
constexpr double coordinateHeight = 70;
constexpr double gap = 10;
/// Above and below the text, together.
constexpr double textMargins = 80;

std::shared_ptr<Label> centredLabel(std::string name, std::string text, double fontSize, Color color) {
    auto label = make<Label>(std::move(text), TextStyle{.fontSize = fontSize, .align = TextAlign::Center});
    label->setName(std::move(name));
    label->setColor(color);
    return label;
}

}  // namespace

WindowWithALabel::WindowWithALabel(std::optional<std::string> title, std::string content, WindowType wType,
                                   const std::string& coordinate)
    : WindowBase({.title = std::move(title), .wType = wType}),
      tipLabel_(addToWindow(centredLabel("lab_tip", std::move(content), textSize, palette::text))) {
    if (!coordinate.empty())
        coordinateLabel_ =
            &addToWindow(centredLabel("lab_coordinate", coordinate, coordinateSize, macros::COLOR_GREEN));
    layOutTexts(0);
}

void WindowWithALabel::addButtonRow(NodePtr row) {
    // A row 60 high gives a floor of 70; with a text of 50 and no coordinate the view needs 70 +
    // 50 + 80 = 200, so one of 300 shrinks by 100. A need above 300 leaves it as it is.
    const double floor = addToWindowBottom(std::move(row)).size().height + gap;
    shrinkViewTo(floor + (coordinateLabel_ ? coordinateHeight : 0) + tipLabel_.textSize().height +
                 textMargins);
    layOutTexts(floor);
}

void WindowWithALabel::layOutTexts(double floor) {
    const Size room = getViewSize();
    if (coordinateLabel_) {
        coordinateLabel_->setBox({textWidth, coordinateHeight});
        coordinateLabel_->align(anchor::bottom, {room.width / 2, floor});
        floor += coordinateHeight;
    }
    // setLabelText keeps this box, so a longer text set later does not raise the window.
    tipLabel_.setBox({textWidth, room.height - floor});
    tipLabel_.align(anchor::bottom, {room.width / 2, floor});
}

}  // namespace lantern
