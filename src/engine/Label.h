#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/TextNode.h"
#include "engine/TextStyle.h"

namespace lantern {

class TextBlock;

/// Text in a system font, in any script, anchored at its centre. `setColor` colours the letters.
///
/// The text is measured only when its size is asked for, and painted only when it is drawn. A line is 1.25
/// times the font size high in every script, so a layout holds in every language.
class Label : public TextNode {
public:
    explicit Label(std::string text = {}, double fontSize = TextStyle().fontSize);
    Label(std::string text, TextStyle style);

    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setFont(std::string font);
    void setFontSize(double fontSize);
    /// Meant as it stands: the label no longer turns round as a row that reads from the right does.
    void setAlignment(TextAlign align);
    /// See `TextStyle::mirrored`.
    void setMirrored(bool mirrored);
    void setVerticalAlignment(VerticalAlign align);
    void setOutline(Color color, double width);
    void setShadow(Color color, Vec2 offset = {2, -2});

    /// The room for the text; a side of 0 follows the text. The text wraps at the width, and shrinks, to 60
    /// per cent at the least, until it fits the height with no word cut in two.
    void setBox(Size box);
    /// Without wrapping, a line that is too long shrinks instead.
    void setWraps(bool wraps);

    /// The box, or the text's own size along a side that has none.
    Size size() const override;
    /// The same as `setBox`.
    void setSize(Size size) override { setBox(size); }

    /// The size of the text itself, after wrapping and shrinking.
    Size textSize() const;
    int lineCount() const;
    Rect textBounds() const override;
    /// Whether it reads from the right, so that what follows it stands at its left.
    bool runsRightToLeft() const;
    bool overflows() const override;

    /// Where a caret before this byte of the text stands, in the label's space: no width, one line high.
    Rect caretRect(std::size_t byteIndex) const;
    /// The byte before which a caret stands when it is put at a point of the label's space.
    std::size_t indexAt(Vec2 ownPoint) const;

protected:
    void textChanged() override { block_.reset(); }
    void draw(Canvas& canvas) const override;

private:
    TextBlock& block() const;
    Vec2 blockOrigin() const;

    TextStyle style_;
    VerticalAlign verticalAlign_ = VerticalAlign::Center;
    mutable std::shared_ptr<TextBlock> block_;
};

}  // namespace lantern
