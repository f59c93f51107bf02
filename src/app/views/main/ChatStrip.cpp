/*
 * Keeps one line of chat on the main screen, for whichever of two channels is chosen. Chat events
 * refresh the line, the waiting spinner and the dot; view events can set the dot or change the
 * channel. All text goes through setChatContent, which lays out badge, sender and words one after
 * the other along a moving edge, from the left or from the right. ChatMgr holds the lines, and the
 * strip keeps only the channel.
 */
#include "app/views/main/ChatStrip.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "app/constant/Language.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/controllers/general/initNavigationController.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/chat/ChatEvents.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/effects.h"
#include "app/util/view/fitting.h"
#include "app/util/view/generalUtil.h"
#include "app/util/view/input.h"

namespace lantern {
namespace {

constexpr double swipeWay = 40;
constexpr double spinnerTurnSeconds = 1.2;
constexpr double lineLeft = 58;
constexpr double lineRight = 552;
constexpr double wordGap = 6;

bool isBlocked(const ChatMessage& line) {
    return sharedMgr<CommentMgr>().CheckInBlackList(line.playerID);
}

/// Null when there is none. The manager keeps the line alive.
const ChatMessage* newestUnblocked(ChatType channel) {
    return sharedMgr<ChatMgr>().NewestLine(channel, [](const ChatMessage& line) { return !isBlocked(line); });
}

/// Where the line begins, and which way it runs: in a language read from the right, the sender stands at the
/// right and what they said follows to the left of the name.
struct LineStart {
    double edge;
    bool fromRight;
};

/// Sets the text from the edge on, cut short at the label's width, and gives where it ends.
double write(Label& label, std::string text, LineStart start) {
    // The strip has a single row, so line breaks in a message become spaces.
    std::ranges::replace(text, '\n', ' ');
    label.setAlignment(start.fromRight ? TextAlign::Right : TextAlign::Left);
    setShortenedText(label, text);
    label.align(start.fromRight ? anchor::right : anchor::left, {start.edge, label.position().y});
    // Measured after the shortening, so the edge returned is where the visible text ends, not
    // where the full text would have.
    const double width = label.textSize().width;
    return start.fromRight ? start.edge - width : start.edge + width;
}

/// Moves the edge on past a node and a gap, and puts the node there.
double passOver(Node& node, LineStart start) {
    const double width = node.size().width;
    // The anchor puts the node's near side on the edge and leaves its height as it was. With an
    // edge of 58 and a width of 30 the next piece starts at 58 + 30 + 6 = 94; from the right, 552
    // gives 552 - 30 - 6 = 516.
    node.align({start.fromRight ? 1.0 : 0.0, node.anchorPoint().y}, {start.edge, node.position().y});
    return start.fromRight ? start.edge - width - wordGap : start.edge + width + wordGap;
}

}  // namespace

ChatStrip::ChatStrip() : LayoutView("main_chat.json") {
    spin(image("img_waiting"), spinnerTurnSeconds);
    bindTouches();
    showChannel(channel_);
    // This has to follow showChannel, which hides the channel's dot; here the dot is set again if
    // the newest line is news.
    updateLastChatData();

    listen(sharedMgr<ChatMgr>(), [this](const ChatEvent&) { updateLastChatData(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_chat_new_content& news) { showDot(news.channel); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_chat_channel_change& change) { showChannel(change.channel); });
}

void ChatStrip::bindTouches() {
    addWidgetTouchEventListener(widget("img_chat"), [this] { openChat(); });
    setTouchCapture([this](const TouchEvent& event) {
        // Only the end of a touch is judged, by its distance from the start. Exactly 40 is not yet
        // a swipe, and either direction does the same, since there are just two channels to change
        // between.
        const bool swiped =
            event.phase == TouchPhase::Ended && std::abs(event.position.x - event.start.x) > swipeWay;
        if (swiped && sharedMgr<ChatMgr>().statu())
            showChannel(channel_ == ChatType::COUNTRY_CHAT ? ChatType::UNION_CHAT : ChatType::COUNTRY_CHAT);
        return true;
    });
}

void ChatStrip::openChat() const {
    if (!sharedMgr<ChatMgr>().statu() || isScreenOpen<ChatRoute>()) return;
    // A player without an alliance is led to the alliance screens, as there is no alliance chat to
    // open.
    if (channel_ == ChatType::UNION_CHAT && !AllianceLogic::CheckCurrPlayerInAlliance())
        generalUtil::jumpToAlliance();
    else
        openAsRoot(ChatRoute{channel_});
}

void ChatStrip::showChannel(ChatType channel) {
    channel_ = channel;
    const bool alliance = channel == ChatType::UNION_CHAT;
    widget("img_chat_cur").setX(widget(alliance ? "img_chat2" : "img_chat1").position().x);
    // Choosing a channel clears its own dot and leaves the other one's alone.
    widget(alliance ? "img_point2" : "img_point1").setVisible(false);
    setChatContent(newestUnblocked(channel));
}

void ChatStrip::updateLastChatData() {
    image("img_waiting").setVisible(!sharedMgr<ChatMgr>().statu());
    const ChatMessage* newest = sharedMgr<ChatMgr>().NewestLine(channel_);
    // Neither an empty channel nor the player's own line counts as news.
    const bool news = newest && newest->playerID != sharedMgr<PlayerMgr>().GetPlayerid();
    showDot(news ? std::optional(channel_) : std::nullopt);
    setChatContent(newestUnblocked(channel_));
}

void ChatStrip::setChatContent(const ChatMessage* line) {
    Sprite& vip = image("img_vip");
    Label& sender = label("lab_player_name");
    Label& content = label("lab_content");
    vip.setVisible(line && line->vipActivation);
    sender.setVisible(line != nullptr);
    content.setVisible(line != nullptr);
    // The pieces are hidden by now, and nothing below may read a null line.
    if (!line) return;

    // The language sets the direction for the whole row, whatever letters the message itself is
    // written in.
    const bool fromRight = readsRightToLeft(gModuleMgr().services().language);
    LineStart start{fromRight ? lineRight : lineLeft, fromRight};
    if (line->vipActivation) {
        vip.setImage(fmt::format("vip_lv{}.png", line->vipLevel));
        start.edge = passOver(vip, start);
    }
    const std::string name =
        i18n("chat_sender", {{"name", line->isSystem() ? i18n("chat_system") : line->name}});
    start.edge = write(sender, name, start) + (fromRight ? -wordGap : wordGap);
    // The words get what is left of the row: if they start at 206 from the left, the box is 552 -
    // 206 = 346 wide. It has to be set before the write, which shortens the text to the label's
    // width.
    content.setBox({fromRight ? start.edge - lineLeft : lineRight - start.edge, content.size().height});
    write(content, line->content, start);
}

void ChatStrip::showDot(std::optional<ChatType> channel) {
    // An empty optional equals no channel, so it hides both dots; a given channel shows its own
    // and hides the other.
    widget("img_point1").setVisible(channel == ChatType::COUNTRY_CHAT);
    widget("img_point2").setVisible(channel == ChatType::UNION_CHAT);
}

}  // namespace lantern
