#pragma once

#include <string>

#include "app/models/alliance/AllianceRecord.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// What may be done to one member: anyone sends a gift or a mail; an officer who outranks the member
/// changes the rank or removes the member, the latter after asking.
class AllianceManagePopWin : public WindowBase {
public:
    AllianceManagePopWin(std::string name, AllianceMember member);

    /// Whether the own rank may change the rank of, and remove, a member of the other.
    static bool outranks(std::optional<int> ownPost, int post);

private:
    void confirmRemoval();

    std::string name_;
    AllianceMember member_;
};

}  // namespace lantern
