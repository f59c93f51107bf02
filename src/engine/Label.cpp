/*
 * Lays text out when it is first needed and keeps the result until something that shapes it
 * changes. Setters that affect the layout drop the cached block, and the next call of `block()`
 * sets the text again with the current style. Measuring, caret placement and drawing all work on
 * that block, moved by `blockOrigin()` from its own space into the label's.
 */
#include "engine/Label.h"

#include <utility>

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/TextBlock.h"
#include "engine/Typesetter.h"

namespace lantern {

Label::Label(std::string text, double fontSize) : Label(std::move(text), TextStyle{.fontSize = fontSize}) {}

Label::Label(std::string text, TextStyle style) : TextNode(std::move(text)), style_(std::move(style)) {}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    block_.reset();
    redraw();
}

void Label::setFont(std::string font) {
    style_.font = std::move(font);
    block_.reset();
    redraw();
}

void Label::setFontSize(double fontSize) {
    style_.fontSize = fontSize;
    block_.reset();
    redraw();
}

void Label::setAlignment(TextAlign align) {
    style_.align = align;
    style_.mirrored = false;
    block_.reset();
    redraw();
}

void Label::setMirrored(bool mirrored) {
    style_.mirrored = mirrored;
    block_.reset();
    redraw();
}

void Label::setOutline(Color color, double width) {
    style_.outlineColor = color;
    style_.outlineWidth = width;
    block_.reset();
    redraw();
}

void Label::setShadow(Color color, Vec2 offset) {
    style_.shadowColor = color;
    style_.shadowOffset = offset;
    block_.reset();
    redraw();
}

void Label::setVerticalAlignment(VerticalAlign align) {
    // The block is kept, because this alignment moves the finished text within the box without
    // setting it again.
    verticalAlign_ = align;
    redraw();
}

void Label::setBox(Size box) {
    style_.box = box;
    block_.reset();
    redraw();
}

void Label::setWraps(bool wraps) {
    style_.wraps = wraps;
    block_.reset();
    redraw();
}

TextBlock& Label::block() const {
    if (!block_) block_ = engine().typesetter().set(text(), style_);
    return *block_;
}

Size Label::size() const {
    const Size box = style_.box;
    // A box of 200 by 0 around text of 120 by 25 gives 200 by 25. With both sides set, the text is
    // not laid out at all.
    return {box.width > 0 ? box.width : textSize().width, box.height > 0 ? box.height : textSize().height};
}

Size Label::textSize() const {
    return block().size();
}

int Label::lineCount() const {
    return block().lineCount();
}

bool Label::overflows() const {
    return block().overflows();
}

Vec2 Label::blockOrigin() const {
    const Size spare(size().width - textSize().width, size().height - textSize().height);
    // A line a little higher than its box still sits in the middle of it.
    const bool centred = verticalAlign_ == VerticalAlign::Center || (spare.height < 0 && !overflows());
    const double up = centred ? 0.5 : verticalAlign_ == VerticalAlign::Top ? 1 : 0;
    // With a box 40 high and text 25 high, 15 is spare: the block is raised by 7.5 when centred,
    // by 15 at the top and by 0 at the bottom.
    return spare.at({alignedShare(block().align()), up});
}

Rect Label::textBounds() const {
    const Rect ink = block().ink();
    return {ink.origin() + blockOrigin(), ink.size()};
}

bool Label::runsRightToLeft() const {
    return lantern::runsRightToLeft(text());
}

Rect Label::caretRect(std::size_t byteIndex) const {
    const Rect caret = block().caretRect(byteIndex);
    return {caret.origin() + blockOrigin(), caret.size()};
}

std::size_t Label::indexAt(Vec2 ownPoint) const {
    // Undoes the shift that `caretRect` adds, so the two agree on where a caret stands.
    return block().indexAt(ownPoint - blockOrigin());
}

void Label::draw(Canvas& canvas) const {
    if (text().empty()) return;
    // A label with a box that is out of sight is not even measured.
    if (!style_.box.empty() && !canvas.visibleRect().intersects(Rect(style_.box).inset(-style_.fontSize)))
        return;
    canvas.transform(Transform::placing(blockOrigin()));
    block().draw(canvas, color());
}

}  // namespace lantern
