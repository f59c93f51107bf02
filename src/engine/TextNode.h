#pragma once

#include <optional>
#include <string>

#include "engine/Node.h"

namespace lantern {

/// What the three kinds of label share, so that a screen can set a text without knowing how it is drawn.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    /// Takes UTF-8. Setting the same text again costs nothing.
    void setText(std::string text);

    /// Where the letters are, in the node's own space.
    virtual Rect textBounds() const { return Rect(size()); }
    /// Whether the text is too long for its box even at its smallest.
    virtual bool overflows() const { return false; }

    std::optional<std::string> shownText() const override { return text_; }

protected:
    explicit TextNode(std::string text);

    virtual void textChanged() = 0;

private:
    std::string text_;
};

}  // namespace lantern
