#pragma once

#include <functional>
#include <string>

#include "base/Signal.h"
#include "engine/Node.h"

namespace lantern {

class Sprite;
class UILoadingBar;

/// Picks a value from 0 to 100, left to right, or right to left where its line reads from the right; anchored
/// at its centre. A touch anywhere in its box moves the
/// thumb there, and a list around it stays still meanwhile.
class UISlider : public Node {
public:
    struct Images {
        std::string bar{};
        std::string fill{};
        std::string thumb{};
        std::string thumbPressed{};
        std::string thumbDisabled{};
    };

    UISlider() : UISlider(Images{}) {}
    explicit UISlider(Images images, bool scale9 = true);

    void setSize(Size size) override;
    /// The value grows toward the left, and the fill starts at the right.
    void setReadsFromRight(bool fromRight);

    double getSliderValue() const;
    /// Tells no listener, so a listener may put the thumb back.
    void setSliderValue(double value);

    void setSliderEnabled(bool enabled);
    bool isSliderEnabled() const { return isTouchEnabled(); }

    /// Hears each new value that the player's finger gives.
    Ticket onSliderValueChanged(std::function<void(double value)> callback);
    Ticket onSliderRelease(std::function<void()> callback);

protected:
    bool onTouch(const TouchEvent& event) override;

private:
    /// The stretch that the thumb's centre moves along.
    Rect travel() const;
    void followFinger(Vec2 screenPoint);
    void showThumb(const std::string& image);

    Images images_;
    Sprite& bar_;
    UILoadingBar& fill_;
    Sprite& thumb_;
    double value_ = 0;
    bool fromRight_ = false;
    Signal<double> valueChanged_;
    Signal<> released_;
};

}  // namespace lantern
