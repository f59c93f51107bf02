/*
 * Cleans a mail's record when it is made and builds the display texts from it on request. The
 * texts are not built until setExtProperty is called, and a later change of the status flags does
 * not rebuild them.
 */
#include "app/models/mail/MailItem.h"

#include "app/models/player/OtherMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/filterEmoji.h"
#include "base/Numbers.h"

namespace lantern {

MailItem::MailItem(tutorial::Mail mail) : mail_(std::move(mail)) {
    mail_.set_title(filterEmoji(mail_.title()));
    mail_.set_content(filterEmoji(mail_.content()));
    if (mail_.battleresult().isnpc()) nameDefender();
}

const Pairs& MailItem::item() const {
    // A message type that carries its attachments in a record of its own needs a case here, or the
    // mail's general list is returned.
    switch (messageType()) {
        case MessageType::MAIL_ADD_EQUIPMENT: return mail_.equipment().equipdata();
        case MessageType::MAIL_GETGOLD_GIFT: return mail_.getgoldgift().reward();
        case MessageType::MAIL_VERSION: return mail_.version().itemlist();
        default: return mail_.item();
    }
}

Amounts MailItem::army() const {
    Amounts sums;
    // Armies with 100 and 50 troops of one kind give 150; a mail without a warning gives an empty
    // map.
    for (const auto& army : mail_.earlywarn().armydata().armydata())
        for (const tutorial::SingleDataPB& troop : army.troop())
            sums[troop.key()] = clampedSum(sums[troop.key()], troop.value());
    return sums;
}

void MailItem::setExtProperty() {
    texts_ = buildMailTexts(mail_);
    requestReportedPlayers();
}

void MailItem::setReadMail() {
    mail_.set_mailstatus(static_cast<int>(MailStatus::READ_MAIL));
}

void MailItem::setCollected() {
    mail_.set_attachmentstatus(static_cast<int>(AttachmentStatus::PROCESSOR));
}

void MailItem::nameDefender() {
    // This writes into the stored record, so the name and city name it came with are replaced for
    // the texts and for record() alike.
    tutorial::BattleSidePB& defender = *mail_.mutable_battleresult()->mutable_definfo();
    const std::string name = objectName(defender.id());
    defender.set_name(name);
    defender.set_cityname(name);
}

/// Asked for while the mailbox is listed, they are there by the time the report is opened.
void MailItem::requestReportedPlayers() const {
    const auto request = [](int id) {
        if (isPlayerID(id)) sharedMgr<OtherMgr>().GetPlayerData(id);
    };
    // Reading a report that the mail lacks gives protobuf's default record, so the message type
    // need not be checked first.
    request(mail_.battleresult().atkinfo().id());
    request(mail_.battleresult().definfo().id());
    for (const auto& army : mail_.investigate().armydata())
        request(army.playerid());
}

}  // namespace lantern
