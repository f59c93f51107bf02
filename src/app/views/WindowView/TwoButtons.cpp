/*
 * Builds a row of two buttons and wires each to its listener, which is read at the tap, so it may
 * be set or replaced after the row is made. A tap closes the window even when the listener is
 * empty.
 */
#include "app/views/WindowView/TwoButtons.h"

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

namespace {

/// Takes a copy of the listener, which may replace itself.
void answer(WindowBase& window, std::function<void()> listener) {
    if (listener) listener();
    window.closeWindow();
}

}  // namespace

NodePtr TwoButtons::makeButtons(WindowBase& window) {
    const auto row = make<LayoutView>("window_two_buttons.json");
    leftButton_ = &row->button("btn_left");
    rightButton_ = &row->button("btn_right");
    onClick(*leftButton_, [this, &window] { answer(window, left_); });
    onClick(*rightButton_, [this, &window] { answer(window, right_); });
    return row;
}

// Needs makeButtons to have run, as the button pointers are null until then.
void TwoButtons::setLeftButtonTitleText(std::string text) {
    leftButton_->setButtonLabelString(std::move(text));
}

void TwoButtons::setRightButtonTitleText(std::string text) {
    rightButton_->setButtonLabelString(std::move(text));
}

}  // namespace lantern
