#include "app/views/chat/DialogCell.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "app/config/general/PlayerLT.h"
#include "app/constant/ErrDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerEvents.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/translation.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "framework/ui/UIListViewItem.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

constexpr int OwnAvatarWithoutOne = 5;
constexpr int FirstRank = 2508;
constexpr int LastRank = 2512;
constexpr double SpinSeconds = 0.3;
/// A look-up that is neither answered nor refused by then is given up, so that a later tap asks again.
constexpr double PlayerWaitSeconds = 15;
/// The spinner shows the line, then "chat_translate", for this many of its turns each.
constexpr int TicksEach = 10;
constexpr const char* Browser =
    "User-Agent:Mozilla/5.0 (Macintosh; Intel Mac OS X 10_10_1) AppleWebKit/537.36 (KHTML, like Gecko) "
    "Chrome/42.0.2311.135 Safari/537.36";

/// Makes a node taller by `extra` while its top edge stays where it is, and keeps what it holds at its place
/// from that top.
void growDownward(Node& node, double extra) {
    node.setY(node.position().y - (1 - node.anchorPoint().y) * extra);
    node.setSize({node.size().width, node.size().height + extra});
    for (const NodePtr& child : node.children())
        child->setY(child->position().y + extra);
}

}  // namespace

DialogCell::DialogCell(std::string_view layoutFile) : LayoutView(layoutFile) {
    textBox_ = label("lab_content").size();
}

void DialogCell::setData(const ChatMessage& line) {
    showText(filterEmoji(line.content));
    const bool isOwn = line.playerID == sharedMgr<PlayerMgr>().GetPlayerid() && !line.isSystem();
    const int avatar = line.icon == 0 && isOwn ? OwnAvatarWithoutOne : line.icon;
    image("img_head").setImage(lookup<PlayerLT>().GetIcon(avatar));
    showNameLine(line);
}

void DialogCell::showText(const std::string& text) {
    Label& content = label("lab_content");
    content.setText(text);
    content.setBox({textBox_.width, 0});
    const double needed = std::max(0.0, content.size().height - textBox_.height);
    content.setBox({textBox_.width, textBox_.height + grown_});
    // It grows, and stays grown, so that the bubble does not jump while a translation is awaited.
    growBy(std::max(0.0, needed - grown_));
}

/// The cell and everything from the bubble down to the text grow; the portrait and the name line keep their
/// place at the top.
void DialogCell::growBy(double extra) {
    if (extra <= 0) return;
    grown_ += extra;
    Node& bubble = image("img_bubble");
    setSize({size().width, size().height + extra});
    for (const NodePtr& child : children())
        child->setY(child->position().y + extra);
    // From the outermost box down to the text, each after the one that holds it.
    std::vector<Node*> chain;
    for (Node* node = &label("lab_content"); node && node != this; node = node->parent())
        chain.insert(chain.begin(), node);
    for (Node* node : chain)
        growDownward(*node, extra);
    growDownward(bubble, extra);
    if (UIListViewItem* row = UIListViewItem::of(*this)) row->fitContent();
}

void DialogCell::showNameLine(const ChatMessage& line) {
    Label& name = label("lab_name");
    Sprite& vip = image("img_vip");
    Sprite& rank = image("img_rank");
    if (line.isSystem()) {
        vip.setVisible(false);
        rank.setVisible(false);
        name.setText(i18n("chat_system"));
        name.setColor(palette::title);
        return closeUpNameLine();
    }
    vip.setVisible(line.vipActivation);
    if (line.vipActivation) vip.setImage(fmt::format("vip_lv{}.png", line.vipLevel));
    const bool ranked =
        line.type() == ChatType::UNION_CHAT && line.alliancePost > FirstRank && line.alliancePost <= LastRank;
    rank.setVisible(ranked);
    if (ranked) rank.setImage(fmt::format("roma_{}.png", line.alliancePost - FirstRank));
    const bool named = line.type() != ChatType::UNION_CHAT && line.allianceID > 0;
    name.setText(named ? i18n("chat_name", {{"aname", line.allianceName}, {"pname", line.name}}) : line.name);
    name.setColor(palette::blue);
    closeUpNameLine();
}

