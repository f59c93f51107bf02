/*
 * Lays a translucent shade over the screen and builds a box with a title, a message and one
 * button. setUp places the box and its texts, then addButton completes it. A touch that ends on
 * the button takes the view away and then reports the press through opened_.
 */
#include "launcher/AlertView.h"

#include "engine/Label.h"
#include "engine/NineSlice.h"

namespace lantern {
namespace {

constexpr Size BoxSize{540, 300};
constexpr Size ButtonSize{220, 60};
constexpr Color Shade{0, 0, 0, 160};
constexpr Color TitleColor{0xf6, 0xdc, 0x94};

Label& addText(Node& parent, const std::string& text, TextStyle style, double y) {
    style.align = TextAlign::Center;
    Label& label = parent.add<Label>(text, style);
    // The label is centred on half the parent's width, so the parent must have its size first: in
    // a box 540 wide the title lands at x 270.
    label.setPosition({parent.size().width / 2, y});
    return label;
}

}  // namespace

AlertView::AlertView(DesktopNative::AlertOpened opened) : ColorLayer(Shade), opened_(std::move(opened)) {}

void AlertView::setUp() {
    setName("AlertView");
    setZOrder(ZOrder);
    setTouchEnabled(true);

    auto& box = add<NineSlice>("panel_trim.png");
    box.setSize(BoxSize);
    box.setPosition({size().width / 2, size().height / 2});
    addText(box, opened_.alert.title, {.font = "serif-bold", .fontSize = 30, .box = {480, 44}}, 255)
        .setColor(TitleColor);
    addText(box, opened_.alert.message, {.box = {480, 120}}, 160);
    addButton(box);
}

void AlertView::addButton(Node& box) {
    auto& button = box.add<NineSlice>("btn_green.png");
    button.setName("btn_alert");
    button.setSize(ButtonSize);
    button.setPosition({BoxSize.width / 2, 55});
    addText(button, opened_.alert.button, {.font = "sans-bold", .box = {200, 44}, .outlineWidth = 2}, 32);

    button.setTouchHandler([this, &button](const TouchEvent& touch) {
        // A touch that slides off the button before it ends does nothing, so a press can still be
        // called off.
        if (touch.phase == TouchPhase::Ended && button.hitTest(touch.position)) {
            removeSelf();
            opened_.press();
        }
        return true;
    });
}

}  // namespace lantern
