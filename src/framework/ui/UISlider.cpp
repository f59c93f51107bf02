/*
 * Keeps one value from 0 to 100 and derives the thumb's place and the fill's length from it.
 * Resizing, a change of direction and a finger all end in setSliderValue, which clamps the value
 * and places both parts in silence. Only followFinger emits the change signal, and the end of a
 * touch emits the release signal.
 */
#include "framework/ui/UISlider.h"

#include <algorithm>
#include <cmath>

#include "engine/NineSlice.h"
#include "framework/ui/UILoadingBar.h"

namespace lantern {
namespace {

constexpr double maxValue = 100;

}  // namespace

UISlider::UISlider(Images images, bool scale9)
    : images_(std::move(images)),
      bar_(scale9 ? add<NineSlice>(images_.bar) : add<Sprite>(images_.bar)),
      fill_(add<UILoadingBar>(images_.fill, scale9)),
      thumb_(add<Sprite>(images_.thumb)) {
    Node::setAnchorPoint(anchor::center);
    setTouchEnabled(true);
    UISlider::setSize({bar_.size().width, std::max(bar_.size().height, thumb_.size().height)});
}

void UISlider::setSize(Size size) {
    Node::setSize(size);
    // The fill keeps the same margin at its ends as above and below: a bar 20 high with a fill 14
    // high gives 6, so a slider 200 wide gets a fill of 194.
    const double rim = std::max(0.0, bar_.size().height - fill_.size().height);
    bar_.setSize({size.width, bar_.size().height});
    bar_.setPosition(size.center());
    fill_.setSize({size.width - rim, fill_.size().height});
    fill_.setPosition(size.center());
    setSliderValue(value_);
}

double UISlider::getSliderValue() const {
    return value_;
}

void UISlider::setReadsFromRight(bool fromRight) {
    fromRight_ = fromRight;
    fill_.setFillsFromRight(fromRight);
    setSliderValue(value_);
}

void UISlider::setSliderValue(double value) {
    // NaN would pass through clamp unchanged, so a value that is not finite becomes 0.
    value_ = std::isfinite(value) ? std::clamp(value, 0.0, maxValue) : 0;
    // With a width of 200 and a thumb of 20 the centre moves from 10 to 190. Value 25 gives a
    // reach of 45, so x is 55 and the fill 27.5 percent; from the right x is 145 and the fill is
    // the same.
    const double reach = travel().width * value_ / maxValue;
    const double x = fromRight_ ? travel().right() - reach : travel().x + reach;
    thumb_.setPosition({x, size().height / 2});
    const double filled = fromRight_ ? size().width - x : x;
    fill_.setPercent(size().empty() ? 0 : 100 * filled / size().width);
}

void UISlider::setSliderEnabled(bool enabled) {
    setTouchEnabled(enabled);
    showThumb(enabled ? images_.thumb : images_.thumbDisabled);
}

Ticket UISlider::onSliderValueChanged(std::function<void(double)> callback) {
    return listen(valueChanged_, std::move(callback));
}

Ticket UISlider::onSliderRelease(std::function<void()> callback) {
    return listen(released_, std::move(callback));
}

bool UISlider::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) showThumb(images_.thumbPressed);
    if (event.phase == TouchPhase::Moved) takeTouch();
    if (event.phase == TouchPhase::Began || event.phase == TouchPhase::Moved) {
        followFinger(event.position);
        return true;
    }
    // Setting the unchanged state again swaps the pressed image for the normal or disabled one.
    setSliderEnabled(isSliderEnabled());
    released_.emit();
    return true;
}

Rect UISlider::travel() const {
    const double thumbWidth = thumb_.size().width;
    return {thumbWidth / 2, 0, std::max(0.0, size().width - thumbWidth), size().height};
}

void UISlider::followFinger(Vec2 screenPoint) {
    // A slider no wider than its thumb has no travel, and the division below would be by zero.
    if (travel().empty() || !isSliderEnabled()) return;
    const double before = value_;
    const double x = fromScreen(screenPoint).x;
    const double reach = fromRight_ ? travel().right() - x : x - travel().x;
    setSliderValue(maxValue * reach / travel().width);
    // The comparison follows the clamping, so dragging on past an end emits nothing more.
    if (value_ != before) valueChanged_.emit(value_);
}

void UISlider::showThumb(const std::string& image) {
    thumb_.setImage(image.empty() ? images_.thumb : image);
}

}  // namespace lantern
