/*
 * Turns touches and keyboard calls into changes of edited_ and derives what is seen from it in
 * refresh(): label text, placeholder, scroll position and caret. Typed text passes through edit(),
 * which sends changed_ if the text came out different; setters such as setText() refresh without a
 * signal. An input method's unfinished text waits in composition_ and shows at the caret without
 * being part of getText(). Focus starts in beginEditing() and ends in focusLost(), the one place
 * that clears editing_.
 */
#include "framework/ui/UIInput.h"

#include <algorithm>

#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "framework/ui/uiDefaults.h"

namespace lantern {
namespace {

constexpr double sidePadding = 12;
constexpr double linesPadding = 8;
constexpr double caretWidth = 2;
constexpr double blinkSeconds = 0.5;
constexpr int placeHolderOpacity = 120;
constexpr std::string_view bullet = "•";

}  // namespace

// The references bind in the order the header declares them, so window_ has to stay ahead of both
// labels and label_ ahead of the caret. As a child of the label, the caret scrolls with the text.
UIInput::UIInput(Size size, std::string_view background)
    : background_(add<NineSlice>(background)),
      window_(add<ClipNode>()),
      label_(window_.add<Label>("", widgets::DEFAULT_TTF_FONT_SIZE)),
      placeHolder_(window_.add<Label>("", widgets::DEFAULT_TTF_FONT_SIZE)),
      caret_(label_.add<ColorLayer>(colors::white, Size())) {
    Node::setAnchorPoint(anchor::center);
    setTouchEnabled(true);
    placeHolder_.setOpacity(placeHolderOpacity);
    UIInput::setSize(size);
}

void UIInput::setText(std::string_view text) {
    edited_.assign(text);
    // Left in place, it would be spliced into the new text by refresh().
    composition_.clear();
    refresh();
}

void UIInput::setPlaceHolder(std::string text) {
    placeHolder_.setText(std::move(text));
}

void UIInput::setCharset(Charset charset) {
    edited_.setCharset(charset);
    // One line and several differ in padding, label width and placeholder alignment, all of which
    // setSize() works out.
    setSize(size());
}

void UIInput::setPasswordEnabled(bool masked) {
    password_ = masked;
    refresh();
}

void UIInput::setFont(const std::string& font, double fontSize) {
    for (Label* label : {&label_, &placeHolder_}) {
        label->setFont(font);
        label->setFontSize(fontSize);
    }
    refresh();
}

void UIInput::setFontColor(Color color) {
    label_.setColor(color);
    placeHolder_.setColor(color);
    caret_.setColor(color);
}

void UIInput::setAlignment(TextAlign align) {
    align_ = align;
    label_.setAlignment(align);
    placeHolder_.setAlignment(align);
    refresh();
}

void UIInput::setSize(Size size) {
    Node::setSize(size);
    background_.setSize(size);
    background_.setPosition(size.center());

    const Vec2 padding(sidePadding, isMultiLine() ? linesPadding : 0);
    const Size room(std::max(0.0, size.width - 2 * padding.x), std::max(0.0, size.height - 2 * padding.y));
    window_.setSize(room);
    window_.setPosition(padding);
    label_.setBox({isMultiLine() ? room.width : 0, 0});
    placeHolder_.setBox(room);
    placeHolder_.setPosition(room.center());
    placeHolder_.setVerticalAlignment(isMultiLine() ? VerticalAlign::Top : VerticalAlign::Center);
    refresh();
}

void UIInput::setEnabled(bool enabled) {
    setTouchEnabled(enabled);
    if (!enabled) endEditing();
}

void UIInput::beginEditing() {
    if (editing_) return;
    engine().keyboard().focus(*this, *this);
    editing_ = true;
    refresh();
    announce(began_);
}

void UIInput::endEditing() {
    // editing_ stays set here; focusLost() clears it and sends ended_.
    if (editing_) engine().keyboard().dismiss();
}

bool UIInput::onTouch(const TouchEvent& event) {
    if (event.phase != TouchPhase::Ended || !isTouchedAt(event.position)) return true;
    if (editing_) {
        edit([&] { moveCaretTo(label_.fromScreen(event.position)); });
    } else {
        // The tap that starts editing puts the caret at the end; later taps put it where they
        // land.
        edited_.moveTo(getText().size());
        beginEditing();
    }
    return true;
}

void UIInput::insertText(std::string_view text) {
    composition_.clear();
    edit([&] { edited_.insert(text); });
}

void UIInput::setComposition(std::string_view text) {
    composition_ = text;
    refresh();
}

void UIInput::pressKey(EditKey key) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty()) return;
    if (key == EditKey::Return && !isMultiLine()) {
        endEditing();
        announce(returned_);
        return;
    }
    edit([&] {
        switch (key) {
            case EditKey::Backspace: return edited_.eraseBefore();
            case EditKey::Delete: return edited_.eraseAfter();
            case EditKey::Left: return edited_.moveLeft();
            case EditKey::Right: return edited_.moveRight();
            // y grows upwards, so the line above is a step of +1.
            case EditKey::Up: return moveCaretByLines(1);
            case EditKey::Down: return moveCaretByLines(-1);
            case EditKey::Home: return edited_.moveTo(0);
            case EditKey::End: return edited_.moveTo(getText().size());
            case EditKey::Return: return edited_.insert("\n");
        }
    });
}

