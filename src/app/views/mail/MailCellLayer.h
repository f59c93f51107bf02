#pragma once

#include <functional>

#include "app/models/mail/MailEvents.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

class MailItem;

/// One mail in the mailbox. The list recycles it, so it knows its mail by the id it was last given and asks
/// the mail manager for the rest each time it is drawn.
class MailCellLayer : public LayoutView {
public:
    /// What a row is: so little that a mailbox of a thousand costs no more to list than one of ten.
    struct Data {
        MailID mailID = 0;
        bool select = false;
    };
    /// What the row's taps tell, the same for every row.
    struct Listeners {
        std::function<void(MailID)> open{};
        std::function<void(MailID)> checklisten{};
        std::function<void(MailID)> cancellisten{};
    };

    explicit MailCellLayer(Listeners listeners);

    void setData(const Data& data);
    const Data& getData() const { return data_; }
    /// Redraws the unread mark.
    void refreshView();
    void setCheckBoxState(bool state);

private:
    void showTitle(const MailItem& mail);

    Listeners listeners_;
    Data data_;
};

}  // namespace lantern
