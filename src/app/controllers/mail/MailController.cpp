/*
 * Runs the mailbox screen: it fills a tab's list from MailLogic, opens a tapped mail in the screen
 * for its type and follows the mail manager's events. The state shared by the methods is
 * mailType_, the tab shown, and clearLayer_, which exists only while mails are being picked and
 * holds the ticks. Rows are rebuilt from both through currentRows, so a change to either needs a
 * redraw afterwards. showFromTop serves a new set of mails, redrawInPlace the same set with new
 * ticks or states.
 */
#include "app/controllers/mail/MailController.h"

#include <algorithm>

#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/mail/MailBattleResultController.h"
#include "app/controllers/mail/MailEarlywarnController.h"
#include "app/controllers/mail/MailGatherController.h"
#include "app/controllers/mail/MailInvestigateController.h"
#include "app/controllers/mail/MailMessageController.h"
#include "app/controllers/mail/MailNoticeController.h"
#include "app/logic/mail/MailLogic.h"
#include "app/models/mail/MailMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBarThreeBtnLayer.h"
#include "app/views/mail/MailClearLayer.h"
#include "engine/Label.h"
#include "framework/ui/UIListViewEx.h"

namespace lantern {
namespace {

/// The tabs' tags, in their order on the strip.
constexpr int NoticeTab = 0;
constexpr int BattleTab = 1;
constexpr int PersonTab = 2;

// Any tag other than the first two counts as the personal tab. Keep this in step with tabOf, which
// goes the other way.
MailType typeOfTab(int tag) {
    if (tag == NoticeTab) return MailType::NOTICE_MAIL;
    if (tag == BattleTab) return MailType::BATTLE_MAIL;
    return MailType::PERSON_MAIL;
}

int tabOf(MailType mailType) {
    if (mailType == MailType::NOTICE_MAIL) return NoticeTab;
    if (mailType == MailType::BATTLE_MAIL) return BattleTab;
    return PersonTab;
}

/// The battle tab, unless only personal or notice mail is unread.
MailType firstTab(const MailLogic::Unread& unread) {
    // With nothing unread the battle tab wins too. Example: battle 0, person 2, notice 5 opens the
    // personal tab, though more notices are waiting.
    if (unread.of(MailType::ALL_MAIL) == 0 || unread.battle > 0) return MailType::BATTLE_MAIL;
    if (unread.person > 0) return MailType::PERSON_MAIL;
    return MailType::NOTICE_MAIL;
}

}  // namespace

void MailController::viewDidLoad() {
    setTitle(i18n("mail_tittle"));
    const MailLogic::Unread unread = MailLogic::CountUnread();
    // One count serves both the choice of tab and the badges below, so the two agree.
    mailType_ = firstTab(unread);
    tabs_ = &widget("panel_tabs").add<TabBarThreeBtnLayer>();
    tabs_->setTitle({.title1 = i18n("btn_tittle_notity"),
                     .title2 = i18n("btn_tittle_battleresult"),
                     .title3 = i18n("btn_title_message"),
                     .listener = [this](int tag) { showTab(typeOfTab(tag)); }});
    tabs_->switchTab(tabOf(mailType_), true);
    // The rows must be bound before showFromTop fills them. They report a mail's id rather than
    // its position, so a callback still names the right mail after the list has changed.
    rows_.bind(recycler("list_mail"),
               MailCellLayer::Listeners{.open = [this](MailID id) { openMail(id); },
                                        .checklisten = [this](MailID id) { CheckMail(id); },
                                        .cancellisten = [this](MailID id) { CancelCheckMail(id); }});
    listen(sharedMgr<MailMgr>(), [this](const MailEvent& event) { onMailEvent(event); });
    showFromTop();
    showBadges(unread);
}

void MailController::onMailEvent(const MailEvent& event) {
    // A refreshed list drops the whole selection, while a single removal only unticks that mail,
    // so the bar does not keep the id of a mail that is gone.
    if (event.type == OperateType::REFRESHLIST) {
        CloseClearLayer();
    } else if (event.type == OperateType::REMOVE && event.mailID && clearLayer_ &&
               clearLayer_->checkMailSelect(*event.mailID)) {
        clearLayer_->removeSelectMail(*event.mailID);
    }
    // A change keeps the reader's place in the list; the other events may add or take away rows,
    // so they show it anew.
    if (event.type == OperateType::CHANGE) {
        redrawInPlace();
    } else {
        showFromTop();
    }
    showBadges(MailLogic::CountUnread());
}

void MailController::showTab(MailType mailType) {
    // Closed before mailType_ changes: the bar was made for the old tab, and closing it redraws
    // the rows of whatever type is set at that moment.
    CloseClearLayer();
    mailType_ = mailType;
    showFromTop();
}

void MailController::showFromTop() {
    std::vector<MailCellLayer::Data> rows = currentRows();
    // Must come before the move below, after which the content of rows can no longer be relied on.
    label("lab_empty").setVisible(rows.empty());
    rows_.show(std::move(rows));
}

/// Each row takes its tick from the selection.
void MailController::redrawInPlace() {
    rows_.update(currentRows());
}

std::vector<MailCellLayer::Data> MailController::currentRows() {
    // The pointers are used only within this call; what the rows keep is the id.
    const std::vector<const MailItem*> mails = MailLogic::GetMailList(mailType_);
    std::vector<MailCellLayer::Data> rows;
    rows.reserve(mails.size());
    for (const MailItem* mail : mails)
        rows.push_back(rowOf(mail->mailID()));
    return rows;
}

MailCellLayer::Data MailController::rowOf(MailID mailID) {
    // Without the bar nothing is ticked.
    return {.mailID = mailID, .select = clearLayer_ && clearLayer_->checkMailSelect(mailID)};
}

void MailController::showBadges(const MailLogic::Unread& unread) {
    tabs_->setNotice1(unread.notice);
    tabs_->setNotice2(unread.battle);
    tabs_->setNotice3(unread.person);
}

void MailController::openMail(MailID mailID) {
    const MailItem* mail = sharedMgr<MailMgr>().GetMailItem(mailID);
    // The mail may have gone since its row was drawn; the tap then does nothing.
    if (!mail) return;
    if (mail->isUnread()) sharedMgr<MailMgr>().MakeReadMail({mailID});
    openDetail(*mail);
}

/// The mailbox hands each screen the id of its mail, never the record.
void MailController::openDetail(const MailItem& mail) {
    const MailID mailID = mail.mailID();
    switch (mail.messageType()) {
        case MessageType::MAIL_BATTLE_RESULT: pushScreen<MailBattleResultController>(mailID); return;
        case MessageType::MAIL_CHAT: pushScreen<MailMessageController>(mailID); return;
        case MessageType::MAIL_GATHER: pushScreen<MailGatherController>(mailID); return;
        case MessageType::MAIL_ALLIANCE_HELP:
        case MessageType::MAIL_SYN_BATTLE: pushScreen<MailHelpController>(mailID); return;
        case MessageType::MAIL_EARLYWARN: pushScreen<MailEarlywarnController>(mailID); return;
        case MessageType::MAIL_TROOP_DEATH: pushScreen<MailTroopDeathController>(mailID); return;
        case MessageType::MAIL_INVESTIGATE:
            // A scouting mail without this data leaves the switch and opens as a plain notice, as
            // do the types that have no case.
            if (!mail.record().investigate().invdata()) break;
            pushScreen<MailInvestigateController>(mailID);
            return;
        default: break;
    }
    pushScreen<MailNoticeController>(mailID);
}

void MailController::CheckMail(MailID mailID) {
    // The first tick creates the bar, later ones only add to it. fitList runs after clearLayer_ is
    // set because it reads the bar's height from there.
    if (!clearLayer_) {
        clearLayer_ = make<MailClearLayer>(mailType_, [this](const auto&) { CloseClearLayer(); });
        widget("panel_list").addChild(clearLayer_);
        fitList();
    }
    clearLayer_->addSelectMail(mailID);
}

void MailController::CancelCheckMail(MailID mailID) {
    if (clearLayer_) clearLayer_->removeSelectMail(mailID);
}

void MailController::CloseClearLayer() {
    // Makes a repeated call harmless, which matters because tab changes and refreshes call this
    // whether or not a bar is open.
    if (!clearLayer_) return;
    clearLayer_->removeSelf();
    // Cleared before the two calls below: fitList then finds a bar height of 0, and redrawInPlace
    // finds no ticks.
    clearLayer_.reset();
    fitList();
    redrawInPlace();
}

void MailController::fitList() {
    const Size room = widget("panel_list").size();
    // Example: with a panel 800 high and a bar of 100, the list starts at 100 and is 700 high;
    // without the bar it starts at 0 and takes all 800.
    const double barHeight = clearLayer_ ? clearLayer_->size().height : 0;
    UIListViewEx& list = recycler("list_mail");
    list.setPosition({0, barHeight});
    list.setViewRect(Rect(Size{room.width, room.height - barHeight}));
    list.refreshData();
}

}  // namespace lantern
