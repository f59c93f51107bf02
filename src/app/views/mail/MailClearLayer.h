#pragma once

#include <functional>
#include <set>

#include "app/constant/WholeDefine.h"
#include "app/models/mail/MailEvents.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// The bar that deletes the mails picked on one tab, or clears the tab. It sends and waits: nothing leaves
/// the selection until the server's removals come back.
class MailClearLayer : public LayoutView {
public:
    using CloseListener = std::function<void(const std::set<MailID>& selection)>;

    MailClearLayer(MailType mailType, CloseListener closeListen);

    void addSelectMail(MailID mailID);
    /// Closes the bar, as its close button does, once nothing is picked.
    void removeSelectMail(MailID mailID);
    bool checkMailSelect(MailID mailID) const { return selection_.contains(mailID); }
    std::size_t getSelectCount() const { return selection_.size(); }
    MailType mailType() const { return mailType_; }

private:
    void showCount();
    void close();

    MailType mailType_;
    CloseListener closeListen_;
    std::set<MailID> selection_;
};

}  // namespace lantern
