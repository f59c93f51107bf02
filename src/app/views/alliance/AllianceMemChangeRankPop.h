#pragma once

#include <functional>
#include <string>

#include "app/models/alliance/AllianceRecord.h"
#include "app/views/WindowView/WindowBase.h"

namespace lantern {

/// Raises or lowers a member by one rank, at once. A vice president moves members between member and elite
/// only.
class AllianceMemChangeRankPop : public WindowBase {
public:
    AllianceMemChangeRankPop(std::string name, AllianceMember member);

private:
    /// Without a way to send, the button is off.
    void bind(std::string_view button, std::function<void(int pid)> appoint);

    AllianceMember member_;
};

}  // namespace lantern
