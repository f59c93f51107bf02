/*
 * Runs a button as a small state machine, driven by touches and by setButtonEnabled, and redraws
 * its face to match. press and release move only between Normal and Pressed, so neither disturbs a
 * disabled button. showState picks the picture and title colour for the state, and layOutFace
 * places the picture, icon and title. Until setSize is called, the button also takes its size from
 * the picture. A finished tap goes to tapped, and sendClick is what reaches the click listeners.
 */
#include "framework/ui/UIButton.h"

#include <algorithm>

#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "framework/ui/UIImage.h"
#include "framework/ui/uiDefaults.h"

namespace lantern {
namespace {

constexpr int imageZOrder = -100;
constexpr double facePadding = 8;
constexpr double iconBesideTitle = 0.56;
constexpr double iconAlone = 0.68;
constexpr double pressScaleSeconds = 0.01;

std::size_t slot(UIButton::State state) {
    return static_cast<std::size_t>(state);
}

}  // namespace

UIButton::UIButton(const Options& options) : touchInSprite_(options.touchInSprite) {
    picture_ = options.scale9 ? &add<NineSlice>() : &add<Sprite>();
    picture_->setZOrder(imageZOrder);
    picture_->setFlipX(options.flipX);
    picture_->setFlipY(options.flipY);
    Node::setAnchorPoint(anchor::center);
    setCascadeColor(true);
    setTouchEnabled(true);
}

void UIButton::setButtonImage(State state, std::string_view image) {
    if (image.empty()) return;
    images_[slot(state)] = image;
    showState();
}

void UIButton::setReadsFromRight(bool fromRight) {
    readsFromRight_ = fromRight;
    layOutFace();
}

void UIButton::mirror() {
    picture_->setFlipX(!picture_->isFlippedX());
    if (icon_) icon_->setFlipX(!icon_->isFlippedX());
}

void UIButton::setButtonIcon(std::string_view image) {
    if (!icon_) icon_ = &add<UIImage>();
    icon_->setImage(image);
    layOutFace();
}

void UIButton::setSize(Size size) {
    // From here on showState leaves the size alone, whatever picture comes next.
    sized_ = true;
    Node::setSize(size);
    picture_->setSize(size);
    layOutFace();
}

bool UIButton::hasTitle() const {
    return label_ && label_->isVisible() && !label_->text().empty();
}

Label& UIButton::getButtonLabel() {
    if (!label_) setButtonLabel(make<Label>("", widgets::DEFAULT_BTN_TITLE_SIZE));
    return *label_;
}

void UIButton::setButtonLabel(std::shared_ptr<Label> label) {
    if (label_) label_->removeSelf();
    label_ = &addChild(std::move(label));
    label_->setAlignment(TextAlign::Center);
    // Fills the Normal slot and empties the others. showState relies on Normal having a colour
    // whenever there is a label.
    titleColors_ = {label_->color()};
    layOutFace();
}

void UIButton::setButtonLabelString(std::string text) {
    getButtonLabel().setText(std::move(text));
    layOutFace();
}

void UIButton::setButtonLabelOffset(Vec2 offset) {
    labelOffset_ = offset;
    layOutFace();
}

void UIButton::setTitleFontSize(double fontSize) {
    getButtonLabel().setFontSize(fontSize);
}

void UIButton::setTitleColor(Color color) {
    getButtonLabel().setColor(color);
    titleColors_ = {color};
}

void UIButton::setTitleColor(State state, Color color) {
    // The label must exist first: making it resets titleColors_, which would wipe the colour
    // stored below.
    getButtonLabel();
    titleColors_[slot(state)] = color;
    showState();
}

// Disabling during a press ends it without a release signal, since release acts only on Pressed.
// State listeners hear of enabling and disabling, not of presses.
void UIButton::setButtonEnabled(bool enabled) {
    setTouchEnabled(enabled);
    if (enabled == isButtonEnabled()) return;
    state_ = enabled ? State::Normal : State::Disabled;
    showState();
    stateChanged_.emit(state_);
}

Ticket UIButton::onButtonClicked(Callback callback) {
    return listeners_.listen(clicked_, std::move(callback));
}

Ticket UIButton::onButtonPressed(Callback callback) {
    return listeners_.listen(pressed_, std::move(callback));
}

Ticket UIButton::onButtonRelease(std::function<void(bool)> callback) {
    return listeners_.listen(released_, std::move(callback));
}

Ticket UIButton::onButtonStateChanged(std::function<void(State)> callback) {
    return listeners_.listen(stateChanged_, std::move(callback));
}

void UIButton::setPressImageScale(double scale) {
    if (scalesOnPress_) picture_->runAction(scaleTo(pressScaleSeconds, scale));
}

bool UIButton::isTouchedAt(Vec2 screenPoint) const {
    return hitTest(screenPoint, !touchInSprite_);
}

bool UIButton::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        if (!isButtonEnabled()) return false;
        press();
        touchBegan();
        return true;
    }

    // The start is tested anew, since a list may have carried the button away under the finger.
    const bool inTarget = isTouchedAt(event.start) && isTouchedAt(event.position);
    // Sliding off releases the button, and sliding back on presses it again, so one touch can send
    // several pressed and released signals.
    if (event.phase == TouchPhase::Moved && inTarget) {
        press();
        return true;
    }
    release(inTarget);
    // The enabled state is checked after release, whose listeners may have just disabled the
    // button.
    if (event.phase == TouchPhase::Ended && inTarget && isButtonEnabled()) tapped();
    return true;
}

