#pragma once

#include <memory>
#include <string>

#include "app/models/chat/ChatMessage.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// One line of the chat: the speaker's portrait and name line, and the text in its bubble.
class DialogCell : public LayoutView {
protected:
    explicit DialogCell(std::string_view layoutFile);

    void setData(const ChatMessage& line);
    /// The text keeps its size: the bubble, and the cell, grow downward to hold all its lines.
    void showText(const std::string& text);

private:
    void showNameLine(const ChatMessage& line);
    void closeUpNameLine();
    void growBy(double extra);

    /// The text's room as the layout gives it, and how far the cell has grown beyond it.
    Size textBox_;
    double grown_ = 0;
};

/// The player's own line.
class DialogOwnCell : public DialogCell {
public:
    explicit DialogOwnCell(const ChatMessage& line);
};

/// Another player's line, or the kingdom's. Another's may be translated, and a tap asks for the player.
class DialogOtherCell : public DialogCell {
public:
    explicit DialogOtherCell(std::shared_ptr<const ChatMessage> line);

private:
    void Translate();
    void stopTranslating();
    std::string original() const;
    void updateAngle();
    void getPlayerInfo();
    void stopWaitingForPlayer();

    std::shared_ptr<const ChatMessage> line_;
    /// The next tap of the translate button translates.
    bool isTranslate_ = true;
    ActionId spinner_{};
    int ticks_ = 0;
    bool waitingForPlayer_ = false;
    ActionId playerWait_{};
    Ticket playerAnswer_;
    Ticket translation_;
};

}  // namespace lantern
