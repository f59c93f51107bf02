#pragma once

#include <optional>
#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/alliance/AllianceMemberRow.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

/// An alliance's members in four ranks, highest first, each under its head; the latest login first within
/// a rank. For the own alliance an officer manages each member from the row; for another alliance the row
/// writes to the member. It follows the member list that the alliance manager holds.
class AllianceMemberController : public SimpleControllerBase {
public:
    using Type = AllianceMemInfoCell::Type;

    explicit AllianceMemberController(std::optional<int> aid = std::nullopt,
                                      Type layerTypeCate = Type::member_manage);

    /// The rows, from the cached member list; the four heads also when a rank is empty.
    static std::vector<MemberListEntry> initItemCellType(int aid, Type mode);

protected:
    void viewDidLoad() override;
    virtual void refreshListView();

    int aid_;
    Type layerType_;
    RecycledRows<AllianceMemberRow, MemberListEntry> rows_;
};

}  // namespace lantern
