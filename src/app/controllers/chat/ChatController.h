#pragma once

#include <memory>

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/chat/ChatMessage.h"

namespace lantern {

class InputFieldLayer;
class TabBarTwoBtnLayer;

/// The kingdom's chat or the alliance's, newest at the bottom, with the bar to write in. It tells the chat
/// strip of the main screen which channel it shows, and of lines that arrive on the other.
class ChatController : public SimpleControllerBase {
public:
    explicit ChatController(ChatType channel = ChatType::COUNTRY_CHAT)
        : SimpleControllerBase("chat_screen.json"), channel_(channel) {}

private:
    void viewDidLoad() override;

    void tabBarCallBack(int tag);
    void updateData();
    void showChannel();
    /// Appends a cell for the line, unless it is no one's to see here.
    void addChatInfo(const std::shared_ptr<const ChatMessage>& line);
    void chatInfoUpdate(const std::shared_ptr<const ChatMessage>& line);
    void allianceDismiss();
    bool hasAlliance() const;
    void offerAlliance();
    void scrollToEnd();

    ChatType channel_;
    TabBarTwoBtnLayer* tabs_ = nullptr;
    InputFieldLayer* input_ = nullptr;
};

}  // namespace lantern
