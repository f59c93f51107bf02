#pragma once

#include <functional>
#include <string>

#include "framework/ui/UIButton.h"

namespace lantern {

/// A box that a tap ticks and unticks, at once. The mark is drawn over the box's own picture.
class UICheckBoxButton : public UIButton {
public:
    UICheckBoxButton() : UICheckBoxButton("", "") {}
    UICheckBoxButton(std::string_view box, std::string mark, const Options& options = {});

    void setDisabledMark(std::string mark);
    void setSize(Size size) override;

    bool isButtonSelected() const { return selected_; }
    /// Tells no listener: only the player's taps do.
    void setButtonSelected(bool selected);
    /// Runs before the click listeners.
    Ticket onToggled(std::function<void(bool selected)> callback);

protected:
    void tapped() override;

private:
    void showMark();

    Sprite& mark_;
    std::string markImage_;
    std::string disabledMarkImage_;
    bool selected_ = false;
    Signal<bool> toggled_;
};

}  // namespace lantern