void UIInput::focusLost() {
    editing_ = false;
    composition_.clear();
    refresh();
    announce(ended_);
}

void UIInput::edit(const std::function<void()>& change) {
    // A copy, since getText() refers to the very string that change() alters. Mere caret moves
    // compare equal and send nothing.
    const std::string before = getText();
    change();
    refresh();
    if (getText() != before) announce(changed_);
}

void UIInput::announce(const Signal<const std::string&>& signal) const {
    // A copy, since a listener may well set another text.
    signal.emit(std::string(getText()));
}

void UIInput::moveCaretTo(Vec2 labelPoint) {
    // Label indexes match edited_ only while the label shows the plain text. In UTF-8 a bullet
    // takes three bytes, so index 3 in a masked "ab" would lie beyond the text.
    if (!password_ && composition_.empty()) edited_.moveTo(label_.indexAt(labelPoint));
}

void UIInput::moveCaretByLines(int lines) {
    const Rect caret = caretInLabel();
    moveCaretTo(caret.center() + Vec2(0, lines * caret.height));
}

std::string UIInput::masked(std::string_view text) const {
    if (!password_) return std::string(text);
    std::string bullets;
    for (std::size_t left = EditedText::countCharacters(text); left > 0; --left)
        bullets += bullet;
    return bullets;
}

Rect UIInput::caretInLabel() const {
    // The index counts bytes of the shown text: with the caret after two masked characters and no
    // composition it is 6, not 2.
    return label_.caretRect(masked(getText().substr(0, edited_.caret()) + composition_).size());
}

void UIInput::refresh() {
    label_.setText(masked(std::string(getText()).insert(edited_.caret(), composition_)));
    // Judged by the label, so a composition hides the placeholder too.
    placeHolder_.setVisible(label_.text().empty());

    // At rest the start of the text is in view.
    const Rect caret = editing_ ? caretInLabel() : label_.caretRect(0);
    label_.align(anchor::bottomLeft, labelCorner(caret));
    showCaret(caret);
}

void UIInput::showCaret(const Rect& caret) {
    // Starting the blink afresh keeps the caret visible for the first half second after a refresh.
    caret_.stopAllActions();
    caret_.setVisible(editing_);
    if (!editing_) return;
    caret_.setSize({caretWidth, caret.height});
    caret_.align(anchor::bottomLeft, caret.origin());
    caret_.runAction(forever(sequence(delay(blinkSeconds), hide(), delay(blinkSeconds), show())));
}

Vec2 UIInput::labelCorner(const Rect& caret) const {
    const Size room = window_.size();
    const Size text = label_.size();
    // The text hangs from the top until the caret would fall below the window. With room 100 and
    // text 160, a caret at y 140 gives -60, the top; one at y 0 gives 0, the bottom.
    if (isMultiLine()) return {0, std::max(room.height - text.height, -caret.y)};

    const double y = (room.height - text.height) / 2;
    const double spare = room.width - caretWidth - text.width;
    // Scrolls just far enough to show the caret at the right edge: room 200 and a caret at x 250
    // give 198 - 250 = -52.
    if (spare < 0) return {std::min(0.0, room.width - caretWidth - caret.x), y};
    if (align_ == TextAlign::Left) return {0, y};
    return {align_ == TextAlign::Center ? spare / 2 : spare, y};
}

}  // namespace lantern
