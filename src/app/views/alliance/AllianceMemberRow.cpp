/*
 * Creates each of the row's two cells on the first entry that needs it, then keeps both and
 * switches their visibility, so a recycled row always takes its size from the cell it shows.
 */
#include "app/views/alliance/AllianceMemberRow.h"

#include "app/views/alliance/AlliacneMemberTitleCell.h"

namespace lantern {

void AllianceMemberRow::setData(const MemberListEntry& entry) {
    if (!entry.member && !title_) title_ = &add<AlliacneMemberTitleCell>();
    if (entry.member && !member_) member_ = &add<AllianceMemInfoCell>();
    if (title_) title_->setVisible(!entry.member);
    if (member_) member_->setVisible(bool(entry.member));
    if (entry.member) {
        member_->resetData(entry.mode, entry.member);
        setSize(member_->size());
    } else {
        title_->setPost(entry.post);
        setSize(title_->size());
    }
}

}  // namespace lantern
