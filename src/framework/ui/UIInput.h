#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/Signal.h"
#include "engine/Keyboard.h"
#include "engine/Node.h"
#include "engine/TextStyle.h"
#include "framework/ui/EditedText.h"

namespace lantern {

class ClipNode;
class Label;
class Sprite;

/// An edit box or text field, anchored at its centre. A tap starts editing; the text scrolls to keep the
/// caret in view. Return ends the editing of one line and breaks the line of several.
class UIInput : public Node, private TextReceiver {
public:
    using Charset = EditedText::Charset;
    using Listener = std::function<void(const std::string& text)>;

    /// `background` is a nine-slice picture, or empty for none.
    explicit UIInput(Size size = {}, std::string_view background = {});

    const std::string& getText() const { return edited_.text(); }
    /// Tells no listener and heeds no limit.
    void setText(std::string_view text);
    void setPlaceHolder(std::string text);

    /// What may be typed: one line (at first), several, digits, or a decimal number.
    void setCharset(Charset charset);
    /// In characters; 0 for no limit.
    void setMaxLength(std::size_t characters) { edited_.setMaxLength(characters); }
    /// In characters; 0 for no limit.
    std::size_t maxLength() const { return edited_.maxLength(); }
    void setPasswordEnabled(bool masked);

    void setFont(const std::string& font, double fontSize);
    void setFontColor(Color color);
    void setAlignment(TextAlign align);
    void setSize(Size size) override;

    void setEnabled(bool enabled);
    void beginEditing();
    void endEditing();
    bool isEditing() const { return editing_; }

    /// Each call adds a listener. The return key sends `onReturn` after `onEnded`.
    Ticket onBegan(Listener listener) { return listen(began_, std::move(listener)); }
    Ticket onChanged(Listener listener) { return listen(changed_, std::move(listener)); }
    Ticket onEnded(Listener listener) { return listen(ended_, std::move(listener)); }
    Ticket onReturn(Listener listener) { return listen(returned_, std::move(listener)); }

    bool isTouchedAt(Vec2 screenPoint) const override { return hitTest(screenPoint); }

protected:
    bool onTouch(const TouchEvent& event) override;

private:
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(EditKey key) override;
    void focusLost() override;

    bool isMultiLine() const { return edited_.charset() == Charset::Lines; }
    void edit(const std::function<void()>& change);
    void announce(const Signal<const std::string&>& signal) const;
    void moveCaretTo(Vec2 labelPoint);
    void moveCaretByLines(int lines);
    std::string masked(std::string_view text) const;
    Rect caretInLabel() const;
    void refresh();
    void showCaret(const Rect& caret);
    Vec2 labelCorner(const Rect& caret) const;

    EditedText edited_;
    std::string composition_;
    Sprite& background_;
    ClipNode& window_;
    Label& label_;
    Label& placeHolder_;
    Node& caret_;
    TextAlign align_ = TextAlign::Left;
    bool password_ = false;
    bool editing_ = false;
    Signal<const std::string&> began_;
    Signal<const std::string&> changed_;
    Signal<const std::string&> ended_;
    Signal<const std::string&> returned_;
};

}  // namespace lantern
