/*
 * Keeps a label's text and tells the subclass when it changes.
 */
#include "engine/TextNode.h"

#include <utility>

namespace lantern {

TextNode::TextNode(std::string text) : text_(std::move(text)) {
    Node::setAnchorPoint(anchor::center);
}

void TextNode::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // Comes after the assignment, so an override reads the new text.
    textChanged();
    redraw();
}

}  // namespace lantern
