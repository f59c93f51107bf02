#pragma once

#include <optional>
#include <string>

#include "app/config/Amounts.h"
#include "app/models/mail/MailEvents.h"
#include "app/models/mail/MailTexts.h"
#include "protocol/Pairs.h"

namespace lantern {

/// One mail: the server's record, and the texts built from it. The players and cities that a report names are
/// found in OtherMgr, and the sums of a battle's armies come from `DealWithArmy`.
class MailItem {
public:
    explicit MailItem(tutorial::Mail mail);

    MailID mailID() const { return mail_.mailid(); }
    MailType mailType() const { return MailType{mail_.mailtype()}; }
    MessageType messageType() const { return MessageType{mail_.messagetype()}; }
    bool isUnread() const { return MailStatus{mail_.mailstatus()} == MailStatus::UNREAD_MAIL; }
    AttachmentStatus attachmentStatus() const { return AttachmentStatus{mail_.attachmentstatus()}; }

    /// Sender, time and the report or notice of its message type. A defender who is no player has its name.
    const tutorial::Mail& record() const { return mail_; }
    /// The attachments, which some message types carry in their own record.
    const Pairs& item() const;
    /// The troops of all armies of the march that a warning or a help mail tells of, by kind.
    Amounts army() const;

    // As of the last `setExtProperty`.
    const std::string& tabTitle() const { return texts_.tabTitle; }
    const std::string& tabSubTitle() const { return texts_.tabSubTitle; }
    const std::string& content() const { return texts_.content; }
    const std::optional<tutorial::PointPB>& point() const { return texts_.point; }

    /// Builds the texts anew, and asks the server for the players of this mail who are not cached.
    void setExtProperty();
    void setReadMail();
    void setCollected();

private:
    void nameDefender();
    void requestReportedPlayers() const;

    tutorial::Mail mail_;
    MailTexts texts_;
};

}  // namespace lantern
