#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/mail/MailEvents.h"
#include "app/views/mail/MailResourceCell.h"
#include "app/views/mail/TitleLayer.h"

namespace lantern {

class MailItem;

/// What every report of the mailbox shares: one list of rows read from top to bottom, and a delete row at
/// its end. A report whose screen `closesWithItsMail` closes when the mail is removed.
class MailReportController : public SimpleControllerBase {
protected:
    MailReportController(MailID mailID, std::string titleKey, bool closesWithItsMail = true)
        : SimpleControllerBase("mail_list.json"),
          mailID_(mailID),
          titleKey_(std::move(titleKey)),
          closesWithItsMail_(closesWithItsMail) {}

    /// Adds the rows of the report, before the delete row.
    virtual void showReport(const MailItem& mail) = 0;

    void addMessage(std::string title, std::string content);
    void addHeader(TitleLayer::Texts texts);
    void addLine(TitleLayer::Texts texts);
    MailResourceCell& addResource(int objectID, std::string amount);
    /// Counted rows of troops or resources, each with its amount shortened.
    void addTroopLines(const auto& entries) {
        for (const auto& entry : entries)
            addLine({.left = nameOf(entry.key()), .right = amountText(entry.value())});
    }
    /// The bonuses of a march or a city, less those that are left out and those without a name.
    void addBuffLines(const auto& buffs, std::initializer_list<int> leftOut) {
        for (const auto& buff : buffs)
            if (const auto line = buffLine(buff.addpropertyid(), buff.value(), leftOut))
                addLine({.title = *line});
    }
    static std::string nameOf(int objectID);
    static std::string amountText(double amount);
    /// How large a host looks to scouts and watchmen.
    static std::string sizeWord(double count);
    static std::string heroStateWord(int state);

private:
    static std::optional<std::string> buffLine(int propertyID, double value,
                                               std::initializer_list<int> leftOut);

    void viewDidLoad() override;
    void addDeleteRow();

    MailID mailID_;
    std::string titleKey_;
    bool closesWithItsMail_;
};

}  // namespace lantern
