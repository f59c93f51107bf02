#pragma once

#include "protocol/globalcmd/Families.h"
#include "protocol/proto/TechnologyPB.pb.h"

namespace lantern {

// Levels, states and countdowns travel as store-house records, not in this family.
LANTERN_COMMAND(CMD_TECHNOLOGY, 1, CTS_RESEARCH_TECHNOLOGY, tutorial::TechnologyPB);
LANTERN_COMMAND(CMD_TECHNOLOGY, 2, STC_RESEARCH_TECHNOLOGY_BACK, tutorial::TechnologyPB);
LANTERN_COMMAND(CMD_TECHNOLOGY, 3, STC_TECHNOLOGY_RESEARCH_FINISH, tutorial::TechnologyPB);

}  // namespace lantern
