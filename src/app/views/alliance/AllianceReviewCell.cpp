/*
 * Draws one board message and keeps its author's part current. setData looks the message up by id
 * and fills in its text and age, then showAuthor adds the name and badge from the author's record
 * in OtherMgr. The listener set up in the constructor runs showAuthor again when that record
 * changes.
 */
#include "app/views/alliance/AllianceReviewCell.h"

#include <fmt/core.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/view/allianceBadge.h"
#include "engine/Label.h"

namespace lantern {

namespace {

/// The side of a badge's pictures.
constexpr double badgeSide = 100;

}  // namespace

AllianceReviewCell::AllianceReviewCell(int aid) : LayoutView("lian_meng_ping_lun_huadong.json"), aid_(aid) {
    listen(sharedMgr<OtherMgr>(), [this](const OtherPlayerEvent& event) {
        if (event.type == OperateType::CHANGE && event.PlayerID == message_.playerid()) showAuthor();
    });
}

void AllianceReviewCell::setData(int messageID) {
    const Message* message = sharedMgr<AllianceExtMgr>().board(aid_).getMsgByMID(messageID);
    // An id that the board does not hold gives a default message, so a reused row does not keep
    // the old text.
    message_ = message ? *message : Message{};
    label("lab_message").setText(message_.content());
    label("lab_days").setText(convertTimeToTimeBeforeString(static_cast<double>(message_.interval())));
    // Blanked first because showAuthor returns early when there is no record, which would leave
    // the previous author's name here.
    label("lab_name").setText("");
    showAuthor();
}

void AllianceReviewCell::showAuthor() {
    const auto* author = sharedMgr<OtherMgr>().GetPlayerData(message_.playerid());
    if (!author) return;
    const std::string& tag = author->alliancetay();
    label("lab_name")
        .setText(tag.empty() ? author->playername() : fmt::format("({}){}", tag, author->playername()));
    Node& panel = widget("panel_badge");
    panel.removeAllChildren();
    const bool valid = AllianceLogic::flag_range.holds(author->allheraldrybottom()) &&
                       AllianceLogic::badge_range.holds(author->allheraldrytop());
    AllianceLogic::BadgeImage badge =
        valid ? AllianceLogic::getAllianceBadgeImage(author->allheraldrybottom(), author->allheraldrytop())
              : AllianceLogic::getDefaultBadgeImg();
    // Fits the badge to the panel's width: a panel 50 wide gives a scale of 0.5.
    badge.node->setScale(panel.size().width / badgeSide);
    badge.node->setPosition({panel.size().width / 2, panel.size().height / 2});
    panel.addChild(std::move(badge.node));
}

}  // namespace lantern
