#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Signal.h"
#include "engine/Node.h"

namespace lantern {

class Label;
class Sprite;

/// The base of every button: a picture for each state, a title that shrinks to fit, and the touch rules.
///
/// It is anchored at its centre and as large as its picture until it is given a size. Its listeners last as
/// long as it does, through clean-up too, so the buttons of a pooled view keep working.
class UIButton : public Node {
public:
    enum class State { Normal, Pressed, Disabled };
    using Callback = std::function<void()>;

    struct Options {
        bool scale9 = false;
        bool flipX = false;
        bool flipY = false;
        /// Touches on children that stick out of the picture do not count.
        bool touchInSprite = false;
    };

    /// A state without a picture of its own shows the normal one. An empty name changes nothing.
    void setButtonImage(State state, std::string_view image);
    /// A small picture before the title, or in the middle when there is no title. An empty name removes it.
    void setButtonIcon(std::string_view image);
    /// Turns the picture and the icon round, for a button that points along a line read from the right.
    void mirror();
    /// Where its line reads from the right, the icon comes first at the right end, and the title follows it.
    void setReadsFromRight(bool fromRight);
    void setSize(Size size) override;
    void setButtonSize(Size size) { setSize(size); }
    Size getButtonSize() const { return size(); }

    /// The title, made on first use.
    Label& getButtonLabel();
    /// Whether it shows words.
    bool hasTitle() const;
    void setButtonLabel(std::shared_ptr<Label> label);
    void setButtonLabelString(std::string text);
    void setButtonLabelOffset(Vec2 offset);
    void setTitleFontSize(double fontSize);
    /// For every state, or for one.
    void setTitleColor(Color color);
    void setTitleColor(State state, Color color);

    /// A disabled button shows its disabled picture and lets touches pass.
    void setButtonEnabled(bool enabled);
    bool isButtonEnabled() const { return state_ != State::Disabled; }
    State state() const { return state_; }

    /// Each call adds a listener.
    Ticket onButtonClicked(Callback callback);
    Ticket onButtonPressed(Callback callback);
    Ticket onButtonRelease(std::function<void(bool touchInTarget)> callback);
    Ticket onButtonStateChanged(std::function<void(State)> callback);

    /// Scales the picture, not the title, unless `enableButtonScale` has switched that off.
    void setPressImageScale(double scale);
    void enableButtonScale(bool enabled) { scalesOnPress_ = enabled; }

    bool isTouchedAt(Vec2 screenPoint) const override;

protected:
    explicit UIButton(const Options& options);

    bool onTouch(const TouchEvent& event) override;
    virtual void touchBegan() {}
    /// The finger went down and came up on the button.
    virtual void tapped() = 0;

    void sendClick();
    Sprite& picture() const { return *picture_; }
    Subscriptions& listeners() { return listeners_; }

private:
    static constexpr std::size_t stateCount = 3;

    void press();
    void release(bool touchInTarget);
    void showState();
    void layOutFace();

    State state_ = State::Normal;
    std::array<std::string, stateCount> images_;
    std::array<std::optional<Color>, stateCount> titleColors_;
    Sprite* picture_ = nullptr;
    Sprite* icon_ = nullptr;
    Label* label_ = nullptr;
    Vec2 labelOffset_;
    bool sized_ = false;
    bool readsFromRight_ = false;
    bool touchInSprite_;
    bool scalesOnPress_ = true;

    Signal<> clicked_;
    Signal<> pressed_;
    Signal<bool> released_;
    Signal<State> stateChanged_;
    Subscriptions listeners_;
};

}  // namespace lantern