/// The badges that are shown stand side by side from the portrait's side, and the name follows them.
void DialogCell::closeUpNameLine() {
    constexpr double Gap = 6;
    Sprite& vip = image("img_vip");
    Sprite& rank = image("img_rank");
    Label& name = label("lab_name");
    const bool fromLeft = vip.position().x < name.position().x;
    const double direction = fromLeft ? 1 : -1;
    double edge = vip.position().x - direction * vip.size().width / 2;
    for (Node* badge : {static_cast<Node*>(&vip), static_cast<Node*>(&rank)}) {
        if (!badge->isVisible()) continue;
        badge->setPosition({edge + direction * badge->size().width / 2, badge->position().y});
        edge += direction * (badge->size().width + Gap);
    }
    name.setPosition({edge + direction * name.size().width / 2, name.position().y});
}

DialogOwnCell::DialogOwnCell(const ChatMessage& line) : DialogCell("dui_hua_kuang_own.json") {
    setData(line);
}

DialogOtherCell::DialogOtherCell(std::shared_ptr<const ChatMessage> line)
    : DialogCell("dui_hua_kuang.json"), line_(std::move(line)) {
    setData(*line_);
    UIPushButton& translate = button("btn_translate");
    translate.setVisible(!line_->isSystem());
    onClick(translate, [this] { Translate(); });
    addWidgetTouchEventListener(image("img_bubble"), [this] { getPlayerInfo(); });
}

/// The line as it came is what is translated, every time. Going back to it ends the wait, and drops an
/// answer still to come, which would otherwise replace it.
void DialogOtherCell::Translate() {
    stopTranslating();
    if (!isTranslate_) {
        isTranslate_ = true;
        showText(original());
        return;
    }
    isTranslate_ = false;
    if (line_->playerID == sharedMgr<PlayerMgr>().GetPlayerid()) return;
    ticks_ = 0;
    spinner_ = schedule(SpinSeconds, [this] { updateAngle(); });
    translation_ =
        keep(requestTranslation(line_->content, {Browser}, [this](std::optional<std::string> translation) {
            stopTranslating();
            if (!translation) isTranslate_ = true;
            showText(translation.value_or(original()));
        }));
}

void DialogOtherCell::stopTranslating() {
    translation_.cancel();
    stopAction(spinner_);
    button("btn_translate").setRotation(0);
}

std::string DialogOtherCell::original() const {
    return filterEmoji(line_->content);
}

/// Turns the button, and shows the line and "chat_translate" by turns while the answer is awaited.
void DialogOtherCell::updateAngle() {
    UIPushButton& translate = button("btn_translate");
    translate.setRotation(translate.rotation() - 30);
    ++ticks_;
    if (ticks_ == TicksEach) showText(i18n("chat_translate"));
    if (ticks_ == 2 * TicksEach) {
        showText(original());
        ticks_ = 0;
    }
}

void DialogOtherCell::getPlayerInfo() {
    if (line_->isSystem() || waitingForPlayer_) return;
    waitingForPlayer_ = true;
    const int playerID = line_->playerID;
    playerAnswer_ =
        listen(gViewEvent(), [this, playerID](const ViewEventEnum::event_search_playerinfo_success& found) {
            if (found.playerID != playerID) return;
            stopWaitingForPlayer();
            if (found.err == Err_None)
                openScreen(PlayerInfoWindowRoute{.oplayerID = playerID, .oplayeName = line_->name});
        });
    playerWait_ = performWithDelay(PlayerWaitSeconds, [this] { stopWaitingForPlayer(); });
    sharedMgr<OtherMgr>().reqPlayerByID(playerID);
}

void DialogOtherCell::stopWaitingForPlayer() {
    waitingForPlayer_ = false;
    playerAnswer_.cancel();
    stopAction(playerWait_);
}

}  // namespace lantern
