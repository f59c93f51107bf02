/*
 * Shows the lines of one channel at a time and keeps the tab bar, the input bar and the chat strip
 * in step with `channel_`. Opening the screen or changing the tab rebuilds the list from the chat
 * manager, while a line that arrives later is appended or announced as new content elsewhere. Both
 * paths go through `addChatInfo`, so the same rules decide which lines get a cell. The alliance
 * channel needs an alliance, and a player without one is sent to the screens for creating or
 * joining it.
 */
#include "app/controllers/chat/ChatController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/alliance/AllianceScreens.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/emptyLines.h"
#include "app/views/TabBar/TabBarTwoBtnLayer.h"
#include "app/views/chat/DialogCell.h"
#include "app/views/chat/InputFieldLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

/// The lines that a channel shows when it is opened; those that arrive later are added to them.
constexpr std::size_t ShownAtFirst = 16;

/// The alliance manager's, which follows a join or a leave at once; the player's own record of the other
/// players waits for its next refresh.
int allianceOfPlayer() {
    // 0 stands for no alliance, which is why `hasAlliance` tests for a number above it.
    return sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0);
}

ChatType otherChannel(ChatType channel) {
    return channel == ChatType::UNION_CHAT ? ChatType::COUNTRY_CHAT : ChatType::UNION_CHAT;
}

}  // namespace

void ChatController::viewDidLoad() {
    setTitle(i18n("chat_title"));
    tabs_ = &widget("panel_tabs").add<TabBarTwoBtnLayer>();
    tabs_->setTitle({.title1 = i18n("chat_channel_kingdom"),
                     .title2 = i18n("chat_channel_alliance"),
                     .listener = [this](int tag) { tabBarCallBack(tag); }});
    input_ = &widget("panel_input").add<InputFieldLayer>();
    input_->setTitle(i18n("chat_send"));
    input_->setChannel(channel_);
    updateData();

    // An event may carry no message, and such an event adds nothing.
    listen(sharedMgr<ChatMgr>(), [this](const ChatEvent& event) {
        if (event.msg) chatInfoUpdate(event.msg);
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_bedismiss_alliance&) { allianceDismiss(); });
    showChannel();
    if (channel_ == ChatType::UNION_CHAT && !hasAlliance()) offerAlliance();
}

void ChatController::tabBarCallBack(int tag) {
    // Here `channel_` keeps its value, so `updateData` below moves the selection from the tapped
    // alliance tab back to the channel still shown.
    if (tag == TabBarTwoBtnLayer::rightTag && !hasAlliance()) {
        offerAlliance();
    } else {
        channel_ = tag == TabBarTwoBtnLayer::rightTag ? ChatType::UNION_CHAT : ChatType::COUNTRY_CHAT;
        input_->setChannel(channel_);
        showChannel();
    }
    scrollToEnd();
    updateData();
}

/// The tab of the channel shown is the selected one, and the chat strip follows it.
void ChatController::updateData() {
    tabs_->showSelected(channel_ == ChatType::UNION_CHAT ? TabBarTwoBtnLayer::rightTag
                                                         : TabBarTwoBtnLayer::leftTag);
    gViewEvent().dispatch(ViewEventEnum::event_chat_channel_change{channel_});
}

void ChatController::showChannel() {
    ChatMgr& chat = sharedMgr<ChatMgr>();
    const ChatMessages lines =
        channel_ == ChatType::UNION_CHAT ? chat.GetAllianceChat() : chat.GetWorldChat();
    list("list_chat").removeAllItems();
    sayWhenEmpty(list("list_chat"),
                 i18n(channel_ == ChatType::UNION_CHAT ? "chat_empty_alliance" : "chat_empty_kingdom"));
    // With 40 lines the loop starts at 24 and shows 24 to 39; with 10 it starts at 0. The
    // comparison comes first because the sizes are unsigned, and 10 - 16 would wrap to a huge
    // index.
    const std::size_t first = lines.size() > ShownAtFirst ? lines.size() - ShownAtFirst : 0;
    for (std::size_t index = first; index < lines.size(); ++index)
        addChatInfo(lines[index]);
    scrollToEnd();
}

// The player's own lines are added without further checks. A system line is not treated as the
// player's own even if it bears their ID, so it takes the second path. There an alliance line
// needs the player's current alliance, and a sender on the blacklist is skipped.
void ChatController::addChatInfo(const std::shared_ptr<const ChatMessage>& line) {
    UIListView& lines = list("list_chat");
    if (line->playerID == sharedMgr<PlayerMgr>().GetPlayerid() && !line->isSystem()) {
        lines.addRow<DialogOwnCell>(*line);
        return;
    }
    const bool visible = line->type() != ChatType::UNION_CHAT || line->allianceID == allianceOfPlayer();
    if (!visible || sharedMgr<CommentMgr>().CheckInBlackList(line->playerID)) return;
    lines.addRow<DialogOtherCell>(line);
}

// System lines are added whichever channel is open, though `addChatInfo` may still hide them.
// Other lines from outside the open channel are not stored here: they show up when the tab changes
// and `showChannel` reads the manager again.
void ChatController::chatInfoUpdate(const std::shared_ptr<const ChatMessage>& line) {
    if (line->type() == channel_ || line->isSystem()) {
        addChatInfo(line);
        scrollToEnd();
        return;
    }
    gViewEvent().dispatch(ViewEventEnum::event_chat_new_content{otherChannel(channel_)});
}

void ChatController::allianceDismiss() {
    // The kingdom's chat does not depend on an alliance, so it stays open.
    if (channel_ != ChatType::UNION_CHAT) return;
    popToMain();
    offerAlliance();
}

bool ChatController::hasAlliance() const {
    return allianceOfPlayer() > 0;
}

void ChatController::offerAlliance() {
    openScreen(AllianceCreateRoute{});
    openScreen(NotJoinAllianceRoute{});
}

/// Once the rows are laid out.
void ChatController::scrollToEnd() {
    performWithDelay(0, [this] { list("list_chat").jumpToBottom(); });
}

}  // namespace lantern