void UIButton::sendClick() {
    // A listener may drop the last owner of a button that is off the scene.
    const NodePtr alive = shared_from_this();
    clicked_.emit();
}

void UIButton::press() {
    // Repeated Moved events over the button stop here, so the pressed signal is sent once per
    // press.
    if (state_ != State::Normal) return;
    state_ = State::Pressed;
    showState();
    pressed_.emit();
}

void UIButton::release(bool touchInTarget) {
    if (state_ != State::Pressed) return;
    state_ = State::Normal;
    showState();
    released_.emit(touchInTarget);
}

void UIButton::showState() {
    const std::string& own = images_[slot(state_)];
    const std::string& image = own.empty() ? images_[slot(State::Normal)] : own;
    if (image != picture_->image()) picture_->setImage(image);
    if (label_) label_->setColor(titleColors_[slot(state_)].value_or(*titleColors_[slot(State::Normal)]));
    if (sized_) return;
    Node::setSize(picture_->size());
    layOutFace();
}

// For a titled 200 by 60 button the icon side is 60 * 0.56 = 33.6. Read from the left, the icon is
// centred at x 24.8 and the title box runs from 41.6 to 192. Read from the right, the icon is
// centred at 175.2 and the box runs from 8 to 158.4, where the icon begins.
void UIButton::layOutFace() {
    picture_->setPosition(size().center());

    Rect titleBox(facePadding, 0, std::max(0.0, size().width - 2 * facePadding), size().height);
    if (icon_ && !icon_->image().empty()) {
        const bool titled = label_ && !label_->text().empty();
        const double side = std::min(size().width, size().height) * (titled ? iconBesideTitle : iconAlone);
        icon_->setSize({side, side});
        const double iconX = readsFromRight_ ? size().width - facePadding - side / 2 : facePadding + side / 2;
        icon_->setPosition(titled ? Vec2(iconX, size().height / 2) : size().center());
        if (!readsFromRight_) titleBox.x += side;
        // A narrow button may have no room left beside the icon; the width then stops at zero
        // instead of going negative.
        titleBox.width = std::max(0.0, titleBox.width - side);
    }
    if (!label_) return;
    label_->setBox(titleBox.size());
    label_->align(anchor::center, titleBox.center() + labelOffset_);
}

}  // namespace lantern
