#pragma once

#include <memory>
#include <string_view>

namespace lantern {

class Display;
class Node;

enum class EditKey { Backspace, Delete, Left, Right, Up, Down, Home, End, Return };

/// What a text field implements to be typed into.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;

    /// Typed or pasted UTF-8, which may hold line breaks. It replaces any composition.
    virtual void insertText(std::string_view text) = 0;
    /// What an input method is still composing; empty when it has stopped.
    virtual void setComposition(std::string_view text) = 0;
    virtual void pressKey(EditKey key) = 0;
    /// Called once for each `Keyboard::focus`, however the focus ends, unless the node has died.
    virtual void focusLost() = 0;
};

/// Hands typed text to the one field that has the focus.
///
/// The focus ends when another field takes it, on a touch outside the field, on the back key (which then does
/// nothing else), and when the field is no longer shown.
class Keyboard {
public:
    explicit Keyboard(Display& display) : display_(display) {}

    /// `receiver` is `field` itself or something that it owns.
    void focus(Node& field, TextReceiver& receiver);
    void dismiss();
    /// The field that has the focus, or null.
    Node* focusedField() const;

    // From the window or a script. Without a focus they do nothing.
    void type(std::string_view text);
    void compose(std::string_view text);
    void press(EditKey key);

    /// Ends the focus of a field that has been hidden or removed. The engine calls this each frame.
    void checkFocus();

private:
    Display& display_;
    std::weak_ptr<Node> field_;
    TextReceiver* receiver_ = nullptr;
};

}  // namespace lantern
