#pragma once

#include <memory>

#include "app/constant/WholeDefine.h"
#include "app/controllers/general/SimpleControllerBase.h"
#include "app/logic/mail/MailLogic.h"
#include "app/views/mail/MailCellLayer.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

class MailClearLayer;
class MailItem;
class TabBarThreeBtnLayer;

/// The mailbox: the player's mail in three tabs, each with its count of unread mail. It asks the server for
/// nothing on opening: the mail manager has loaded the mailbox, and the list follows its events. Opening a
/// mail marks it read; picking mails opens the bar that deletes them.
class MailController : public SimpleControllerBase {
public:
    MailController() : SimpleControllerBase("mail_box.json") {}

private:
    void viewDidLoad() override;

    void onMailEvent(const MailEvent& event);
    void showTab(MailType mailType);
    void showFromTop();
    void showBadges(const MailLogic::Unread& unread);

    void openMail(MailID mailID);
    void openDetail(const MailItem& mail);
    void CheckMail(MailID mailID);
    void CancelCheckMail(MailID mailID);
    void CloseClearLayer();
    /// The list gives the bar its room, or takes it back.
    void fitList();
    void redrawInPlace();
    std::vector<MailCellLayer::Data> currentRows();
    MailCellLayer::Data rowOf(MailID mailID);

    MailType mailType_ = MailType::BATTLE_MAIL;
    TabBarThreeBtnLayer* tabs_ = nullptr;
    std::shared_ptr<MailClearLayer> clearLayer_;
    RecycledRows<MailCellLayer, MailCellLayer::Data> rows_;
};

}  // namespace lantern
