#pragma once

#include "app/models/alliance/AllianceRecord.h"
#include "app/views/alliance/AllianceMemInfoCell.h"
#include "engine/Node.h"

namespace lantern {

class AlliacneMemberTitleCell;

/// A row of the member list: the head of a rank, or a member of it.
struct MemberListEntry {
    int post = 0;
    /// Null for the head of the rank.
    AllianceMember member{};
    AllianceMemInfoCell::Type mode = AllianceMemInfoCell::Type::member_manage;
};

/// Holds a rank's head and a member's row and shows the one that its entry asks for, so that the list
/// recycles one kind of row.
class AllianceMemberRow : public Node {
public:
    void setData(const MemberListEntry& entry);

private:
    AlliacneMemberTitleCell* title_ = nullptr;
    AllianceMemInfoCell* member_ = nullptr;
};

}  // namespace lantern
