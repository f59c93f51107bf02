/*
 * Carries typed text and editing keys to the focused field, whose node is held weakly and whose
 * receiver is a plain pointer. Each message goes through `tell`, which locks the node first, so
 * the receiver is not called once its node has died.
 */
#include "engine/Keyboard.h"

#include <utility>

#include "base/Runtime.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace lantern {
namespace {

/// Keeps the field alive through its own callback.
void tell(const std::weak_ptr<Node>& field, const std::function<void()>& message) {
    if (const NodePtr alive = field.lock()) engine().runtime().guard(message);
}

}  // namespace

void Keyboard::focus(Node& field, TextReceiver& receiver) {
    if (focusedField() == &field) return;
    dismiss();
    field_ = weak(field);
    receiver_ = &receiver;
    display_.startTextInput(field.screenBox(), screenSize());
}

void Keyboard::dismiss() {
    // Cleared before any call goes out, so a `dismiss` from within `focusLost` returns at once.
    TextReceiver* receiver = std::exchange(receiver_, nullptr);
    if (!receiver) return;
    display_.stopTextInput();
    tell(std::exchange(field_, {}), [receiver] { receiver->focusLost(); });
}

Node* Keyboard::focusedField() const {
    return field_.lock().get();
}

void Keyboard::type(std::string_view text) {
    tell(field_, [&] { receiver_->insertText(text); });
}

void Keyboard::compose(std::string_view text) {
    tell(field_, [&] { receiver_->setComposition(text); });
}

void Keyboard::press(EditKey key) {
    tell(field_, [&] { receiver_->pressKey(key); });
}

void Keyboard::checkFocus() {
    const Node* field = focusedField();
    // A field that has died gives null here too; `dismiss` then stops the text input and tells
    // nobody.
    if (!field || !field->isShown()) dismiss();
}

}  // namespace lantern
