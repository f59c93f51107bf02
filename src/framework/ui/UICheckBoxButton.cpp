/*
 * Lays a mark over a button's picture and flips it on each tap. Changes to the selection, the
 * enabled state or the disabled mark all end in showMark, which redraws the mark from the current
 * fields.
 */
#include "framework/ui/UICheckBoxButton.h"

#include "framework/ui/UIImage.h"

namespace lantern {

UICheckBoxButton::UICheckBoxButton(std::string_view box, std::string mark, const Options& options)
    : UIButton(options), mark_(add<UIImage>()), markImage_(std::move(mark)) {
    setButtonImage(State::Normal, box);
    // Fixes the size at that of the box picture, so later state pictures do not resize the button,
    // and gives the mark the same bounds.
    UICheckBoxButton::setSize(size());
    onButtonStateChanged([this](State) { showMark(); });
    showMark();
}

void UICheckBoxButton::setDisabledMark(std::string mark) {
    disabledMarkImage_ = std::move(mark);
    showMark();
}

void UICheckBoxButton::setSize(Size size) {
    UIButton::setSize(size);
    mark_.setSize(size);
    mark_.setPosition(size.center());
}

void UICheckBoxButton::setButtonSelected(bool selected) {
    selected_ = selected;
    showMark();
}

Ticket UICheckBoxButton::onToggled(std::function<void(bool)> callback) {
    return listeners().listen(toggled_, std::move(callback));
}

void UICheckBoxButton::tapped() {
    // The selection changes before either signal, so listeners that ask isButtonSelected see the
    // new value.
    setButtonSelected(!selected_);
    toggled_.emit(selected_);
    sendClick();
}

void UICheckBoxButton::showMark() {
    mark_.setImage(isButtonEnabled() || disabledMarkImage_.empty() ? markImage_ : disabledMarkImage_);
    mark_.setVisible(selected_);
}

}  // namespace lantern
