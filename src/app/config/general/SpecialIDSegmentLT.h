#pragma once

#include "app/config/Tables.h"

namespace lantern {

/// Two sets of ids that their ranges do not tell apart.
class SpecialIDSegmentLT {
public:
    explicit SpecialIDSegmentLT(const Tables& tables)
        : ObjectList_(indexBy(tables.rows<IdRow>("L_ObjectNotForSale"), &IdRow::ObjID)),
          TechIDList_(indexBy(tables.rows<IdRow>("L_UnlockTechID"), &IdRow::ObjID)) {}

    /// Whether an object can only be found or won.
    bool CheckObjectIDInObjectNotForSale(int objectID) const { return ObjectList_.contains(objectID); }
    /// Whether a research unlocks something in place of giving a bonus.
    bool CheckObjectIDInUnlockTechID(int researchID) const { return TechIDList_.contains(researchID); }

private:
    struct IdRow {
        int ObjID = 0;

        LANTERN_COLUMNS(ObjID)
    };

    KeyIndex<IdRow> ObjectList_;
    KeyIndex<IdRow> TechIDList_;
};

}  // namespace lantern
