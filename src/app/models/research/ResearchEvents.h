#pragma once

#include "app/constant/WholeDefine.h"

namespace lantern {

/// The module event of ResearchInstituteMgr: the level or state of a research has changed.
struct TechnologyEvent {
    OperateType type = OperateType::CHANGE;
    int objectid = 0;
    int privateid = 0;
};

}  // namespace lantern
